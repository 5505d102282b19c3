#include "engine/CashFlowTable.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

// The table's rows are the economics' cash flows, taken apart, and its present values add up
// to the net present value, on both bases.
TEST(CashFlowTable, RowsAreTheCashFlowsAndAddUpToTheNetPresentValue) {
    TCashFlowParts P;
    P.Investment = 50000;
    P.OneTimeIncentives = 4000;
    P.EnergyCostSavings = 9000;
    P.DemandSavings = 600;
    P.YearlyIncentives = 250;
    P.Units = 3;
    for (const bool Nominal : {false, true}) {
        TEconomicsInputs In;
        In.StudyPeriod = 12;
        In.DiscountRatePercent = 6;
        In.EscalationPercent = 2;
        In.IncentiveYears = 4;
        In.MaintenanceChange = 100;
        In.InflationPercent = 2.5;
        In.NominalRates = Nominal;
        const TEconomicsResult E = EvaluateEconomics(P, In);
        const std::vector<TCashFlowYear> T = CashFlowTable(P, In);
        ASSERT_EQ(T.size(), 13u);
        EXPECT_EQ(T[0].Investment, -50000);
        EXPECT_EQ(T[0].Incentives, 4000);
        EXPECT_EQ(T[5].Incentives, 0); // yearly incentives for four years
        EXPECT_GT(T[4].Incentives, 0);
        EXPECT_LT(T[1].MaintenanceChange, 0); // a cost
        EXPECT_GT(T[12].DemandSavings, 0);    // every year, unlike the five-year table
        for (std::size_t t = 0; t < T.size(); ++t)
            EXPECT_NEAR(T[t].NetCashFlow, E.CashFlows[t], 1e-6) << Nominal << " " << t;
        EXPECT_NEAR(T.back().CumulativePresentValue, E.Npv, 1e-6) << Nominal;
    }
}

} // namespace
