/*
 * Hides TChartWidget behind plain QWidget pointers, so views are created, fed and painted only
 * through these functions. SetChartViewData also keeps the value and axis choices as dynamic
 * properties, which PaintChartView reads back to build TChartViewChoices for a separate
 * TChartPainter.
 */
#include "wizard/ChartView.h"

#include "charts/ChartPainter.h"
#include "charts/ChartWidget.h"
#include "report/Graphs.h"

#include <QPainter>

namespace dravent::gui {

QWidget* CreateChartView(QWidget* Parent) {
    return new TChartWidget(Parent);
}

void SetChartViewData(QWidget* View, const TChartData& Data, int ValueChoice, int AxisItem) {
    auto* Chart = qobject_cast<TChartWidget*>(View);
    // A widget not made by CreateChartView is left alone.
    if (Chart == nullptr)
        return;
    Chart->setChart(Data);
    Chart->setValueChoice(ValueChoice);
    Chart->setAxisMaximumItem(AxisItem);
    // Kept for printing the chart as it is shown.
    Chart->setProperty("ValueChoice", ValueChoice);
    Chart->setProperty("AxisItem", AxisItem);
    Chart->setAccessibleName(QString::fromStdString(Data.Title.empty() ? Data.Name : Data.Title));
}

void PaintChartView(QWidget* View, QPainter& Painter, const QRect& Area) {
    auto* Chart = qobject_cast<TChartWidget*>(View);
    if (Chart == nullptr)
        return;
    TChartViewChoices Choices;
    Choices.ValueChoice = Chart->property("ValueChoice").toInt();
    const int Axis = Chart->property("AxisItem").toInt();
    // A negative item keeps the chart's own bottom axis maximum; any other item is turned into a
    // maximum by PaybackAxisMaximum.
    if (Axis >= 0)
        Choices.BottomMaximum = PaybackAxisMaximum(Axis);
    TChartPainter(Chart->chart(), Choices).Paint(Painter, Area);
}

} // namespace dravent::gui
