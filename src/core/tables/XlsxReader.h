#pragma once

#include "tables/Table.h"
#include "tables/TableLimits.h"

#include <string>
#include <vector>

namespace dravent {

/// Reads one sheet of an .xlsx workbook: the sheet named "Systems", else the first. Cells
/// become text (shared and inline strings, the stored text of a text formula), numbers and
/// booleans; any other cell (an error value, a date, a formula without a stored value) is an
/// unreadable cell that says what it is. A file that is no zip archive, a zip archive that is
/// no workbook, a damaged or cut-off archive and a sheet or string table of more than
/// `MaxTableBytes` unpacked are errors; the sheet is read piece by piece. Numbers are plain
/// decimals (no "nan", "inf" or hexadecimal). A sheet beyond the limits of `TableLimits.h`
/// (rows, columns, cells, bytes of text) is refused with a message naming the limit; a text
/// that many cells share is held once while the sheet is read. Only a regular file is read.
TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table);

/// Which sheet `ReadXlsxSheet` reads, and how.
struct TXlsxSheetChoice {
    /// The sheet to read; a workbook without it is an error. Empty: `Preferred`, else the first.
    std::string Sheet;
    std::string Preferred = "Systems";
    /// Date and time cells become number cells (the day count with the time as fraction) that
    /// say they are dates, instead of unreadable cells.
    bool DatesAsNumbers = false;
    /// Every row is a data row; the header stays empty.
    bool NoHeader = false;
    /// Where to put the names of all sheets; may be null.
    std::vector<std::string>* SheetNames = nullptr;
    /// Rows and cells held at most (TableLimits.h); a logged series may hold more rows than a
    /// systems table.
    std::size_t MaxRows = MaxTableRows;
    std::size_t MaxCells = MaxTableCells;
};
TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table,
                               const TXlsxSheetChoice& Choice);

/// The same for the bytes of a workbook.
TTableReadResult ReadXlsxBytes(const std::string& Bytes, TTable& Table,
                               const TXlsxSheetChoice& Choice = {});

/// Whether the bytes begin like a zip archive (an .xlsx workbook is one).
bool LooksLikeZip(const std::string& FirstBytes);

} // namespace dravent
