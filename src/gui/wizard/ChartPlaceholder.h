#pragma once

#include "report/ChartData.h"

#include <QWidget>

namespace dravent::gui {

/// A plain drawing of a chart's title and values, shown until the chart renderer is in place.
class TChartPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit TChartPlaceholder(QWidget* Parent = nullptr);
    void SetData(const TChartData& Chart);
    const TChartData& Data() const { return Chart; }
    void Paint(QPainter& Painter, const QRect& Area) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TChartData Chart;
};

} // namespace dravent::gui
