// Life-cycle economics and the sensitivity view of every system of a 250-system project and
// of the project, with the analysis results cached (as after the systems were calculated).
#include "engine/ProjectAnalysis.h"
#include "engine/ProjectEconomics.h"

#include <benchmark/benchmark.h>

using namespace dravent;

namespace {

std::unique_ptr<TProjectAnalysis> MakeProject() {
    auto Project = std::make_unique<TProjectAnalysis>();
    Project->ApplyDefaultCurves();
    Project->SetCoalFactor(0.705);
    Project->SetSystemCount(TProjectAnalysis::MaxSystems);
    for (int i = 1; i <= TProjectAnalysis::MaxSystems; ++i) {
        TSystemAnalysis& S = *Project->System(i);
        S.SetApplicationType(i % 3);
        S.SetFlowControl(i % 3 == 2 ? 4 : i % 2);
        S.SetAcrossTheLine(i % 3 == 2 ? 1 : 0);
        S.SetMotorPowerHp(5.0f + static_cast<float>(i % 40));
        S.SetMotorEfficiency(92);
        S.SetHoursMode(0);
        S.SetHoursPerDay(24);
        S.SetDaysPerWeek(7);
        S.SetWeeksPerYear(52);
        S.SetEnergyRate(0.1f);
        S.SetAlternateRate(0.06f);
        S.SetAlternateRatePoint(8, 1);
        S.SetDemandCharge(9);
        S.SetDemandRebate(2);
        S.SetDrivePrice(3000);
        S.SetInstallCost(800);
        S.SetIncentive(20);
        S.SetIncentiveOneTime(static_cast<std::uint16_t>(i % 2));
        S.SetUnitCount(static_cast<std::uint16_t>(1 + i % 4));
        bool Ok = false;
        Project->FillSystem(Ok, i);
    }
    Project->SetProjectRebate(500);
    return Project;
}

void Economics(benchmark::State& State, int StudyPeriod) {
    auto Project = MakeProject();
    TEconomicsInputs Inputs;
    Inputs.StudyPeriod = StudyPeriod;
    Inputs.EscalationPercent = 1;
    Inputs.MaintenanceChange = 25;
    EvaluateProjectEconomics(*Project, Inputs, true); // fills the analysis caches
    for (auto _ : State) {
        TProjectEconomicsResult R = EvaluateProjectEconomics(*Project, Inputs, true);
        benchmark::DoNotOptimize(R.Project.Npv);
        benchmark::DoNotOptimize(R.ProjectSensitivity.Rows.data());
    }
}

void BM_EconomicsAndSensitivity250(benchmark::State& State) {
    Economics(State, 15);
}
void BM_EconomicsAndSensitivity250_40Years(benchmark::State& State) {
    Economics(State, 40);
}

} // namespace

BENCHMARK(BM_EconomicsAndSensitivity250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EconomicsAndSensitivity250_40Years)->Unit(benchmark::kMillisecond);
