// Report field values of a full project: every field of every record of a 250-system
// project, as a report run asks for them. Goal: under 50 ms for the whole run (Release).

#include "project/ProjectState.h"
#include "report/ReportFields.h"
#include "report/ResultTexts.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace dravent;

namespace {

std::unique_ptr<TProjectState> MakeProject() {
    auto State = std::make_unique<TProjectState>();
    TProjectAnalysis& P = State->Analysis;
    P.ApplyDefaultCurves();
    P.SetCoalFactor(0.705);
    P.SetSystemCount(TProjectState::MaxSystems);
    for (int i = 1; i <= TProjectState::MaxSystems; ++i) {
        TSystemAnalysis& S = *P.System(i);
        S.SetApplicationType(i % 3);
        S.SetFlowControl(i % 3 == 2 ? 4 : i % 2);
        S.SetMotorPowerHp(static_cast<float>(5 + i % 40 * 5));
        S.SetMotorEfficiency(93);
        S.SetHoursMode(static_cast<std::uint16_t>(i % 2));
        S.SetHoursPerYear(6000);
        S.SetEnergyRate(0.12f);
        S.SetDemandCharge(8);
        S.SetDrivePrice(static_cast<float>(2000 + 10 * i));
        S.SetUnitCount(static_cast<std::uint16_t>(1 + i % 4));
        S.SetIncentiveOneTime(static_cast<std::uint16_t>(i % 2));
    }
    // The tree lists the systems in another order than their numbers.
    for (int k = 0; k < TProjectState::MaxSystems; ++k)
        State->SystemOrder[k] = TProjectState::MaxSystems - k;
    return State;
}

std::size_t RunReport(TReportFieldSource& Source) {
    std::size_t Characters = 0;
    Source.StartRecords();
    for (int RecNo = 0; !Source.IsPastLastRecord(RecNo); ++RecNo)
        for (std::string_view Field : TReportFieldSource::FieldNames())
            Characters += Source.FieldValue(RecNo, Field).size();
    return Characters;
}

// Every system recalculated, as after a change of the project's parameters.
void BM_ReportFieldsAllRecords(benchmark::State& St) {
    auto Project = MakeProject();
    TResultTexts Texts;
    TResultTextOptions Options;
    Options.AutoPowerUnit = true;
    TReportFieldSource Source(*Project, Texts, Options);
    bool Flip = false;
    for (auto _ : St) {
        Flip = !Flip;
        Project->Analysis.SetCoalFactor(Flip ? 0.705 : 0.706);
        benchmark::DoNotOptimize(RunReport(Source));
    }
}
BENCHMARK(BM_ReportFieldsAllRecords)->Unit(benchmark::kMillisecond);

// The analysis results already computed: texts and field values only.
void BM_ReportFieldsAllRecordsCached(benchmark::State& St) {
    auto Project = MakeProject();
    TResultTexts Texts;
    TResultTextOptions Options;
    Options.AutoPowerUnit = true;
    TReportFieldSource Source(*Project, Texts, Options);
    RunReport(Source);
    for (auto _ : St)
        benchmark::DoNotOptimize(RunReport(Source));
}
BENCHMARK(BM_ReportFieldsAllRecordsCached)->Unit(benchmark::kMillisecond);

} // namespace
