#pragma once

#include "engine/LifeCycleEconomics.h"
#include "report/ChartData.h"

#include <string>

namespace dravent {

/// "Cumulative Discounted Cash Flow" of one system ("EconomicsChart1") or of the project
/// ("EconomicsChart2"): the cumulative discounted flow after years 0 .. n and a zero line;
/// where the flow crosses the zero line is the discounted payback.
TChartData CumulativeCashFlowChart(const TEconomicsResult& Result, bool Project,
                                   const std::string& Subject, const std::string& CurrencySymbol);

/// The tornado chart of the sensitivity view: per input, the change of the net present value
/// when it goes down and when it goes up, the input with the widest swing on top.
TChartData SensitivityTornadoChart(const TSensitivity& Sensitivity, const std::string& Subject,
                                   const std::string& CurrencySymbol);

} // namespace dravent
