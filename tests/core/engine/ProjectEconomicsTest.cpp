/*
 * Checks the economics evaluation against the plant example built in memory. The project's cash
 * flows must equal the sum of its systems' flows plus the project rebate in the years it is paid.
 * The project and each system's simple payback must match the five-year table. Sensitivity results
 * must start from the same base NPV and payback as the plain evaluation. Each system's flows are
 * checked against its table money: first cost and one-time money in year 0, then escalated savings
 * less the maintenance change, plus yearly incentives up to the incentive years.
 */
#include "engine/ProjectEconomics.h"

#include "../project/ProjectFileFixture.h"
#include "engine/ProjectAnalysis.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dravent;
using namespace dravent::test;

namespace {

// A 12-year study gives 13 cash flows, years 0 to 12. Escalation of 2 % makes year t's savings
// grow by 1.02^t. The maintenance change of 35 is charged per unit each year, and incentives run
// for 7 years.
TEconomicsInputs SomeInputs() {
    TEconomicsInputs In;
    In.StudyPeriod = 12;
    In.DiscountRatePercent = 4;
    In.EscalationPercent = 2;
    In.IncentiveYears = 7;
    In.MaintenanceChange = 35;
    return In;
}

} // namespace

// The plant example has five systems, some with several identical units, yearly and one-time
// incentives and a demand rebate.
TEST(ProjectEconomics, ProjectFlowsAreTheSystemsFlowsAndTheRebate) {
    TMemorySettingsBackend Backend;
    // The program reads its settings from the memory backend, which must outlive it.
    TProgram Program(Backend);
    BuildPlantExample(Program.State);
    TProjectAnalysis& A = Program.State.Analysis;
    A.SetProjectRebate(2500);
    const TEconomicsInputs In = SomeInputs();
    // Both rebate modes are run: yearly (0) and one-time (1).
    for (const std::uint16_t OneTime : {0, 1}) {
        SCOPED_TRACE(OneTime);
        A.SetProjectRebateOneTime(OneTime);
        const TProjectEconomicsResult R = EvaluateProjectEconomics(A, In);
        ASSERT_EQ(R.Systems.size(), static_cast<std::size_t>(A.GetSystemCount()));
        std::vector<double> Sum(13, 0.0);
        for (const TEconomicsResult& S : R.Systems)
            for (std::size_t t = 0; t < Sum.size(); ++t)
                Sum[t] += S.CashFlows[t];
        const double Rebate = A.GetProjectRebate();
        for (std::size_t t = 0; t < Sum.size(); ++t) {
            // A one-time rebate is paid only in year 0; a yearly one in years 1 to 7, the
            // incentive years.
            const bool Paid = OneTime == 1 ? t == 0 : t >= 1 && t <= 7;
            EXPECT_NEAR(R.Project.CashFlows[t], Sum[t] + (Paid ? Rebate : 0.0), 1e-6) << t;
        }
        // The project's simple payback is the five-year table's.
        EXPECT_NEAR(R.Project.SimplePayback, A.GetProjectSimplePayback(3), 1e-9);
    }
}

TEST(ProjectEconomics, SensitivityOfEverySystemAndTheProject) {
    TMemorySettingsBackend Backend;
    TProgram Program(Backend);
    BuildPlantExample(Program.State);
    TProjectAnalysis& A = Program.State.Analysis;
    // The third argument asks for sensitivity results besides the plain ones.
    const TProjectEconomicsResult R = EvaluateProjectEconomics(A, SomeInputs(), true);
    ASSERT_EQ(R.SystemSensitivity.size(), R.Systems.size());
    for (std::size_t i = 0; i < R.Systems.size(); ++i) {
        EXPECT_DOUBLE_EQ(R.SystemSensitivity[i].BaseNpv, R.Systems[i].Npv);
        EXPECT_DOUBLE_EQ(R.SystemSensitivity[i].BasePayback, R.Systems[i].SimplePayback);
    }
    const TSensitivity& P = R.ProjectSensitivity;
    EXPECT_DOUBLE_EQ(P.BaseNpv, R.Project.Npv);
    // Rows 0, 1 and 2 vary the energy rate, the hours and the investment, as the checks below use
    // them.
    ASSERT_EQ(P.Rows.size(), 4u);
    // The plant bills some operating points at the alternate rate: a dearer energy rate moves
    // the answer less than longer hours do.
    EXPECT_GT(P.Rows[1].NpvHigh - P.Rows[1].NpvLow, P.Rows[0].NpvHigh - P.Rows[0].NpvLow);
    EXPECT_GT(P.Rows[0].NpvHigh, P.BaseNpv);
    EXPECT_LT(P.Rows[2].NpvHigh, P.BaseNpv); // a dearer investment is worth less
    EXPECT_GT(P.Rows[2].PaybackHigh, P.BasePayback);
}

TEST(ProjectEconomics, SystemFlowsUseTheFiveYearTableMoney) {
    TMemorySettingsBackend Backend;
    TProgram Program(Backend);
    BuildPlantExample(Program.State);
    TProjectAnalysis& A = Program.State.Analysis;
    const TEconomicsInputs In = SomeInputs();
    for (int i = 1; i <= A.GetSystemCount(); ++i) {
        SCOPED_TRACE(i);
        TSystemAnalysis& S = *A.System(i);
        const double Units = S.GetUnitCount();
        // The system's table money goes through SystemCashFlowParts into the plain evaluation.
        const TEconomicsResult R = EvaluateEconomics(SystemCashFlowParts(S), In);
        const bool OneTime = S.GetIncentiveOneTime() == 1;
        const double Incentive = S.GetIncentiveAmount() * Units;
        // Year 0: drive and installation cost paid per unit, offset by the demand rebate and any
        // one-time incentive, all times the unit count.
        EXPECT_NEAR(R.CashFlows[0],
                    -(S.GetDriveCost() + S.GetInstallationCost()) * Units +
                        S.GetDemandRebateAmount(3) * Units + (OneTime ? Incentive : 0.0),
                    1e-6);
        const double Savings = S.GetTotalEnergyCostSavings(3) + S.GetTotalDemandSavings(3);
        // Years 7 and 8 straddle the end of the yearly incentive; years 1 and 12 are the ends of
        // the study.
        for (int t : {1, 7, 8, 12})
            EXPECT_NEAR(R.CashFlows[t],
                        Savings * std::pow(1.02, t) - 35 * Units +
                            (!OneTime && t <= 7 ? Incentive : 0.0),
                        1e-6)
                << t;
        EXPECT_NEAR(R.SimplePayback, S.GetSimplePayback(3), 1e-9);
        // The NPV must equal the present life-cycle cost less the drive's life-cycle cost.
        EXPECT_NEAR(R.LccPresent - R.LccDrive, R.Npv, 1e-6);
    }
}
