#include "wizard/ChartPlaceholder.h"

#include <QPainter>

#include <algorithm>

namespace dravent::gui {

TChartPlaceholder::TChartPlaceholder(QWidget* Parent) : QWidget(Parent) {
    setMinimumSize(200, 150);
    setAccessibleName(QStringLiteral("Chart"));
}

void TChartPlaceholder::SetData(const TChartData& Data) {
    Chart = Data;
    // The chart's Name stands in when it has no title.
    setAccessibleName(QString::fromStdString(Chart.Title.empty() ? Chart.Name : Chart.Title));
    update();
}

QSize TChartPlaceholder::sizeHint() const {
    return {480, 320};
}

void TChartPlaceholder::Paint(QPainter& Painter, const QRect& Area) const {
    Painter.save();
    Painter.fillRect(Area, Qt::white);
    const QRect Title = Area.adjusted(4, 4, -4, 0);
    Painter.setPen(Qt::black);
    Painter.drawText(Title, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(Chart.Title));
    // The plot starts two text lines down to leave room for the title, with 8 px margins on the
    // left, right and bottom.
    const int Top = Area.top() + Painter.fontMetrics().height() * 2;
    const QRect Plot(Area.left() + 8, Top, Area.width() - 16, Area.bottom() - Top - 8);
    // Both start at 0, so zero is always in range: values 3 to 10 give Low 0 and High 10, and bars
    // rise from the zero line.
    double High = 0, Low = 0;
    std::size_t Count = 0;
    for (const TChartSeries& S : Chart.Series) {
        Count = std::max(Count, S.Values.size());
        for (double V : S.Values) {
            High = std::max(High, V);
            Low = std::min(Low, V);
        }
    }
    // Nothing is plotted when there are no values, when every value is zero (High equals Low), or
    // when the plot has no height.
    if (Count > 0 && High > Low && Plot.height() > 0) {
        // Each value index gets a slot of width Step: a 400 px plot with 5 values gives 80 px
        // slots.
        const double Step = static_cast<double>(Plot.width()) / static_cast<double>(Count);
        const auto Y = [&](double V) {
            // Low maps to the plot's bottom and High to its top.
            return Plot.bottom() - (V - Low) / (High - Low) * Plot.height();
        };
        const int Shown = static_cast<int>(Chart.Series.size());
        for (int s = 0; s < Shown; ++s) {
            const TChartSeries& S = Chart.Series[static_cast<std::size_t>(s)];
            const TChartColour C = S.Colour.value_or(TChartColour{200, 60, 60});
            Painter.setPen(QColor(C.Red, C.Green, C.Blue));
            Painter.setBrush(QColor(C.Red, C.Green, C.Blue));
            for (std::size_t i = 0; i < S.Values.size(); ++i) {
                const double X = Plot.left() + Step * static_cast<double>(i);
                if (S.Kind == TSeriesKind::Bar) {
                    // All series, line series included, share the middle 80% of a slot: 3 series
                    // in an 80 px slot give bars about 21.3 px wide, series s starting at X + 8 +
                    // 21.3 * s.
                    const double W = Step * 0.8 / Shown;
                    const double Y0 = Y(0), Y1 = Y(S.Values[i]);
                    Painter.drawRect(
                        QRectF(X + Step * 0.1 + W * s, std::min(Y0, Y1), W, std::abs(Y0 - Y1)));
                } else if (i > 0) {
                    // A line joins the centres of the previous and the current slot.
                    Painter.drawLine(QPointF(X - Step + Step / 2, Y(S.Values[i - 1])),
                                     QPointF(X + Step / 2, Y(S.Values[i])));
                }
            }
        }
    }
    // Restores the caller's pen and brush, which matters when another painter is passed in.
    Painter.restore();
}

void TChartPlaceholder::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Paint(Painter, rect());
}

} // namespace dravent::gui
