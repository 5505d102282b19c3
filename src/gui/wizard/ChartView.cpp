#include "wizard/ChartView.h"

#include "wizard/ChartPlaceholder.h"

namespace dravent::gui {

QWidget* CreateChartView(QWidget* Parent) {
    return new TChartPlaceholder(Parent);
}

void SetChartViewData(QWidget* View, const TChartData& Data) {
    if (auto* Chart = qobject_cast<TChartPlaceholder*>(View))
        Chart->SetData(Data);
}

void PaintChartView(QWidget* View, QPainter& Painter, const QRect& Area) {
    if (auto* Chart = qobject_cast<TChartPlaceholder*>(View))
        Chart->Paint(Painter, Area);
}

} // namespace dravent::gui
