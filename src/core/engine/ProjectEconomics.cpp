/*
 * Turns each in-use system's figures for the present and drive methods into cash-flow parts, then
 * sums them with the project rebate into project parts. SystemCashFlowParts gathers one system's
 * investment, incentives, savings and present yearly cost. SumProjectParts adds the systems in
 * slot order and then the project rebate. EvaluateProjectEconomics runs EvaluateEconomics, and
 * optionally EvaluateSensitivity, on each system's parts and on the total.
 */
#include "engine/ProjectEconomics.h"

#include "engine/ProjectAnalysis.h"

#include <algorithm>

namespace dravent {

namespace {

/// Whether method `Method` pays the energy rate (not the alternate rate) at `Point`.
bool AtEnergyRate(TSystemAnalysis& S, int Method, int Point) {
    return S.GetAlternateRatePoint(Point) == 0 || S.IsConstantMethod(Method);
}

/// The yearly demand cost of the present control: its highest input power over the operating
/// points the demand figures consider (at least 1 % of the time), billed like the demand
/// savings.
double PresentDemandCost(TSystemAnalysis& S) {
    // Example: a peak input of 50 with a demand unit above 0 and power factor 0.98 becomes 51.02;
    // at a demand charge of 10 that gives 51.02 × 12 × 10 = 6122.4.
    double Peak = 0.0;
    for (int p = 1; p <= TEnergySystem::PointCount; ++p)
        if (S.GetPointDuty(EconomicsPresentMethod, p) >= 1.0)
            Peak = std::max(Peak, S.GetInputPower(EconomicsPresentMethod, p));
    if (S.GetDemandUnit() > 0)
        Peak /= S.GetProjectParameters().PowerFactor;
    return Peak * 12.0 * S.GetDemandCharge();
}

} // namespace

// Incentive flag 1 makes the incentive one-time, 0 makes it yearly, and any other value makes it
// neither; demand rebates are always one-time. Investment and incentives are scaled by units here,
// while energy and demand savings are taken as the system reports them.
TCashFlowParts SystemCashFlowParts(TSystemAnalysis& S) {
    constexpr int Present = EconomicsPresentMethod;
    constexpr int Drive = EconomicsDriveMethod;
    TCashFlowParts P;
    const double Units = S.GetUnitCount();
    P.Units = Units;
    P.Investment = (S.GetDriveCost() + S.GetInstallationCost()) * Units;
    const double Incentive = S.GetIncentiveAmount() * Units;
    if (S.GetIncentiveOneTime() == 1)
        P.OneTimeIncentives = Incentive;
    else if (S.GetIncentiveOneTime() == 0)
        P.YearlyIncentives = Incentive;
    P.OneTimeIncentives += S.GetDemandRebateAmount(Present) * Units;
    P.EnergyCostSavings = S.GetTotalEnergyCostSavings(Present);
    P.DemandSavings = S.GetTotalDemandSavings(Present);
    double AtRate = 0.0;
    // For each method only points billed at the energy rate count: the present cost minus the
    // drive cost. A constant method is at the energy rate at every point.
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        if (AtEnergyRate(S, Present, p))
            AtRate += S.GetPointCost(Present, p);
        if (AtEnergyRate(S, Drive, p))
            AtRate -= S.GetPointCost(Drive, p);
    }
    P.EnergyRateSavings = AtRate * Units;
    P.PresentYearlyCost = (S.GetAnnualCost(Present) + PresentDemandCost(S)) * Units;
    P.PaybackOneTime = S.GetIncentiveOneTime() == 1;
    P.PaybackIncentives = S.GetTotalYearIncentives(Present, 2);
    return P;
}

namespace {

/// The project's parts from its systems' parts (in system order).
TCashFlowParts SumProjectParts(TProjectAnalysis& Project,
                               const std::vector<TCashFlowParts>& Systems) {
    TCashFlowParts Total;
    Total.Units = 0;
    for (std::size_t i = 0; i < Systems.size(); ++i) {
        TCashFlowParts S = Systems[i];
        // The project counts as one-time unless a system's incentive recurs yearly.
        S.PaybackOneTime = Project.System(static_cast<int>(i) + 1)->GetIncentiveOneTime() != 0;
        Total += S;
    }
    // The rebate is added once for the whole project, not per system.
    const double Rebate = Project.GetProjectRebate();
    if (Project.GetProjectRebateOneTime() == 1)
        Total.OneTimeIncentives += Rebate;
    else
        Total.YearlyIncentives += Rebate;
    // This is the row-2 share, the same row Compute's simple payback reads.
    Total.PaybackIncentives += Project.RebateShare(2);
    return Total;
}

// Order matters, because SumProjectParts pairs entry i with slot i + 1.
std::vector<TCashFlowParts> AllSystemParts(TProjectAnalysis& Project) {
    std::vector<TCashFlowParts> Parts;
    Parts.reserve(static_cast<std::size_t>(Project.GetSystemCount()));
    for (int i = 1; i <= Project.GetSystemCount(); ++i)
        Parts.push_back(SystemCashFlowParts(*Project.System(i)));
    return Parts;
}

} // namespace

TCashFlowParts ProjectCashFlowParts(TProjectAnalysis& Project) {
    return SumProjectParts(Project, AllSystemParts(Project));
}

TProjectEconomicsResult EvaluateProjectEconomics(TProjectAnalysis& Project,
                                                 const TEconomicsInputs& Inputs,
                                                 bool WithSensitivity) {
    // The parts are built once and reused for the total, the per-system results and the
    // sensitivities.
    const std::vector<TCashFlowParts> Parts = AllSystemParts(Project);
    const TCashFlowParts Total = SumProjectParts(Project, Parts);
    TProjectEconomicsResult R;
    R.Systems.reserve(Parts.size());
    for (const TCashFlowParts& P : Parts)
        R.Systems.push_back(EvaluateEconomics(P, Inputs));
    R.Project = EvaluateEconomics(Total, Inputs);
    if (WithSensitivity) {
        R.SystemSensitivity.reserve(Parts.size());
        for (const TCashFlowParts& P : Parts)
            R.SystemSensitivity.push_back(EvaluateSensitivity(P, Inputs));
        R.ProjectSensitivity = EvaluateSensitivity(Total, Inputs);
    }
    return R;
}

} // namespace dravent
