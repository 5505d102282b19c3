#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QString>

namespace dravent::gui {

/// The report as one HTML document: each page a sheet of US Letter size with its boxes in
/// place, charts as embedded SVG pictures, every text escaped. Written piece by piece.
class THtmlReportWriter {
public:
    static QByteArray Begin(const QString& Title);
    static QByteArray Page(const TReportPage& Page);
    static QByteArray End();
};

} // namespace dravent::gui
