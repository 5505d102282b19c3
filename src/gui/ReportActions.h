#pragma once

namespace dravent::gui {

/// The four outputs of the energy savings report, offered on the last step of the wizard. The
/// report is built from the open project in the order of the systems tree; the report options
/// (PRG G1..G6, PR1, PR2, PR2B, PR2C) are read from the settings when a report is made.
class TReportActions {
public:
    virtual ~TReportActions() = default;
    /// Opens the preview window.
    virtual void ViewReport() = 0;
    /// Asks for a printer and prints the report.
    virtual void PrintReport() = 0;
    /// Exports in the format of `ExportSelection` item `FormatIndex`: 0 PDF, 1 RTF, 2 HTML,
    /// 3 GIF, 4 BMP, 5 JPG, 6 TIF (asks for the file name).
    virtual void ExportReport(int FormatIndex) = 0;
    /// Writes the report as PDF and hands it to the user's mail program.
    virtual void EmailReport() = 0;
};

} // namespace dravent::gui
