/*
 * Tests BuildGraphs, which turns ten flow points, six payback rows and four names into the chart
 * data of the report, and CollectGraphInput, which reads that input from a project. The helpers
 * build a ten-point input, list the six charts drawn as bars over flow, and call BuildGraphs with
 * fixed names so the tests can check titles. The tests cover which points become bars, bar widths,
 * the switch to larger power, energy and CO2 units, payback axis limits, titles, series, colours
 * and picture numbers.
 */
#include "core/engine/EngineFixture.h"

#include "report/Graphs.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

/// Ten flow points, 100 % down to 10 %, every one with time and small values.
TGraphInput TenPoints() {
    // Flow runs 110 - 10p, so p = 1 gives 100 % and p = 10 gives 10 %. Every point gets 10 % time,
    // so all ten points are plotted until a test clears some of them.
    TGraphInput In;
    for (int p = 1; p <= 10; ++p) {
        TGraphFlowPoint& P = In.Points[p - 1];
        P.FlowPercent = 110 - 10 * p;
        P.TimePercent = 10;
        // All values stay well below every unit threshold: 10 kW of power, 100 kWh of energy and
        // 50 of CO2 per point.
        P.ComparePower = P.DrivePower = 10;
        P.CompareEnergy = P.DriveEnergy = P.EnergySavings = 100;
        P.CompareCo2 = P.DriveCo2 = 50;
    }
    return In;
}

// These are the six flow charts built as bars: both duty charts, power, energy, savings and CO2.
// The two payback charts are left out because they have year axes.
std::vector<const TChartData*> BarCharts(const TGraphSet& G) {
    return {&G.DutyChart3, &G.PowerChart1, &G.PowerChart2,
            &G.SaveChart,  &G.Co2Chart,    &G.chtDutyCycle};
}

// The titles test shows the role of each name in this order: system name, flow-control name,
// system type and project name.
TGraphSet Build(const TGraphInput& In, TGraphOptions Options = {}) {
    return BuildGraphs(In, {"Fan 1", "Outlet Damper", "Fan", "Plant"}, Options);
}

} // namespace

// The expected widths fit 3 per plotted point plus 3. For example, 9 points give 30 and 0 points
// give 3. Every bar chart must also hold exactly one x value and one value per series for each
// plotted point.
TEST(Graphs, BarWidthFollowsThePlottedPoints) {
    struct Case {
        int Plotted;
        double Width;
    };
    for (const Case& C : {Case{10, 33}, Case{9, 30}, Case{1, 6}, Case{0, 3}}) {
        TGraphInput In = TenPoints();
        // Clearing the time from index Plotted onwards keeps only the first Plotted points. With
        // Plotted = 0, no point is kept.
        for (int p = C.Plotted; p < 10; ++p)
            In.Points[p].TimePercent = 0;
        const TGraphSet G = Build(In);
        for (const TChartData* Chart : BarCharts(G)) {
            SCOPED_TRACE(Chart->Name + " with " + std::to_string(C.Plotted));
            EXPECT_EQ(Chart->BarWidthPercent, C.Width);
            EXPECT_EQ(Chart->XValues.size(), static_cast<size_t>(C.Plotted));
            for (const TChartSeries& S : Chart->Series)
                EXPECT_EQ(S.Values.size(), static_cast<size_t>(C.Plotted));
        }
    }
}

// Points without flow or time must drop out of the labels and bars, and their values must not push
// any chart into the larger unit.
TEST(Graphs, PointsWithoutFlowOrTimeAreLeftOutOfBarsAndUnits) {
    TGraphInput In = TenPoints();
    // Point 2 has no flow, point 3 no time; both carry values that would switch every unit.
    for (int p : {1, 2}) {
        TGraphFlowPoint& P = In.Points[p];
        P.ComparePower = P.DrivePower = 5000;
        P.CompareEnergy = P.DriveEnergy = P.EnergySavings = 5000;
        P.CompareCo2 = P.DriveCo2 = 9000;
    }
    In.Points[1].FlowPercent = 0;
    In.Points[2].TimePercent = 0;
    // Index 4 is the 60 % point. After the 90 % and 80 % points are dropped, it becomes the third
    // bar, at index 2.
    In.Points[4].TimePercent = 35;
    // Automatic power units are on, so only the dropped points could have switched the power and
    // energy axes to MW or MWh.
    const TGraphSet G = Build(In, {.AutoPowerUnit = true});

    // The 90 and 80 labels are missing, which leaves eight bars.
    const std::vector<std::string> Labels = {"100", "70", "60", "50", "40", "30", "20", "10"};
    for (const TChartData* Chart : BarCharts(G))
        EXPECT_EQ(Chart->XLabels, Labels) << Chart->Name;
    EXPECT_EQ(G.DutyChart3.XValues.front(), 100.0);
    EXPECT_EQ(G.DutyChart3.Series[0].Values[2], 35.0); // 60 % flow, the third bar
    // The second duty chart carries the same time values as the first.
    EXPECT_EQ(G.chtDutyCycle.Series[0].Values, G.DutyChart3.Series[0].Values);
    EXPECT_EQ(G.PowerChart1.LeftAxis.Title, "Power (kW)");
    EXPECT_EQ(G.PowerChart2.LeftAxis.Title, "Energy (kWh)");
    EXPECT_EQ(G.SaveChart.LeftAxis.Title, "Energy (kWh)");
    EXPECT_EQ(G.DutyChart3.BottomAxis.Title, "Flow (%)");
    EXPECT_EQ(G.chtDutyCycle.BottomAxis.Title, "Flow (%)");
    EXPECT_EQ(G.Co2Chart.LeftAxis.Title, "CO2 Emissions (Lbs)");
}

// Each case raises one field of the 40 % point (index 6) to a peak value. A peak of 1000 keeps the
// small unit. A peak of 1000.5 switches to the mega unit, but only when AutoPowerUnit is set.
TEST(Graphs, MegaUnitsOnlyAboveOneThousandAndOnlyWhenAutomatic) {
    using Field = double TGraphFlowPoint::*;
    using Graph = TChartData TGraphSet::*;
    struct Case {
        Field Value;
        Graph Chart;
        const char* Small;
        const char* Large;
    };
    const Case Cases[] = {
        {&TGraphFlowPoint::ComparePower, &TGraphSet::PowerChart1, "Power (kW)", "Power (MW)"},
        {&TGraphFlowPoint::DrivePower, &TGraphSet::PowerChart1, "Power (kW)", "Power (MW)"},
        {&TGraphFlowPoint::DriveEnergy, &TGraphSet::PowerChart2, "Energy (kWh)", "Energy (MWh)"},
        {&TGraphFlowPoint::EnergySavings, &TGraphSet::SaveChart, "Energy (kWh)", "Energy (MWh)"},
    };
    for (const Case& C : Cases) {
        for (const double Peak : {1000.0, 1000.5}) {
            for (const bool Auto : {true, false}) {
                TGraphInput In = TenPoints();
                // The pointer to member chooses which field of the point receives the peak.
                In.Points[6].*C.Value = Peak;
                const TGraphSet G = Build(In, {.AutoPowerUnit = Auto});
                // The pointer to member chooses which chart is checked.
                const TChartData& Chart = G.*C.Chart;
                SCOPED_TRACE(Chart.Name + " peak " + std::to_string(Peak));
                const bool Large = Auto && Peak > 1000;
                EXPECT_EQ(Chart.LeftAxis.Title, Large ? C.Large : C.Small);
                // Every series of the graph follows the one unit.
                const double Base = C.Chart == &TGraphSet::PowerChart1 ? 10 : 100;
                for (const TChartSeries& S : Chart.Series)
                    EXPECT_DOUBLE_EQ(S.Values[0], Base / (Large ? 1000 : 1)) << S.Name;
            }
        }
    }
}

// CO2 moves to US tons at 2000 lbs and to metric tons at 1000 kg. 1999.9 lbs and 999 kg stay in
// the small unit. Either series can trigger the switch, as the drive-only 4000 and 1000 cases
// show.
TEST(Graphs, Co2SwitchesToTonsAtTheTonDivisor) {
    struct Case {
        bool Metric;
        double Compare;
        double Drive;
        const char* Title;
        double Divisor;
    };
    const Case Cases[] = {
        {false, 1999.9, 0, "CO2 Emissions (Lbs)", 1},
        {false, 2000, 0, "CO2 Emissions (Ton(s)/US)", 2000},
        {false, 0, 4000, "CO2 Emissions (Ton(s)/US)", 2000},
        {true, 999, 999, "CO2 Emissions (Kg)", 1},
        {true, 0, 1000, "CO2 Emissions (Ton(s)/Metric)", 1000},
    };
    for (const Case& C : Cases) {
        TGraphInput In = TenPoints();
        // Index 9 is the 10 % point, where the compare and drive CO2 are set.
        In.Points[9].CompareCo2 = C.Compare;
        In.Points[9].DriveCo2 = C.Drive;
        // The power setting plays no part in the CO2 unit.
        const TChartData Co2 =
            Build(In, {.AutoPowerUnit = false, .MetricUnits = C.Metric}).Co2Chart;
        SCOPED_TRACE(C.Title);
        EXPECT_EQ(Co2.LeftAxis.Title, C.Title);
        EXPECT_EQ(Co2.Series[0].Name, "Co2_Required_Anu_Compare");
        // The divisor applies to every value. For example, 4000 lbs are drawn as 2, and the
        // untouched 50 at full flow becomes 0.025 US tons.
        EXPECT_DOUBLE_EQ(Co2.Series[0].Values[9], C.Compare / C.Divisor);
        EXPECT_DOUBLE_EQ(Co2.Series[1].Values[9], C.Drive / C.Divisor);
        EXPECT_DOUBLE_EQ(Co2.Series[1].Values[0], 50 / C.Divisor);
    }
}

// A payback axis gets a fixed minimum only when year 0 is negative. In both fixed cases the
// minimum is 1.1 times the lowest row: -10000 gives -11000 and -3500 gives -3850. A positive year
// 0 keeps the automatic minimum, even when later years fall below zero.
TEST(Graphs, PaybackAxisStartsBelowANegativeYearZero) {
    struct Case {
        std::array<double, 6> Rows;
        bool Automatic;
        double Minimum;
    };
    const Case Cases[] = {
        {{-10000, -6000, -2000, 2000, 6000, 10000}, false, -11000},
        {{0, 100, 200, 300, 400, 500}, true, 0},
        {{250, -100, -400, -700, -1000, -1300}, true, 0},
        // A later year below year 0 must stay on the graph.
        {{-1000, -1500, -2000, -2500, -3000, -3500}, false, -3850},
    };
    for (const Case& C : Cases) {
        TGraphInput In = TenPoints();
        // Both payback charts get the same rows, so one set of expectations holds for the system
        // chart and the project chart alike.
        In.SystemPayback = C.Rows;
        In.ProjectPayback = C.Rows;
        // The currency symbol shows up both in the axis title and, followed by a space, as the
        // prefix of each point mark.
        const TGraphSet G = Build(In, {.CurrencySymbol = "€"});
        for (const TChartData* Chart : {&G.PaybackChart1, &G.PaybackChart2}) {
            SCOPED_TRACE(Chart->Name + " year 0 " + std::to_string(C.Rows[0]));
            EXPECT_EQ(Chart->LeftAxis.AutomaticMinimum, C.Automatic);
            if (!C.Automatic) {
                EXPECT_DOUBLE_EQ(Chart->LeftAxis.Minimum, C.Minimum);
            }
            EXPECT_TRUE(Chart->LeftAxis.AutomaticMaximum);
            EXPECT_EQ(Chart->LeftAxis.Title, "Savings (€)");
            EXPECT_EQ(Chart->XLabels, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
            EXPECT_EQ(Chart->Series[0].Values, std::vector<double>(C.Rows.begin(), C.Rows.end()));
            EXPECT_EQ(Chart->Series[0].MarkPrefix, "€ ");
            // The second payback series is the zero line, with six zeros, one for each year.
            EXPECT_EQ(Chart->Series[1].Values, std::vector<double>(6, 0.0));
        }
    }
}

// A negative savings bar of -200 fixes the axis minimum at -220, which is 10 % below it. A chart
// with no negative values keeps a fixed minimum of 0.
TEST(Graphs, NegativeBarsStayAboveTheAxisStart) {
    TGraphInput In = TenPoints();
    In.Points[0].EnergySavings = -200; // the drive uses more at full flow
    const TGraphSet G = Build(In);
    EXPECT_FALSE(G.SaveChart.LeftAxis.AutomaticMinimum);
    EXPECT_DOUBLE_EQ(G.SaveChart.LeftAxis.Minimum, -220);
    EXPECT_EQ(G.PowerChart1.LeftAxis.Minimum, 0);
    EXPECT_FALSE(G.PowerChart1.LeftAxis.AutomaticMinimum);
}

// Chart titles combine a caption with the system name, except the project payback chart, which
// uses the project name. Series titles for the present control carry a trailing space.
TEST(Graphs, TitlesNameTheSystemAndItsPresentControl) {
    TGraphSet G = Build(TenPoints());
    EXPECT_EQ(G.DutyChart3.Title, "Duty Cycle: Fan 1");
    EXPECT_EQ(G.PaybackChart1.Title, "Simple Payback: Fan 1");
    EXPECT_EQ(G.PowerChart1.Title, "Power Required: Fan 1");
    EXPECT_EQ(G.PowerChart2.Title, "Annual Energy Usage: Fan 1");
    EXPECT_EQ(G.SaveChart.Title, "Annual Energy Savings: Fan 1");
    EXPECT_EQ(G.Co2Chart.Title, "CO2 Emissions: Fan 1");
    EXPECT_EQ(G.PaybackChart2.Title, "Simple Payback: Plant");
    for (const TChartData* Chart : {&G.PowerChart1, &G.PowerChart2, &G.Co2Chart}) {
        EXPECT_EQ(Chart->Series[0].Title, "Outlet Damper ");
        EXPECT_EQ(Chart->Series[1].Title, "Drive");
    }
    EXPECT_EQ(G.SaveChart.Series[0].Title, "Savings ");

    // A system without a flow-control name (a cooling tower) is named by its type.
    G = BuildGraphs(TenPoints(), {"Tower", "", "Cooling Tower", "Plant"}, {});
    EXPECT_EQ(G.PowerChart1.FindSeries("PowerRequired_Compare")->Title, "Cooling Tower ");
    EXPECT_EQ(G.PowerChart2.FindSeries("PowerRequired_Anu_Compare")->Title, "Cooling Tower ");
}

// Choice 0 is "None" and points to no series (-1). The other choices index into Series. On the
// power chart, choice 1 picks the drive series at index 1 and choice 2 picks the compare series at
// index 0, which is the reverse of drawing order.
TEST(Graphs, ShowValuesChoicesPickTheirSeries) {
    const TGraphSet G = Build(TenPoints());
    const TChartData& Power = G.PowerChart1;
    ASSERT_EQ(Power.ValueChoices.size(), 3u);
    EXPECT_EQ(Power.ValueChoices[0].Series, -1);
    EXPECT_EQ(Power.Series[Power.ValueChoices[1].Series].Name, "PowerRequired_Drive");
    EXPECT_EQ(Power.Series[Power.ValueChoices[2].Series].Name, "PowerRequired_Compare");
    EXPECT_EQ(G.PaybackChart2.Series[G.PaybackChart2.ValueChoices[1].Series].Name,
              "PaybackChart2Total");
    EXPECT_EQ(PaybackAxisMaximum(2), 3); // "3 Years": years 0 to 3
    // An argument of 9 yields 5, the last of the six payback years.
    EXPECT_EQ(PaybackAxisMaximum(9), 5);
}

// One table row per graph lists its name, tab caption, left axis title, legend flag, series names
// and show-values choices. The second duty chart alone has no caption and no choices.
TEST(Graphs, EveryGraphHasItsTabAxisTitleLegendSeriesAndChoices) {
    const TGraphSet G = Build(TenPoints());
    struct Case {
        const TChartData* Chart;
        const char* Name;
        const char* Caption;
        const char* LeftTitle;
        bool Legend;
        std::vector<std::string> Series; // names in drawing order
        std::vector<std::string> Choices;
    };
    // The three charts that set the present control against the drive all use these same choices.
    const std::vector<std::string> Compare = {"None", "Drive", "Present control"};
    const Case Cases[] = {
        {&G.DutyChart3,
         "DutyChart3",
         "Duty Cycle",
         "Time (%)",
         false,
         {"DutySeries2"},
         {"None", "Duty Cycle"}},
        {&G.PaybackChart1,
         "PaybackChart1",
         "Payback",
         "Savings ($)",
         false,
         {"PaybackChart", "PaybackNull"},
         {"None", "Payback"}},
        {&G.PowerChart1,
         "PowerChart1",
         "Power Required",
         "Power (kW)",
         true,
         {"PowerRequired_Compare", "PowerRequired_Drive"},
         Compare},
        {&G.PowerChart2,
         "PowerChart2",
         "Annual Energy Usage",
         "Energy (kWh)",
         true,
         {"PowerRequired_Anu_Compare", "PowerRequired_Anu_Drive"},
         Compare},
        {&G.SaveChart,
         "SaveChart",
         "Energy Savings",
         "Energy (kWh)",
         true,
         {"SavingsChart"},
         {"None", "Energy Savings"}},
        {&G.Co2Chart,
         "Co2Chart",
         "Annual CO2 Emissions",
         "CO2 Emissions (Lbs)",
         true,
         {"Co2_Required_Anu_Compare", "Co2_Required_Anu_Drive"},
         Compare},
        {&G.PaybackChart2,
         "PaybackChart2",
         "Payback",
         "Savings ($)",
         false,
         {"PaybackChart2Total", "PaybackNull2"},
         {"None", "Payback"}},
        {&G.chtDutyCycle, "chtDutyCycle", "", "Time (%)", false, {"brsDutyCycle"}, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(C.Chart->Name, C.Name);
        EXPECT_EQ(C.Chart->Caption, C.Caption);
        EXPECT_EQ(C.Chart->LeftAxis.Title, C.LeftTitle);
        EXPECT_EQ(C.Chart->LegendVisible, C.Legend);
        std::vector<std::string> Series, Choices;
        for (const TChartSeries& S : C.Chart->Series)
            Series.push_back(S.Name);
        for (const TValueChoice& V : C.Chart->ValueChoices)
            Choices.push_back(V.Text);
        EXPECT_EQ(Series, C.Series);
        EXPECT_EQ(Choices, C.Choices);
    }

    // The flow axis: 0 to 100 % in steps of 10, drawn between 5 % and 95 % of its length.
    for (const TChartData* Chart :
         {&G.DutyChart3, &G.PowerChart1, &G.PowerChart2, &G.SaveChart, &G.Co2Chart}) {
        // The flow axis is fully fixed, so no automatic limit may be on.
        const TChartAxis& X = Chart->BottomAxis;
        EXPECT_FALSE(X.AutomaticMinimum || X.AutomaticMaximum) << Chart->Name;
        EXPECT_EQ(std::vector<double>(
                      {X.Minimum, X.Maximum, X.Increment, X.StartPosition, X.EndPosition}),
                  std::vector<double>({0, 100, 10, 5, 95}))
            << Chart->Name;
    }
    // Payback charts span years 0 to 5 with fixed limits.
    for (const TChartData* Chart : {&G.PaybackChart1, &G.PaybackChart2}) {
        const TChartAxis& X = Chart->BottomAxis;
        EXPECT_FALSE(X.AutomaticMinimum || X.AutomaticMaximum) << Chart->Name;
        EXPECT_EQ(X.Minimum, 0) << Chart->Name;
        EXPECT_EQ(X.Maximum, 5) << Chart->Name;
    }
    // The second duty chart has a fixed bottom axis from 0 to 105.
    EXPECT_FALSE(G.chtDutyCycle.BottomAxis.AutomaticMaximum);
    EXPECT_EQ(G.chtDutyCycle.BottomAxis.Minimum, 0);
    EXPECT_EQ(G.chtDutyCycle.BottomAxis.Maximum, 105);
}

TEST(Graphs, SeriesColoursAndLines) {
    const TGraphSet G = Build(TenPoints());
    for (const TChartData* Chart : {&G.DutyChart3, &G.chtDutyCycle})
        EXPECT_EQ(Chart->Series[0].Colour, ChartColours::LightBlue) << Chart->Name;
    for (const TChartData* Chart : {&G.PowerChart1, &G.PowerChart2, &G.Co2Chart}) {
        EXPECT_FALSE(Chart->Series[0].Colour.has_value()) << Chart->Name; // automatic
        EXPECT_EQ(Chart->Series[1].Colour, ChartColours::LightBlue) << Chart->Name;
    }
    EXPECT_EQ(G.SaveChart.Series[0].Colour, ChartColours::Lime);
    // Both payback charts draw savings as a 5-wide blue line with lime pointers and the zero line
    // as a 2-wide red line.
    for (const TChartData* Chart : {&G.PaybackChart1, &G.PaybackChart2}) {
        const TChartSeries& Savings = Chart->Series[0];
        const TChartSeries& Null = Chart->Series[1];
        EXPECT_EQ(Savings.Title, "Savings") << Chart->Name;
        EXPECT_EQ(Savings.Kind, TSeriesKind::Line) << Chart->Name;
        EXPECT_EQ(Savings.Colour, ChartColours::Blue) << Chart->Name;
        EXPECT_EQ(Savings.LineWidth, 5) << Chart->Name;
        EXPECT_EQ(Savings.PointerColour, ChartColours::Lime) << Chart->Name;
        EXPECT_EQ(Null.Kind, TSeriesKind::Line) << Chart->Name;
        EXPECT_EQ(Null.Colour, ChartColours::Red) << Chart->Name;
        EXPECT_EQ(Null.LineWidth, 2) << Chart->Name;
    }
    // Bar marks are plain grouped whole numbers.
    EXPECT_EQ(G.PowerChart1.Series[1].MarkPrefix, "");
}

// Picture numbers 1 to 7 each find a chart that carries that same number, and 8 finds none.
TEST(Graphs, PictureNumbersFindTheirGraphs) {
    const TGraphSet G = Build(TenPoints());
    for (int n = 1; n <= 7; ++n) {
        ASSERT_NE(G.ByPictureNumber(n), nullptr);
        EXPECT_EQ(G.ByPictureNumber(n)->PictureNumber, n);
    }
    EXPECT_EQ(G.ByPictureNumber(1), &G.PaybackChart1);
    EXPECT_EQ(G.ByPictureNumber(5), &G.Co2Chart);
    EXPECT_EQ(G.ByPictureNumber(8), nullptr);
}

// Reads a two-unit system of a two-system example project. The single-unit getters are called with
// the control first and a 1-based point second: control 3 is the compared control and control 1 is
// the drive.
TEST(GraphInput, ReadsTheTotalsOfTheSystemAndProject) {
    auto Project = test::MakeExampleProject(2);
    TSystemAnalysis& S = *Project->System(1);
    // With two units, every point value read from the system is doubled.
    S.SetUnitCount(2);
    // Point 4 gets no flow, so Points[3] must read 0 % flow.
    S.SetFlowPercent(4, 0);
    const std::optional<TGraphInput> In = CollectGraphInput(*Project, 1, 3);
    ASSERT_TRUE(In.has_value());

    // Points is 0-based, so Points[1] is point 2 of the system, at 90 % flow.
    const TGraphFlowPoint& P = In->Points[1];
    EXPECT_EQ(P.FlowPercent, 90);
    EXPECT_EQ(P.TimePercent, 2);
    EXPECT_DOUBLE_EQ(P.ComparePower, 2 * S.GetInputPower(3, 2));
    EXPECT_DOUBLE_EQ(P.DrivePower, 2 * S.GetInputPower(1, 2));
    EXPECT_DOUBLE_EQ(P.CompareEnergy, 2 * S.GetPointEnergy(3, 2));
    EXPECT_DOUBLE_EQ(P.EnergySavings, 2 * S.GetPointEnergySavings(3, 2));
    EXPECT_DOUBLE_EQ(P.DriveCo2, 2 * S.GetPointCo2(1, 2));
    EXPECT_EQ(In->Points[3].FlowPercent, 0);
    EXPECT_EQ(In->Points[9].TimePercent, 0);
    // Payback rows 1 to 6 fill array indexes 0 to 5.
    for (int Row = 1; Row <= 6; ++Row) {
        EXPECT_DOUBLE_EQ(In->SystemPayback[Row - 1], S.GetTotalYearNetSavings(3, Row));
        EXPECT_DOUBLE_EQ(In->ProjectPayback[Row - 1], Project->GetProjectYearNetSavings(3, Row));
    }
    // The project totals include the second system, so they differ from the system's own totals.
    EXPECT_NE(In->ProjectPayback[1], In->SystemPayback[1]); // two systems in the project

    // No input is built when the compared control is the drive itself, for control 7, for a system
    // not in use, or for system 0.
    EXPECT_FALSE(CollectGraphInput(*Project, 1, 1).has_value()); // the drive itself
    EXPECT_FALSE(CollectGraphInput(*Project, 1, 7).has_value());
    EXPECT_FALSE(CollectGraphInput(*Project, 3, 3).has_value()); // not in use
    EXPECT_FALSE(CollectGraphInput(*Project, 0, 3).has_value());
}
