#pragma once

#include "tables/Table.h"

#include <string>
#include <string_view>

namespace dravent {

/// Reads and writes comma-separated tables as spreadsheet programs exchange them.
namespace CsvTable {

/// What the reader found out about a file besides its cells.
struct TCsvFormat {
    char Separator = ',';
    /// The separator is ";": numbers may carry a decimal comma.
    bool DecimalComma = false;
};

/// The text of a file's bytes as UTF-8: UTF-8 with the byte-order mark taken off, UTF-8
/// without one, else Windows-1252.
std::string DecodedText(std::string_view Bytes);

/// Reads a table: UTF-8 with or without a byte-order mark, else Windows-1252; the separator
/// ("," ";" or tab) is the one the header line uses most; fields follow RFC 4180 (quotes
/// around a field, "" for a quote inside, line breaks inside quotes). Every cell is text.
/// Rows that hold only blanks are skipped. A quote left open is an error.
TTableReadResult Read(std::string_view Bytes, TTable& Table, TCsvFormat& Format);

/// Writes a table: UTF-8 with a byte-order mark, CR LF line ends, "," and "." or, with
/// `DecimalComma`, ";" and ",". Number cells are plain numbers; a text cell that begins with
/// "=", "+", "-" or "@" gets a leading "'" so that no spreadsheet runs it as a formula.
std::string Write(const TTable& Table, bool DecimalComma);

/// Tab-separated text of a table (for the clipboard): no byte-order mark, "." decimals, tabs
/// and line breaks inside a cell become blanks.
std::string WriteTabSeparated(const TTable& Table);

/// An HTML document holding the table (for the clipboard, so a word processor or spreadsheet
/// pastes it with its columns): a header row of <th> cells, one <tr> a row, number cells
/// aligned right; "&", "<", ">" and quotes are escaped and line breaks kept as <br>.
std::string WriteHtmlTable(const TTable& Table);

/// A text cell's value as the user meant it: a "'" that `Write` put before "=", "+", "-" or
/// "@" is taken off again.
std::string UnprotectedText(const std::string& Text);

} // namespace CsvTable

} // namespace dravent
