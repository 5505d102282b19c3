#pragma once

#include "report/ChartData.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace dravent::gui {

/// The user's view choices of one chart: the "Show values:" item (0 shows no marks) and the
/// "X-axis Max:" maximum of the bottom axis (none keeps the chart's own).
struct TChartViewChoices {
    int ValueChoice = 0;
    std::optional<double> BottomMaximum;
};

/// Draws one graph (titles, axes with their units, bars with a top-to-bottom gradient, lines
/// with their points, legend and value marks) into a rectangle of any paint device. The
/// drawing is made of vector primitives only, so a PDF, SVG or printer target stays sharp.
/// Sizes follow the rectangle's height, so the same chart reads alike on screen and paper.
class TChartPainter {
public:
    explicit TChartPainter(const TChartData& Chart, TChartViewChoices Choices = {});

    void Paint(QPainter& Painter, const QRectF& Rect) const;
    /// Labels and value marks are drawn at least `Height` units of the target high (a printed
    /// page: 7 points, so they stay readable however small the chart is drawn).
    void SetMinimumTextHeight(double Height) { MinimumTextHeight = Height; }
    /// The height of the axis and row labels, in the target's units, in `Rect`.
    double LabelHeightIn(const QRectF& Rect) const;

    /// The series title and value of the bar or line point under `Pos`, as the value marks
    /// would show it; none when the position hits no data.
    std::optional<QString> ValueAt(const QRectF& Rect, QPointF Pos) const;

    /// The automatic colour of the n-th series without a colour of its own.
    static QColor AutomaticColour(int Index);
    /// A value mark: the series' prefix and the value rounded and grouped by thousands.
    static QString MarkText(const TChartSeries& Series, double Value);
    /// An axis label at `Value` on an axis ticked every `Step`, with the decimals the step needs.
    static QString AxisNumber(double Value, double Step);

private:
    struct TLayout {
        QRectF Plot;       // the data area inside the axes
        QRectF TitleRect;  // first title line
        QRectF LegendRect; // empty when no legend is drawn
        double FontSize = 10;
        double XMin = 0, XMax = 1, XStart = 0, XEnd = 1; // axis range and its drawn share
        double YMin = 0, YMax = 1, YStep = 1;
        /// Horizontal bars: the value axis runs along the bottom, ticked every XStep, and the
        /// row labels stand in RowLabels at the left of the plot.
        double XStep = 1;
        QRectF RowLabels;
    };
    struct THit {
        QRectF Area;
        int Series = 0;
        int Point = 0;
    };

    TLayout Layout(const QRectF& Rect) const;
    TLayout HorizontalLayout(const QRectF& Rect) const;
    /// Title and legend above the plot; answers the top of the plot area they leave.
    double LayoutHeading(TLayout& L, double Width) const;
    void PaintHeading(QPainter& Painter, const TLayout& L) const;
    void PaintHorizontal(QPainter& Painter, const TLayout& L, double Width) const;
    /// One bar, shaded from its top edge down, framed a shade darker.
    void PaintBar(QPainter& Painter, const THit& Bar) const;
    /// Where a value mark of width W and height Ht stands for the point of a hit area.
    using TMarkPlace = std::function<QRectF(const THit& Hit, const TChartSeries& Series,
                                            double Value, double W, double Ht)>;
    /// The value marks of the chosen series, each in a framed box kept inside the width.
    void PaintValueMarks(QPainter& Painter, const std::vector<THit>& HitAreas, double Width,
                         const TMarkPlace& Place) const;
    std::vector<THit> HorizontalHits(const TLayout& L) const;
    double MapX(const TLayout& L, double X) const;
    double MapY(const TLayout& L, double Y) const;
    QColor SeriesColour(int Index) const;
    bool MarksVisible(int Series) const;
    std::vector<THit> Hits(const TLayout& L) const;
    double BarSlot(const TLayout& L) const;

    /// The label and value-mark sizes in the chart's own units for a target rectangle.
    void FitText(const QRectF& Rect) const;

    const TChartData& Chart;
    TChartViewChoices Choices;
    double MinimumTextHeight = 0;
    mutable int LabelSize = 17;
    mutable int MarkSize = 15;
};

} // namespace dravent::gui
