#pragma once

#include "tables/Table.h"

class QMimeData;

namespace dravent::gui {

/// The table as the clipboard carries it: tab-separated text (text/plain) for spreadsheets
/// and editors, and an HTML table (text/html) for word processors, both with its columns.
QMimeData* TableMimeData(const TTable& Table);

/// Puts the table on the clipboard in both forms.
void CopyTableToClipboard(const TTable& Table);

} // namespace dravent::gui
