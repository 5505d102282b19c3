/*
 * Builds the chart descriptions of the life-cycle economics: a cumulative discounted cash flow
 * line over a zero line, and a sensitivity tornado whose rows are sorted by swing. Both take
 * results computed elsewhere. They only arrange values, labels, axes, colours and value choices
 * into a TChartData for a drawing side to render.
 */
#include "report/EconomicsCharts.h"

#include "report/EconomicsTexts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dravent {

TChartData CumulativeCashFlowChart(const TEconomicsResult& R, bool Project,
                                   const std::string& Subject, const std::string& Currency) {
    TChartData C;
    C.Name = Project ? "EconomicsChart2" : "EconomicsChart1";
    C.Caption = EconomicsText::CashFlowChartTitle;
    C.Title = std::string(EconomicsText::CashFlowChartTitle) + ": " + Subject;
    // The rate arrives in percent and is passed as a fraction (8 % becomes 0.08); there is one sum
    // per year, starting at year 0.
    const std::vector<double> Sums =
        CumulativeDiscountedFlows(R.CashFlows, R.Inputs.DiscountRatePercent / 100.0);
    for (std::size_t Year = 0; Year < Sums.size(); ++Year) {
        C.XValues.push_back(static_cast<double>(Year));
        C.XLabels.push_back(std::to_string(Year));
    }
    C.BottomAxis.Title = "Years";
    C.BottomAxis.AutomaticMinimum = false;
    C.BottomAxis.AutomaticMaximum = false;
    C.BottomAxis.Minimum = 0;
    // Guards the size - 1 against unsigned wrap-around when there are no sums; the axis is then
    // 0..0.
    C.BottomAxis.Maximum = static_cast<double>(Sums.empty() ? 0 : Sums.size() - 1);
    // More than 21 points (a period beyond 20 years) ticks every 5 years: 25 years gives 26 points
    // and an increment of 5.
    C.BottomAxis.Increment = Sums.size() > 21 ? 5 : 1;
    C.LeftAxis.Title = "Cumulative discounted cash flow (" + Currency + ")";
    C.LegendVisible = false;

    TChartSeries Flow;
    Flow.Name = Project ? "CashFlow_Project" : "CashFlow_System";
    Flow.Title = "Cumulative discounted cash flow";
    Flow.Kind = TSeriesKind::Line;
    Flow.Colour = ChartColours::Blue;
    Flow.LineWidth = 3;
    Flow.PointerColour = ChartColours::Lime;
    Flow.Values = Sums;
    Flow.MarkPrefix = Currency + " ";
    C.Series.push_back(std::move(Flow));

    TChartSeries Zero;
    Zero.Name = Project ? "CashFlow_ProjectZero" : "CashFlow_SystemZero";
    Zero.Kind = TSeriesKind::Line;
    Zero.Colour = ChartColours::Red;
    Zero.LineWidth = 2;
    // The zero line has one point per year, so it spans the same x range as the flow.
    Zero.Values.assign(Sums.size(), 0.0);
    C.Series.push_back(std::move(Zero));

    // Index 0 is the flow series pushed first; the zero line gets no marks choice.
    C.ValueChoices = {{"None", -1}, {"Cash Flow", 0}};
    return C;
}

TChartData SensitivityTornadoChart(const TSensitivity& S, const std::string& Subject,
                                   const std::string& Currency) {
    TChartData C;
    C.Name = "SensitivityChart";
    C.Caption = EconomicsText::SensitivityTitle;
    C.Title = std::string(EconomicsText::TornadoChartTitle) + ": " + Subject;
    C.HorizontalBars = true;
    C.BarWidthPercent = 60;
    C.LeftAxis.Title = "Change of net present value (" + Currency + ")";

    // Sorts indices rather than rows, leaving S.Rows untouched. The stable sort keeps the input
    // order of rows with equal swings.
    std::vector<std::size_t> Order(S.Rows.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    auto Swing = [&](std::size_t i) { return std::fabs(S.Rows[i].NpvHigh - S.Rows[i].NpvLow); };
    std::stable_sort(Order.begin(), Order.end(),
                     [&](std::size_t A, std::size_t B) { return Swing(A) > Swing(B); });

    TChartSeries Low, High;
    Low.Name = "Sensitivity_Low";
    Low.Title = "Input lower";
    Low.Colour = ChartColours::Red;
    High.Name = "Sensitivity_High";
    High.Title = "Input higher";
    High.Colour = ChartColours::LightBlue;
    Low.MarkPrefix = High.MarkPrefix = Currency + " ";
    for (std::size_t Position = 0; Position < Order.size(); ++Position) {
        const TSensitivityRow& Row = S.Rows[Order[Position]];
        // Positions start at 1 in order of falling swing, so the widest swing comes first and is
        // the top row.
        C.XValues.push_back(static_cast<double>(Position + 1));
        C.XLabels.push_back(Row.Input + " (" + Row.LowLabel + " / " + Row.HighLabel + ")");
        // Bars show the change from the base case: a base NPV of 1000 and a low NPV of 800 give a
        // bar at -200.
        Low.Values.push_back(Row.NpvLow - S.BaseNpv);
        High.Values.push_back(Row.NpvHigh - S.BaseNpv);
    }
    C.Series.push_back(std::move(Low));
    C.Series.push_back(std::move(High));
    // Indices 0 and 1 follow the push order: Low first, then High.
    C.ValueChoices = {{"None", -1}, {"Lower", 0}, {"Higher", 1}};
    return C;
}

} // namespace dravent
