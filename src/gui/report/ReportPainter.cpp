/*
 * Replays a page's boxes (text, rules, frames, pictures and charts) onto a painter, scaling the
 * page's point coordinates to fill the target rectangle. The painter's state is saved first and
 * restored at the end, so the caller's transform, pen and font come back unchanged.
 */
#include "report/ReportPainter.h"

#include "charts/ChartPainter.h"
#include "report/ReportTextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace dravent::gui {

void TReportPainter::PaintPage(QPainter& Painter, const TReportPage& Page, const QRectF& Target) {
    // An empty page or target would give a zero or infinite scale, so nothing is drawn.
    if (Page.Size.isEmpty() || Target.isEmpty())
        return;
    Painter.save();
    Painter.translate(Target.topLeft());
    // Each axis is scaled on its own: a 600 by 800 point page in a 1200 by 1600 rectangle gets a
    // factor of 2 on both.
    Painter.scale(Target.width() / Page.Size.width(), Target.height() / Page.Size.height());
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.fillRect(QRectF(QPointF(0, 0), Page.Size), Qt::white);

    for (const TReportBox& B : Page.Boxes) {
        switch (B.Kind) {
        case TReportBox::TKind::Text: {
            QFont Font = ReportFont(B.Role, B.Bold, B.PixelSize);
            Font.setUnderline(B.Underline);
            Painter.setFont(Font);
            Painter.setPen(B.Colour);
            // Plain text only: no markup of a user's text is ever interpreted. A number is one
            // line; other texts are drawn line by line as the page measured them, and nothing
            // is clipped.
            const int Flags = static_cast<int>(B.Align) | Qt::TextSingleLine | Qt::TextDontClip;
            if (IsSingleLine(B)) {
                Painter.drawText(B.Rect, Flags, B.Text);
                break;
            }
            const double Spacing = QFontMetricsF(Font).lineSpacing();
            // Each wrapped line is placed at its own Top offset, in a rectangle one line spacing
            // high.
            for (const TWrappedLine& Line : WrapText(B.Text, Font, B.Rect.width()))
                Painter.drawText(
                    QRectF(B.Rect.left(), B.Rect.top() + Line.Top, B.Rect.width(), Spacing), Flags,
                    Line.Text);
            break;
        }
        case TReportBox::TKind::Rule:
            Painter.setPen(QPen(Qt::black, B.LineWidth, Qt::SolidLine, Qt::FlatCap));
            // A rule runs from the box's top-left corner to its bottom-right; the flat cap keeps
            // it from reaching past those ends.
            Painter.drawLine(B.Rect.topLeft(), B.Rect.bottomRight());
            break;
        case TReportBox::TKind::Frame:
            Painter.setPen(QPen(QColor(40, 40, 40), B.LineWidth));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(B.Rect);
            break;
        case TReportBox::TKind::Picture:
            if (!B.Picture.isNull()) {
                const QSizeF Size =
                    QSizeF(B.Picture.size()).scaled(B.Rect.size(), Qt::KeepAspectRatio);
                Painter.drawImage(QRectF(B.Rect.topLeft(), Size), B.Picture);
            }
            break;
        case TReportBox::TKind::Chart:
            if (B.Chart) {
                // Page units are points: no chart text below 7 points on paper.
                TChartPainter Chart(*B.Chart, B.ChartChoices);
                Chart.SetMinimumTextHeight(7);
                Chart.Paint(Painter, B.Rect);
            }
            break;
        }
    }
    Painter.restore();
}

} // namespace dravent::gui
