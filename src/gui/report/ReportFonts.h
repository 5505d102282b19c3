#pragma once

#include <QString>

namespace dravent::gui {

/// The report's font family. It is loaded from its own files, so a page lays out alike on every
/// machine whatever the system's font configuration picks.
inline const QString ReportFontFamily = QStringLiteral("Liberation Sans");

/// Registers the Liberation Sans files with the application (once; needs a GUI application).
/// False when they are not installed; the family name then falls back to the system's choice.
bool LoadReportFonts();

} // namespace dravent::gui
