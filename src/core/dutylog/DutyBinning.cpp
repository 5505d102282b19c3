/*
 * Turns one logged column into a duty cycle. Each sample with a value is weighted by the time it
 * stands for and converted to percent of full flow. Its time then goes to the nearest flow point,
 * unless the flow is below the off threshold. The running time of each point is rounded to whole
 * percents that add up to 100, and the running share of the logged time is scaled to hours per
 * year. On failure Error is set and Ok stays false, though fields such as the sample count may
 * already be filled in.
 */
#include "dutylog/DutyBinning.h"

#include "dutylog/LogTimeOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dravent {

namespace {

// 365 days of 24 hours.
constexpr double HoursInYear = 8760.0;
constexpr std::size_t MinimumSamples = 10;
/// Remainders closer than this are equal.
constexpr double SameRemainder = 1e-9;

/// The index of the point nearest to `Flow`; on a tie the higher point.
std::size_t NearestPoint(double Flow, const std::array<int, DutyPointCount>& Points) {
    std::size_t Best = 0;
    double BestDistance = std::abs(Flow - Points[0]);
    for (std::size_t k = 1; k < Points.size(); ++k) {
        const double Distance = std::abs(Flow - Points[k]);
        // A point wins only when it is nearer by more than the tolerance, or equally near and
        // higher. With points 90 and 80, a flow of 85 goes to 90.
        if (Distance < BestDistance - SameRemainder ||
            (std::abs(Distance - BestDistance) <= SameRemainder && Points[k] > Points[Best])) {
            Best = k;
            BestDistance = Distance;
        }
    }
    return Best;
}

/// Whole percents of `Shares` adding up to 100 by the largest-remainder method.
std::array<int, DutyPointCount> LargestRemainder(const std::array<double, DutyPointCount>& Shares,
                                                 const std::array<int, DutyPointCount>& Points) {
    const double Total = std::accumulate(Shares.begin(), Shares.end(), 0.0);
    std::array<int, DutyPointCount> Duty{};
    std::array<double, DutyPointCount> Remainder{};
    int Given = 0;
    for (std::size_t k = 0; k < Shares.size(); ++k) {
        // The caller runs this only once the running time is above 0, so Total is never 0 here.
        const double Exact = 100.0 * Shares[k] / Total;
        // The small addition makes 29.9999999999 count as 30 instead of 29. The max below then
        // clips the tiny negative remainder this leaves.
        Duty[k] = static_cast<int>(std::floor(Exact + SameRemainder));
        Remainder[k] = std::max(0.0, Exact - Duty[k]);
        Given += Duty[k];
    }
    std::array<std::size_t, DutyPointCount> Order{};
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    // The largest remainders come first, and among equal remainders the higher point comes first.
    std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) {
        if (std::abs(Remainder[A] - Remainder[B]) > SameRemainder)
            return Remainder[A] > Remainder[B];
        return Points[A] > Points[B];
    });
    // One percent is given to each point in that order until the total is 100. Equal shares at
    // points 100, 90 and 80 have 33 each after flooring, and the spare percent goes to 100, giving
    // 34, 33 and 33.
    for (std::size_t i = 0; Given < 100 && i < Order.size(); ++i, ++Given)
        ++Duty[Order[i]];
    return Duty;
}

} // namespace

const char* QuantityName(TLoggedQuantity Quantity) {
    switch (Quantity) {
    case TLoggedQuantity::Speed:
        return "speed";
    case TLoggedQuantity::Power:
        return "power";
    case TLoggedQuantity::Flow:
        // Flow leaves the switch and reaches the final return, which also names any value outside
        // the enum "flow".
        break;
    }
    return "flow";
}

std::optional<TLoggedQuantity> QuantityFromName(std::string_view Name) {
    for (TLoggedQuantity Q :
         {TLoggedQuantity::Flow, TLoggedQuantity::Speed, TLoggedQuantity::Power})
        if (Name == QuantityName(Q))
            return Q;
    return std::nullopt;
}

double FlowPercentOf(double Value, const TBinningOptions& Options) {
    // Power goes with the cube of flow, so a reading at 12.5 % of full power is 50 % flow.
    if (Options.Quantity == TLoggedQuantity::Power)
        return 100.0 * std::cbrt(Value / Options.Full);
    return 100.0 * Value / Options.Full;
}

TBinningResult BinDutyCycle(const TLogData& Log, std::size_t Column,
                            const TBinningOptions& Options) {
    TBinningResult Result;
    if (Column >= Log.Columns.size()) {
        Result.Error = "the log has no such value column";
        return Result;
    }
    // The negated comparison also rejects a NaN full value.
    if (!(Options.Full > 0) || !std::isfinite(Options.Full)) {
        Result.Error = "the full value must be above 0";
        return Result;
    }
    const std::vector<double>& Values = Log.Columns[Column].Values;
    std::vector<double> Times;
    std::vector<std::size_t> Samples;
    Times.reserve(Log.Times.size());
    Samples.reserve(Log.Times.size());
    // Samples whose value is NaN are skipped together with their times. Values is read with the
    // indices of Times.
    for (std::size_t i = 0; i < Log.Times.size(); ++i)
        if (!std::isnan(Values[i])) {
            Times.push_back(Log.Times[i]);
            Samples.push_back(i);
        }
    TDutyCycle& C = Result.Cycle;
    C.Samples = Samples.size();
    if (Samples.size() < MinimumSamples) {
        Result.Error = "column \"" + Log.Columns[Column].Name + "\" has " +
                       std::to_string(Samples.size()) + " sample" +
                       (Samples.size() == 1 ? "" : "s") + " with a value" +
                       (Log.Rows.empty() ? std::string()
                                         : " (rows " + std::to_string(Log.Rows.front()) + " to " +
                                               std::to_string(Log.Rows.back()) + ")") +
                       "; at least 10 are needed";
        return Result;
    }
    C.FirstSample = Samples.front();
    C.LastSample = Samples.back();
    C.IntervalSeconds = MedianInterval(Times);
    // The negated comparison catches an interval of 0 as well as NaN. Samples[1] always exists
    // here, because at least 10 samples passed the check above.
    if (!(C.IntervalSeconds > 0)) {
        Result.Error = "most samples share their time with the one before (row " +
                       std::to_string(Log.Rows[Samples[1]]) +
                       " is one); no interval between "
                       "the samples can be found";
        return Result;
    }

    std::array<double, DutyPointCount> Running{};
    for (std::size_t s = 0; s < Samples.size(); ++s) {
        // The last sample stands for one median interval.
        double Stands = C.IntervalSeconds;
        if (s + 1 < Samples.size()) {
            const double Interval = Times[s + 1] - Times[s];
            // A step more than 3 times the median is a gap. With a 60 s median and a step of 600
            // s, the sample stands for 60 s and 540 s is counted as gap time, not logged time.
            if (Interval > 3 * C.IntervalSeconds) {
                ++C.Gaps;
                C.GapSeconds += Interval - C.IntervalSeconds;
            } else {
                Stands = Interval;
            }
        }
        C.LoggedSeconds += Stands;
        const double Flow = FlowPercentOf(Values[Samples[s]], Options);
        // Samples below OffBelow count as logged time but belong to no point, which makes them off
        // time.
        if (Flow >= Options.OffBelow)
            Running[NearestPoint(Flow, Options.Points)] += Stands;
    }
    C.RunningSeconds = std::accumulate(Running.begin(), Running.end(), 0.0);
    C.OffSeconds = C.LoggedSeconds - C.RunningSeconds;
    if (!(C.RunningSeconds > 0)) {
        Result.Error = "the log never runs: no sample of column \"" + Log.Columns[Column].Name +
                       "\" reaches " + std::to_string(static_cast<int>(Options.OffBelow)) +
                       " % flow";
        return Result;
    }
    const std::array<int, DutyPointCount> Duty = LargestRemainder(Running, Options.Points);
    // Running for half of the logged time gives lround(0.5 × 8760), which is 4380 hours.
    C.HoursPerYear =
        static_cast<int>(std::lround(C.RunningSeconds / C.LoggedSeconds * HoursInYear));
    for (std::size_t k = 0; k < DutyPointCount; ++k)
        C.Points[k] = {Options.Points[k], Duty[k], Running[k],
                       C.HoursPerYear * static_cast<double>(Duty[k]) / 100.0};
    Result.Ok = true;
    return Result;
}

} // namespace dravent
