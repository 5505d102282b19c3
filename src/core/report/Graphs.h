#pragma once

#include "report/ChartData.h"
#include "report/GraphInput.h"

#include <array>
#include <string>

namespace dravent {

/// Program settings the graphs depend on.
struct TGraphOptions {
    bool AutoPowerUnit = false; // MW / MWh for large values
    bool MetricUnits = false;   // kg and metric tons instead of lbs and US tons
    std::string CurrencySymbol = "$";
};

/// Texts of the system on view, as the results page shows them.
struct TGraphTexts {
    std::string SystemId;            // the system's display name
    std::string FlowControlName;     // present flow control; may be empty
    std::string ApplicationTypeName; // stands in for an empty flow-control name
    std::string ProjectName;
};

/// Every graph of one calculated system: the six system graphs in the tab order of the graph
/// page, the project payback graph and the duty cycle of the project-management page.
struct TGraphSet {
    TChartData DutyChart3;
    TChartData PaybackChart1;
    TChartData PowerChart1;
    TChartData PowerChart2;
    TChartData SaveChart;
    TChartData Co2Chart;
    TChartData PaybackChart2;
    TChartData chtDutyCycle;
    /// "Cumulative Discounted Cash Flow" of the system and of the project
    /// (report/EconomicsCharts.h); the callers that show economics fill them.
    TChartData EconomicsChart1;
    TChartData EconomicsChart2;

    /// The graph written to picture file 1..7; null for other numbers.
    const TChartData* ByPictureNumber(int Number) const;
};

/// Builds all graphs. Bar graphs plot the flow points in order, leaving out every point with
/// no flow or no time; those points play no part in the unit choices either.
TGraphSet BuildGraphs(const TGraphInput& Input, const TGraphTexts& Texts,
                      const TGraphOptions& Options);

/// Items of the payback pages' "X-axis Max:" lists; item k shows years 0 to k + 1.
inline constexpr std::array<const char*, 5> PaybackYearItems = {"1 Year", "2 Years", "3 Years",
                                                                "4 Years", "5 Years"};

/// Bottom-axis maximum of a payback graph for a "X-axis Max:" item (clamped to the list).
inline double PaybackAxisMaximum(int Item) {
    const int Last = static_cast<int>(PaybackYearItems.size()) - 1;
    return (Item < 0 ? 0 : Item > Last ? Last : Item) + 1;
}

} // namespace dravent
