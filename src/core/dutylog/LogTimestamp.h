#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravent {

/// How a date written as two numbers and a year ("03/01/26") is read.
enum class TDateOrder { Unknown, DayFirst, MonthFirst };

/// A timestamp as a log writes it, before the day/month order is known. Dates given as year,
/// month, day (ISO 8601, "2026/03/01") and dates with dots ("01.03.2026", always day first)
/// are complete; "A/B/Y" dates keep both numbers until the order is decided.
struct TRawTimestamp {
    enum class TDateForm : std::uint8_t { None, YearFirst, DayFirstDots, Ambiguous, Serial };
    TDateForm Form = TDateForm::None;
    /// YearFirst and dots: month and day; Ambiguous: the first and second number as written.
    int First = 0;
    int Second = 0;
    int Year = 0;
    /// Serial: days since 1899-12-30 as a workbook counts them (with the time as fraction).
    double Serial = 0;
    /// Seconds after midnight; absent for a date without a time.
    std::optional<double> SecondsOfDay;
    /// Minutes east of UTC when the text gives an offset ("Z" is 0).
    std::optional<int> OffsetMinutes;
};

/// Reads a date with an optional time of day ("2026-03-01T00:15:00.000-05:00",
/// "03/01/26 12:15:00 AM", "01.03.2026 00:15", "2026-03-01 00:15"). Surrounding blanks are
/// allowed; anything else is not a timestamp.
std::optional<TRawTimestamp> ParseRawTimestamp(std::string_view Text);

/// Reads a time of day alone ("00:15", "12:15:00 AM", "23:59:59.5") as seconds after midnight.
std::optional<double> ParseTimeOfDay(std::string_view Text);

/// What a date says about the order of its day and month: a first number above 12 can only
/// be a day, a second number above 12 only a day too.
TDateOrder OrderEvidence(const TRawTimestamp& Stamp);

/// Seconds since 1970-01-01 of the timestamp as written (its own clock), read in `Order` when
/// the date is ambiguous; none when the date does not exist (month 13, 30 February). The
/// offset is not applied.
std::optional<double> LocalSeconds(const TRawTimestamp& Stamp, TDateOrder Order);

/// The offset a header names for its times ("Date Time, GMT-05:00", "Time (UTC+1)"), in
/// minutes east of UTC.
std::optional<int> HeaderOffsetMinutes(std::string_view Header);

/// "2026-03-01 00:15:00" for seconds since 1970 (whole seconds; blank-free date and time).
std::string TimestampText(double Seconds);
/// TimestampText with "T" between date and time and, when known, the offset ("-05:00").
std::string IsoTimestampText(double Seconds, std::optional<int> OffsetMinutes);

/// The order a locale's short date format uses, given that format's text for 3 February 2001
/// ("2/3/01" month first, "03.02.2001" day first); Unknown for year-first formats.
TDateOrder DateOrderOfShortDate(std::string_view February3rd2001);

} // namespace dravent
