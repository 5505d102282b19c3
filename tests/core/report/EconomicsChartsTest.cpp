/*
 * Checks the economics charts and texts built by EvaluateEconomics on one fixed case: 20,000
 * invested, energy cost and rate savings of 6,000 each, and 1 % escalation.
 * CumulativeCashFlowChart gives one point per year from 0 to 15 plus a zero line.
 * SensitivityTornadoChart orders its rows by swing. The text helpers turn results into words,
 * including missing and non-finite ones.
 */
#include "report/EconomicsCharts.h"
#include "report/EconomicsTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravent;

namespace {

TEconomicsResult CheckCase() {
    TCashFlowParts P;
    P.Investment = 20000;
    P.EnergyCostSavings = P.EnergyRateSavings = 6000;
    TEconomicsInputs In;
    In.EscalationPercent = 1;
    return EvaluateEconomics(P, In);
}

} // namespace

TEST(EconomicsCharts, CumulativeCashFlowRunsFromTheInvestmentToTheNetPresentValue) {
    const TEconomicsResult R = CheckCase();
    for (const bool Project : {false, true}) {
        // Project changes only the chart name here; the title is the same either way.
        const TChartData C = CumulativeCashFlowChart(R, Project, "Fan 1", "$");
        EXPECT_EQ(C.Name, Project ? "EconomicsChart2" : "EconomicsChart1");
        EXPECT_EQ(C.Title, "Cumulative Discounted Cash Flow: Fan 1");
        // 16 points run from year 0, where the flow is the investment as -20,000, to year 15,
        // where the cumulative discounted flow equals the NPV.
        ASSERT_EQ(C.XValues.size(), 16u);
        EXPECT_EQ(C.XLabels.front(), "0");
        EXPECT_EQ(C.XLabels.back(), "15");
        EXPECT_EQ(C.BottomAxis.Maximum, 15);
        ASSERT_EQ(C.Series.size(), 2u);
        const auto& Flow = C.Series[0].Values;
        ASSERT_EQ(Flow.size(), 16u);
        EXPECT_DOUBLE_EQ(Flow.front(), -20000);
        EXPECT_NEAR(Flow.back(), R.Npv, 1e-6);
        // The line crosses zero between years 3 and 4, where the discounted payback lies.
        EXPECT_LT(Flow[3], 0.0);
        EXPECT_GT(Flow[4], 0.0);
        // The second series is a red zero line across all 16 years.
        EXPECT_EQ(C.Series[1].Values, std::vector<double>(16, 0.0));
        EXPECT_EQ(C.Series[1].Colour, ChartColours::Red);
    }
}

TEST(EconomicsCharts, TornadoPutsTheWidestSwingOnTop) {
    TCashFlowParts P;
    P.Investment = 20000;
    P.EnergyCostSavings = 6000;
    P.EnergyRateSavings = 1000; // most energy is billed at the alternate rate
    const TSensitivity S = EvaluateSensitivity(P, TEconomicsInputs{});
    const TChartData C = SensitivityTornadoChart(S, "Project", "$");
    // Four sensitivity rows are drawn as horizontal bars, each with a low series and a high
    // series.
    EXPECT_TRUE(C.HorizontalBars);
    ASSERT_EQ(C.XLabels.size(), 4u);
    ASSERT_EQ(C.Series.size(), 2u);
    // Hours move all 6,000 of savings, the rate only 1,000; the investment moves 8,000 at once.
    EXPECT_EQ(C.XLabels[0], "Operating hours (-20 % / +20 %)");
    EXPECT_EQ(C.XLabels[3], "Energy rate (-20 % / +20 %)");
    // A row's swing is the distance between its two bar ends. Each row's swing must be at least
    // that of the row below.
    auto Swing = [&](std::size_t i) {
        return std::fabs(C.Series[1].Values[i] - C.Series[0].Values[i]);
    };
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_GE(Swing(i - 1), Swing(i)) << i;
    // Bars are changes from the base value: the investment row is -/+ 4,000 in today's money.
    for (std::size_t i = 0; i < 4; ++i)
        if (C.XLabels[i].starts_with("Investment")) {
            // A lower investment raises the value, so the -20 % end is +4,000 (20 % of 20,000) and
            // the +20 % end is -4,000.
            EXPECT_NEAR(C.Series[0].Values[i], 4000, 1e-6);
            EXPECT_NEAR(C.Series[1].Values[i], -4000, 1e-6);
        }
}

TEST(EconomicsTexts, FiguresAndTheirMissingCases) {
    const TEconomicsResult R = CheckCase();
    // A missing rate and a NaN rate both read "none". An infinite savings-to-investment ratio
    // reads "unbounded".
    EXPECT_EQ(EconomicsRateText(R.Irr), "30.66 %");
    EXPECT_EQ(EconomicsRateText(R.Airr), "12.71 %");
    EXPECT_EQ(EconomicsRateText(std::nullopt), "none");
    EXPECT_EQ(EconomicsRateText(std::numeric_limits<double>::quiet_NaN()), "none");
    EXPECT_EQ(SavingsToInvestmentText(R.Sir), "3.8605");
    EXPECT_EQ(SavingsToInvestmentText(std::numeric_limits<double>::infinity()), "unbounded");
    EXPECT_EQ(DiscountedPaybackText(R.DiscountedPayback), "3.485 Years");
    EXPECT_EQ(DiscountedPaybackText(std::nullopt), "not within the study period");
    // One year is singular; other counts take "Years".
    EXPECT_EQ(StudyPeriodText(1), "1 Year");
    EXPECT_EQ(StudyPeriodText(15), "15 Years");
}
