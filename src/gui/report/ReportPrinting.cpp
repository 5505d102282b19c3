/*
 * Prints a page range through one QPainter on the printer, building and painting each page in turn
 * and reporting progress within the range.
 */
#include "report/ReportPrinting.h"

#include "report/ReportBuilder.h"
#include "report/ReportPainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace dravent::gui {

TReportExporter::TResult TReportPrinting::Print(TReportBuilder& Builder, QPrinter& Printer,
                                                const TReportProgress& Progress) {
    using TResult = TReportExporter::TResult;
    const int Count = Builder.PageCount();
    int First = 0, Last = Count - 1;
    // The printer's 1-based range becomes 0-based and is cut to the report: on 10 pages, 3 to 20
    // prints indices 2..9, and a to-page of 0 runs to the end.
    if (Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0) {
        First = std::max(0, Printer.fromPage() - 1);
        Last = std::min(Count - 1, Printer.toPage() > 0 ? Printer.toPage() - 1 : Last);
    }
    // A range that starts past the end, such as 12 on 10 pages, gives First 11 > Last 9 and fails.
    if (Count == 0 || First > Last)
        return TResult::Failed;
    Printer.setFullPage(true);
    Printer.setDocName(TReportBuilder::DocumentTitle());
    QPainter Painter;
    for (int Page = First; Page <= Last; ++Page) {
        // Progress counts within the range, so pages 3 to 5 report 1, 2 and 3 of 3. A cancel
        // before the first page leaves the printer untouched.
        if (Progress && !Progress(Page - First + 1, Last - First + 1)) {
            if (Painter.isActive())
                Printer.abort();
            return TResult::Cancelled;
        }
        if (Page == First) {
            if (!Painter.begin(&Printer))
                return TResult::Failed;
        } else if (!Printer.newPage()) {
            Painter.end();
            return TResult::Failed;
        }
        TReportPainter::PaintPage(Painter, Builder.BuildPage(Page),
                                  Printer.paperRect(QPrinter::DevicePixel));
    }
    return Painter.end() ? TResult::Written : TResult::Failed;
}

} // namespace dravent::gui
