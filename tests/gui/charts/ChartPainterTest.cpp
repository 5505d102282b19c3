/*
 * Checks the chart painter, its picture files and its widget against charts built from one fixed
 * graph input. Tests read a chart in two ways: Tips samples ValueAt over a 640 by 360 area and
 * collects the tool-tip texts, and Render paints into an image that tests compare pixel by pixel.
 * The picture tests write SVG files into a temporary folder and parse them back.
 */
#include "charts/ChartPainter.h"
#include "charts/ChartPictureFiles.h"
#include "charts/ChartWidget.h"

#include "report/EconomicsCharts.h"
#include "report/Graphs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace dravent;
using namespace dravent::gui;

namespace {

// Ten flow points from 100 down to 10 percent; each series falls with every step, so every point
// and series gives its own tip text.
TGraphInput Input() {
    TGraphInput In;
    for (int i = 0; i < 10; ++i) {
        TGraphFlowPoint& P = In.Points[static_cast<std::size_t>(i)];
        P.FlowPercent = 100 - 10 * i;
        // The last point gets zero time; the savings test expects only the nine points with time
        // to be plotted.
        P.TimePercent = i == 9 ? 0 : 10 + i;
        P.ComparePower = 50 - 3 * i;
        P.DrivePower = 40 - 4 * i;
        P.CompareEnergy = 1000.0 * (50 - 3 * i);
        P.DriveEnergy = 1000.0 * (40 - 4 * i);
        // Savings differ per point, from 1,234 at 100 percent upward, so the nine bars give nine
        // distinct tips.
        P.EnergySavings = 1234.0 + i;
        P.CompareCo2 = 700;
        P.DriveCo2 = 500;
    }
    // Payback values by year, 0 to 5; year 3 holds 7,000, which the axis-maximum test reads as
    // "Savings (3): $ 7,000".
    In.SystemPayback = {-5000, -1000, 3000, 7000, 11000, 15000};
    In.ProjectPayback = In.SystemPayback;
    return In;
}

const QRectF Area(0, 0, 640, 360);

/// Every distinct tool-tip text found on a grid over the chart.
std::set<QString> Tips(const TChartData& Chart, TChartViewChoices Choices = {}) {
    const TChartPainter Painter(Chart, Choices);
    std::set<QString> Out;
    // Sampling every third pixel can miss a region narrower than three pixels; the set keeps each
    // text once however many samples hit it.
    for (int y = 0; y < 360; y += 3)
        for (int x = 0; x < 640; x += 3)
            if (auto T = Painter.ValueAt(Area, QPointF(x, y)))
                Out.insert(*T);
    return Out;
}

QImage Render(const TChartData& Chart, TChartViewChoices Choices = {}) {
    // RGB32 images compare pixel by pixel with ==; the black fill shows wherever the painter
    // leaves the area unpainted.
    QImage Image(Area.size().toSize(), QImage::Format_RGB32);
    Image.fill(Qt::black);
    QPainter Painter(&Image);
    TChartPainter(Chart, Choices).Paint(Painter, Area);
    return Image;
}

TEST(ChartPainterTest, AxisLabelsShowEveryStepExactly) {
    // The digits follow the step: 2.5 gives one decimal, 0.25 two, whole steps none, and values
    // from a thousand up get a group separator.
    const std::pair<double, std::vector<QString>> Cases[] = {
        {2.5, {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5"}},
        {0.25, {"0.00", "0.25", "0.50", "0.75", "1.00", "1.25"}},
        {5, {"0", "5", "10", "15", "20", "25"}},
        {2000, {"0", "2,000", "4,000", "6,000", "8,000", "10,000"}},
    };
    for (const auto& [Step, Expected] : Cases) {
        std::vector<QString> Labels;
        for (int i = 0; i < 6; ++i)
            Labels.push_back(TChartPainter::AxisNumber(i * Step, Step));
        EXPECT_EQ(Labels, Expected) << Step;
    }
}

TEST(ChartPainterTest, ToolTipsNameTheSeriesPointAndValue) {
    const TGraphSet G = BuildGraphs(Input(), {"Fan 1", "Outlet Damper", "Fan", "Plant"}, {});
    const std::set<QString> Savings = Tips(G.SaveChart);
    // Nine plotted points (the last one has no time), one bar each.
    EXPECT_EQ(Savings.size(), 9u);
    EXPECT_TRUE(Savings.count(QStringLiteral("Savings (100): 1,234")));
    const std::set<QString> Power = Tips(G.PowerChart1);
    // Nine plotted points times two series, damper and drive, give 18 tips; the first point shows
    // ComparePower 50 and DrivePower 40.
    EXPECT_EQ(Power.size(), 18u);
    EXPECT_TRUE(Power.count(QStringLiteral("Outlet Damper (100): 50")));
    EXPECT_TRUE(Power.count(QStringLiteral("Drive (100): 40")));
}

TEST(ChartPainterTest, AxisMaximumLimitsThePaybackYears) {
    const TGraphSet G = BuildGraphs(Input(), {"Fan 1", "", "Fan", "Plant"}, {});
    EXPECT_EQ(Tips(G.PaybackChart1).size(), 6u);
    // The second choice limits the axis; PaybackAxisMaximum(2) is expected to end it at year 3,
    // dropping years 4 and 5.
    const std::set<QString> ThreeYears = Tips(G.PaybackChart1, {0, PaybackAxisMaximum(2)});
    EXPECT_EQ(ThreeYears.size(), 4u); // years 0 to 3
    EXPECT_TRUE(ThreeYears.count(QStringLiteral("Savings (3): $ 7,000")));
    EXPECT_FALSE(ThreeYears.count(QStringLiteral("Savings (4): $ 11,000")));
}

TEST(ChartPainterTest, ValueMarksShowOnlyForTheChosenItem) {
    const TGraphSet G = BuildGraphs(Input(), {"Fan 1", "", "Fan", "Plant"}, {});
    const QImage None = Render(G.PowerChart1);
    // Choice 0 draws the same as the default choices; 1 and 2 each add marks of their own.
    EXPECT_EQ(Render(G.PowerChart1, {0, {}}), None);
    const QImage Drive = Render(G.PowerChart1, {1, {}});
    const QImage Present = Render(G.PowerChart1, {2, {}});
    EXPECT_NE(Drive, None);
    EXPECT_NE(Present, None);
    EXPECT_NE(Drive, Present);
    EXPECT_EQ(Render(G.PowerChart1, {7, {}}), None) << "an item beyond the list shows nothing";
    // The chart fills its area: nothing of the black background stays.
    EXPECT_EQ(None.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(None.pixel(638, 358), qRgb(255, 255, 255));
}

TEST(ChartPainterTest, EmptyAndDegenerateChartsDrawWithoutValues) {
    TGraphInput Empty;
    const TGraphSet G = BuildGraphs(Empty, {"", "", "", ""}, {});
    for (const TChartData* C : {&G.DutyChart3, &G.PowerChart1, &G.PaybackChart1, &G.Co2Chart}) {
        const QImage Image = Render(*C);
        EXPECT_FALSE(Image.isNull());
        EXPECT_TRUE(Tips(*C).size() <= 6u);
    }
    // The one-pixel image only gives the painter a device; painting into an empty rectangle must
    // simply return.
    QImage Tiny(1, 1, QImage::Format_RGB32);
    QPainter Painter(&Tiny);
    TChartPainter(G.DutyChart3).Paint(Painter, QRectF(0, 0, 0, 0)); // nothing to draw into
}

TEST(ChartPainterTest, PrintedLabelsAreNeverBelowTheMinimumHeight) {
    TGraphInput Empty;
    const TGraphSet G = BuildGraphs(Empty, {"", "", "", ""}, {});
    TChartPainter Printed(G.DutyChart3);
    Printed.SetMinimumTextHeight(7);
    // From a small chart on a crowded page (points) to a full-width one.
    for (const double Height : {90.0, 150.0, 240.0, 400.0})
        EXPECT_GE(Printed.LabelHeightIn(QRectF(0, 0, 540, Height)), 7.0) << Height;
    // A large chart keeps its own proportions; a screen chart sets no minimum.
    EXPECT_DOUBLE_EQ(Printed.LabelHeightIn(QRectF(0, 0, 540, 600)), 17.0);
    EXPECT_DOUBLE_EQ(TChartPainter(G.DutyChart3).LabelHeightIn(QRectF(0, 0, 540, 150)), 17.0 / 4);
}

/// The first point (top down, then left to right) at which each tip shows.
std::map<QString, QPointF> TipPlaces(const TChartData& Chart) {
    const TChartPainter Painter(Chart);
    std::map<QString, QPointF> Out;
    for (int y = 0; y < 360; y += 3)
        for (int x = 0; x < 640; x += 3)
            if (auto T = Painter.ValueAt(Area, QPointF(x, y)))
                Out.emplace(*T, QPointF(x, y));
    return Out;
}

// The tornado: rows ordered by swing, widest on top; lower and higher bars on either side of
// the zero line (the base NPV); value marks beside the bars when asked for.
TEST(ChartPainterTest, TornadoBarsRunSidewaysFromTheBaseWithTheWidestOnTop) {
    TSensitivity S;
    S.BaseNpv = 1000;
    // Swings are 100, 400 and 300, so the rows are expected from the top as Widest, Reversed,
    // Narrow. Tips give each end as a change from the base of 1000: 700 gives -300, 1100 gives
    // 100. Reversed's lower input raises the NPV to 1150, so its lower bar lies right of the zero
    // line.
    S.Rows = {{"Narrow", "-20 %", "+20 %", 950, 1050, 0, 0},
              {"Widest", "-20 %", "+20 %", 700, 1100, 0, 0},
              {"Reversed", "-20 %", "+20 %", 1150, 850, 0, 0}};
    const TChartData C = SensitivityTornadoChart(S, "Plant", "$");
    const std::map<QString, QPointF> Places = TipPlaces(C);
    ASSERT_EQ(Places.size(), 6u);
    const QPointF WidestLow =
        Places.at(QStringLiteral("Input lower (Widest (-20 % / +20 %)): $ -300"));
    const QPointF WidestHigh =
        Places.at(QStringLiteral("Input higher (Widest (-20 % / +20 %)): $ 100"));
    const QPointF ReversedLow =
        Places.at(QStringLiteral("Input lower (Reversed (-20 % / +20 %)): $ 150"));
    const QPointF NarrowLow =
        Places.at(QStringLiteral("Input lower (Narrow (-20 % / +20 %)): $ -50"));
    EXPECT_LT(WidestLow.y(), ReversedLow.y());
    EXPECT_LT(ReversedLow.y(), NarrowLow.y());
    // Both bars of a row share its band; a drop lies left of the zero line, a rise right.
    EXPECT_NEAR(WidestLow.y(), WidestHigh.y(), 2.5);
    EXPECT_LT(WidestLow.x(), WidestHigh.x());
    // Both bars start at the zero line and the first sample found is a bar's left end, so this bar
    // and the widest higher bar begin at about the same x.
    EXPECT_GT(ReversedLow.x(), WidestHigh.x() - 1);

    const QImage Plain = Render(C);
    EXPECT_EQ(Plain.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_NE(Render(C, {1, {}}), Plain);
    EXPECT_NE(Render(C, {2, {}}), Render(C, {1, {}}));
}

TEST(ChartPainterTest, CashFlowChartShowsEveryYearButNotTheZeroLine) {
    TCashFlowParts P;
    // An investment of 20,000 against 6,000 of savings; sixteen tips, one per year 0 to 15, mean
    // the zero line adds none.
    P.Investment = 20000;
    P.EnergyCostSavings = P.EnergyRateSavings = 6000;
    const TEconomicsResult R = EvaluateEconomics(P, {});
    const std::set<QString> T = Tips(CumulativeCashFlowChart(R, false, "Fan 1", "$"));
    EXPECT_EQ(T.size(), 16u); // years 0 .. 15
    EXPECT_TRUE(T.count(QStringLiteral("Cumulative discounted cash flow (0): $ -20,000")));
}

TEST(ChartPicturesTest, SvgFilesAreValidAndReplaceOlderOnes) {
    QTemporaryDir Dir;
    const TGraphSet G = BuildGraphs(Input(), {"Fan 1", "", "Fan", "Plant"}, {});
    {
        // A non-SVG file under a name the writer uses must be replaced, so each of the seven
        // names, 001DVT.WMF to 007DVT.WMF, parses as SVG afterward.
        QFile Old(Dir.filePath("003DVT.WMF"));
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("another system's picture");
    }
    ASSERT_TRUE(WriteAllChartPictures(G, Dir.path()));
    for (int n = 1; n <= 7; ++n) {
        QSvgRenderer Svg(Dir.filePath(QStringLiteral("%1DVT.WMF").arg(n, 3, 10, QLatin1Char('0'))));
        EXPECT_TRUE(Svg.isValid()) << n;
    }
    // A picture that cannot be written leaves no earlier picture behind.
    const QString Blocked = Dir.filePath("blocked");
    // The path given is an existing folder holding a subfolder, so no file can be written there
    // and the call must return false.
    ASSERT_TRUE(QDir().mkpath(Blocked + "/sub"));
    EXPECT_FALSE(WriteChartSvgFile(G.DutyChart3, Blocked));
}

// Names with XML's markup characters (and a control character) still give well-formed
// pictures whose title reads back as the name.
TEST(ChartPicturesTest, NamesWithMarkupGiveWellFormedPictures) {
    QTemporaryDir Dir;
    const std::string Name = "Pump <P-1> & \"Fan\" 'A'\x01]]>";
    const TGraphSet G = BuildGraphs(Input(), {Name, "<Valve>", "A&B", "Plant <&>"}, {});
    ASSERT_TRUE(WriteAllChartPictures(G, Dir.path()));
    const QStringList Files = QDir(Dir.path()).entryList(QDir::Files);
    ASSERT_EQ(Files.size(), 7);
    for (const QString& File : Files) {
        QFile Picture(Dir.filePath(File));
        ASSERT_TRUE(Picture.open(QIODevice::ReadOnly)) << File.toStdString();
        QXmlStreamReader Xml(&Picture);
        QStringList Titles;
        while (!Xml.atEnd())
            if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == u"title")
                Titles << Xml.readElementText();
        EXPECT_FALSE(Xml.hasError())
            << File.toStdString() << ": " << Xml.errorString().toStdString();
        ASSERT_FALSE(Titles.isEmpty()) << File.toStdString();
        if (File != QStringLiteral("007DVT.WMF")) {
            // The control character reads back as a space; 007DVT.WMF is not checked for the name.
            EXPECT_TRUE(Titles.front().contains(QStringLiteral("Pump <P-1> & \"Fan\" 'A' ]]>")))
                << File.toStdString() << ": " << Titles.front().toStdString();
        }
    }
}

TEST(ChartWidgetTest, ShowsTheChartNamedForScreenReaders) {
    const TGraphSet G = BuildGraphs(Input(), {"Fan 1", "", "Fan", "Plant"}, {});
    TChartWidget W;
    // The accessible name joins the chart title and the first name; value choice and axis item are
    // set before sizing and grabbing.
    W.setChart(G.Co2Chart);
    W.setValueChoice(1);
    W.setAxisMaximumItem(-1);
    W.resize(W.sizeHint());
    EXPECT_EQ(W.accessibleName(), QStringLiteral("CO2 Emissions: Fan 1"));
    EXPECT_FALSE(W.grab().isNull());
    EXPECT_GT(W.sizeHint().width(), W.minimumSizeHint().width());
}

} // namespace
