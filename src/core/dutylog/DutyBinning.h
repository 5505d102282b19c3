#pragma once

#include "dutylog/LogFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravent {

/// What a log's value column holds.
enum class TLoggedQuantity { Flow, Speed, Power };

/// "flow", "speed", "power".
const char* QuantityName(TLoggedQuantity Quantity);
std::optional<TLoggedQuantity> QuantityFromName(std::string_view Name);

/// Number of flow points of a duty cycle.
inline constexpr int DutyPointCount = 10;

/// How a log becomes a duty cycle.
struct TBinningOptions {
    TLoggedQuantity Quantity = TLoggedQuantity::Flow;
    /// The value that stands for 100 %: full flow or speed, or the power at full flow.
    double Full = 100;
    /// A sample whose flow is below this many percent is off time.
    double OffBelow = 5;
    /// The flow points in percent the running time is shared among.
    std::array<int, DutyPointCount> Points{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
};

/// One flow point of the duty cycle a log gave.
struct TDutyPoint {
    int Flow = 0;
    /// Whole percent of the running time; the ten add up to 100.
    int Duty = 0;
    /// Logged running time at this point.
    double RunningSeconds = 0;
    /// Duty x hours per year / 100.
    double HoursPerYear = 0;
};

/// A log's duty cycle and what went into it.
struct TDutyCycle {
    /// Samples with a value.
    std::size_t Samples = 0;
    double IntervalSeconds = 0;
    /// Intervals longer than three median intervals, and the time they leave unlogged.
    int Gaps = 0;
    double GapSeconds = 0;
    double LoggedSeconds = 0;
    double RunningSeconds = 0;
    double OffSeconds = 0;
    int HoursPerYear = 0;
    std::array<TDutyPoint, DutyPointCount> Points{};
    /// The first and last sample with a value.
    std::size_t FirstSample = 0;
    std::size_t LastSample = 0;
};

/// How binning ended.
struct TBinningResult {
    bool Ok = false;
    std::string Error;
    TDutyCycle Cycle;
};

/// A sample's flow in percent: flow or speed 100 x value / full; power
/// 100 x (value / full)^(1/3).
double FlowPercentOf(double Value, const TBinningOptions& Options);

/// The duty cycle of column `Column` of `Log`:
/// 1. each sample's flow q in percent (`FlowPercentOf`);
/// 2. each sample stands for the time until the next, the last for the median interval; an
///    interval longer than 3 x the median is a gap: its sample stands for one median interval
///    and the rest is not logged time;
/// 3. a sample runs when q >= `OffBelow`, the others are off time;
/// 4. a running sample counts toward the flow point nearest to q (a tie to the higher point);
/// 5. a point's duty is its share of the running time in whole percent, rounded by the
///    largest-remainder method (equal remainders: the higher flow point first);
/// 6. hours per year = running time / logged time x 8760, to a whole hour.
/// Rows without a value in the column are left out. Fewer than 10 samples, no time between
/// the samples and a log that never runs are errors.
TBinningResult BinDutyCycle(const TLogData& Log, std::size_t Column,
                            const TBinningOptions& Options);

} // namespace dravent
