#pragma once

#include "charts/ChartPainter.h"
#include "report/ChartData.h"

#include <QWidget>

namespace dravent::gui {

/// Shows one graph, scaled to the widget, with the value under the pointer as its tool tip.
class TChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit TChartWidget(QWidget* Parent = nullptr);

    /// The graph to show; the "Show values" and "X-axis Max" choices stay as they are.
    void setChart(const TChartData& Chart);
    const TChartData& chart() const { return Chart; }

    /// Item of the chart's "Show values:" list (0 hides every value mark).
    void setValueChoice(int Item);
    /// Item of a payback graph's "X-axis Max:" list (item k shows years 0 to k + 1); -1 keeps
    /// the chart's own axis.
    void setAxisMaximumItem(int Item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    TChartData Chart;
    TChartViewChoices Choices;
};

} // namespace dravent::gui
