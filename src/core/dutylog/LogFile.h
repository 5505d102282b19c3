#pragma once

#include "dutylog/LogTimestamp.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

/// Logs larger than this are refused (a year of one-second samples does not fit; a year of
/// one-minute samples does, many times over).
inline constexpr std::size_t MaxLogBytes = 256u * 1024u * 1024u;

/// How a trend log is read.
struct TLogReadOptions {
    /// Workbooks: the sheet to read; empty for the first.
    std::string Sheet;
    /// The day/month order of dates like "03/01/26"; Unknown decides it from the data.
    TDateOrder Order = TDateOrder::Unknown;
    /// The order used when the data cannot tell (the user's locale).
    TDateOrder LocaleOrder = TDateOrder::MonthFirst;
    /// The 0-based column of the timestamps (or of the dates, with the time of day beside);
    /// -1 finds it.
    int TimeColumn = -1;
    /// Told the share of the file read so far (0..1) now and then; answering false cancels.
    std::function<bool(double)> Progress;
};

/// One column of numbers in a log.
struct TLogColumn {
    std::string Name;
    /// 0-based place in the file's rows.
    int Index = 0;
    /// One value a sample; NaN where the row has none.
    std::vector<double> Values;
};

/// What a trend log holds: its times and the columns of numbers beside them.
struct TLogData {
    /// Workbooks: every sheet's name, and the one read.
    std::vector<std::string> Sheets;
    std::string Sheet;
    /// The header row as read (names "Column 1", ... when the file has none) and its row.
    std::vector<std::string> Header;
    int HeaderRow = 0;
    /// The column of the timestamps; with date and time in two columns, the date's.
    int TimeColumn = -1;
    /// The column of the time of day when date and time stand in two columns, else -1.
    int TimeOfDayColumn = -1;
    /// Seconds since 1970: in UTC where the file gives offsets, else as the clock showed them
    /// (with daylight-saving jumps and repeats taken out). Never decreasing.
    std::vector<double> Times;
    /// The file row each sample stands in (1-based, as a text editor or spreadsheet counts).
    std::vector<int> Rows;
    std::vector<TLogColumn> Columns;
    /// The order dates were read in; Unknown when no date needed one (ISO, dots, serials).
    TDateOrder OrderUsed = TDateOrder::Unknown;
    /// The data could not tell the order, the user's locale (or the caller) decided it.
    bool OrderFromLocale = false;
    /// The first and last time as the file's clock showed them, and their offsets (minutes
    /// east of UTC) when the file gives them.
    double FirstClock = 0;
    double LastClock = 0;
    std::optional<int> FirstOffset;
    std::optional<int> LastOffset;
    /// Daylight-saving changes that were taken out of local times.
    int ClockChanges = 0;
    /// The file lists the newest sample first; the samples were turned around.
    bool Reversed = false;

    /// The column whose name is `Wanted` (case-insensitive), or whose 1-based file column
    /// number it is, or failing both whose name contains it; -1 for none.
    int FindColumn(std::string_view Wanted) const;
    /// Text of the first and last time as the file's clock shows them ("2026-03-01 00:15:00",
    /// with the offset in ISO form when the file gives one).
    std::string FirstText(bool Iso) const;
    std::string LastText(bool Iso) const;
};

/// How reading a log ended.
struct TLogReadResult {
    bool Ok = false;
    bool Cancelled = false;
    /// Why the log cannot be used, naming the row where one is to blame.
    std::string Error;
};

/// Reads a trend log: an .xlsx workbook (by its content) or a text table (CSV with ",", ";"
/// or tab, quoted or not; UTF-8 with or without byte-order mark, else Windows-1252). Lines
/// before the header are skipped: the header is the first row below which one column reads as
/// timestamps (or two as a date and a time of day) and at least one other as numbers.
TLogReadResult ReadLogFile(const std::string& Path, const TLogReadOptions& Options, TLogData& Data);

/// ReadLogFile for a text table already in memory.
TLogReadResult ReadLogText(std::string_view Bytes, const TLogReadOptions& Options, TLogData& Data);

} // namespace dravent
