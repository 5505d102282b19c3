/*
 * Turns one TGraphInput into chart descriptions: bar graphs over flow percent (duty cycle, power,
 * annual energy, energy savings, CO2) and line graphs of system and project payback over years 0
 * to 5. BuildGraphs filters the flow points once, picks a unit scale per graph from those points,
 * and passes the scaled values to small builders that share axis and series layout. Each bar graph
 * gets its lower axis bound fitted after all its series are in place, since that bound depends on
 * the lowest plotted value. ByPictureNumber maps picture numbers back to the built charts.
 */
#include "report/Graphs.h"

#include "report/ChartPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace dravent {

namespace {

// The test is a strict greater-than, so exactly 1000 kW stays in kW.
constexpr double AutoUnitLimit = 1000.0; // kW / kWh above which MW / MWh are used
constexpr double LargeUnitDivisor = 1000.0;

using PointValue = std::function<double(const TGraphFlowPoint&)>;

// Unit text for the axis title and the number every plotted value is divided by; a Divisor of 1
// leaves values unchanged.
struct Scale {
    std::string Unit;
    double Divisor = 1;
};

// Keeps a point only when both its flow and its time percent are non-zero, so unused points
// neither get a bar nor sway unit choices; input order is kept, so bars run in flow-point order.
std::vector<TGraphFlowPoint> PlottedPoints(const TGraphInput& Input) {
    std::vector<TGraphFlowPoint> Plotted;
    for (const TGraphFlowPoint& P : Input.Points)
        if (P.FlowPercent != 0 && P.TimePercent != 0)
            Plotted.push_back(P);
    return Plotted;
}

// Returns true on the first value of any point strictly above Limit; an empty point list gives
// false, which keeps the small unit.
bool AnyAbove(const std::vector<TGraphFlowPoint>& Points, const std::vector<PointValue>& Values,
              double Limit) {
    for (const TGraphFlowPoint& P : Points)
        for (const PointValue& V : Values)
            if (V(P) > Limit)
                return true;
    return false;
}

/// kW / kWh, or the large unit when the setting allows it and a value exceeds 1000.
Scale PowerScale(const std::vector<TGraphFlowPoint>& Points, const std::vector<PointValue>& Values,
                 const TGraphOptions& Options, const char* Small, const char* Large) {
    // With the setting on and one value at 2500 kWh, every value of the graph is divided by 1000,
    // so 2500 shows as 2.5 MWh and 800 as 0.8 MWh.
    if (Options.AutoPowerUnit && AnyAbove(Points, Values, AutoUnitLimit))
        return {Large, LargeUnitDivisor};
    return {Small, 1};
}

/// Tons as soon as one value reaches a ton (2000 lbs, or 1000 kg with metric units); the unit
/// text carries its leading blank.
Scale Co2Scale(const std::vector<TGraphFlowPoint>& Points, const TGraphOptions& Options) {
    // Unlike the power scale this test uses >=, so exactly 2000 lbs already switches to tons;
    // compare and drive values are both checked, so both CO2 series share one unit.
    const double Ton = Options.MetricUnits ? 1000.0 : 2000.0;
    for (const TGraphFlowPoint& P : Points)
        if (P.CompareCo2 >= Ton || P.DriveCo2 >= Ton)
            return {Options.MetricUnits ? " Ton(s)/Metric" : " Ton(s)/US", Ton};
    return {Options.MetricUnits ? " Kg" : " Lbs", 1};
}

TChartAxis FlowAxis() {
    // Fixed 0 to 100 % flow axis with a tick every 10, so each bar sits at its flow value whatever
    // points were left out.
    TChartAxis A;
    A.AutomaticMinimum = false;
    A.AutomaticMaximum = false;
    A.Minimum = 0;
    A.Maximum = 100;
    A.Increment = 10;
    A.StartPosition = 5;
    A.EndPosition = 95;
    return A;
}

TChartAxis YearAxis() {
    // Fixed 0 to 5 year axis with one tick per year, matching the six payback rows.
    TChartAxis A;
    A.AutomaticMinimum = false;
    A.AutomaticMaximum = false;
    A.Minimum = 0;
    A.Maximum = 5;
    A.Increment = 1;
    return A;
}

/// Bar graphs start at 0 and find their maximum; values below 0 (a drive using more than the
/// present control at full flow) move the start down so that their bars stay visible.
void FitBarAxis(TChartData& Chart) {
    // Starting at 0 keeps a zero minimum for graphs without negatives; for example a lowest value
    // of -20 puts the minimum at -22.
    double Lowest = 0;
    for (const TChartSeries& S : Chart.Series)
        for (double V : S.Values)
            Lowest = std::min(Lowest, V);
    Chart.LeftAxis.AutomaticMinimum = false;
    Chart.LeftAxis.Minimum = Lowest < 0 ? 1.1 * Lowest : 0.0;
}

/// A payback graph whose year-0 value F is 0 or more scales itself. For a negative F the axis
/// starts at 1.1 x F, or 1.1 x the lowest value when a later year falls below F.
void FitPaybackAxis(TChartAxis& Axis, const std::array<double, TGraphInput::PaybackYears>& Rows) {
    const double F = Rows[0];
    // Example: rows -5000, -3000, ... give a minimum of -5500; rows -5000, -6000, ... give -6600.
    const double Lowest = *std::min_element(Rows.begin(), Rows.end());
    Axis.AutomaticMaximum = true;
    // A NaN first row fails F < 0, and an infinite lowest row fails isfinite; both leave the
    // minimum automatic.
    if (!(F < 0) || !std::isfinite(Lowest)) {
        Axis.AutomaticMinimum = true;
        return;
    }
    // The maximum always stays automatic; only the lower bound is forced, so the negative start of
    // the line stays inside the graph.
    Axis.AutomaticMinimum = false;
    Axis.Minimum = 1.1 * Lowest;
}

TChartData FlowBarChart(const std::vector<TGraphFlowPoint>& Points, const char* Name,
                        const char* Caption, int Picture, std::string Title,
                        std::string LeftTitle) {
    // Shared shell of every bar graph: one X value and label per plotted point, the fixed flow
    // axis and the left-axis title; callers add the series.
    TChartData C;
    C.Name = Name;
    C.Caption = Caption;
    C.PictureNumber = Picture;
    C.Title = std::move(Title);
    for (const TGraphFlowPoint& P : Points) {
        C.XValues.push_back(P.FlowPercent);
        C.XLabels.push_back(std::to_string(P.FlowPercent));
    }
    C.BottomAxis = FlowAxis();
    C.LeftAxis.Title = std::move(LeftTitle);
    // Bar width grows with the number of plotted points: 10 points give 33 and 4 points give 15.
    C.BarWidthPercent = 3.0 * (static_cast<double>(Points.size()) + 1.0);
    return C;
}

TChartSeries BarSeries(const std::vector<TGraphFlowPoint>& Points, const char* Name,
                       std::string Title, std::optional<TChartColour> Colour,
                       const PointValue& Value, double Divisor) {
    // Each value is divided by the graph's scale divisor, so bars match the unit named in the axis
    // title.
    TChartSeries S;
    S.Name = Name;
    S.Title = std::move(Title);
    S.Kind = TSeriesKind::Bar;
    S.Colour = Colour;
    for (const TGraphFlowPoint& P : Points)
        S.Values.push_back(Value(P) / Divisor);
    return S;
}

/// A graph of the present control against the drive: compare series first, then "Drive".
TChartData CompareChart(const std::vector<TGraphFlowPoint>& Points, const char* Name,
                        const char* Caption, int Picture, std::string Title, std::string LeftTitle,
                        const char* CompareName, const char* DriveName,
                        const std::string& CompareTitle, const PointValue& CompareValue,
                        const PointValue& DriveValue, double Divisor) {
    // The order of the two pushes matters: ValueChoices pairs "Present control" with index 0 and
    // "Drive" with index 1, and -1 goes with "None".
    TChartData C =
        FlowBarChart(Points, Name, Caption, Picture, std::move(Title), std::move(LeftTitle));
    C.Series.push_back(
        BarSeries(Points, CompareName, CompareTitle, std::nullopt, CompareValue, Divisor));
    C.Series.push_back(
        BarSeries(Points, DriveName, "Drive", ChartColours::LightBlue, DriveValue, Divisor));
    C.ValueChoices = {{"None", -1}, {"Drive", 1}, {"Present control", 0}};
    // Fitted after both series are added, so a negative compare or drive value lowers the axis.
    FitBarAxis(C);
    return C;
}

TChartData DutyChart(const std::vector<TGraphFlowPoint>& Points, const char* Name,
                     const char* SeriesName) {
    // Caption, picture number and title are left empty here; BuildGraphs fills them for
    // DutyChart3, while chtDutyCycle keeps them empty.
    TChartData C = FlowBarChart(Points, Name, "", 0, "", "Time (%)");
    C.Series.push_back(BarSeries(
        Points, SeriesName, "", ChartColours::LightBlue,
        [](const TGraphFlowPoint& P) { return P.TimePercent; }, 1));
    C.BottomAxis.Title = "Flow (%)";
    C.LegendVisible = false;
    FitBarAxis(C);
    return C;
}

TChartData PaybackChart(const char* Name, int Picture, const std::string& Subject,
                        const char* SeriesName, const char* NullName,
                        const std::array<double, TGraphInput::PaybackYears>& Rows,
                        const TGraphOptions& Options) {
    // Builds a line of the six net-savings rows plus a second series of zeros, a reference line at
    // no savings that the savings line crosses where it turns positive.
    TChartData C;
    C.Name = Name;
    C.Caption = "Payback";
    C.PictureNumber = Picture;
    C.Title = "Simple Payback: " + Subject;
    for (int Year = 0; Year < TGraphInput::PaybackYears; ++Year) {
        C.XValues.push_back(Year);
        C.XLabels.push_back(std::to_string(Year));
    }
    C.BottomAxis = YearAxis();
    C.LeftAxis.Title = "Savings (" + Options.CurrencySymbol + ")";
    FitPaybackAxis(C.LeftAxis, Rows);
    C.LegendVisible = false;

    TChartSeries Savings;
    Savings.Name = SeriesName;
    Savings.Title = "Savings";
    Savings.Kind = TSeriesKind::Line;
    Savings.Colour = ChartColours::Blue;
    Savings.LineWidth = 5;
    Savings.PointerColour = ChartColours::Lime;
    Savings.Values.assign(Rows.begin(), Rows.end());
    Savings.MarkPrefix = Options.CurrencySymbol + " ";
    C.Series.push_back(std::move(Savings));

    TChartSeries Null;
    Null.Name = NullName;
    Null.Kind = TSeriesKind::Line;
    Null.Colour = ChartColours::Red;
    Null.LineWidth = 2;
    Null.Values.assign(TGraphInput::PaybackYears, 0.0);
    C.Series.push_back(std::move(Null));

    // Only the savings series, index 0, is offered for value marks; the zero line is not.
    C.ValueChoices = {{"None", -1}, {"Payback", 0}};
    return C;
}

} // namespace

const TChartData* TGraphSet::ByPictureNumber(int Number) const {
    // DutyCycle maps to DutyChart3, not chtDutyCycle, and the economics charts have no picture
    // number here.
    switch (Number) {
    case ChartPicture::Payback:
        return &PaybackChart1;
    case ChartPicture::DutyCycle:
        return &DutyChart3;
    case ChartPicture::PowerRequired:
        return &PowerChart1;
    case ChartPicture::AnnualEnergy:
        return &PowerChart2;
    case ChartPicture::Co2Emissions:
        return &Co2Chart;
    case ChartPicture::EnergySavings:
        return &SaveChart;
    case ChartPicture::ProjectPayback:
        return &PaybackChart2;
    default:
        return nullptr;
    }
}

TGraphSet BuildGraphs(const TGraphInput& Input, const TGraphTexts& Texts,
                      const TGraphOptions& Options) {
    // Filtered once and shared by every bar graph, so all bars and unit choices use the same
    // points.
    const std::vector<TGraphFlowPoint> Points = PlottedPoints(Input);
    const std::string& Id = Texts.SystemId;
    // An empty flow-control name falls back to the application type name; the trailing blank is
    // part of the compare series title.
    const std::string CompareTitle =
        (Texts.FlowControlName.empty() ? Texts.ApplicationTypeName : Texts.FlowControlName) + " ";
    TGraphSet G;

    // Built with its names only; caption, picture number, title and value choices are set on the
    // next lines.
    G.DutyChart3 = DutyChart(Points, "DutyChart3", "DutySeries2");
    G.DutyChart3.Caption = "Duty Cycle";
    G.DutyChart3.PictureNumber = ChartPicture::DutyCycle;
    G.DutyChart3.Title = "Duty Cycle: " + Id;
    G.DutyChart3.ValueChoices = {{"None", -1}, {"Duty Cycle", 0}};

    G.PaybackChart1 = PaybackChart("PaybackChart1", ChartPicture::Payback, Id, "PaybackChart",
                                   "PaybackNull", Input.SystemPayback, Options);

    const PointValue ComparePower = [](const TGraphFlowPoint& P) { return P.ComparePower; };
    const PointValue DrivePower = [](const TGraphFlowPoint& P) { return P.DrivePower; };
    // Compare and drive power are scaled together, so both series share one unit.
    const Scale Power = PowerScale(Points, {ComparePower, DrivePower}, Options, "kW", "MW");
    G.PowerChart1 =
        CompareChart(Points, "PowerChart1", "Power Required", ChartPicture::PowerRequired,
                     "Power Required: " + Id, "Power (" + Power.Unit + ")", "PowerRequired_Compare",
                     "PowerRequired_Drive", CompareTitle, ComparePower, DrivePower, Power.Divisor);

    const PointValue CompareEnergy = [](const TGraphFlowPoint& P) { return P.CompareEnergy; };
    const PointValue DriveEnergy = [](const TGraphFlowPoint& P) { return P.DriveEnergy; };
    const Scale Energy = PowerScale(Points, {CompareEnergy, DriveEnergy}, Options, "kWh", "MWh");
    G.PowerChart2 = CompareChart(
        Points, "PowerChart2", "Annual Energy Usage", ChartPicture::AnnualEnergy,
        "Annual Energy Usage: " + Id, "Energy (" + Energy.Unit + ")", "PowerRequired_Anu_Compare",
        "PowerRequired_Anu_Drive", CompareTitle, CompareEnergy, DriveEnergy, Energy.Divisor);

    const PointValue Saved = [](const TGraphFlowPoint& P) { return P.EnergySavings; };
    // Savings get their own scale test, so the savings graph can use a different unit from the
    // energy graph.
    const Scale Savings = PowerScale(Points, {Saved}, Options, "kWh", "MWh");
    G.SaveChart = FlowBarChart(Points, "SaveChart", "Energy Savings", ChartPicture::EnergySavings,
                               "Annual Energy Savings: " + Id, "Energy (" + Savings.Unit + ")");
    G.SaveChart.Series.push_back(
        BarSeries(Points, "SavingsChart", "Savings ", ChartColours::Lime, Saved, Savings.Divisor));
    G.SaveChart.ValueChoices = {{"None", -1}, {"Energy Savings", 0}};
    // A negative saving at any point moves the axis below zero.
    FitBarAxis(G.SaveChart);

    const Scale Co2 = Co2Scale(Points, Options);
    // The CO2 unit text carries a leading blank; find_first_not_of strips it for the axis title,
    // so " Lbs" gives "CO2 Emissions (Lbs)".
    G.Co2Chart = CompareChart(
        Points, "Co2Chart", "Annual CO2 Emissions", ChartPicture::Co2Emissions,
        "CO2 Emissions: " + Id,
        "CO2 Emissions (" + Co2.Unit.substr(Co2.Unit.find_first_not_of(' ')) + ")",
        "Co2_Required_Anu_Compare", "Co2_Required_Anu_Drive", CompareTitle,
        [](const TGraphFlowPoint& P) { return P.CompareCo2; },
        [](const TGraphFlowPoint& P) { return P.DriveCo2; }, Co2.Divisor);

    G.PaybackChart2 =
        PaybackChart("PaybackChart2", ChartPicture::ProjectPayback, Texts.ProjectName,
                     "PaybackChart2Total", "PaybackNull2", Input.ProjectPayback, Options);

    // Reuses the duty builder but swaps the fixed flow axis for a fresh axis forced to a maximum
    // of 105, leaving room beyond the 100 % bar; its minimum is made non-automatic and keeps the
    // value a new TChartAxis has.
    G.chtDutyCycle = DutyChart(Points, "chtDutyCycle", "brsDutyCycle");
    G.chtDutyCycle.BottomAxis = TChartAxis{};
    G.chtDutyCycle.BottomAxis.AutomaticMinimum = false;
    G.chtDutyCycle.BottomAxis.AutomaticMaximum = false;
    G.chtDutyCycle.BottomAxis.Maximum = 105;
    G.chtDutyCycle.BottomAxis.Title = "Flow (%)";
    return G;
}

} // namespace dravent
