#pragma once

#include "report/ChartData.h"

class QPainter;
class QRect;
class QWidget;

namespace dravent::gui {

// The graphs of the wizard are drawn by one chart view; these functions are all the wizard
// knows of it, so the drawing can change in one place.

/// A new chart view inside `Parent`.
QWidget* CreateChartView(QWidget* Parent);
/// Shows `Data` in a view made by `CreateChartView`, with the "Show values:" item
/// `ValueChoice` (0 none) and the "X-axis Max:" item `AxisItem` (-1 the chart's own axis).
void SetChartViewData(QWidget* View, const TChartData& Data, int ValueChoice = 0,
                      int AxisItem = -1);
/// Draws the view's chart as it is shown into `Area` (printing).
void PaintChartView(QWidget* View, QPainter& Painter, const QRect& Area);

} // namespace dravent::gui
