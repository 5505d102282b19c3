// Reading every result of a 250-system project, after one input of each system changed
// and with everything cached; by the classic and by the detailed savings model.
#include "engine/PartLoadEfficiency.h"
#include "engine/ProjectAnalysis.h"

#include <benchmark/benchmark.h>

using namespace dravent;

namespace {

/// The detailed model also gives every pump a design head: a third of it is static head.
std::unique_ptr<TProjectAnalysis> MakeProject(std::uint8_t Model = SavingsModel::Classic) {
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
        if (Model == SavingsModel::Detailed && i % 3 == 1) {
            S.SetMinimumHead(20);
            S.SetDesignHead(60);
        }
        bool Ok = false;
        Project->FillSystem(Ok, i);
    }
    Project->SetProjectRebate(500);
    Project->SetSavingsModel(Model);
    return Project;
}

double ReadEverything(TProjectAnalysis& P) {
    double Sum = 0;
    for (int i = 1; i <= P.GetSystemCount(); ++i) {
        TSystemAnalysis& S = *P.System(i);
        Sum += S.GetAnnualHours() + S.GetDriveCost() + S.GetInstallationCost() +
               S.GetIncentiveAmount() + S.GetEmissionFactor();
        for (int m = 1; m <= 7; ++m) {
            Sum += S.GetAnnualCost(m) + S.GetAnnualEnergy(m) + S.GetDemandReduction(m) +
                   S.GetDemandSavings(m) + S.GetDemandRebateAmount(m) + S.GetEnergyCostSavings(m) +
                   S.GetEnergySavings(m) + S.GetAnnualSavings(m) + S.GetAnnualCo2(m) +
                   S.GetCo2Savings(m);
            const double Payback = S.GetSimplePayback(m);
            Sum += Payback < 1e300 ? Payback : 0;
            for (int p = 1; p <= 10; ++p)
                Sum += S.GetPointDuty(m, p) + S.GetPointHours(m, p) + S.GetPointFlow(m, p) +
                       S.GetShaftPower(m, p) + S.GetInputPower(m, p) + S.GetHourlyCost(m, p) +
                       S.GetPointCost(m, p) + S.GetPointEnergy(m, p) + S.GetPointCo2(m, p) +
                       S.GetPointEnergySavings(m, p);
            for (int r = 1; r <= 7; ++r)
                Sum += S.GetYearDriveCost(m, r) + S.GetYearInvestment(m, r) +
                       S.GetYearInstallCost(m, r) + S.GetYearNetSavings(m, r) +
                       S.GetYearEnergyCostSavings(m, r) + S.GetYearDemandSavings(m, r) +
                       S.GetYearTotalSavings(m, r) + S.GetYearIncentives(m, r);
        }
    }
    for (int m = 1; m <= 7; ++m) {
        Sum += P.GetProjectAnnualEnergy(m) + P.GetProjectEnergySavings(m) +
               P.GetProjectAnnualSavings(m) + P.GetProjectEnergyCostSavings(m) +
               P.GetProjectAnnualCo2(m) + P.GetProjectCo2Savings(m);
        const double Payback = P.GetProjectSimplePayback(m);
        Sum += Payback < 1e300 ? Payback : 0;
        for (int j = 1; j <= 7; ++j)
            Sum += P.GetProjectYearEnergyCostSavings(m, j) + P.GetProjectYearDemandSavings(m, j) +
                   P.GetProjectYearDriveCost(m, j) + P.GetProjectYearInstallCost(m, j) +
                   P.GetProjectYearIncentives(m, j) + P.GetProjectYearInvestment(m, j) +
                   P.GetProjectYearNetSavings(m, j);
    }
    return Sum;
}

/// Argument: the savings model (0 classic, 1 detailed).
void BM_ReadAllAfterChange(benchmark::State& State) {
    auto Project = MakeProject(static_cast<std::uint8_t>(State.range(0)));
    ReadEverything(*Project);
    bool Flip = false;
    for (auto _ : State) {
        Flip = !Flip;
        for (int i = 1; i <= TProjectAnalysis::MaxSystems; ++i)
            Project->System(i)->SetEnergyRate(Flip ? 0.11f : 0.1f);
        benchmark::DoNotOptimize(ReadEverything(*Project));
    }
}
BENCHMARK(BM_ReadAllAfterChange)
    ->Arg(SavingsModel::Classic)
    ->Arg(SavingsModel::Detailed)
    ->Unit(benchmark::kMicrosecond);

void BM_ReadAllCached(benchmark::State& State) {
    auto Project = MakeProject();
    ReadEverything(*Project);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadEverything(*Project));
}
BENCHMARK(BM_ReadAllCached)->Unit(benchmark::kMicrosecond);

} // namespace
