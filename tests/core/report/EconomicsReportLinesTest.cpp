/*
 * Checks the text lines of the economics page. EconomicsFigureLines and EconomicsInputLines turn
 * results and inputs into caption and value pairs, using a currency text and number separators.
 * SensitivityLines turns a sensitivity into a table. Values are looked up by caption, so the tests
 * depend on the exact captions.
 */
#include "report/EconomicsReportLines.h"
#include "report/EconomicsTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dravent;

namespace {

// Returns the value of the first line with the caption. A caption that is not found returns
// "(missing)", which fails the comparison with a readable value.
std::string ValueOf(const std::vector<TEconomicsLine>& Lines, const std::string& Caption) {
    for (const TEconomicsLine& L : Lines)
        if (L.Caption == Caption)
            return L.Value;
    return "(missing)";
}

TCashFlowParts CheckParts() {
    TCashFlowParts P;
    P.Investment = 20000;
    P.EnergyCostSavings = P.EnergyRateSavings = 6000;
    return P;
}

} // namespace

// The worked check case: 20,000 invested, 6,000 a year, 1 % escalation, 3 % over 15 years.
TEST(EconomicsReportLines, CheckCaseReadsAsThePageShowsIt) {
    TEconomicsInputs In;
    In.EscalationPercent = 1;
    const TEconomicsResult R = EvaluateEconomics(CheckParts(), In);
    // With default separators, thousands are grouped with a comma, as in 57,210.
    const auto Figures = EconomicsFigureLines(R, "$", {});
    EXPECT_EQ(ValueOf(Figures, "Net present value:"), "$ 57,210");
    EXPECT_EQ(ValueOf(Figures, "Internal rate of return:"), "30.66 %");
    EXPECT_EQ(ValueOf(Figures, "Savings-to-investment ratio:"), "3.8605");
    EXPECT_EQ(ValueOf(Figures, "Adjusted internal rate of return:"), "12.71 %");
    EXPECT_EQ(ValueOf(Figures, "Discounted payback:"), "3.485 Years");
    // Simple payback is undiscounted: 20,000 / 6,000 = 3.333 years.
    EXPECT_EQ(ValueOf(Figures, "Simple payback:"), "3.333 Years");
    EXPECT_EQ(ValueOf(Figures, "Net investment:"), "$ 20,000");
    // Nine lines in all; two of them are not checked by caption here.
    ASSERT_EQ(Figures.size(), 9u);

    const auto Inputs = EconomicsInputLines(In, "EUR", {',', '.'});
    EXPECT_EQ(ValueOf(Inputs, "Study period:"), "15 Years");
    EXPECT_EQ(ValueOf(Inputs, "Discount rate (real):"), "3 %");
    EXPECT_EQ(ValueOf(Inputs, "Energy price escalation (real):"), "1 %");
    EXPECT_EQ(ValueOf(Inputs, "Years of yearly incentives:"), "5 Years");
    EXPECT_EQ(ValueOf(Inputs, "Maintenance cost change per unit and year:"), "EUR 0");
    EXPECT_EQ(ValueOf(Inputs, "Basis:"), "Real rates, base-year money");

    // Every page says on which basis its figures stand.
    TEconomicsInputs Nominal = In;
    // Nominal rates change the captions from "(real)" to "(nominal)", add a general inflation line
    // and restate the basis.
    Nominal.NominalRates = true;
    Nominal.InflationPercent = 2.5;
    Nominal.DiscountRatePercent = 6;
    const auto NominalInputs = EconomicsInputLines(Nominal, "$", {});
    EXPECT_EQ(ValueOf(NominalInputs, "Basis:"),
              "Nominal rates, current money (general inflation 2.5 %)");
    EXPECT_EQ(ValueOf(NominalInputs, "Discount rate (nominal):"), "6 %");
    EXPECT_EQ(ValueOf(NominalInputs, "Energy price escalation (nominal):"), "1 %");
    EXPECT_EQ(ValueOf(NominalInputs, "General inflation:"), "2.5 %");
    // An empty project name gives the bare subject.
    EXPECT_EQ(ProjectSubject(""), "Project");
    EXPECT_EQ(ProjectSubject("Plant"), "Project: Plant");

    const auto Table = SensitivityLines(EvaluateSensitivity(CheckParts(), In), "$", {});
    // The table holds the base case plus four rows. The base NPV matches the figure above, and row
    // 3 is the investment.
    ASSERT_EQ(Table.size(), 5u);
    EXPECT_EQ(Table[0].Input, "Base case");
    EXPECT_EQ(Table[0].NpvLow, "$ 57,210");
    EXPECT_EQ(Table[3].Input, "Investment");
    EXPECT_EQ(Table[3].Change, "-20 % / +20 %");
}

// Savings that never pay back: no rate, no discounted payback, a simple payback of never.
TEST(EconomicsReportLines, FiguresWithoutValueAreWords) {
    TCashFlowParts P = CheckParts();
    // Both savings parts at -100 make every year's flow negative, so the investment is never
    // recovered.
    P.EnergyCostSavings = P.EnergyRateSavings = -100;
    const auto Figures = EconomicsFigureLines(EvaluateEconomics(P, {}), "$", {});
    EXPECT_EQ(ValueOf(Figures, "Internal rate of return:"), "none");
    EXPECT_EQ(ValueOf(Figures, "Discounted payback:"), "not within the study period");
    EXPECT_EQ(ValueOf(Figures, "Simple payback:"), "Never");

    // Percents show at most two decimals with trailing zeros dropped, so 12.345 becomes 12.35. A
    // value that rounds to zero, such as -0.001, shows as 0 % without a minus sign.
    const std::pair<double, const char*> Percents[] = {{3, "3 %"},         {2.5, "2.5 %"},
                                                       {-1.25, "-1.25 %"}, {0, "0 %"},
                                                       {-0.001, "0 %"},    {12.345, "12.35 %"}};
    for (const auto& [Value, Text] : Percents)
        EXPECT_EQ(EconomicsPercentText(Value), Text) << Value;
}
