/*
 * Builds chart data and a text summary from a read log and the duty cycle binned from it.
 * DutyPointsChart turns the ten flow points into bars ordered by flow, LogSeriesChart averages one
 * log column into time buckets for a line, and DutyReadSummary writes one fact a line from the
 * cycle's totals and the log's reading details. The three share no state; the two helpers only
 * format seconds.
 */
#include "dutylog/DutyLogCharts.h"

#include "util/PlainNumber.h"

#include <algorithm>
#include <cmath>

namespace dravent {

namespace {

// Seconds shown as hours, e.g. 5400 s gives 1.5 h.
std::string Hours(double Seconds) {
    return PlainFixed(Seconds / 3600.0, 1) + " h";
}

// Uses the largest unit that divides the interval exactly: 900 s gives "15 min", 7200 s gives "2
// h", and 90 s stays "90 s" because 90 is not a whole number of minutes.
std::string Interval(double Seconds) {
    if (Seconds >= 3600 && std::fmod(Seconds, 3600) == 0)
        return PlainRoundTrip(Seconds / 3600) + " h";
    if (Seconds >= 60 && std::fmod(Seconds, 60) == 0)
        return PlainRoundTrip(Seconds / 60) + " min";
    return PlainRoundTrip(Seconds) + " s";
}

} // namespace

TChartData DutyPointsChart(const TDutyCycle& Cycle) {
    TChartData Data;
    Data.Name = "LoggedDutyChart";
    Data.LegendVisible = false;
    Data.BottomAxis.Title = "Flow (%)";
    Data.LeftAxis.Title = "Time (%)";
    Data.LeftAxis.AutomaticMinimum = false;
    Data.LeftAxis.Minimum = 0;
    Data.BarWidthPercent = 60;
    TChartSeries Bars;
    Bars.Name = "LoggedDuty";
    Bars.Colour = ChartColours::LightBlue;
    // The cycle's points are copied and sorted by ascending flow so the bars run from low to high
    // flow whatever order the binning options listed them in (the default lists 100 first).
    std::vector<TDutyPoint> Points(Cycle.Points.begin(), Cycle.Points.end());
    std::sort(Points.begin(), Points.end(),
              [](const TDutyPoint& A, const TDutyPoint& B) { return A.Flow < B.Flow; });
    for (const TDutyPoint& P : Points) {
        Data.XValues.push_back(P.Flow);
        Data.XLabels.push_back(std::to_string(P.Flow));
        Bars.Values.push_back(P.Duty);
    }
    Data.Series.push_back(std::move(Bars));
    return Data;
}

TChartData LogSeriesChart(const TLogData& Log, std::size_t Column, const TBinningOptions& Options,
                          std::size_t MaxPoints) {
    TChartData Data;
    Data.Name = "LoggedSeriesChart";
    Data.LegendVisible = false;
    Data.LeftAxis.Title = "Flow (%)";
    // With no such column, fewer than two times or no points allowed, the chart keeps its titles
    // and has no series.
    if (Column >= Log.Columns.size() || Log.Times.size() < 2 || MaxPoints == 0)
        return Data;
    const double First = Log.Times.front();
    // At least one second, so Step and Whole are never zero when every sample shares one time.
    const double Span = std::max(1.0, Log.Times.back() - First);
    const bool InDays = Span > 2 * 86400.0;
    const double Unit = InDays ? 86400.0 : 3600.0;
    Data.BottomAxis.Title = InDays ? "Days" : "Hours";
    const double Whole = Span / Unit;
    // Tick spacing in hours or days from the span: a 14-day log has Whole 14, above 10, so ticks
    // every 2 days.
    Data.BottomAxis.Increment = Whole > 300 ? 60 : Whole > 60 ? 10 : Whole > 10 ? 2 : 1;
    TChartSeries Line;
    Line.Name = "LoggedFlow";
    Line.Kind = TSeriesKind::Line;
    Line.LineWidth = 1;
    Line.Colour = ChartColours::Blue;
    const std::vector<double>& Values = Log.Columns[Column].Values;
    // Each bucket covers Span / MaxPoints seconds: a 7-day log with 400 points gives 1512 s a
    // bucket.
    const double Step = Span / static_cast<double>(MaxPoints);
    double Sum = 0;
    std::size_t Count = 0, Bucket = 0;
    // Emits the mean flow of the current bucket at the bucket's middle in axis units; a bucket
    // with no samples emits nothing, so the line simply skips it.
    auto Flush = [&] {
        if (Count > 0) {
            Data.XValues.push_back((static_cast<double>(Bucket) + 0.5) * Step / Unit);
            Line.Values.push_back(Sum / static_cast<double>(Count));
        }
        Sum = 0;
        Count = 0;
    };
    for (std::size_t i = 0; i < Log.Times.size(); ++i) {
        if (std::isnan(Values[i]))
            continue;
        // The last sample lies exactly Span after the first and would land in bucket MaxPoints;
        // the clamp puts it in the last bucket.
        const auto B =
            std::min(MaxPoints - 1, static_cast<std::size_t>((Log.Times[i] - First) / Step));
        // A bucket is flushed when the index changes, so each bucket gives one point only because
        // Times never decreases.
        if (B != Bucket) {
            Flush();
            Bucket = B;
        }
        Sum += FlowPercentOf(Values[i], Options);
        ++Count;
    }
    Flush();
    Data.BottomAxis.AutomaticMinimum = Data.BottomAxis.AutomaticMaximum = false;
    Data.BottomAxis.Minimum = 0;
    // The axis ends at the next whole hour or day past the span.
    Data.BottomAxis.Maximum = std::ceil(Whole);
    Data.Series.push_back(std::move(Line));
    return Data;
}

std::string DutyReadSummary(const TLogData& Log, const TDutyCycle& C) {
    std::string Text = std::to_string(C.Samples) + " samples from " + Log.FirstText(false) +
                       " to " + Log.LastText(false) + "\n";
    Text += "Interval: " + Interval(C.IntervalSeconds) + "; gaps: " + std::to_string(C.Gaps) +
            (C.Gaps > 0 ? " (" + Hours(C.GapSeconds) + " not logged)" : "") + "\n";
    Text += "Logged " + Hours(C.LoggedSeconds) + ", running " + Hours(C.RunningSeconds) + ", off " +
            Hours(C.OffSeconds) + "\n";
    // OrderUsed is Unknown when no date needed an order, so no order is reported then.
    if (Log.OrderUsed == TDateOrder::Unknown)
        Text += "Date order: not needed";
    else
        Text += std::string("Date order: ") +
                (Log.OrderUsed == TDateOrder::DayFirst ? "day first" : "month first") +
                (Log.OrderFromLocale ? " (the data cannot tell: from your locale)"
                                     : " (from the data)");
    if (Log.ClockChanges > 0)
        Text += "\nDaylight-saving changes taken out: " + std::to_string(Log.ClockChanges);
    if (Log.Reversed)
        Text += "\nThe log lists the newest sample first";
    return Text;
}

} // namespace dravent
