/*
 * Shows one report page as a fixed-size widget sized to the page's points in pixels times the
 * zoom.
 */
#include "report/ReportPageView.h"

#include "report/ReportPainter.h"

#include <QPainter>

namespace dravent::gui {

namespace {
// At zoom 1.5, a 600 by 800 point page becomes 1200 by 1600 pixels.
constexpr double PixelsPerPoint = 96.0 / 72.0;
}

TReportPageView::TReportPageView(QWidget* Parent) : QWidget(Parent) {
    setAccessibleName(tr("Report page"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TReportPageView::setPage(TReportPage NewPage) {
    Page = std::move(NewPage);
    updateGeometry();
    // With a fixed size policy no layout resizes the widget, so it takes its new hint itself.
    resize(sizeHint());
    update();
}

void TReportPageView::setZoom(double NewZoom) {
    Zoom = NewZoom;
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize TReportPageView::sizeHint() const {
    return (Page.Size * PixelsPerPoint * Zoom).toSize();
}

void TReportPageView::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    TReportPainter::PaintPage(Painter, Page, QRectF(rect()));
    Painter.setPen(QColor(120, 120, 120));
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace dravent::gui
