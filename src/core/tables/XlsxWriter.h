#pragma once

#include "tables/Table.h"

#include <string>
#include <vector>

namespace dravent {

/// Writes tables as the sheets of an .xlsx workbook: a bold, frozen header row, number
/// cells with a number format of their decimals, columns as wide as their texts. Replaces
/// `Path` only once the workbook is complete; false with `Reason` when it cannot.
bool WriteXlsxWorkbook(const std::string& Path, const std::vector<TTable>& Sheets,
                       std::string& Reason);

} // namespace dravent
