// Reading every result of a 250-system project, after one input of each system changed
// and with everything cached; by the classic and by the detailed savings model.
#include "BenchProject.h"

#include <benchmark/benchmark.h>

using namespace dravent;

namespace {

// Sums every result getter of every system and of the project, seven values of m, ten of p and
// seven of r or j, so each call's result is used and cannot be dropped by the optimiser; the
// returned total has no meaning beyond that.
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
            // A payback that is not below 1e300 adds 0, so an infinite or huge value cannot turn
            // the whole sum into infinity; a NaN fails the test too and adds 0.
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
    // State.range(0) is the Arg registered below, so one run builds the project with the classic
    // model and the other with the detailed one.
    auto Project = bench::MakeBenchProject(static_cast<std::uint8_t>(State.range(0)));
    // One full read before timing computes and caches every result, so the first timed iteration
    // does not also pay for the first calculation.
    ReadEverything(*Project);
    bool Flip = false;
    for (auto _ : State) {
        // Alternating between 0.11 and 0.1 gives every system a rate different from the one it
        // had, so each iteration is a real input change for all 250 systems.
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

// No input changes here, so after the read before timing each iteration reads only cached results,
// by the classic model.
void BM_ReadAllCached(benchmark::State& State) {
    auto Project = bench::MakeBenchProject();
    ReadEverything(*Project);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadEverything(*Project));
}
BENCHMARK(BM_ReadAllCached)->Unit(benchmark::kMicrosecond);

} // namespace
