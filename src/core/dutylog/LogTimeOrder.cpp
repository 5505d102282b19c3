/*
 * Brings a log's sample times into ascending order in place and records on the TLogData what was
 * changed. PutTimesInOrder first turns the whole log around when most steps go back in time,
 * moving times, row numbers, offsets and every column together so they stay aligned. It then walks
 * the times once with a running shift that removes daylight-saving jumps in offset-free logs, and
 * stops with an error at any other step back. MedianOf supplies the typical interval to that walk
 * and to MedianInterval.
 */
#include "dutylog/LogTimeOrder.h"

#include <algorithm>
#include <cmath>

namespace dravent {

namespace {

constexpr double Hour = 3600.0;

// Floor division keeps negative seconds in the right day: -3600 gives -1 day, so InDay is 82800
// and the hour is 23.
int HourOfDay(double Seconds) {
    const double InDay = Seconds - std::floor(Seconds / 86400.0) * 86400.0;
    return static_cast<int>(InDay / Hour);
}

// Reorders Steps in place; for an even count it returns the upper of the two middle values, so
// {10, 20, 30, 40} gives 30.
double MedianOf(std::vector<double>& Steps) {
    if (Steps.empty())
        return 0;
    const auto Middle = Steps.begin() + static_cast<std::ptrdiff_t>(Steps.size() / 2);
    std::nth_element(Steps.begin(), Middle, Steps.end());
    return *Middle;
}

template <class T> void Reverse(std::vector<T>& Values) {
    std::reverse(Values.begin(), Values.end());
}

} // namespace

double MedianInterval(const std::vector<double>& Times) {
    std::vector<double> Steps;
    Steps.reserve(Times.size());
    for (std::size_t i = 1; i < Times.size(); ++i)
        Steps.push_back(Times[i] - Times[i - 1]);
    return MedianOf(Steps);
}

bool PutTimesInOrder(TLogData& Data, const std::vector<std::optional<int>>& Offsets,
                     std::string& Error) {
    std::vector<double>& T = Data.Times;
    const std::size_t N = T.size();
    if (N == 0)
        return true;
    std::size_t Back = 0, Forward = 0;
    for (std::size_t i = 1; i < N; ++i) {
        Back += T[i] < T[i - 1] ? 1 : 0;
        Forward += T[i] > T[i - 1] ? 1 : 0;
    }
    // Copied because the offsets must be reversed together with the rows while the parameter stays
    // const.
    std::vector<std::optional<int>> Offset = Offsets;
    if (Back > Forward) {
        Reverse(T);
        Reverse(Data.Rows);
        Reverse(Offset);
        for (TLogColumn& Column : Data.Columns)
            Reverse(Column.Values);
        Data.Reversed = true;
    }
    // Taken before the loop below shifts any time, so LastClock is the last time as read plus its
    // offset in minutes times 60.
    Data.FirstOffset = Offset.front();
    Data.LastOffset = Offset.back();
    Data.FirstClock = T.front() + Offset.front().value_or(0) * 60.0;
    Data.LastClock = T.back() + Offset.back().value_or(0) * 60.0;

    const bool Local = std::none_of(Offset.begin(), Offset.end(),
                                    [](const std::optional<int>& O) { return O.has_value(); });
    // Only forward steps count, so backward jumps cannot pull the median down.
    std::vector<double> Steps;
    Steps.reserve(N);
    for (std::size_t i = 1; i < N; ++i)
        if (T[i] > T[i - 1])
            Steps.push_back(T[i] - T[i - 1]);
    const double Median = MedianOf(Steps);
    // Clock changes are looked for only when no sample carries an offset and samples come at most
    // an hour apart.
    const bool MayChangeClock = Local && Median > 0 && Median <= Hour;

    double Shift = 0;
    for (std::size_t i = 1; i < N; ++i) {
        const double Clock = T[i];
        T[i] = Clock + Shift;
        const double Step = T[i] - T[i - 1];
        // With a 900 s median, 01:45 followed by a repeated 01:00 gives Step -2700; adding the
        // hour gives 900, within 3 × 900, so this time and every later one move on by an hour.
        if (MayChangeClock && Step < 0 && Step + Hour >= 0 && Step + Hour <= 3 * Median) {
            // the hour the clock repeats when daylight-saving time ends
            Shift += Hour;
            T[i] += Hour;
            ++Data.ClockChanges;
            continue;
        }
        // With a 900 s median, 01:45 then 03:00 gives Step 4500, and 4500 - 3600 - 900 = 0 is
        // within 450; the raw Clock lies in hour 3, so this and all later times move back to
        // 02:00.
        if (MayChangeClock && Step > Hour && std::abs(Step - Hour - Median) <= Median / 2 &&
            HourOfDay(Clock) == 3) {
            // the hour the clock skips when daylight-saving time begins
            Shift -= Hour;
            T[i] -= Hour;
            ++Data.ClockChanges;
            continue;
        }
        if (Step < 0) {
            Error = "row " + std::to_string(Data.Rows[i]) + ": the time " +
                    TimestampText(Clock + Offset[i].value_or(0) * 60.0) +
                    " is earlier than that of row " + std::to_string(Data.Rows[i - 1]) +
                    "; the times are out of order";
            return false;
        }
    }
    return true;
}

} // namespace dravent
