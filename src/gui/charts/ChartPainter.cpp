/*
 * Draws one chart from its TChartData into any rectangle of a QPainter target, laid out in a
 * virtual space 600 units high. Paint first calls FitText to set the mutable LabelSize and
 * MarkSize, then Layout (HorizontalLayout for horizontal bars) to work out the axis ranges and the
 * plot rectangle, then scales the painter and draws the heading, grid, axes, data and value marks.
 * Hits (HorizontalHits) gives one rectangle per drawn bar or line point. Painting and ValueAt both
 * use these rectangles, so hover lookup lands on exactly what was drawn. Layout measures text with
 * LabelSize, so FitText must run before it.
 */
#include "charts/ChartPainter.h"

#include "report/ResultFormats.h"
#include "util/NumberFormat.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dravent::gui {

namespace {

// The chart is laid out in a virtual space 600 units high (the width follows the target's
// aspect ratio) and scaled into the target, so every size keeps its share of the chart.
constexpr double VirtualHeight = 600.0;
// Font sizes in virtual units; FitText can raise the label and mark sizes above these minimums,
// never lower them.
constexpr int TitlePixels = 22;
constexpr int LabelPixels = 17;
constexpr int MarkPixels = 15;
// Blank space kept around the chart's edges, in virtual units.
constexpr double Margin = 14.0;

const QColor AxisColour(60, 60, 60);
const QColor GridColour(215, 215, 215);
const QColor TextColour(20, 20, 20);

// The font always uses the same family and a pixel size in virtual units; hinting is turned off so
// glyph widths scale with the painter's transform and the widths measured during layout match the
// drawn text on any target.
QFont ChartFont(int Pixels, bool Bold = false) {
    QFont F(QStringLiteral("Liberation Sans"));
    F.setPixelSize(Pixels);
    F.setBold(Bold);
    F.setHintingPreference(QFont::PreferNoHinting);
    return F;
}

QColor ToQColor(const TChartColour& C) {
    return QColor(C.Red, C.Green, C.Blue);
}

// Splits Range into about Target intervals and rounds the raw interval up to 1, 2, 2.5, 5 or 10
// times a power of ten. For example, a range of 37 with Target 6 gives a raw 6.17, magnitude 1 and
// step 10. A range of 830 gives 138.3, magnitude 100, factor 1.38 and step 200. A zero, negative,
// NaN or infinite range gives 1.
double NiceStep(double Range, int Target) {
    if (!(Range > 0) || !std::isfinite(Range))
        return 1;
    const double Raw = Range / Target;
    const double Magnitude = std::pow(10.0, std::floor(std::log10(Raw)));
    const double F = Raw / Magnitude;
    const double Nice = F <= 1 ? 1 : F <= 2 ? 2 : F <= 2.5 ? 2.5 : F <= 5 ? 5 : 10;
    return Nice * Magnitude;
}

/// The decimals that show every multiple of `Step` exactly: none for 5 or 10, one for 2.5 or
/// 0.5, two for 0.25 (a step of 2.5 written without decimals reads 0, 3, 5, 8, 10, 13).
int StepDecimals(double Step) {
    // Tries 0 to 3 decimals. The tolerance is relative to the scaled step, so floating-point noise
    // such as 0.25 stored inexactly still counts as whole. For 0.25: 0.25 and 2.5 fail, 25 passes,
    // giving 2. A step needing more digits gets 4.
    if (!(Step > 0) || !std::isfinite(Step))
        return 0;
    for (int Decimals = 0; Decimals < 4; ++Decimals) {
        const double Scaled = Step * std::pow(10.0, Decimals);
        if (std::abs(Scaled - std::round(Scaled)) <= Scaled * 1e-9)
            return Decimals;
    }
    return 4;
}

} // namespace

// Uses the decimals the step needs, so every label on one axis shows the same number of digits.
QString TChartPainter::AxisNumber(double Value, double Step) {
    const int Decimals = StepDecimals(Step);
    // Tick values are built by repeated addition, so a value meant to be zero can come out as
    // about 1e-17; snapping it to 0 keeps a minus sign off the zero label.
    if (std::abs(Value) < Step * 1e-9)
        Value = 0;
    // When HugeResult gives text for the value, that text replaces the normal formatting.
    if (const std::optional<std::string> Huge = HugeResult(Value, '.'))
        return QString::fromStdString(*Huge);
    return QString::fromStdString(FormatNumber(Decimals, Value, TLocaleSeparators{}));
}

TChartPainter::TChartPainter(const TChartData& Chart, TChartViewChoices Choices)
    : Chart(Chart), Choices(Choices) {}

// The palette repeats after its six colours: Index 6 gets the same colour as Index 0.
QColor TChartPainter::AutomaticColour(int Index) {
    static const QColor Palette[] = {QColor(222, 45, 38),  QColor(49, 163, 84),
                                     QColor(254, 178, 76), QColor(117, 107, 177),
                                     QColor(99, 99, 99),   QColor(230, 85, 13)};
    return Palette[static_cast<std::size_t>(Index) % std::size(Palette)];
}

// Marks always show whole numbers, whatever the axis decimals.
QString TChartPainter::MarkText(const TChartSeries& Series, double Value) {
    return QString::fromStdString(Series.MarkPrefix + FormatNumber(0, Value, TLocaleSeparators{}));
}

// A series with its own colour uses it. The palette position counts only the earlier series
// without a colour, so coloured series take up no palette entry. Example: series 0 automatic,
// series 1 coloured, series 2 automatic gives series 2 palette colour 1.
QColor TChartPainter::SeriesColour(int Index) const {
    const TChartSeries& S = Chart.Series[static_cast<std::size_t>(Index)];
    if (S.Colour)
        return ToQColor(*S.Colour);
    int Automatic = 0;
    for (int i = 0; i < Index; ++i)
        if (!Chart.Series[static_cast<std::size_t>(i)].Colour)
            ++Automatic;
    return AutomaticColour(Automatic);
}

// Item 0 means no marks. An item beyond the list also shows none. Otherwise the chosen
// ValueChoices entry names the single series whose marks are drawn.
bool TChartPainter::MarksVisible(int Series) const {
    const int Item = Choices.ValueChoice;
    if (Item <= 0 || Item >= static_cast<int>(Chart.ValueChoices.size()))
        return false;
    return Chart.ValueChoices[static_cast<std::size_t>(Item)].Series == Series;
}

// Puts the title row at the top, then a legend row only when the legend is on and at least one
// series has a title. Otherwise LegendRect stays empty, which PaintHeading checks before drawing a
// legend.
double TChartPainter::LayoutHeading(TLayout& L, double Width) const {
    const QFontMetricsF Title(ChartFont(TitlePixels, true));
    const QFontMetricsF Label(ChartFont(LabelSize));
    double Top = Margin;
    L.TitleRect = QRectF(Margin, Top, Width - 2 * Margin, Title.height());
    Top += Title.height() + 6;
    bool Legend = false;
    if (Chart.LegendVisible)
        for (const TChartSeries& S : Chart.Series)
            Legend = Legend || !S.Title.empty();
    if (Legend) {
        L.LegendRect = QRectF(Margin, Top, Width - 2 * Margin, Label.height());
        Top += Label.height() + 6;
    }
    // The top tick label is centred on the top grid line, so half a label of room keeps it clear
    // of the heading.
    return Top + Label.height() / 2; // half a label above the top tick
}

// All results are in virtual units. Width is the target width scaled to a height of 600; for
// example, an 800 by 400 rectangle gives 1200.
TChartPainter::TLayout TChartPainter::Layout(const QRectF& Rect) const {
    if (Chart.HorizontalBars)
        return HorizontalLayout(Rect);
    TLayout L;
    const double Width = Rect.height() > 0 ? Rect.width() * VirtualHeight / Rect.height() : 0;

    // Bottom axis range.
    const TChartAxis& B = Chart.BottomAxis;
    double XLow = 0, XHigh = 0;
    if (!Chart.XValues.empty()) {
        XLow = *std::min_element(Chart.XValues.begin(), Chart.XValues.end());
        XHigh = *std::max_element(Chart.XValues.begin(), Chart.XValues.end());
    }
    // Each end of the bottom range comes either from the data or from the axis setting. The user's
    // X-axis maximum then overrides the upper end. An empty or inverted range is widened by 1 so
    // MapX never divides by zero.
    L.XMin = B.AutomaticMinimum ? XLow : B.Minimum;
    L.XMax = B.AutomaticMaximum ? XHigh : B.Maximum;
    if (Choices.BottomMaximum)
        L.XMax = *Choices.BottomMaximum;
    if (!(L.XMax > L.XMin))
        L.XMax = L.XMin + 1;
    // XStart and XEnd are percentages of the plot width over which the bottom range is spread. An
    // end not past the start falls back to 100.
    L.XStart = B.StartPosition;
    L.XEnd = B.EndPosition > B.StartPosition ? B.EndPosition : 100;

    // Left axis range from the values inside the bottom range.
    double Low = std::numeric_limits<double>::infinity(), High = -Low;
    // Only points whose x lies inside the bottom range count here, so lowering the X-axis maximum
    // rescales the left axis to the visible data.
    for (const TChartSeries& S : Chart.Series)
        for (std::size_t i = 0; i < S.Values.size() && i < Chart.XValues.size(); ++i) {
            const double X = Chart.XValues[i];
            if (X < L.XMin - 1e-9 || X > L.XMax + 1e-9 || !std::isfinite(S.Values[i]))
                continue;
            Low = std::min(Low, S.Values[i]);
            High = std::max(High, S.Values[i]);
        }
    // With no finite value in range, the axis shows 0 to 1.
    if (!std::isfinite(Low)) {
        Low = 0;
        High = 1;
    }
    // Bars stand on zero: their axis always shows it, also when every value is negative.
    const bool Bars = std::any_of(Chart.Series.begin(), Chart.Series.end(),
                                  [](const TChartSeries& S) { return S.Kind == TSeriesKind::Bar; });
    // Zero is added twice: here to the data range, whose High is used later for headroom, and
    // again below after manual limits may have replaced it.
    if (Bars) {
        Low = std::min(Low, 0.0);
        High = std::max(High, 0.0);
    }
    const TChartAxis& A = Chart.LeftAxis;
    double YMin = A.AutomaticMinimum ? Low : A.Minimum;
    double YMax = A.AutomaticMaximum ? High : A.Maximum;
    if (Bars) {
        YMin = std::min(YMin, 0.0);
        YMax = std::max(YMax, 0.0);
    }
    // A manual minimum above the maximum collapses the range, which the flat-series step then
    // pads.
    if (!A.AutomaticMinimum && YMax < YMin)
        YMax = YMin;
    // Pads a flat range by 10% of its value, or by 1 at zero. All values at 50 with automatic
    // limits gives 50 to 55. A manual maximum equal to the minimum moves an automatic minimum down
    // instead. If neither end is automatic, the maximum is raised.
    if (!(YMax > YMin)) {
        // A flat series: give it room around its value.
        const double Pad = std::abs(YMin) > 0 ? std::abs(YMin) * 0.1 : 1.0;
        if (A.AutomaticMaximum)
            YMax = YMin + Pad;
        if (A.AutomaticMinimum && !(YMax > YMin))
            YMin = YMax - Pad;
        if (!(YMax > YMin))
            YMax = YMin + Pad;
    }
    // A manual increment wins; otherwise aim for about six intervals.
    L.YStep = A.Increment > 0 ? A.Increment : NiceStep(YMax - YMin, 6);
    // Automatic ends are rounded outwards to whole steps. The 1e-9 stops a value already on a step
    // from moving one step further out.
    if (A.AutomaticMinimum)
        YMin = std::floor(YMin / L.YStep + 1e-9) * L.YStep;
    if (A.AutomaticMaximum) {
        // Room above the highest bar for its value mark.
        YMax = std::ceil(YMax / L.YStep - 1e-9) * L.YStep;
        if (YMax - High < L.YStep * 0.25)
            YMax += L.YStep;
    }
    L.YMin = YMin;
    L.YMax = YMax;

    // Areas: title on top, legend under it at the right, axis texts at the left and bottom.
    const QFontMetricsF Label(ChartFont(LabelSize));
    const double Top = LayoutHeading(L, Width);

    // Measures the same ticks that Paint draws, so the left margin fits the widest label.
    double WidestTick = 0;
    for (double V = std::ceil(L.YMin / L.YStep - 1e-9) * L.YStep; V <= L.YMax + L.YStep * 1e-9;
         V += L.YStep)
        WidestTick = std::max(WidestTick, Label.horizontalAdvance(AxisNumber(V, L.YStep)));
    // From the left: margin, the rotated axis title with a gap when there is one, the widest tick
    // label, and 8 for the tick marks and gap.
    double Left = Margin + (A.Title.empty() ? 0 : Label.height() + 8) + WidestTick + 8;
    // One label row under the plot for the bottom tick labels, plus a second row when the bottom
    // axis has a title.
    double Bottom = VirtualHeight - Margin - Label.height() - 6;
    if (!B.Title.empty())
        Bottom -= Label.height() + 4;
    L.Plot = QRectF(QPointF(Left, Top), QPointF(Width - Margin - 8, Bottom));
    return L;
}

// Converts X to its share of the range, moves that into the XStart to XEnd span, then into plot
// units. With a range of 0 to 10, a span of 10 to 90 and X 5, the share is 50, the middle of the
// plot.
double TChartPainter::MapX(const TLayout& L, double X) const {
    const double Share = L.XStart + (X - L.XMin) / (L.XMax - L.XMin) * (L.XEnd - L.XStart);
    return L.Plot.left() + L.Plot.width() * Share / 100.0;
}

double TChartPainter::MapY(const TLayout& L, double Y) const {
    // Screen y grows downwards, so values are measured up from the plot's bottom edge.
    return L.Plot.bottom() - (Y - L.YMin) / (L.YMax - L.YMin) * L.Plot.height();
}

// The drawn width shared equally by the x positions, counting at least one; a bar group takes
// BarWidthPercent of this slot.
double TChartPainter::BarSlot(const TLayout& L) const {
    const double Points = std::max<double>(1.0, static_cast<double>(Chart.XValues.size()));
    return L.Plot.width() * (L.XEnd - L.XStart) / 100.0 / Points;
}

// One hit for each finite value whose x lies in the bottom range, in series order and then point
// order. Both painting and ValueAt rely on that order.
std::vector<TChartPainter::THit> TChartPainter::Hits(const TLayout& L) const {
    if (Chart.HorizontalBars)
        return HorizontalHits(L);
    std::vector<THit> Out;
    int BarSeries = 0;
    for (const TChartSeries& S : Chart.Series)
        BarSeries += S.Kind == TSeriesKind::Bar;
    const double Group = BarSlot(L) * Chart.BarWidthPercent / 100.0;
    // Bar series stand side by side within the group, and BarIndex counts only the bar series
    // before this one. With a slot of 60 and 70 percent, the group is 42; two bar series are 21
    // each, the first starting at Cx-21 and the second at Cx.
    const double BarWidth = BarSeries > 0 ? Group / BarSeries : 0;
    int BarIndex = 0;
    for (int s = 0; s < static_cast<int>(Chart.Series.size()); ++s) {
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(s)];
        for (int i = 0;
             i < static_cast<int>(S.Values.size()) && i < static_cast<int>(Chart.XValues.size());
             ++i) {
            const double X = Chart.XValues[static_cast<std::size_t>(i)];
            const double V = S.Values[static_cast<std::size_t>(i)];
            if (X < L.XMin - 1e-9 || X > L.XMax + 1e-9 || !std::isfinite(V))
                continue;
            const double Cx = MapX(L, X);
            if (S.Kind == TSeriesKind::Bar) {
                const double Left = Cx - Group / 2 + BarIndex * BarWidth;
                // The base is zero clamped into the axis range, so on an axis that excludes zero
                // the bars start at its nearer edge. The value is clamped as well, so no bar runs
                // past the plot.
                const double Base = MapY(L, std::clamp(0.0, L.YMin, L.YMax));
                const double Y = MapY(L, std::clamp(V, L.YMin, L.YMax));
                Out.push_back({QRectF(QPointF(Left, std::min(Base, Y)),
                                      QPointF(Left + BarWidth, std::max(Base, Y))),
                               s, i});
            } else {
                // A line point gets a 16-unit square around it. Its y is not clamped, so a point
                // outside the left range falls outside the plot and is clipped when drawn.
                const double Y = MapY(L, V);
                Out.push_back({QRectF(Cx - 8, Y - 8, 16, 16), s, i});
            }
        }
        BarIndex += S.Kind == TSeriesKind::Bar;
    }
    return Out;
}

void TChartPainter::PaintHeading(QPainter& Painter, const TLayout& L) const {
    const QFont TitleFont = ChartFont(TitlePixels, true);
    const QFont LabelFont = ChartFont(LabelSize);
    const QFontMetricsF Label(LabelFont);

    // Title.
    // A long title shrinks down to two thirds of its size; what still does not fit ends in an
    // ellipsis (the page around the chart names the system in full).
    Painter.setPen(TextColour);
    const QString TitleText = QString::fromStdString(Chart.Title);
    QFont Fitted = TitleFont;
    // Tries sizes from 22 down to 14 (22*2/3 in integers). If none fits, the loop ends at 14 and
    // the eliding below shortens the text.
    for (int Pixels = TitlePixels; Pixels >= TitlePixels * 2 / 3; --Pixels) {
        Fitted = ChartFont(Pixels, true);
        if (QFontMetricsF(Fitted).horizontalAdvance(TitleText) <= L.TitleRect.width())
            break;
    }
    Painter.setFont(Fitted);
    Painter.drawText(
        L.TitleRect, Qt::AlignHCenter | Qt::AlignVCenter,
        QFontMetricsF(Fitted).elidedText(TitleText, Qt::ElideRight, L.TitleRect.width()));

    // Legend: a coloured square and the series title, right-aligned.
    if (!L.LegendRect.isEmpty()) {
        Painter.setFont(LabelFont);
        const double Box = Label.height() * 0.7;
        // The legend's total width uses the same spacing as the drawing loop: swatch, 6, text, 18.
        double Total = 0;
        for (const TChartSeries& S : Chart.Series)
            if (!S.Title.empty())
                Total += Box + 6 + Label.horizontalAdvance(QString::fromStdString(S.Title)) + 18;
        // Right-aligns the legend to the plot's right edge. The last entry's trailing 18 is added
        // back, and the legend never starts left of its row.
        double X = std::max(L.LegendRect.left(), L.Plot.right() - Total + 18);
        for (int s = 0; s < static_cast<int>(Chart.Series.size()); ++s) {
            const TChartSeries& S = Chart.Series[static_cast<std::size_t>(s)];
            if (S.Title.empty())
                continue;
            const QString Text = QString::fromStdString(S.Title).trimmed();
            const QRectF Swatch(X, L.LegendRect.center().y() - Box / 2, Box, Box);
            Painter.fillRect(Swatch, SeriesColour(s));
            Painter.setPen(QPen(AxisColour, 1));
            Painter.drawRect(Swatch);
            X += Box + 6;
            Painter.setPen(TextColour);
            const double Advance = Label.horizontalAdvance(Text);
            Painter.drawText(QRectF(X, L.LegendRect.top(), Advance + 2, L.LegendRect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, Text);
            X += Advance + 18;
        }
    }
}

void TChartPainter::FitText(const QRectF& Rect) const {
    // Converts the minimum text height from target units into virtual units. A target 100 high
    // with a minimum of 7 needs 42, which lifts both sizes to 42. With the minimum at 0, the sizes
    // stay at 17 and 15.
    const double Needed = MinimumTextHeight * VirtualHeight / Rect.height();
    LabelSize = std::max(LabelPixels, static_cast<int>(std::ceil(Needed)));
    MarkSize = std::max(MarkPixels, static_cast<int>(std::ceil(Needed)));
}

double TChartPainter::LabelHeightIn(const QRectF& Rect) const {
    FitText(Rect);
    // Converts back to target units: with LabelSize 17 in a rectangle 300 high, this gives 8.5.
    return LabelSize * Rect.height() / VirtualHeight;
}

void TChartPainter::Paint(QPainter& Painter, const QRectF& Rect) const {
    if (Rect.width() <= 0 || Rect.height() <= 0)
        return;
    // Must come before Layout, whose margins are measured in the LabelSize font.
    FitText(Rect);
    const TLayout L = Layout(Rect);
    const double Width = Rect.width() * VirtualHeight / Rect.height();

    // Saves the painter state so the caller gets its painter back unchanged. After the translate
    // and the uniform scale by height/600, all further drawing is in virtual units, clipped to the
    // chart and on a white ground.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.translate(Rect.topLeft());
    Painter.scale(Rect.height() / VirtualHeight, Rect.height() / VirtualHeight);
    Painter.setClipRect(QRectF(0, 0, Width, VirtualHeight), Qt::IntersectClip);
    Painter.fillRect(QRectF(0, 0, Width, VirtualHeight), Qt::white);

    PaintHeading(Painter, L);
    // The horizontal branch restores the saved state itself, since it returns before the shared
    // restore at the end.
    if (Chart.HorizontalBars) {
        PaintHorizontal(Painter, L, Width);
        Painter.restore();
        return;
    }
    const QFont LabelFont = ChartFont(LabelSize);
    const QFontMetricsF Label(LabelFont);

    // Grid and left axis labels.
    Painter.setFont(LabelFont);
    // Starts at the first multiple of the step at or above YMin, so a manual minimum off the step
    // grid gets no tick. The tolerance keeps YMax itself despite rounding in the repeated
    // additions.
    const double FirstTick = std::ceil(L.YMin / L.YStep - 1e-9) * L.YStep;
    for (double V = FirstTick; V <= L.YMax + L.YStep * 1e-9; V += L.YStep) {
        const double Y = MapY(L, V);
        Painter.setPen(QPen(GridColour, 1, Qt::DotLine));
        Painter.drawLine(QPointF(L.Plot.left(), Y), QPointF(L.Plot.right(), Y));
        Painter.setPen(QPen(AxisColour, 1.2));
        Painter.drawLine(QPointF(L.Plot.left() - 5, Y), QPointF(L.Plot.left(), Y));
        Painter.setPen(TextColour);
        Painter.drawText(QRectF(0, Y - Label.height() / 2, L.Plot.left() - 8, Label.height()),
                         Qt::AlignRight | Qt::AlignVCenter, AxisNumber(V, L.YStep));
    }

    // Bottom axis labels: at each increment, or at each point without one.
    std::vector<std::pair<double, QString>> XTicks;
    const TChartAxis& B = Chart.BottomAxis;
    // With an increment, ticks run from XMin in increments. Without one, there is a tick at each x
    // value in range, labelled with its XLabels entry when there is one, or else with the number
    // at step 1, which has no decimals.
    if (B.Increment > 0) {
        for (double X = L.XMin; X <= L.XMax + B.Increment * 1e-9; X += B.Increment)
            XTicks.emplace_back(X, AxisNumber(X, B.Increment));
    } else {
        for (std::size_t i = 0; i < Chart.XValues.size(); ++i)
            if (Chart.XValues[i] >= L.XMin && Chart.XValues[i] <= L.XMax)
                XTicks.emplace_back(Chart.XValues[i], i < Chart.XLabels.size()
                                                          ? QString::fromStdString(Chart.XLabels[i])
                                                          : AxisNumber(Chart.XValues[i], 1));
    }
    for (const auto& [X, Text] : XTicks) {
        const double Px = MapX(L, X);
        Painter.setPen(QPen(AxisColour, 1.2));
        Painter.drawLine(QPointF(Px, L.Plot.bottom()), QPointF(Px, L.Plot.bottom() + 5));
        Painter.setPen(TextColour);
        Painter.drawText(QRectF(Px - 40, L.Plot.bottom() + 6, 80, Label.height()),
                         Qt::AlignHCenter | Qt::AlignTop, Text);
    }

    // Axis titles.
    Painter.setPen(TextColour);
    if (!Chart.LeftAxis.Title.empty()) {
        // Moves the origin to the left margin at the plot's middle height and rotates so the title
        // reads bottom to top. The text box runs 60 past each end of the plot height.
        Painter.save();
        Painter.translate(Margin, L.Plot.center().y());
        Painter.rotate(-90);
        Painter.drawText(
            QRectF(-L.Plot.height() / 2 - 60, 0, L.Plot.height() + 120, Label.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(Chart.LeftAxis.Title));
        Painter.restore();
    }
    if (!B.Title.empty())
        Painter.drawText(QRectF(L.Plot.left(), VirtualHeight - Margin - Label.height(),
                                L.Plot.width(), Label.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(B.Title));

    // The zero line under the data, so a series drawn on it (the payback graph's red zero
    // line) stays on top.
    if (L.YMin < 0 && L.YMax > 0) {
        Painter.setPen(QPen(AxisColour, 1));
        const double Y0 = MapY(L, 0);
        Painter.drawLine(QPointF(L.Plot.left(), Y0), QPointF(L.Plot.right(), Y0));
    }

    // Data, clipped to the plot.
    const std::vector<THit> HitAreas = Hits(L);
    Painter.save();
    // The clip reaches 10 units past the plot on the left, right and top, so edge points and round
    // line caps show whole, but nothing is drawn under the bottom axis.
    Painter.setClipRect(L.Plot.adjusted(-10, -10, 10, 0), Qt::IntersectClip);
    // Bars first, then lines, so lines always lie over bars.
    for (const THit& H : HitAreas) {
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(H.Series)];
        if (S.Kind != TSeriesKind::Bar)
            continue;
        PaintBar(Painter, H);
    }
    for (int s = 0; s < static_cast<int>(Chart.Series.size()); ++s) {
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(s)];
        if (S.Kind != TSeriesKind::Line)
            continue;
        QPainterPath Path;
        bool First = true;
        // The line joins the point centres in point order. Points skipped by Hits (out of range or
        // not finite) leave no gap; the line runs straight to the next point.
        for (const THit& H : HitAreas) {
            if (H.Series != s)
                continue;
            if (First)
                Path.moveTo(H.Area.center());
            else
                Path.lineTo(H.Area.center());
            First = false;
        }
        // The pen is at least 1 wide before the factor of 1.2.
        Painter.setPen(QPen(SeriesColour(s), std::max(1, S.LineWidth) * 1.2, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPath(Path);
        // Each point gets a 9-unit square in the pointer colour with a dark green frame.
        if (S.PointerColour)
            for (const THit& H : HitAreas)
                if (H.Series == s) {
                    const QRectF P(H.Area.center() - QPointF(4.5, 4.5), QSizeF(9, 9));
                    Painter.fillRect(P, ToQColor(*S.PointerColour));
                    Painter.setPen(QPen(QColor(0, 100, 0), 1));
                    Painter.drawRect(P);
                }
    }
    Painter.restore();

    // Axes.
    Painter.setPen(QPen(AxisColour, 1.5));
    Painter.drawLine(L.Plot.bottomLeft(), L.Plot.bottomRight());
    Painter.drawLine(L.Plot.bottomLeft(), L.Plot.topLeft());

    // Value marks of the chosen series, above a bar (below a negative one) or a point.
    PaintValueMarks(Painter, HitAreas, Width,
                    [](const THit& H, const TChartSeries& S, double V, double W, double Ht) {
                        // Marks go above their hit area, or below it for a negative bar.
                        const bool Below = S.Kind == TSeriesKind::Bar && V < 0;
                        const double Y = Below ? H.Area.bottom() + 4 : H.Area.top() - Ht - 4;
                        return QRectF(H.Area.center().x() - W / 2, Y, W, Ht);
                    });
    Painter.restore();
}

std::optional<QString> TChartPainter::ValueAt(const QRectF& Rect, QPointF Pos) const {
    if (Rect.width() <= 0 || Rect.height() <= 0)
        return std::nullopt;
    // This uses the same layout and hit areas as Paint, with the label sizes left by the last
    // FitText call (from Paint or LabelHeightIn).
    const TLayout L = Layout(Rect);
    // Moves the position into virtual units with the same offset and scale that Paint applies.
    const QPointF P = (Pos - Rect.topLeft()) * (VirtualHeight / Rect.height());
    const std::vector<THit> HitAreas = Hits(L);
    // Searches from the end so a later series, which is drawn on top where areas overlap, is found
    // first. Each area is widened by 2 units to make thin bars easier to hit.
    for (auto It = HitAreas.rbegin(); It != HitAreas.rend(); ++It) {
        if (!It->Area.adjusted(-2, -2, 2, 2).contains(P))
            continue;
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(It->Series)];
        if (S.Title.empty() && S.Kind == TSeriesKind::Line && S.MarkPrefix.empty())
            continue; // the zero line carries no value worth showing
        const QString X =
            It->Point < static_cast<int>(Chart.XLabels.size())
                ? QString::fromStdString(Chart.XLabels[static_cast<std::size_t>(It->Point)])
                : QString();
        QString Name = QString::fromStdString(S.Title).trimmed();
        if (Name.isEmpty())
            Name = QString::fromStdString(Chart.LeftAxis.Title);
        // The result reads "Name (x label): mark". A point without an x label leaves the brackets
        // empty, and an untitled series borrows the left axis title.
        return Name + QStringLiteral(" (") + X + QStringLiteral("): ") +
               MarkText(S, S.Values[static_cast<std::size_t>(It->Point)]);
    }
    return std::nullopt;
}

// Horizontal bars (the tornado chart): one row per x position, listed top down, the series
// of a row overlapping on the same band; the values run along the bottom axis from the zero
// line, and the left axis title names them under that axis.

TChartPainter::TLayout TChartPainter::HorizontalLayout(const QRectF& Rect) const {
    TLayout L;
    const double Width = Rect.height() > 0 ? Rect.width() * VirtualHeight / Rect.height() : 0;
    // The range starts at 0 to 0, so zero is always inside it. Every finite value counts here,
    // with no bottom-range filter.
    double Low = 0, High = 0; // the bars stand on zero
    for (const TChartSeries& S : Chart.Series)
        for (std::size_t i = 0; i < S.Values.size() && i < Chart.XValues.size(); ++i)
            if (std::isfinite(S.Values[i])) {
                Low = std::min(Low, S.Values[i]);
                High = std::max(High, S.Values[i]);
            }
    if (!(High > Low))
        High = Low + 1;
    // For values from -30 to 80: the range 110 gives step 20, XMin -40 and XMax 80. The lower end
    // has 10 of room, more than a quarter step, so it stays. The upper end has none, so XMax
    // becomes 100.
    L.XStep = NiceStep(High - Low, 6);
    L.XMin = std::floor(Low / L.XStep + 1e-9) * L.XStep;
    L.XMax = std::ceil(High / L.XStep - 1e-9) * L.XStep;
    // Room at both ends for the value marks beside the longest bars.
    if (L.XMin < 0 && Low - L.XMin < L.XStep * 0.25)
        L.XMin -= L.XStep;
    if (L.XMax > 0 && L.XMax - High < L.XStep * 0.25)
        L.XMax += L.XStep;
    L.XStart = 0;
    L.XEnd = 100;
    // One band per x position. YMax holds the row count, which HorizontalHits and PaintHorizontal
    // divide the plot height by.
    const double Rows = std::max<double>(1.0, static_cast<double>(Chart.XValues.size()));
    L.YMin = 0;
    L.YMax = Rows;
    L.YStep = 1;

    const QFontMetricsF Label(ChartFont(LabelSize));
    const double Top = LayoutHeading(L, Width);
    double Widest = 0;
    for (const std::string& Text : Chart.XLabels)
        Widest = std::max(Widest, Label.horizontalAdvance(QString::fromStdString(Text)));
    // The row label column fits the widest label but takes at most 40% of the width; longer labels
    // are elided when drawn.
    Widest = std::min(Widest, Width * 0.4);
    const double Left = Margin + Widest + 12;
    double Bottom = VirtualHeight - Margin - Label.height() - 6;
    if (!Chart.LeftAxis.Title.empty())
        Bottom -= Label.height() + 4;
    // The outermost tick labels are centred on their ticks: half a label of room at the right.
    const double RightRoom = Label.horizontalAdvance(AxisNumber(L.XMax, L.XStep)) / 2 + Margin;
    L.Plot = QRectF(QPointF(Left, Top), QPointF(Width - RightRoom, Bottom));
    L.RowLabels = QRectF(QPointF(Margin, Top), QPointF(Left - 12, Bottom));
    return L;
}

std::vector<TChartPainter::THit> TChartPainter::HorizontalHits(const TLayout& L) const {
    std::vector<THit> Out;
    // Row i's band is centred at (i + 0.5) bands from the top. All series of a row share that band
    // without an offset, so later series cover earlier ones. A non-positive BarWidthPercent falls
    // back to 60 percent of the band.
    const double Band = L.Plot.height() / L.YMax;
    const double Thickness = Band * (Chart.BarWidthPercent > 0 ? Chart.BarWidthPercent : 60) / 100;
    auto MapValue = [&](double V) {
        return L.Plot.left() + (V - L.XMin) / (L.XMax - L.XMin) * L.Plot.width();
    };
    for (int s = 0; s < static_cast<int>(Chart.Series.size()); ++s) {
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(s)];
        for (int i = 0;
             i < static_cast<int>(S.Values.size()) && i < static_cast<int>(Chart.XValues.size());
             ++i) {
            const double V = S.Values[static_cast<std::size_t>(i)];
            if (!std::isfinite(V))
                continue;
            const double Cy = L.Plot.top() + (i + 0.5) * Band;
            // The bar runs from zero to the clamped value, whichever side zero is on.
            const double Base = MapValue(0), End = MapValue(std::clamp(V, L.XMin, L.XMax));
            Out.push_back({QRectF(QPointF(std::min(Base, End), Cy - Thickness / 2),
                                  QPointF(std::max(Base, End), Cy + Thickness / 2)),
                           s, i});
        }
    }
    return Out;
}

void TChartPainter::PaintHorizontal(QPainter& Painter, const TLayout& L, double Width) const {
    const QFont LabelFont = ChartFont(LabelSize);
    const QFontMetricsF Label(LabelFont);
    Painter.setFont(LabelFont);
    auto MapValue = [&](double V) {
        return L.Plot.left() + (V - L.XMin) / (L.XMax - L.XMin) * L.Plot.width();
    };

    // Value grid and its labels under the plot.
    for (double V = L.XMin; V <= L.XMax + L.XStep * 1e-9; V += L.XStep) {
        const double X = MapValue(V);
        Painter.setPen(QPen(GridColour, 1, Qt::DotLine));
        Painter.drawLine(QPointF(X, L.Plot.top()), QPointF(X, L.Plot.bottom()));
        Painter.setPen(QPen(AxisColour, 1.2));
        Painter.drawLine(QPointF(X, L.Plot.bottom()), QPointF(X, L.Plot.bottom() + 5));
        Painter.setPen(TextColour);
        const QString Text = AxisNumber(V, L.XStep);
        const double W = Label.horizontalAdvance(Text) + 4;
        Painter.drawText(QRectF(X - W / 2, L.Plot.bottom() + 6, W, Label.height()),
                         Qt::AlignHCenter | Qt::AlignTop, Text);
    }
    // In the horizontal chart the left axis title names the values and is written under the bottom
    // axis.
    if (!Chart.LeftAxis.Title.empty())
        Painter.drawText(QRectF(L.Plot.left(), VirtualHeight - Margin - Label.height(),
                                L.Plot.width(), Label.height()),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QString::fromStdString(Chart.LeftAxis.Title));

    // Row labels, right-aligned beside their bands.
    const double Band = L.Plot.height() / L.YMax;
    // Only rows with both a label and an x value get a label.
    for (std::size_t i = 0; i < Chart.XLabels.size() && i < Chart.XValues.size(); ++i) {
        const QRectF Row(L.RowLabels.left(), L.Plot.top() + static_cast<double>(i) * Band,
                         L.RowLabels.width(), Band);
        Painter.drawText(Row, Qt::AlignRight | Qt::AlignVCenter,
                         Label.elidedText(QString::fromStdString(Chart.XLabels[i]), Qt::ElideRight,
                                          Row.width()));
    }

    // Bars, then the zero line over them: the base every bar swings from.
    const std::vector<THit> HitAreas = HorizontalHits(L);
    for (const THit& H : HitAreas)
        PaintBar(Painter, H);
    // The zero line and bottom axis are drawn after the bars so they stay visible over them.
    Painter.setPen(QPen(AxisColour, 1.5));
    const double Zero = MapValue(0);
    Painter.drawLine(QPointF(Zero, L.Plot.top()), QPointF(Zero, L.Plot.bottom()));
    Painter.drawLine(L.Plot.bottomLeft(), L.Plot.bottomRight());

    // Value marks of the chosen series beside the end of each bar.
    PaintValueMarks(Painter, HitAreas, Width,
                    [](const THit& H, const TChartSeries&, double V, double W, double Ht) {
                        const double X = V < 0 ? H.Area.left() - W - 4 : H.Area.right() + 4;
                        return QRectF(X, H.Area.center().y() - Ht / 2, W, Ht);
                    });
}

void TChartPainter::PaintBar(QPainter& Painter, const THit& Bar) const {
    const QColor C = SeriesColour(Bar.Series);
    // The gradient runs from the area's top down, so a horizontal bar is shaded across its
    // thickness.
    QLinearGradient Fill(Bar.Area.topLeft(), Bar.Area.bottomLeft());
    Fill.setColorAt(0, C.lighter(165));
    Fill.setColorAt(1, C);
    Painter.fillRect(Bar.Area, Fill);
    Painter.setPen(QPen(C.darker(150), 1));
    Painter.drawRect(Bar.Area);
}

// The font is MarkSize, as set by FitText. Each box is the text width plus 8 and the text height
// plus 2, placed by Place. It is then pushed sideways to stay between 0 and Width; its vertical
// position is left as placed.
void TChartPainter::PaintValueMarks(QPainter& Painter, const std::vector<THit>& HitAreas,
                                    double Width, const TMarkPlace& Place) const {
    const QFont MarkFont = ChartFont(MarkSize);
    const QFontMetricsF Mark(MarkFont);
    Painter.setFont(MarkFont);
    for (const THit& H : HitAreas) {
        if (!MarksVisible(H.Series))
            continue;
        const TChartSeries& S = Chart.Series[static_cast<std::size_t>(H.Series)];
        const double V = S.Values[static_cast<std::size_t>(H.Point)];
        const QString Text = MarkText(S, V);
        const double W = Mark.horizontalAdvance(Text) + 8, Ht = Mark.height() + 2;
        QRectF Box = Place(H, S, V, W, Ht);
        // Pushes a mark near the left or right edge back inside the chart width.
        Box.moveLeft(std::clamp(Box.left(), 0.0, Width - W));
        Painter.setPen(QPen(QColor(120, 120, 120), 0.8));
        Painter.setBrush(QColor(255, 255, 225));
        Painter.drawRect(Box);
        Painter.setPen(TextColour);
        Painter.drawText(Box, Qt::AlignCenter, Text);
    }
}

} // namespace dravent::gui
