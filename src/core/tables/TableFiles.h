#pragma once

#include "tables/Table.h"

#include <optional>
#include <string>
#include <vector>

namespace dravent {

enum class TTableFormat { Csv, Xlsx };

/// "csv" or "xlsx" (any case); empty for another name.
std::optional<TTableFormat> TableFormatNamed(const std::string& Name);

/// Reads a table file: an .xlsx workbook when the file is a zip archive, else CSV text.
/// `DecimalComma` tells whether text numbers may carry a decimal comma.
TTableReadResult ReadTableFile(const std::string& Path, TTable& Table, bool& DecimalComma);

/// Writes the sheets as a workbook, or the first sheet as CSV (`DecimalComma`: ";" and ",").
/// Replaces `Path` only once the new file is complete; false with `Reason`.
bool WriteTableFile(const std::string& Path, TTableFormat Format, const std::vector<TTable>& Sheets,
                    bool DecimalComma, std::string& Reason);

} // namespace dravent
