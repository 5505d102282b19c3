/*
 * Checks that a project's totals are built from its systems' results. A one-system project must
 * reproduce its system's figures, and a system's unit count multiplies its share. A project rebate
 * adds to the incentive and net-savings rows either once or yearly. Other cases check the
 * project's cache of computed results: it is cleared when a system's inputs or the system count
 * change, while another system keeps its own cache. The curve table defaults and the flow-control
 * names and setup records are also checked. Most cases start from test::MakeExampleProject,
 * optionally with a system count.
 */
#include "EngineFixture.h"

#include "engine/FlowControlMethods.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dravent;

namespace {
// The payback value for a project that never pays back; infinity compares equal exactly, so
// EXPECT_EQ is used against it.
constexpr double Inf = std::numeric_limits<double>::infinity();
}

TEST(ProjectAnalysis, OneSystemProjectEqualsItsSystem) {
    auto Project = test::MakeExampleProject();
    TSystemAnalysis& S = *Project->System(1);
    S.SetDrivePrice(3000);
    // All seven methods are compared, each with all seven rows of its yearly table.
    for (int m = 1; m <= 7; ++m) {
        EXPECT_DOUBLE_EQ(Project->GetProjectAnnualEnergy(m), S.GetAnnualEnergy(m));
        EXPECT_DOUBLE_EQ(Project->GetProjectAnnualSavings(m), S.GetAnnualSavings(m));
        EXPECT_DOUBLE_EQ(Project->GetProjectCo2Savings(m), S.GetCo2Savings(m));
        EXPECT_DOUBLE_EQ(Project->GetProjectSimplePayback(m), S.GetSimplePayback(m));
        for (int j = 1; j <= 7; ++j)
            EXPECT_DOUBLE_EQ(Project->GetProjectYearNetSavings(m, j), S.GetYearNetSavings(m, j));
    }
    // Coal by default: 0.705 per kWh.
    EXPECT_DOUBLE_EQ(Project->GetProjectAnnualCo2(3), S.GetAnnualEnergy(3) * 0.705);
}

TEST(ProjectAnalysis, UnitCountMultipliesTotals) {
    auto Project = test::MakeExampleProject(2);
    Project->System(2)->SetUnitCount(3);
    // The factor 4 is one unit of system 1 plus three units of system 2, which holds only while
    // both example systems give the same savings.
    EXPECT_NEAR(Project->GetProjectEnergySavings(3), 4 * Project->System(1)->GetEnergySavings(3),
                1e-6);
}

TEST(ProjectAnalysis, ProjectRebateShares) {
    auto Project = test::MakeExampleProject();
    TSystemAnalysis& S = *Project->System(1);
    Project->SetProjectRebate(1000);
    // One-time: rows 1, 2 and 7.
    const double OneTime[7] = {1000, 1000, 0, 0, 0, 0, 1000};
    // Subtracting the system's own incentives leaves only the project rebate's share of each row.
    for (int j = 1; j <= 7; ++j)
        EXPECT_DOUBLE_EQ(Project->GetProjectYearIncentives(3, j) - S.GetYearIncentives(3, j),
                         OneTime[j - 1]);
    // Yearly: rows 2..6, five times in row 7.
    Project->SetProjectRebateOneTime(0);
    // Row 7 holds the five yearly rows 2 to 6 summed: 5 x 1000.
    const double Yearly[7] = {0, 1000, 1000, 1000, 1000, 1000, 5000};
    for (int j = 1; j <= 7; ++j)
        EXPECT_DOUBLE_EQ(Project->GetProjectYearIncentives(3, j) - S.GetYearIncentives(3, j),
                         Yearly[j - 1]);
    // Cumulative net rows add the rebate shares up to the row.
    const double Net[7] = {0, 1000, 2000, 3000, 4000, 5000, 5000};
    // Row j adds the yearly shares of rows 2 to j, so row 4 is 3000; row 7 repeats row 6 rather
    // than adding its own 5000.
    for (int j = 1; j <= 7; ++j)
        EXPECT_NEAR(Project->GetProjectYearNetSavings(3, j) - S.GetYearNetSavings(3, j), Net[j - 1],
                    1e-9);
    Project->SetCumulativePayback(false);
    // Without accumulation each net row holds just that row's share, so row 7 now carries the full
    // 5000.
    for (int j = 1; j <= 7; ++j)
        EXPECT_NEAR(Project->GetProjectYearNetSavings(3, j) - S.GetYearNetSavings(3, j),
                    Yearly[j - 1], 1e-9);
    Project->SetProjectRebate(-1); // ignored
    // The stored rebate is unchanged by the negative value.
    EXPECT_EQ(Project->GetProjectRebate(), 1000.0f);
}

TEST(ProjectAnalysis, NoSystemsGiveZeroTotalsAndNeverPaysBack) {
    auto Project = test::MakeExampleProject();
    // Totals are computed first so that the later check shows SetSystemCount actually cleared
    // them.
    Project->GetProjectAnnualEnergy(1);
    Project->SetSystemCount(0);
    EXPECT_EQ(Project->GetComputedSet() & 1u, 0u);
    for (int m = 1; m <= 7; ++m) {
        EXPECT_EQ(Project->GetProjectAnnualEnergy(m), 0.0);
        // With no systems there are no savings, so the payback is infinite rather than zero.
        EXPECT_EQ(Project->GetProjectSimplePayback(m), Inf);
    }
    // Method 0 and row 8 lie outside the tables and give 0.
    EXPECT_EQ(Project->GetProjectAnnualEnergy(0), 0.0);
    EXPECT_EQ(Project->GetProjectYearInvestment(1, 8), 0.0);
}

TEST(ProjectAnalysis, FlowControlChangeRefillsOnlyThatSystem) {
    auto Project = test::MakeExampleProject(2);
    TSystemAnalysis& A = *Project->System(1);
    TSystemAnalysis& B = *Project->System(2);
    // Both caches are filled first, so that the checks below show which of them the change
    // cleared.
    Project->GetProjectAnnualEnergy(3);
    B.GetAnnualEnergy(3);
    const auto BSet = B.GetComputedSet();
    A.SetFlowControl(0); // inlet vane: kind-3 curve
    EXPECT_EQ(Project->GetComputedSet(), 0u);
    EXPECT_DOUBLE_EQ(A.GetCurve(3, 2), 0.81);
    // System B's cache is untouched; only the changed system and the project totals are cleared.
    EXPECT_EQ(B.GetComputedSet(), BSet);

    Project->GetProjectAnnualEnergy(3);
    A.SetEnergyRate(0.2f); // clears totals through the analysis' change event
    EXPECT_EQ(Project->GetComputedSet(), 0u);
}

TEST(ProjectAnalysis, ParameterSettersAndCurveTable) {
    TProjectAnalysis Project;
    EXPECT_DOUBLE_EQ(Project.GetPowerFactor(), 0.98);
    Project.SetPowerFactor(0);
    Project.SetPowerFactor(-1);
    // Zero and negative power factors are rejected, keeping the default 0.98.
    EXPECT_DOUBLE_EQ(Project.GetPowerFactor(), 0.98);
    Project.SetCurvePoint(1, 2, 0.5, 3); // kind 2 is never filled
    EXPECT_EQ(Project.GetCurvePoint(1, 2, 3), 0.0);
    // Before ApplyDefaultCurves the table already holds 1.0 at this entry and 0 at the next.
    EXPECT_EQ(Project.GetCurvePoint(3, 7, 10), 1.0);
    EXPECT_EQ(Project.GetCurvePoint(4, 1, 1), 0.0);
    Project.ApplyDefaultCurves();
    EXPECT_EQ(Project.GetCurvePoint(3, 1, 5), 97.0);   // drive curve copied to cooling towers
    EXPECT_EQ(Project.GetCurvePoint(2, 5, 5), 1.0);    // custom 1 copied to pumps
    EXPECT_EQ(Project.GetCurvePoint(2, 3, 2), 0.7683); // throttling valve
    EXPECT_EQ(Project.GetCurvePoint(1, 3, 2), 0.81);   // inlet vane
    // A copy with 0 as its first argument is refused.
    const bool Ok = Project.CopyCurve(0, 1, 1);
    EXPECT_FALSE(Ok);
}

TEST(ProjectAnalysis, PumpWithOutletDamperGetsEmptyCurve) {
    auto Project = test::MakeExampleProject();
    TSystemAnalysis& S = *Project->System(1);
    S.SetApplicationType(1); // pump, code 1 (only through a file): the pump's kind-4 curve is 0
    // Every one of the ten points of method 3 must give zero shaft power and zero energy.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(S.GetShaftPower(3, p), 0.0);
        EXPECT_EQ(S.GetPointEnergy(3, p), 0.0);
    }
}

// Both systems cost 3000 and get 100 per system; only system 2's incentive is yearly.
TEST(ProjectAnalysis, YearlyIncentiveSystemMakesProjectPaybackYearly) {
    auto Project = test::MakeExampleProject(2);
    for (int i = 1; i <= 2; ++i) {
        Project->System(i)->SetDrivePrice(3000);
        Project->System(i)->SetIncentiveUnit(1);
        Project->System(i)->SetIncentive(100);
    }
    Project->System(2)->SetIncentiveOneTime(0);
    const double Savings = Project->GetProjectEnergyCostSavings(3);
    // Row 2 holds both systems' incentives, the one-time one included. Once any incentive is
    // yearly, payback is the 6000 investment over that row plus a year's energy cost savings.
    const double D = Project->GetProjectYearIncentives(3, 2) + Savings;
    EXPECT_NEAR(Project->GetProjectSimplePayback(3), 6000 / D, 1e-12);
}

TEST(FlowControlMethods, NamesAndSettingRecords) {
    // Codes 0 and 1 use the given custom name when it is not empty; code 7 has no name.
    EXPECT_EQ(GetFlowControlName(0, "", ""), "Custom 1");
    EXPECT_EQ(GetFlowControlName(0, "Bypass", ""), "Bypass");
    EXPECT_EQ(GetFlowControlName(1, "", ""), "Custom 2");
    EXPECT_EQ(GetFlowControlName(3, "", ""), "None (Across-the-Line)");
    EXPECT_EQ(GetFlowControlName(6, "", ""), "Variable Frequency Drive");
    EXPECT_EQ(GetFlowControlName(7, "", ""), "");
    // Code 3 has no efficiency setup record, while codes 5 and 6 have one each.
    EXPECT_FALSE(EfficiencySettingsOf(3).has_value());
    const std::optional<TEfficiencySetupRecord> Vfd = EfficiencySettingsOf(6);
    ASSERT_TRUE(Vfd.has_value());
    TEfficiencySetupRecord R = *Vfd;
    EXPECT_EQ(R.ParameterNumbers[9], 11);
    EXPECT_EQ(R.CopyTarget2, 3);
    EXPECT_EQ(PointKey(R.KeyPrefix, 10), "VFDE10");
    EXPECT_EQ(PointEditName(R.EditPattern, 1), "VfdE100");
    R = EfficiencySettingsOf(5).value_or(TEfficiencySetupRecord{});
    EXPECT_EQ(R.ParameterNumbers[9], 71);
    EXPECT_EQ(R.DefaultTexts[9], "0.0033");
}

TEST(ProjectAnalysis, CumulativeFlagChangeClearsTotalsOfAnEmptyProject) {
    // No systems yet, but a yearly project rebate: the net rows are the rebate shares, and
    // whether they accumulate follows the flag.
    TProjectAnalysis Project;
    Project.SetProjectRebate(1000);
    Project.SetProjectRebateOneTime(0);
    // Cumulative row 4 adds the yearly rebate of rows 2, 3 and 4: 3 x 1000.
    EXPECT_DOUBLE_EQ(Project.GetProjectYearNetSavings(3, 4), 3000.0);
    Project.SetCumulativePayback(false);
    EXPECT_DOUBLE_EQ(Project.GetProjectYearNetSavings(3, 4), 1000.0);
    Project.SetCumulativePayback(true);
    // Switching the flag back restores 3000, so each flag change must clear the cached totals even
    // with no systems.
    EXPECT_DOUBLE_EQ(Project.GetProjectYearNetSavings(3, 4), 3000.0);
}
