#pragma once

#include "report/ReportFormat.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dravent::gui {

class TReportBuilder;

/// Told before each page is made (page from 1 and the page count); answering false cancels
/// the output, which then writes nothing.
using TReportProgress = std::function<bool(int Page, int PageCount)>;

/// Writes a report in one of the export formats. Pages are made, written and released one at a
/// time. Every file appears whole or not at all: the output goes to temporary files in the
/// target folder that replace the targets only when everything was written, so a failure or a
/// cancel leaves the folder as it was.
class TReportExporter {
public:
    enum class TResult { Written, Cancelled, Failed };

    /// The files an export writes: the path itself, or for a picture format one file per page.
    static QStringList OutputFiles(TReportFormat Format, const QString& Path, int PageCount);

    static TResult Write(TReportBuilder& Builder, TReportFormat Format, const QString& Path,
                         const TReportProgress& Progress = {}, QString* Error = nullptr);

    /// Picture resolution of the picture formats, in dots per inch.
    static constexpr int PictureDpi = 150;
};

} // namespace dravent::gui
