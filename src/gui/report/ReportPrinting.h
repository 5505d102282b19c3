#pragma once

#include "report/ReportExporter.h"

class QPrinter;

namespace dravent::gui {

class TReportBuilder;

/// Prints report pages on a printer set up by the caller (its page range is honoured), each
/// page filling the paper as on the PDF. False when the printer fails or the user cancels.
class TReportPrinting {
public:
    static TReportExporter::TResult Print(TReportBuilder& Builder, QPrinter& Printer,
                                          const TReportProgress& Progress = {});
};

} // namespace dravent::gui
