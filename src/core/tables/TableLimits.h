#pragma once

#include <cstddef>
#include <string>

namespace dravent {

/// Bounds of a table read from a file, far above any systems table (a project holds at most
/// 250 systems with less than a hundred columns) and low enough that no file can make the
/// reader hold much memory. A table beyond one is refused, and the message names the limit.
inline constexpr std::size_t MaxTableRows = 10000;
inline constexpr std::size_t MaxTableColumns = 1024;
/// Cells held, each row counted up to its last cell.
inline constexpr std::size_t MaxTableCells = 500000;
/// Bytes of text held in all cells together.
inline constexpr std::size_t MaxTableTextBytes = 16 * 1024 * 1024;

/// Rows and cells of a logged series, which has one row a sample: far more rows than a
/// systems table, and few columns.
inline constexpr std::size_t MaxSeriesRows = 1048576;
inline constexpr std::size_t MaxSeriesCells = 4 * MaxSeriesRows;

inline std::string TooManyTableRows(std::size_t Limit = MaxTableRows) {
    return "the table has more than " + std::to_string(Limit) + " rows with data; the limit is " +
           std::to_string(Limit) + " rows" +
           (Limit == MaxTableRows ? " (a project holds at most 250 systems)" : "");
}

/// `Where`: "column XFD", "line 7".
inline std::string TooManyTableColumns(const std::string& Where) {
    return "the table has data beyond column " + std::to_string(MaxTableColumns) + " (" + Where +
           "); the limit is " + std::to_string(MaxTableColumns) + " columns";
}

inline std::string TooManyTableCells(std::size_t Limit = MaxTableCells) {
    return "the table has more than " + std::to_string(Limit) +
           " cells (each row counted to its last cell); the limit is " + std::to_string(Limit) +
           " cells";
}

inline std::string TooMuchTableText() {
    return "the cells hold more than " + std::to_string(MaxTableTextBytes / (1024 * 1024)) +
           " MiB of text; the limit is " + std::to_string(MaxTableTextBytes / (1024 * 1024)) +
           " MiB";
}

/// Counts what a table being read holds against the limits; the first limit reached is kept
/// as the error.
class TTableBudget {
public:
    explicit TTableBudget(std::size_t MaxRows = MaxTableRows, std::size_t MaxCells = MaxTableCells)
        : RowLimit(MaxRows), CellLimit(MaxCells) {}
    /// A row of `Width` cells (its last cell's column + 1) that grew from `OldWidth`.
    bool Widen(std::size_t OldWidth, std::size_t Width) {
        if (Width > OldWidth)
            Cells += Width - OldWidth;
        return Cells <= CellLimit || Fail(TooManyTableCells(CellLimit));
    }
    bool AddRow() { return ++Rows <= RowLimit || Fail(TooManyTableRows(RowLimit)); }
    bool AddText(std::size_t Bytes) {
        Text += Bytes;
        return Text <= MaxTableTextBytes || Fail(TooMuchTableText());
    }
    bool Fail(std::string Why) {
        if (Error.empty())
            Error = std::move(Why);
        return false;
    }
    const std::string& Failure() const { return Error; }

private:
    std::size_t RowLimit;
    std::size_t CellLimit;
    std::size_t Rows = 0;
    std::size_t Cells = 0;
    std::size_t Text = 0;
    std::string Error;
};

} // namespace dravent
