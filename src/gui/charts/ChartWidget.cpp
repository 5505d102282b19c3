/*
 * Shows one chart scaled to the widget. The setters store the chart or a view choice and only
 * schedule a repaint. Painting and the tool tip each build a fresh TChartPainter from the same
 * Chart and Choices over the widget's whole rectangle, so the value shown under the pointer
 * matches what was drawn.
 */
#include "charts/ChartWidget.h"

#include "report/Graphs.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace dravent::gui {

TChartWidget::TChartWidget(QWidget* Parent) : QWidget(Parent) {
    // Tells Qt that paintEvent covers every pixel, so Qt does not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Chart"));
}

void TChartWidget::setChart(const TChartData& NewChart) {
    Chart = NewChart;
    // A chart with an empty Title is announced to accessibility tools by its Caption instead.
    setAccessibleName(QString::fromStdString(Chart.Title.empty() ? Chart.Caption : Chart.Title));
    update();
}

void TChartWidget::setValueChoice(int Item) {
    Choices.ValueChoice = Item;
    update();
}

void TChartWidget::setAxisMaximumItem(int Item) {
    // Any negative item, such as -1, clears the limit so the chart's own axis is used again.
    if (Item < 0)
        Choices.BottomMaximum.reset();
    else
        Choices.BottomMaximum = PaybackAxisMaximum(Item);
    update();
}

QSize TChartWidget::sizeHint() const {
    // Scaled by the font's line height so the widget grows with the font: with a 16 px line the
    // hint is 576 x 352.
    const int Em = fontMetrics().height();
    return {Em * 36, Em * 22};
}

QSize TChartWidget::minimumSizeHint() const {
    const int Em = fontMetrics().height();
    return {Em * 16, Em * 10};
}

void TChartWidget::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    TChartPainter(Chart, Choices).Paint(Painter, QRectF(rect()));
}

bool TChartWidget::event(QEvent* Event) {
    if (Event->type() == QEvent::ToolTip) {
        auto* Help = static_cast<QHelpEvent*>(Event);
        // ValueAt gives no text when nothing lies under the pointer.
        const auto Text = TChartPainter(Chart, Choices).ValueAt(QRectF(rect()), Help->pos());
        if (Text)
            QToolTip::showText(Help->globalPos(), *Text, this);
        else {
            QToolTip::hideText();
            Event->ignore();
        }
        // True is returned in both branches so QWidget's own tool-tip handling never runs after
        // this.
        return true;
    }
    return QWidget::event(Event);
}

} // namespace dravent::gui
