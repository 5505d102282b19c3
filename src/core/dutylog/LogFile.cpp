/*
 * Reads a trend log from a text table or an .xlsx sheet into TLogData. ReadRows takes up to
 * HeadRows rows from a TLogRowSource, FindLayout picks the header row, the time column (or date
 * plus time of day) and the number columns, and a TSampleCollector then takes every data row, the
 * ones already in the head first. Only after all rows are added does Finish settle the day/month
 * order and turn the stamps into seconds, and PutTimesInOrder then works on Data with the
 * per-sample offsets Finish kept. Every error names the file row to blame.
 */
#include "dutylog/LogFile.h"

#include "dutylog/LogRows.h"
#include "dutylog/LogTimeOrder.h"
#include "tables/CsvTable.h"
#include "tables/XlsxReader.h"
#include "util/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

namespace dravent {

namespace {

// NaN marks a sample without a value in a column, so every column's Values stays as long as Times.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
/// Rows looked at to find the header and the columns.
constexpr std::size_t HeadRows = 60;
/// Rows below the header whose cells decide which columns hold numbers.
constexpr std::size_t SampleRows = 5;

std::string RowText(int Row) {
    return "row " + std::to_string(Row);
}

// A spreadsheet date cell becomes a serial stamp; setting SecondsOfDay to 0 gives it a value, so a
// date cell is never paired with a time-of-day column beside it. A plain number cell is never a
// timestamp.
std::optional<TRawTimestamp> AsTimestamp(const TLogCell& Cell) {
    if (Cell.Kind == TLogCell::TKind::Date) {
        TRawTimestamp Stamp;
        Stamp.Form = TRawTimestamp::TDateForm::Serial;
        Stamp.Serial = Cell.Number;
        Stamp.SecondsOfDay = 0;
        return Stamp;
    }
    if (Cell.Kind != TLogCell::TKind::Text)
        return std::nullopt;
    return ParseRawTimestamp(Cell.Text);
}

// A number or date cell is a fraction of a day: 0.5 gives 43200 s; values below 0 or from 1 up are
// not a time of day.
std::optional<double> AsTimeOfDay(const TLogCell& Cell) {
    if (Cell.Kind == TLogCell::TKind::Date || Cell.Kind == TLogCell::TKind::Number)
        return Cell.Number >= 0 && Cell.Number < 1 ? std::optional<double>(Cell.Number * 86400.0)
                                                   : std::nullopt;
    return ParseTimeOfDay(Cell.Text);
}

// Only a text cell of spaces and tabs counts as empty; a number or date cell never does.
bool IsEmpty(const TLogCell& Cell) {
    return Cell.Kind == TLogCell::TKind::Text &&
           Cell.Text.find_first_not_of(" \t") == std::string::npos;
}

// A negative or past-the-end column yields one shared default cell, so short rows and a missing
// time-of-day column can be read without bounds checks.
const TLogCell& CellAt(const std::vector<TLogCell>& Row, int Column) {
    static const TLogCell Empty;
    return Column >= 0 && static_cast<std::size_t>(Column) < Row.size() ? Row[Column] : Empty;
}

/// Where the times and numbers stand.
struct TLayout {
    int HeaderIndex = -1; ///< index into the head rows; -1 when the file has no header
    int TimeColumn = -1;
    int TimeOfDayColumn = -1;
    std::vector<int> NumberColumns;
};

/// The time columns of a data row: a full timestamp, or a date followed by a time of day.
bool TimeColumnsOf(const std::vector<TLogCell>& Row, int Wanted, int& Time, int& TimeOfDay) {
    // Takes the first column, left to right, that reads as a timestamp (only column Wanted when it
    // is 0 or more); a stamp without a time of day takes the next column as its time of day when
    // that reads as one.
    for (int c = 0; c < static_cast<int>(Row.size()); ++c) {
        if (Wanted >= 0 && c != Wanted)
            continue;
        const std::optional<TRawTimestamp> Stamp = AsTimestamp(Row[c]);
        if (!Stamp)
            continue;
        Time = c;
        TimeOfDay = -1;
        if (!Stamp->SecondsOfDay && AsTimeOfDay(CellAt(Row, c + 1)))
            TimeOfDay = c + 1;
        return true;
    }
    return false;
}

/// A column that counts the rows (1, 2, 3, ...) holds no measured value.
bool IsCounter(const std::vector<std::vector<TLogCell>>& Head, std::size_t From, int Column,
               bool DecimalComma) {
    // Up to SampleRows numbers of the column are gathered from row From on, skipping rows without
    // one; at least three are needed, and each must be one more than the last: 7, 8, 9 is a
    // counter, 1, 2, 4 is not.
    std::vector<double> Seen;
    for (std::size_t r = From; r < Head.size() && Seen.size() < SampleRows; ++r)
        if (const auto V = ParseLogNumber(CellAt(Head[r], Column), DecimalComma))
            Seen.push_back(*V);
    if (Seen.size() < 3)
        return false;
    for (std::size_t i = 1; i < Seen.size(); ++i)
        if (Seen[i] != Seen[i - 1] + 1)
            return false;
    return true;
}

bool FindLayout(const std::vector<std::vector<TLogCell>>& Head, bool DecimalComma, int WantedTime,
                TLayout& Layout) {
    // h = -1 tries the file with no header, data from its first row; each later h takes row h as
    // header and row h + 1 as the first data row. The first h whose data row has a time column and
    // at least one number column wins.
    for (int h = -1; h + 1 < static_cast<int>(Head.size()); ++h) {
        const std::size_t First = static_cast<std::size_t>(h + 1);
        int Time = -1, TimeOfDay = -1;
        if (!TimeColumnsOf(Head[First], WantedTime, Time, TimeOfDay))
            continue;
        std::size_t Width = 0;
        // The widest of the sample rows, so a column missing from the first data row is still
        // checked.
        for (std::size_t r = First; r < Head.size() && r < First + SampleRows; ++r)
            Width = std::max(Width, Head[r].size());
        std::vector<int> Numbers;
        for (int c = 0; c < static_cast<int>(Width); ++c) {
            if (c == Time || c == TimeOfDay)
                continue;
            bool Any = false, Other = false;
            // A column is numbers when at least one sample cell parses, no non-empty sample cell
            // fails to parse and the values do not just count up by one.
            for (std::size_t r = First; r < Head.size() && r < First + SampleRows; ++r) {
                const TLogCell& Cell = CellAt(Head[r], c);
                if (ParseLogNumber(Cell, DecimalComma))
                    Any = true;
                else if (!IsEmpty(Cell))
                    Other = true;
            }
            if (Any && !Other && !IsCounter(Head, First, c, DecimalComma))
                Numbers.push_back(c);
        }
        if (Numbers.empty())
            continue;
        Layout.HeaderIndex = h;
        Layout.TimeColumn = Time;
        Layout.TimeOfDayColumn = TimeOfDay;
        Layout.NumberColumns = std::move(Numbers);
        return true;
    }
    return false;
}

/// Why no layout was found: the first row with a time but no numbers, or none with a time.
std::string NoLayoutError(const std::vector<std::vector<TLogCell>>& Head,
                          const std::vector<int>& HeadRowNumbers, int WantedTime) {
    // Any row with a time means the times were found but no numbers beside them; the column is
    // given 1-based.
    for (std::size_t r = 0; r < Head.size(); ++r) {
        int Time = -1, TimeOfDay = -1;
        if (TimeColumnsOf(Head[r], WantedTime, Time, TimeOfDay))
            return "no column of numbers beside the times (the first time is in " +
                   RowText(HeadRowNumbers[r]) + ", column " + std::to_string(Time + 1) + ")";
    }
    if (WantedTime >= 0)
        return "column " + std::to_string(WantedTime + 1) + " holds no timestamps in the first " +
               std::to_string(Head.size()) + " rows";
    return "no column of timestamps in the first " + std::to_string(Head.size()) +
           " rows (the last looked at is " +
           RowText(HeadRowNumbers.empty() ? 0 : HeadRowNumbers.back()) + ")";
}

/// Reads the samples below the header.
class TSampleCollector {
public:
    // Keeps references to Layout and Data, so both must outlive the collector.
    TSampleCollector(const TLayout& Layout, bool DecimalComma, std::optional<int> HeaderOffset,
                     TLogData& Data)
        : Layout(Layout), DecimalComma(DecimalComma), HeaderOffset(HeaderOffset), Data(Data) {}

    /// False with `Error` for a row whose time cannot be read.
    bool Add(const std::vector<TLogCell>& Row, int RowNumber, std::string& Error) {
        // A row whose time cell is blank is skipped without an error.
        const TLogCell& TimeCell = CellAt(Row, Layout.TimeColumn);
        if (IsEmpty(TimeCell))
            return true;
        std::optional<TRawTimestamp> Stamp = AsTimestamp(TimeCell);
        // The time-of-day column is read only when the stamp itself gives no time of day; without
        // one the row is an error.
        if (Stamp && Layout.TimeOfDayColumn >= 0 && !Stamp->SecondsOfDay)
            Stamp->SecondsOfDay = AsTimeOfDay(CellAt(Row, Layout.TimeOfDayColumn));
        if (!Stamp || (Layout.TimeOfDayColumn >= 0 && !Stamp->SecondsOfDay)) {
            Error = RowText(RowNumber) + ": \"" + TimeCellText(Row) + "\" is not a time";
            return false;
        }
        // The first row giving evidence of each date order is kept, both to choose the order and
        // to name both rows when they disagree.
        const TDateOrder Evidence = OrderEvidence(*Stamp);
        if (Evidence == TDateOrder::DayFirst && DayFirstRow == 0)
            DayFirstRow = RowNumber;
        if (Evidence == TDateOrder::MonthFirst && MonthFirstRow == 0)
            MonthFirstRow = RowNumber;
        // An offset written in the time column's header applies only to stamps that give none of
        // their own.
        if (!Stamp->OffsetMinutes)
            Stamp->OffsetMinutes = HeaderOffset;
        // Stamps, Data.Rows and every column's Values grow together, one entry per sample.
        Stamps.push_back(*Stamp);
        Data.Rows.push_back(RowNumber);
        for (TLogColumn& Column : Data.Columns) {
            const std::optional<double> V = ParseLogNumber(CellAt(Row, Column.Index), DecimalComma);
            Column.Values.push_back(V ? *V : NoValue);
        }
        return true;
    }

    /// Turns the stamps into times in one order; false with `Error` for a date that does not
    /// exist or dates of both orders.
    bool Finish(const TLogReadOptions& Options, std::string& Error) {
        // An order the caller gives wins over the data's evidence; evidence of both orders is an
        // error only when the order is left to the data.
        TDateOrder Order = Options.Order;
        if (Order == TDateOrder::Unknown) {
            if (DayFirstRow != 0 && MonthFirstRow != 0) {
                Error = "the dates are written day first (" + RowText(DayFirstRow) +
                        ") and month first (" + RowText(MonthFirstRow) + ")";
                return false;
            }
            Order = DayFirstRow != 0     ? TDateOrder::DayFirst
                    : MonthFirstRow != 0 ? TDateOrder::MonthFirst
                                         : TDateOrder::Unknown;
        }
        const bool AnyAmbiguous =
            std::any_of(Stamps.begin(), Stamps.end(), [](const TRawTimestamp& S) {
                return S.Form == TRawTimestamp::TDateForm::Ambiguous;
            });
        // When the data cannot tell and some date needs an order, the locale's order is used,
        // month first if that too is Unknown.
        if (Order == TDateOrder::Unknown && AnyAmbiguous) {
            Order = Options.LocaleOrder == TDateOrder::Unknown ? TDateOrder::MonthFirst
                                                               : Options.LocaleOrder;
            Data.OrderFromLocale = true;
        }
        // OrderUsed reports an order only when some date was ambiguous.
        Data.OrderUsed = AnyAmbiguous ? Order : TDateOrder::Unknown;
        Data.Times.reserve(Stamps.size());
        for (std::size_t i = 0; i < Stamps.size(); ++i) {
            const std::optional<double> Local = LocalSeconds(Stamps[i], Order);
            if (!Local) {
                Error = RowText(Data.Rows[i]) + ": the date does not exist" +
                        (Stamps[i].Form == TRawTimestamp::TDateForm::Ambiguous
                             ? std::string(Order == TDateOrder::DayFirst ? " when read day first"
                                                                         : " when read month first")
                             : std::string());
                return false;
            }
            const std::optional<int> Offset = Stamps[i].OffsetMinutes;
            // Subtracting the offset gives UTC: 12:00 at +60 minutes becomes 11:00.
            Data.Times.push_back(Offset ? *Local - *Offset * 60.0 : *Local);
        }
        // Offsets are kept per sample for PutTimesInOrder; the stamps are then freed.
        Offsets.reserve(Stamps.size());
        for (const TRawTimestamp& S : Stamps)
            Offsets.push_back(S.OffsetMinutes);
        Stamps.clear();
        Stamps.shrink_to_fit();
        return true;
    }

    // Filled only by Finish, one entry per sample; empty before.
    std::vector<std::optional<int>> Offsets;

private:
    std::string TimeCellText(const std::vector<TLogCell>& Row) const {
        std::string Text = CellAt(Row, Layout.TimeColumn).Text;
        if (Layout.TimeOfDayColumn >= 0)
            Text += " " + CellAt(Row, Layout.TimeOfDayColumn).Text;
        return Text;
    }

    const TLayout& Layout;
    bool DecimalComma;
    std::optional<int> HeaderOffset;
    TLogData& Data;
    // Parallel to Data.Rows until Finish empties it.
    std::vector<TRawTimestamp> Stamps;
    // 0 means no row has shown this order yet, since row numbers start at 1.
    int DayFirstRow = 0;
    int MonthFirstRow = 0;
};

TLogReadResult Fail(std::string Error) {
    TLogReadResult Result;
    Result.Error = std::move(Error);
    return Result;
}

// Returns a result with Ok false and the error on any failure; Data may then hold part of the log.
TLogReadResult ReadRows(TLogRowSource& Source, const TLogReadOptions& Options, TLogData& Data) {
    std::vector<std::vector<TLogCell>> Head;
    std::vector<int> HeadRowNumbers;
    std::vector<TLogCell> Row;
    int RowNumber = 0;
    // At most HeadRows rows are buffered to find the layout; the rest stream straight into the
    // collector.
    while (Head.size() < HeadRows && Source.Next(Row, RowNumber)) {
        Head.push_back(Row);
        HeadRowNumbers.push_back(RowNumber);
    }
    if (Head.empty())
        return Fail("the file is empty");
    TLayout Layout;
    if (!FindLayout(Head, Source.DecimalComma(), Options.TimeColumn, Layout))
        return Fail(NoLayoutError(Head, HeadRowNumbers, Options.TimeColumn));

    const std::size_t First = static_cast<std::size_t>(Layout.HeaderIndex + 1);
    std::size_t Width = 0;
    // Width counts only the data rows in the head; a longer header widens it below.
    for (std::size_t r = First; r < Head.size(); ++r)
        Width = std::max(Width, Head[r].size());
    if (Layout.HeaderIndex >= 0) {
        for (const TLogCell& Cell : Head[Layout.HeaderIndex])
            Data.Header.push_back(Cell.Text);
        Data.HeaderRow = HeadRowNumbers[Layout.HeaderIndex];
    }
    Width = std::max(Width, Data.Header.size());
    Data.Header.resize(Width);
    // Header cells that are blank, or missing because a data row is wider, are named by their
    // 1-based column, e.g. "Column 3".
    for (std::size_t c = 0; c < Width; ++c)
        if (Data.Header[c].find_first_not_of(" \t") == std::string::npos)
            Data.Header[c] = "Column " + std::to_string(c + 1);
    Data.TimeColumn = Layout.TimeColumn;
    Data.TimeOfDayColumn = Layout.TimeOfDayColumn;
    for (int c : Layout.NumberColumns)
        Data.Columns.push_back({Data.Header[c], c, {}});

    // Without a header row there is no header text to take an offset from.
    const std::optional<int> HeaderOffset =
        Layout.HeaderIndex >= 0 ? HeaderOffsetMinutes(Data.Header[Layout.TimeColumn])
                                : std::nullopt;
    TSampleCollector Samples(Layout, Source.DecimalComma(), HeaderOffset, Data);
    std::string Error;
    for (std::size_t r = First; r < Head.size(); ++r)
        if (!Samples.Add(Head[r], HeadRowNumbers[r], Error))
            return Fail(Error);
    // Frees the buffered head before the long read.
    Head.clear();
    for (std::size_t Count = 0; Source.Next(Row, RowNumber); ++Count) {
        if (!Samples.Add(Row, RowNumber, Error))
            return Fail(Error);
        // The callback is asked on the first row and then every 16384 rows; answering false stops
        // the read with Cancelled set.
        if (Options.Progress && Count % 16384 == 0 && !Options.Progress(Source.Progress())) {
            TLogReadResult Result;
            Result.Cancelled = true;
            Result.Error = "reading was cancelled";
            return Result;
        }
    }
    // Next returns false both at the end and on a broken record, so the source's error is checked
    // after the loop.
    if (!Source.Error().empty())
        return Fail(Source.Error());
    if (!Samples.Finish(Options, Error))
        return Fail(Error);
    if (!PutTimesInOrder(Data, Samples.Offsets, Error))
        return Fail(Error);
    TLogReadResult Result;
    Result.Ok = true;
    return Result;
}

} // namespace

// Three passes in order of priority. With Wanted "3", a column named "3" wins first, then the
// column at file column 3 (Index 2), then the first whose name contains "3".
int TLogData::FindColumn(std::string_view Wanted) const {
    auto Lower = [](std::string_view Text) {
        std::string Out(Text);
        std::transform(Out.begin(), Out.end(), Out.begin(),
                       [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
        return Out;
    };
    const std::string Key = Lower(Wanted);
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Lower(Columns[i].Name) == Key)
            return static_cast<int>(i);
    // Fewer than six digits keeps the number within what std::stoi can hold.
    if (!Key.empty() && Key.find_first_not_of("0123456789") == std::string::npos &&
        Key.size() < 6) {
        const int Number = std::stoi(Key);
        for (std::size_t i = 0; i < Columns.size(); ++i)
            if (Columns[i].Index + 1 == Number)
                return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (!Key.empty() && Lower(Columns[i].Name).find(Key) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::string TLogData::FirstText(bool Iso) const {
    if (Times.empty())
        return {};
    return Iso ? IsoTimestampText(FirstClock, FirstOffset) : TimestampText(FirstClock);
}

std::string TLogData::LastText(bool Iso) const {
    if (Times.empty())
        return {};
    return Iso ? IsoTimestampText(LastClock, LastOffset) : TimestampText(LastClock);
}

// Data is reset first so a failed read leaves nothing from an earlier log.
TLogReadResult ReadLogText(std::string_view Bytes, const TLogReadOptions& Options, TLogData& Data) {
    Data = TLogData{};
    if (Bytes.size() > MaxLogBytes)
        return Fail("the file is larger than 256 MiB");
    const std::string Text = CsvTable::DecodedText(Bytes);
    auto Source = MakeTextRowSource(Text);
    return ReadRows(*Source, Options, Data);
}

TLogReadResult ReadLogFile(const std::string& Path, const TLogReadOptions& Options,
                           TLogData& Data) {
    Data = TLogData{};
    // Only a regular file is read (a pipe would make the reader wait).
    std::string Bytes;
    std::string Reason;
    if (!ReadRegularFile(Path, MaxLogBytes, Bytes, &Reason))
        return Fail("cannot read the file: " + Reason);
    // A workbook is recognised by its first bytes, not by the file's name.
    if (LooksLikeZip(Bytes.substr(0, 4))) {
        TTable Table;
        TXlsxSheetChoice Choice;
        Choice.Sheet = Options.Sheet;
        Choice.Preferred.clear();
        // Dates arrive as numbers flagged as dates, and no header is taken, so FindLayout finds
        // the header as for a text file.
        Choice.DatesAsNumbers = true;
        Choice.NoHeader = true;
        Choice.MaxRows = MaxSeriesRows;
        Choice.MaxCells = MaxSeriesCells;
        std::vector<std::string> Sheets;
        Choice.SheetNames = &Sheets;
        const TTableReadResult Read = ReadXlsxBytes(Bytes, Table, Choice);
        if (!Read.Ok)
            return Fail(Read.Error);
        auto Source = MakeTableRowSource(Table);
        const TLogReadResult Result = ReadRows(*Source, Options, Data);
        // The sheet names are set whatever ReadRows returned, so a caller can offer another sheet
        // after a failure.
        Data.Sheets = std::move(Sheets);
        Data.Sheet = Table.Name;
        return Result;
    }
    return ReadLogText(Bytes, Options, Data);
}

} // namespace dravent
