#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QString>

namespace dravent::gui {

/// The report as one RTF document for word processors: texts and pictures in positioned
/// frames, rules and frames as drawing shapes, each report page on its own page. The frame
/// `FRAME1` is left out. Every text is escaped.
class TRtfReportWriter {
public:
    static QByteArray Begin(const QString& Title);
    static QByteArray Page(const TReportPage& Page, bool First);
    static QByteArray End();
    /// A text as RTF: control characters escaped, non-ASCII as Unicode escapes.
    static QByteArray Escape(const QString& Text);
};

} // namespace dravent::gui
