#pragma once

#include "dutylog/DutyBinning.h"
#include "report/ChartData.h"

#include <string>

namespace dravent {

/// Bars of the ten flow points' duty (flow on the bottom axis, time in percent up).
TChartData DutyPointsChart(const TDutyCycle& Cycle);

/// The logged series as flow in percent over the logged period: at most `MaxPoints` points,
/// each the mean of the samples it stands for; hours on the bottom axis for logs up to two
/// days, else days.
TChartData LogSeriesChart(const TLogData& Log, std::size_t Column, const TBinningOptions& Options,
                          std::size_t MaxPoints = 400);

/// A summary of what a log gave, one fact a line: samples, period, median interval, gaps,
/// logged, running and off time, the date order used and any repair.
std::string DutyReadSummary(const TLogData& Log, const TDutyCycle& Cycle);

} // namespace dravent
