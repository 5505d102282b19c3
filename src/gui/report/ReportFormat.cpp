/*
 * Keeps one table tying each export format to its name, extension and file-dialog filter, and
 * answers lookups by list position, by name without case, or by format.
 */
#include "report/ReportFormat.h"

namespace dravent::gui {

namespace {

struct TFormatInfo {
    TReportFormat Format;
    const char* Name;
    const char* Extension;
    const char* Filter;
};

// The rows must stay in the enum's order, because Info indexes this table by the format's numeric
// value and a list item's index picks the row at the same position.
constexpr TFormatInfo Formats[] = {
    {TReportFormat::Pdf, "pdf", ".pdf", "PDF File (*.pdf)"},
    {TReportFormat::Rtf, "rtf", ".rtf", "Rich Text File (*.rtf)"},
    {TReportFormat::Html, "html", ".html", "HTML File (*.html *.htm)"},
    {TReportFormat::Gif, "gif", ".gif", "GIF Picture (*.gif)"},
    {TReportFormat::Bmp, "bmp", ".bmp", "BMP Picture (*.bmp)"},
    {TReportFormat::Jpg, "jpg", ".jpg", "JPEG Picture (*.jpg *.jpeg)"},
    {TReportFormat::Tif, "tif", ".tif", "TIFF Picture (*.tif *.tiff)"},
};

const TFormatInfo& Info(TReportFormat Format) {
    return Formats[static_cast<int>(Format)];
}

} // namespace

// Only 0..6 is accepted, with the table's size setting the bound; -1 or 7 gives no value.
std::optional<TReportFormat> ReportFormatFromIndex(int Index) {
    if (Index < 0 || Index >= static_cast<int>(std::size(Formats)))
        return std::nullopt;
    return Formats[Index].Format;
}

std::optional<TReportFormat> ReportFormatFromName(const QString& Name) {
    for (const TFormatInfo& F : Formats)
        if (Name.compare(QLatin1String(F.Name), Qt::CaseInsensitive) == 0)
            return F.Format;
    return std::nullopt;
}

QString ReportFormatExtension(TReportFormat Format) {
    return QString::fromLatin1(Info(Format).Extension);
}

QString ReportFormatFilter(TReportFormat Format) {
    return QString::fromLatin1(Info(Format).Filter);
}

bool IsPictureFormat(TReportFormat Format) {
    return Format == TReportFormat::Gif || Format == TReportFormat::Bmp ||
           Format == TReportFormat::Jpg || Format == TReportFormat::Tif;
}

} // namespace dravent::gui
