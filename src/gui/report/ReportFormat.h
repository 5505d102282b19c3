#pragma once

#include <QString>

#include <optional>

namespace dravent::gui {

/// The export formats, in the order of the wizard's `ExportSelection` list.
enum class TReportFormat { Pdf, Rtf, Html, Gif, Bmp, Jpg, Tif };

/// The format of a list item (0..6) or a command-line name ("pdf", "jpg", ...).
std::optional<TReportFormat> ReportFormatFromIndex(int Index);
std::optional<TReportFormat> ReportFormatFromName(const QString& Name);

/// File extension with its dot (".pdf").
QString ReportFormatExtension(TReportFormat Format);
/// The file dialog's filter text ("PDF File (*.pdf)").
QString ReportFormatFilter(TReportFormat Format);
/// Picture formats write one file per page.
bool IsPictureFormat(TReportFormat Format);

} // namespace dravent::gui
