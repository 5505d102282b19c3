#pragma once

#include <string>
#include <vector>

namespace dravent {

/// One cell of a spreadsheet table as read or to be written.
struct TTableCell {
    enum class TKind { Empty, Text, Number, Boolean, Unreadable };
    TKind Kind = TKind::Empty;
    /// Text cells: the text. Number cells: the number in plain "." form, as a CSV file shows
    /// it. Unreadable cells: why the cell cannot be read ("a formula without a stored value").
    std::string Text;
    /// Number and Boolean cells (1 for true).
    double Number = 0;
    /// Decimals of a number cell's display format in a workbook; -1 for the general format.
    int Decimals = -1;
    /// A number cell of a workbook that shows a date or time: the number counts days since
    /// 1899-12-30, the time being the fraction. Only readers asked for dates make such cells.
    bool Date = false;

    static TTableCell OfText(std::string Value) {
        TTableCell C;
        C.Kind = Value.empty() ? TKind::Empty : TKind::Text;
        C.Text = std::move(Value);
        return C;
    }
    static TTableCell OfNumber(double Value, std::string Plain, int Decimals = -1) {
        TTableCell C;
        C.Kind = TKind::Number;
        C.Number = Value;
        C.Text = std::move(Plain);
        C.Decimals = Decimals;
        return C;
    }
    static TTableCell Unreadable(std::string Why) {
        TTableCell C;
        C.Kind = TKind::Unreadable;
        C.Text = std::move(Why);
        return C;
    }
};

/// A sheet: a header row and data rows. Rows may be shorter than the header (missing cells
/// are empty).
struct TTable {
    std::string Name;
    std::vector<std::string> Header;
    std::vector<std::vector<TTableCell>> Rows;
    /// The row number the user sees for each data row (a CSV record's first line, a sheet's
    /// row number); the header is row 1 unless blank lines come first.
    std::vector<int> RowNumbers;
    /// Width of each column in characters for a workbook; empty lets the writer fit them.
    std::vector<double> Widths;
};

/// How reading a table file ended.
struct TTableReadResult {
    bool Ok = false;
    /// Why the file cannot be read as a table; empty when it was read.
    std::string Error;
};

/// Input files larger than this are refused, like project files (the limit applies to a
/// workbook's uncompressed sheet too).
inline constexpr std::size_t MaxTableBytes = 16 * 1024 * 1024;

} // namespace dravent
