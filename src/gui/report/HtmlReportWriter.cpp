/*
 * Renders report pages as one self-contained HTML document. Begin writes the head and the shared
 * styles, Page writes one US Letter page (612 by 792 points) as a div holding one absolutely
 * placed element per box, and End closes the document. Callers join Begin, one Page per report
 * page and End, in that order. Pictures and charts are embedded as base64 data addresses, so the
 * file needs nothing beside it.
 */
#include "report/HtmlReportWriter.h"

#include "charts/ChartPictureFiles.h"

#include <QBuffer>

namespace dravent::gui {

namespace {

// Two decimals in points, matching the page's point size: 12.5 gives "12.50pt".
QString Pt(double V) {
    return QString::number(V, 'f', 2) + QStringLiteral("pt");
}

// Box rectangles are points from the page's top left corner, used as absolute offsets inside the
// page div.
QString Place(const QRectF& R) {
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(Pt(R.left()), Pt(R.top()), Pt(R.width()), Pt(R.height()));
}

} // namespace

QByteArray THtmlReportWriter::Begin(const QString& Title) {
    QString S = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    // Escaped so that characters such as < or & in the title cannot break the markup.
    S += Title.toHtmlEscaped();
    S += QStringLiteral(
        "</title>\n<style>\n"
        "@page{size:8.5in 11in;margin:0}\n"
        "body{margin:0;background:#8a8a8a}\n"
        ".page{position:relative;width:612pt;height:792pt;margin:12pt auto;background:#fff;"
        "overflow:hidden;font-family:'Liberation Sans',Arial,Helvetica,sans-serif;color:#000;"
        "box-shadow:0 0 6pt rgba(0,0,0,.4)}\n"
        ".t{position:absolute;white-space:pre-wrap;overflow-wrap:break-word;line-height:1.15;"
        "margin:0}\n"
        ".r{position:absolute;border-top-style:solid;border-color:#000;height:0}\n"
        ".v{position:absolute;border-left-style:solid;border-color:#000;width:0}\n"
        ".f{position:absolute;border-style:solid;border-color:#282828;box-sizing:border-box}\n"
        ".p{position:absolute;object-fit:contain;object-position:left top}\n"
        "@media print{body{background:none}.page{margin:0;box-shadow:none;"
        "break-after:page}}\n"
        "</style>\n</head>\n<body>\n");
    return S.toUtf8();
}

QByteArray THtmlReportWriter::Page(const TReportPage& Page) {
    QString S = QStringLiteral("<div class=\"page\">\n");
    for (const TReportBox& B : Page.Boxes) {
        switch (B.Kind) {
        case TReportBox::TKind::Text: {
            const TFontFace Face = FontFaceOf(B.Role);
            // Size and weight come from the box's role; a bold box or a bold role face gives bold
            // text.
            QString Style = Place(B.Rect) + QStringLiteral("font-size:%1pt;").arg(Face.Points);
            if (B.Bold || Face.Bold)
                Style += QStringLiteral("font-weight:bold;");
            if (B.Underline)
                Style += QStringLiteral("text-decoration:underline;");
            // Right alignment wins over centring, and left alignment needs no style because it is
            // the default.
            if (B.Align & Qt::AlignRight)
                Style += QStringLiteral("text-align:right;");
            else if (B.Align & Qt::AlignHCenter)
                Style += QStringLiteral("text-align:center;");
            // Black is the class default, so only other colours get a style.
            if (B.Colour != QColor(Qt::black))
                Style += QStringLiteral("color:%1;").arg(B.Colour.name());
            S += QStringLiteral("<p class=\"t\" style=\"%1\">%2</p>\n")
                     .arg(Style, B.Text.toHtmlEscaped());
            break;
        }
        case TReportBox::TKind::Rule:
            // A rule at least as wide as it is tall is drawn as a top border: a 200 by 0 point
            // rule is horizontal, a 0 by 50 one vertical.
            if (B.Rect.width() >= B.Rect.height())
                S += QStringLiteral("<div class=\"r\" style=\"%1border-top-width:%2\"></div>\n")
                         .arg(Place(B.Rect), Pt(B.LineWidth));
            else
                S += QStringLiteral("<div class=\"v\" style=\"%1border-left-width:%2\"></div>\n")
                         .arg(Place(B.Rect), Pt(B.LineWidth));
            break;
        case TReportBox::TKind::Frame:
            S += QStringLiteral("<div class=\"f\" style=\"%1border-width:%2\"></div>\n")
                     .arg(Place(B.Rect), Pt(B.LineWidth));
            break;
        case TReportBox::TKind::Picture: {
            QByteArray Png;
            QBuffer Buffer(&Png);
            Buffer.open(QIODevice::WriteOnly);
            // A null picture, or one that fails to encode, is left out instead of showing an empty
            // image.
            if (B.Picture.isNull() || !B.Picture.save(&Buffer, "PNG"))
                break;
            S += QStringLiteral("<img class=\"p\" alt=\"\" style=\"%1\" "
                                "src=\"data:image/png;base64,%2\">\n")
                     .arg(Place(B.Rect), QString::fromLatin1(Png.toBase64()));
            break;
        }
        case TReportBox::TKind::Chart:
            // A chart box without a chart writes nothing.
            if (B.Chart)
                S += QStringLiteral("<img class=\"p\" alt=\"%1\" style=\"%2\" "
                                    "src=\"data:image/svg+xml;base64,%3\">\n")
                         .arg(QString::fromStdString(B.Chart->Title).toHtmlEscaped(), Place(B.Rect),
                              QString::fromLatin1(
                                  ChartSvg(*B.Chart, B.Rect.size() * (96.0 / 72.0), B.ChartChoices)
                                      .toBase64()));
            break;
        }
    }
    S += QStringLiteral("</div>\n");
    return S.toUtf8();
}

QByteArray THtmlReportWriter::End() {
    // Closes only what Begin opened; each page's div is already closed by Page.
    return QByteArrayLiteral("</body>\n</html>\n");
}

} // namespace dravent::gui
