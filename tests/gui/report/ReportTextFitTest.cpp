#include "report/ReportTextFit.h"
#include "charts/ChartPictureFiles.h"
#include "report/PageComposer.h"

#include "report/ChartData.h"

#include <QFontMetricsF>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;

namespace {

double Advance(const TReportBox& B) {
    return QFontMetricsF(ReportFont(B.Role, B.Bold, B.PixelSize)).horizontalAdvance(B.Text);
}

} // namespace

// A number never wraps: it shrinks, then takes the free space beside it, and only then is
// drawn whole, marked and reported. Neighbouring numbers never touch.
TEST(ReportTextFit, NumbersShrinkThenWidenThenReport) {
    TPageComposer P;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    const QString Amount = QStringLiteral("$ 104,645,423,202");
    // A row of six columns 60 points wide: each amount shrinks within its own column.
    for (int c = 0; c < 6; ++c)
        P.Text(100 + 60 * c, 100, 60, Amount, TFontRole::Value, Qt::AlignRight, false, Line);
    // A long number beside an empty column widens into it.
    P.Text(100, 200, 60, QStringLiteral("$ 1,234,567,890,123,456"), TFontRole::Value,
           Qt::AlignRight, false, Line);
    // With a caption right beside it, there is nowhere to go.
    P.Text(100, 300, 60, QStringLiteral("Caption"), TFontRole::Label, Qt::AlignLeft, false, Line);
    P.Text(160, 300, 30, QStringLiteral("$ 1,234,567,890,123,456"), TFontRole::Value,
           Qt::AlignRight, false, Line);
    const TReportPage Page = P.Take();

    double Right = 0;
    for (int c = 0; c < 6; ++c) {
        const TReportBox& B = Page.Boxes[static_cast<std::size_t>(c)];
        EXPECT_GT(B.PixelSize, 0) << c;
        EXPECT_LT(B.PixelSize, FontFaceOf(TFontRole::Value).Points) << c;
        EXPECT_EQ(B.Rect.width(), 60) << c;
        const double Left = B.Rect.right() - Advance(B);
        EXPECT_GE(Left, Right + 2) << "column " << c << " runs into the one before";
        Right = B.Rect.right();
    }
    const TReportBox& Widened = Page.Boxes[6];
    EXPECT_GT(Widened.Rect.width(), 60);
    EXPECT_LE(Advance(Widened), Widened.Rect.width());
    EXPECT_FALSE(Widened.Overflow);

    const TReportBox& Cramped = Page.Boxes[8];
    EXPECT_TRUE(Cramped.Overflow);
    EXPECT_EQ(Cramped.Colour, QColor(Qt::red));
    ASSERT_EQ(Page.Overflows.size(), 1u);
    EXPECT_TRUE(Page.Overflows[0].contains(Cramped.Text));
}

// Texts wrap inside their box, a word wider than the box anywhere; a box of fixed height
// shrinks its text to keep it, and reports it when even the smallest size does not.
TEST(ReportTextFit, TextsWrapOrShrinkOrAreReported) {
    const QString Wide(45, QLatin1Char('W'));
    const QStringList Lines = WrapLines(Wide, ReportFont(TFontRole::Value, false), 150);
    EXPECT_GT(Lines.size(), 1);
    EXPECT_EQ(Lines.join(QString()), Wide);
    EXPECT_EQ(WrapLines(QStringLiteral("one two\nthree"), ReportFont(TFontRole::Value, false), 500),
              QStringList({QStringLiteral("one two"), QStringLiteral("three")}));

    TPageComposer P;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    const double Bottom = P.Text(50, 50, 150, Wide, TFontRole::Value); // measured: grows
    EXPECT_GE(Bottom - 50, Lines.size() * Line - 0.5);
    P.Text(50, 200, 150, Wide, TFontRole::Value, Qt::AlignLeft, false, 2 * Line);
    P.Text(50, 300, 40, Wide + Wide, TFontRole::Value, Qt::AlignLeft, false, Line);
    const TReportPage Page = P.Take();
    EXPECT_EQ(Page.Boxes[0].PixelSize, 0);
    EXPECT_GT(Page.Boxes[1].PixelSize, 0);
    EXPECT_FALSE(Page.Boxes[1].Overflow);
    EXPECT_TRUE(Page.Boxes[2].Overflow);
    EXPECT_EQ(Page.Overflows.size(), 1u);
}

// A bar chart of negative values only still shows zero on its axis.
TEST(ReportTextFit, BarChartsAlwaysShowZero) {
    TChartData Chart;
    Chart.Title = "Savings";
    Chart.XValues = {100, 90, 80};
    TChartSeries S;
    S.Kind = TSeriesKind::Bar;
    S.Values = {-250e6, -260e6, -275e6};
    Chart.Series.push_back(S);
    Chart.LeftAxis.AutomaticMinimum = false;
    Chart.LeftAxis.Minimum = 1.1 * -275e6;
    QXmlStreamReader Svg(ChartSvg(Chart));
    QStringList Texts;
    while (!Svg.atEnd())
        if (Svg.readNext() == QXmlStreamReader::StartElement && Svg.name() == u"text")
            Texts << Svg.readElementText().trimmed();
    EXPECT_TRUE(Texts.contains(QStringLiteral("0"))) << Texts.join(' ').toStdString();
}
