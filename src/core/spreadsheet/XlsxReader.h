#pragma once

#include "spreadsheet/Table.h"

#include <string>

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

/// The same for the bytes of a workbook.
TTableReadResult ReadXlsxBytes(const std::string& Bytes, TTable& Table);

/// Whether the bytes begin like a zip archive (an .xlsx workbook is one).
bool LooksLikeZip(const std::string& FirstBytes);

} // namespace dravent
