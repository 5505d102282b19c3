/*
 * Builds the spreadsheet tables of a project (Systems, Results, Project, an import template and
 * Notes) from a TProjectState. Input cells are read from each system's stored values through
 * InputCell. Result cells come from the fixed ResultColumns list, whose order drives both the
 * headers from ResultHeaders and the cells from AddResultCells. Rows follow TableOrder, project
 * economics are evaluated once per table, and each system is filled through FillSystem before its
 * result figures are read. Numbers go through FloatCell, WholeCell, ResultCell or EconomicsCell,
 * which pair the value with its text and decimals and turn NaN or infinity into text.
 */
#include "spreadsheet/SystemTable.h"

#include "engine/DutyCycleSource.h"
#include "engine/FlowControlMethods.h"
#include "engine/PartLoadEfficiency.h"
#include "engine/ProjectEconomics.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectInfo.h"
#include "project/ProjectState.h"
#include "report/EconomicsTexts.h"
#include "report/ResultFormats.h"
#include "report/SystemTexts.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dravent {

namespace {

using C = TSystemColumn;
// Calculation-method codes passed to the analysis getters: figures of the present flow control,
// and figures with a drive.
constexpr int Present = CalculationMethod::PresentControl;
constexpr int Drive = CalculationMethod::Drive;
// Passed as the year argument of GetProjectYearInvestment for the project's investment item.
constexpr int FiveYears = 7; // payback row of the five-year total

// A column's position in the enum, used for the point-block range tests in InputCell and as the
// row slot in TemplateTable.
int Index(C Column) {
    return static_cast<int>(Column);
}

/// Decimals of a plain number text ("0.0875": 4).
int TextDecimals(const std::string& Text) {
    // Counts the characters after the first point, so a text with no point, such as "30", has 0
    // decimals.
    const std::size_t Point = Text.find('.');
    return Point == std::string::npos ? 0 : static_cast<int>(Text.size() - Point - 1);
}

/// An input's cell: the shortest text of its single, shown with the input's decimals or, when
/// the value has more (a $0.0875 tariff, a 0.37 kW motor), with the decimals it has.
TTableCell FloatCell(float Value, int Decimals) {
    // The float's shortest text is parsed back as a double, so the cell holds the decimal that is
    // shown rather than the float's widened binary value (0.11f as a double is
    // 0.10999999940395355). If the parse fails, the float itself is used. Decimals are the larger
    // of the input's decimals and the text's, capped at 6: 0.0875 with 2 input decimals shows 4,
    // and 30 with 1 shows 1.
    const std::string Text = FloatText(Value);
    return TTableCell::OfNumber(ParsePlainNumber(Text).value_or(Value), Text,
                                std::max(Decimals, std::min(TextDecimals(Text), 6)));
}

// The integer becomes both the number and its decimal text, with no decimals.
TTableCell WholeCell(long long Value) {
    return TTableCell::OfNumber(static_cast<double>(Value), std::to_string(Value), 0);
}

// Figures that are not a number show as an empty cell and infinite ones, of either sign, as
// "Never". Finite values are passed through RoundSignificant15, and the result is stored with the
// text PlainRoundTrip makes of it and the caller's decimals.
TTableCell ResultCell(double Value, int Decimals) {
    if (std::isnan(Value))
        return TTableCell::OfText("");
    if (std::isinf(Value))
        return TTableCell::OfText("Never");
    const double Clean = RoundSignificant15(Value);
    return TTableCell::OfNumber(Clean, PlainRoundTrip(Clean), Decimals);
}

// Returns the text of the first choice item of the column with this code and non-empty text.
// Unknown codes fall back to the code's decimal text, so an odd stored value still shows.
// ApplicationType is passed on to ChoiceItems for columns whose items depend on it.
std::string ChoiceText(C Column, const TTableUnits& Units, int Code, int ApplicationType = 0) {
    for (const TCodedItem& I : ChoiceItems(Column, Units, ApplicationType))
        if (I.Code == Code && !I.Text.empty())
            return I.Text;
    return std::to_string(Code);
}

/// The cell of input column `Column` of system `S`.
TTableCell InputCell(C Column, TEnergySystem& S, const TUtilityInfo& Utility, const TTableUnits& U,
                     const TProjectState& State) {
    const TParameterCatalogue& Cat = State.Catalogue;
    auto Real = [&](float Value, int Input) { return FloatCell(Value, Cat.Decimals(Input)); };
    auto Choice = [&](int Code) { return TTableCell::OfText(ChoiceText(Column, U, Code)); };
    const int Col = Index(Column);
    // The point blocks are tested from the highest start down, so a column falls into the last
    // block whose first column it reaches, and every column from Flow1 on never reaches the
    // switch. Points are numbered from 1: the column AlternateRate1 + 3 asks for point 4. Any
    // nonzero alternate-rate flag becomes choice code 1.
    if (Col >= Index(C::AlternateRate1))
        return Choice(S.GetAlternateRatePoint(Col - Index(C::AlternateRate1) + 1) != 0 ? 1 : 0);
    // Time1 + 3, for example, gives GetDutyPercent(4) as a whole number.
    if (Col >= Index(C::Time1))
        return WholeCell(S.GetDutyPercent(Col - Index(C::Time1) + 1));
    if (Col >= Index(C::Flow1))
        return WholeCell(S.GetFlowPercent(Col - Index(C::Flow1) + 1));
    switch (Column) {
    case C::Name:
        return TTableCell::OfText(S.GetSystemName());
    case C::ApplicationType:
        return Choice(S.GetApplicationType());
    case C::FlowControl:
        // Application type 2 shows flow-control code 4 whatever code is stored. The items are
        // looked up with the application type, so the text depends on it.
        return TTableCell::OfText(ChoiceText(C::FlowControl, U,
                                             S.GetApplicationType() == 2 ? 4 : S.GetFlowControl(),
                                             S.GetApplicationType()));
    case C::MotorPower:
        // The table units decide whether the stored kW or hp value is shown; the decimals are
        // those of the motor power input either way.
        return Real(U.PowerInKw ? S.GetMotorPowerKw() : S.GetMotorPowerHp(),
                    InputNumber::MotorPower);
    case C::Voltage: {
        const std::vector<TCodedItem> Voltages = VoltageClassItems();
        const int Class = S.GetVoltageClass();
        // A class inside the range of VoltageClassItems shows that item's code. A negative or
        // too-large class shows the class number itself.
        return Class >= 0 && Class < static_cast<int>(Voltages.size())
                   ? WholeCell(Voltages[Class].Code)
                   : WholeCell(Class);
    }
    case C::FullLoadCurrent:
        return Real(S.GetMotorFla(), InputNumber::MotorFla);
    case C::MotorEfficiency:
        return Real(S.GetMotorEfficiency(), InputNumber::MotorEfficiency);
    case C::DriveEfficiency:
        return Real(S.GetDriveEfficiency(), InputNumber::DriveMotorEfficiency);
    case C::DriveCost:
        return Real(S.GetDrivePrice(), InputNumber::DrivePrice);
    case C::InstallationCost:
        return Real(S.GetInstallCost(), InputNumber::InstallCost);
    case C::IdenticalSystems:
        return WholeCell(S.GetUnitCount());
    case C::Incentive:
        return Real(S.GetIncentive(), InputNumber::Incentive);
    case C::IncentiveUnit:
        return Choice(S.GetIncentiveUnit());
    case C::IncentivePayment:
        // Flags are reduced to choice codes 0 and 1, so any nonzero stored value shows as the
        // code-1 text.
        return Choice(S.GetIncentiveOneTime() != 0 ? 1 : 0);
    case C::DemandRebate:
        return Real(S.GetDemandRebate(), InputNumber::DemandRebate);
    case C::UtilityRebate:
        // Utility values belong to the project and repeat on every system row. They are narrowed
        // to float so they take the same FloatCell path as the system inputs.
        return Real(static_cast<float>(Utility.UtilityRebate), InputNumber::UtilityRebate);
    case C::UtilityRebatePayment:
        return Choice(Utility.UtilityRebateOneTime != 0 ? 1 : 0);
    case C::BypassRequired:
        return Choice(S.GetBypassRequired() != 0 ? 1 : 0);
    case C::CatalogNumber:
        return TTableCell::OfText(S.GetCatalogNumber());
    case C::AutomaticCatalogReference:
        return Choice(S.GetAutoCatalogSearch() != 0 ? 1 : 0);
    case C::MotorDataByHand:
        return Choice(S.GetManualDriveData() != 0 ? 1 : 0);
    case C::HoursGiven:
        // Only hours mode 1 maps to choice code 1; every other mode shows as code 0.
        return Choice(S.GetHoursMode() == 1 ? 1 : 0);
    case C::HoursPerDay:
        return WholeCell(S.GetHoursPerDay());
    case C::DaysPerWeek:
        return WholeCell(S.GetDaysPerWeek());
    case C::WeeksPerYear:
        return WholeCell(S.GetWeeksPerYear());
    case C::HoursPerYear:
        return WholeCell(S.GetHoursPerYear());
    case C::UtilityName:
        return TTableCell::OfText(Utility.UtilityName);
    case C::EnergyRate:
        return Real(static_cast<float>(Utility.EnergyRate), InputNumber::EnergyRate);
    case C::AlternateRate:
        return Real(static_cast<float>(Utility.AlternateRate), InputNumber::AlternateRate);
    case C::DemandCharge:
        return Real(static_cast<float>(Utility.DemandCharge), InputNumber::DemandCharge);
    case C::DemandChargeUnit:
        return Choice(Utility.DemandUnit);
    case C::MinimumHead:
        return Real(S.GetMinimumHead(), InputNumber::MinimumHead);
    // Columns not handled here get an empty default cell.
    default:
        return TTableCell{};
    }
}

/// A figure of the economics: the number, or the text the report shows for a figure that is
/// none or unbounded.
TTableCell EconomicsCell(double Value, int Decimals, const std::string& NotANumber) {
    // NaN shows the caller's text, positive infinity the unbounded text and negative infinity the
    // none text. Finite values are handled like ResultCell.
    if (std::isnan(Value))
        return TTableCell::OfText(NotANumber);
    if (std::isinf(Value))
        return TTableCell::OfText(Value > 0 ? EconomicsText::Unbounded : EconomicsText::None);
    const double Clean = RoundSignificant15(Value);
    return TTableCell::OfNumber(Clean, PlainRoundTrip(Clean), Decimals);
}

TTableCell RateCell(std::optional<double> Rate) {
    // The stored rate is a fraction shown as a percent with 2 decimals, so 0.125 becomes 12.5. A
    // missing rate becomes NaN and so shows the none text.
    return EconomicsCell(Rate ? *Rate * 100.0 : std::nan(""), 2, EconomicsText::None);
}

TTableCell DiscountedPaybackCell(std::optional<double> Years) {
    // A payback missing from the result shows the not-within-study-period text; one that is
    // present has 3 decimals.
    return Years ? EconomicsCell(*Years, 3, EconomicsText::None)
                 : TTableCell::OfText(EconomicsText::NotWithinStudyPeriod);
}

/// "Classic" or "Detailed".
std::string ModelName(std::uint8_t Model) {
    // Every value other than SavingsModel::Detailed gives "Classic".
    return Model == SavingsModel::Detailed ? "Detailed" : "Classic";
}

/// What a result column is computed from: one system's analysis and economics.
struct TResultSource {
    // Both members are references: a source must not outlive the analysis and the economics result
    // it points to, which AddResultCells meets by keeping it on its own stack.
    TSystemAnalysis& S;
    const TEconomicsResult& E;
    // The unit count as a double, so a per-unit figure divides in floating point.
    double Units() const { return static_cast<double>(S.GetUnitCount()); }
};

/// The unit a result column's header names.
enum class TResultUnit { None, Hours, Kwh, Money, Weight, Years, Percent };

/// One result column: header without its unit, the unit, and the cell of a system.
struct TResultColumnDef {
    const char* Name;
    TResultUnit Unit;
    // A captureless lambda converts to this function pointer, which lets ResultColumns be
    // constexpr.
    TTableCell (*Cell)(const TResultSource&);
    /// A figure for all identical units: the systems' figures add up to the project's.
    bool AddsUp = false;
};

// Figures that add up over a project come per unit and for all identical units, named so;
// ratios and years are the same for one unit and for all.
constexpr TResultColumnDef ResultColumns[] = {
    // The hours the calculation uses; for hours given per day those of the days and weeks
    // (the input column "Hours per Year" keeps the stored value, so that an import gives it back).
    {"Operating Hours per Year", TResultUnit::Hours,
     [](const TResultSource& R) { return WholeCell(R.S.GetAnnualHours()); }},
    {"Annual Energy Present per Unit", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetAnnualEnergy(Present), 0); }},
    {"Annual Energy Present, All Units", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalAnnualEnergy(Present), 0); }, true},
    {"Annual Energy with Drive per Unit", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetAnnualEnergy(Drive), 0); }},
    {"Annual Energy with Drive, All Units", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalAnnualEnergy(Drive), 0); }, true},
    {"Energy Saved per Unit", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetEnergySavings(Present), 0); }},
    {"Energy Saved, All Units", TResultUnit::Kwh,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalEnergySavings(Present), 0); },
     true},
    {"Energy Cost Savings per Unit", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetEnergyCostSavings(Present), 2); }},
    {"Energy Cost Savings, All Units", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalEnergyCostSavings(Present), 2); },
     true},
    {"Demand Savings per Unit", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetDemandSavings(Present), 2); }},
    {"Demand Savings, All Units", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalDemandSavings(Present), 2); },
     true},
    {"Total Savings per Unit", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetAnnualSavings(Present), 2); }},
    {"Total Savings, All Units", TResultUnit::Money,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalAnnualSavings(Present), 2); },
     true},
    {"CO2 Saved per Unit", TResultUnit::Weight,
     [](const TResultSource& R) { return ResultCell(R.S.GetCo2Savings(Present), 0); }},
    {"CO2 Saved, All Units", TResultUnit::Weight,
     [](const TResultSource& R) { return ResultCell(R.S.GetTotalCo2Savings(Present), 0); }, true},
    {"Simple Payback", TResultUnit::Years,
     [](const TResultSource& R) { return ResultCell(R.S.GetSimplePayback(Present), 2); }},
    {"Net Present Value per Unit", TResultUnit::Money,
     [](const TResultSource& R) {
         // The per-unit NPV is the system's NPV divided by its identical units: 3000 over 2 units
         // gives 1500.
         return EconomicsCell(R.E.Npv / R.Units(), 2, EconomicsText::None);
     }},
    {"Net Present Value, All Units", TResultUnit::Money,
     [](const TResultSource& R) { return EconomicsCell(R.E.Npv, 2, EconomicsText::None); }, true},
    {"Internal Rate of Return", TResultUnit::Percent,
     [](const TResultSource& R) { return RateCell(R.E.Irr); }},
    {"Savings-to-Investment Ratio", TResultUnit::None,
     [](const TResultSource& R) { return EconomicsCell(R.E.Sir, 4, EconomicsText::None); }},
    {"Discounted Payback", TResultUnit::Years,
     [](const TResultSource& R) { return DiscountedPaybackCell(R.E.DiscountedPayback); }},
    {"Savings Model", TResultUnit::None,
     [](const TResultSource& R) { return TTableCell::OfText(ModelName(R.S.GetSavingsModel())); }},
};

/// Result headers of exports written before the figures were named per unit and for all
/// units: the import skips them as well.
constexpr const char* EarlierResultNames[] = {
    "Annual Energy Present",
    "Annual Energy with Drive",
    "Energy Saved",
    "Energy Cost Savings",
    "Demand Savings",
    "Total Savings",
    "CO2 Saved",
    "Net Present Value",
};

void AddResultCells(std::vector<TTableCell>& Row, TSystemAnalysis& S, const TEconomicsResult& E) {
    // Appends exactly one cell per ResultColumns entry, in the same order as ResultHeaders, so the
    // cells line up with the headers.
    const TResultSource Source{S, E};
    for (const TResultColumnDef& C : ResultColumns)
        Row.push_back(C.Cell(Source));
}

/// The systems in systems-tree order; the plain order when the order is not whole.
std::vector<int> TableOrder(const TProjectState& State) {
    // Takes the first Count entries of SystemOrder, so SystemOrder must hold at least Count
    // entries.
    const int Count = State.GetSystemCount();
    std::vector<int> Order(State.SystemOrder.begin(), State.SystemOrder.begin() + Count);
    // Sized Count + 1 so it can be indexed directly by the 1-based system numbers.
    std::vector<bool> Seen(Count + 1, false);
    for (int Number : Order) {
        // The order is kept only if it is a permutation of 1..Count. With Count 3, {2,3,1} stays
        // as it is, while {2,2,1} or one holding 0 or 4 falls back to {1,2,3}.
        if (Number < 1 || Number > Count || Seen[Number]) {
            for (int k = 0; k < Count; ++k)
                Order[k] = k + 1;
            return Order;
        }
        Seen[Number] = true;
    }
    return Order;
}

// A two-column Item/Value table that AddItem fills one row at a time.
TTable KeyValueTable(std::string Name) {
    TTable T;
    T.Name = std::move(Name);
    T.Header = {"Item", "Value"};
    return T;
}

void AddItem(TTable& T, const std::string& Item, TTableCell Value) {
    T.Rows.push_back({TTableCell::OfText(Item), std::move(Value)});
}

} // namespace

std::string FloatText(float Value) {
    char Buffer[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float. It
    // picks the scientific form when that form is shorter, as for a million.
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    std::string Text(Buffer, End);
    // Plain form only: spreadsheets and the number rule read "1e+06" differently.
    if (Text.find('e') != std::string::npos)
        Text = PlainRoundTrip(Value);
    return Text;
}

TTableUnits UnitsOf(const TProjectState& State) {
    // Copies the unit settings that column headers, choice texts and power values depend on.
    TTableUnits U;
    U.PowerInKw = State.Analysis.GetPowerInKw();
    U.MetricUnits = State.MetricUnits;
    U.CurrencySymbol = State.CurrencySymbol;
    U.Custom1Title = State.Custom1Title;
    U.Custom2Title = State.Custom2Title;
    return U;
}

std::vector<std::string> ResultHeaders(const TProjectState& State) {
    std::vector<std::string> Out;
    // Result column names get their unit in brackets: "Energy Saved per Unit (kWh)", money columns
    // with the currency symbol, weight in kg or lbs as MetricUnits says. An empty unit, including
    // an empty currency symbol, leaves the bare name.
    for (const TResultColumnDef& R : ResultColumns) {
        std::string Unit;
        switch (R.Unit) {
        case TResultUnit::None:
            break;
        case TResultUnit::Hours:
            Unit = "h";
            break;
        case TResultUnit::Kwh:
            Unit = "kWh";
            break;
        case TResultUnit::Money:
            Unit = State.CurrencySymbol;
            break;
        case TResultUnit::Weight:
            Unit = State.MetricUnits ? "kg" : "lbs";
            break;
        case TResultUnit::Years:
            Unit = "years";
            break;
        case TResultUnit::Percent:
            Unit = "%";
            break;
        }
        Out.push_back(Unit.empty() ? std::string(R.Name) : std::string(R.Name) + " (" + Unit + ")");
    }
    return Out;
}

// The keys cover the current result names, the duty-source header and the earlier names. They are
// built from the names without units, so they do not depend on the currency or weight setting.
std::vector<std::string> ResultHeaderKeys() {
    std::vector<std::string> Keys;
    for (const TResultColumnDef& R : ResultColumns)
        Keys.push_back(HeaderKey(R.Name));
    Keys.push_back(HeaderKey(DutySourceHeader));
    for (const char* Name : EarlierResultNames)
        Keys.push_back(HeaderKey(Name));
    return Keys;
}

TTable SystemTableOf(TProjectState& State, bool WithResults) {
    const TTableUnits Units = UnitsOf(State);
    // The input columns for these units. Each row gets one InputCell per column, in the same order
    // as the header.
    const std::vector<TColumnInfo> Columns = SystemColumns(Units);
    TTable T;
    T.Name = "Systems";
    for (const TColumnInfo& I : Columns)
        T.Header.push_back(I.Header());
    if (WithResults)
        for (const std::string& H : ResultHeaders(State))
            T.Header.push_back(H);
    // Project economics are evaluated once for all systems; each row takes its own entry from
    // Systems by system number minus 1.
    const TProjectEconomicsResult Economics =
        WithResults ? EvaluateProjectEconomics(State.Analysis, State.Economics.Values)
                    : TProjectEconomicsResult{};
    // Where a measured duty cycle came from, in a column of its own when a system has one.
    bool AnySource = false;
    // Any system with a non-empty duty source adds the column. The cell is added to every row only
    // under the same condition, so all rows keep the header's width.
    for (int Number : TableOrder(State))
        AnySource = AnySource || !State.Analysis.System(Number)->GetDutySource().Empty();
    if (WithResults && AnySource)
        T.Header.push_back(DutySourceHeader);
    for (int Number : TableOrder(State)) {
        TSystemAnalysis& S = *State.Analysis.System(Number);
        std::vector<TTableCell> Row;
        for (const TColumnInfo& I : Columns)
            Row.push_back(InputCell(I.Column, S, State.Info.Utility, Units, State));
        if (WithResults) {
            // Fills the system's figures before its result cells read them.
            State.Analysis.FillSystem(Number);
            AddResultCells(Row, S, Economics.Systems[static_cast<std::size_t>(Number - 1)]);
            if (AnySource)
                Row.push_back(TTableCell::OfText(DutySourceText(S.GetDutySource())));
        }
        T.Rows.push_back(std::move(Row));
        // The first system row gets row number 2, the spreadsheet row under the header; each later
        // row counts on by one.
        T.RowNumbers.push_back(static_cast<int>(T.Rows.size()) + 1);
    }
    return T;
}

TTable ResultsTableOf(TProjectState& State) {
    TTable T;
    T.Name = "Results";
    // The two leading columns shift the result cells, so result column c sits at row index c + 2.
    T.Header = {"System Name", "Identical Systems"};
    for (const std::string& H : ResultHeaders(State))
        T.Header.push_back(H);
    const TProjectEconomicsResult Economics =
        EvaluateProjectEconomics(State.Analysis, State.Economics.Values);
    // Counted as long long so the unit total is shown with WholeCell.
    long long Units = 0;
    std::vector<double> Sums(std::size(ResultColumns), 0.0);
    for (int Number : TableOrder(State)) {
        TSystemAnalysis& S = *State.Analysis.System(Number);
        State.Analysis.FillSystem(Number);
        std::vector<TTableCell> Row{TTableCell::OfText(S.GetSystemName()),
                                    WholeCell(S.GetUnitCount())};
        AddResultCells(Row, S, Economics.Systems[static_cast<std::size_t>(Number - 1)]);
        Units += S.GetUnitCount();
        // Only number cells are summed. Text cells, such as "Never" or the economics texts, add
        // nothing.
        for (std::size_t c = 0; c < Sums.size(); ++c)
            if (Row[c + 2].Kind == TTableCell::TKind::Number)
                Sums[c] += Row[c + 2].Number;
        T.Rows.push_back(std::move(Row));
    }
    // The total of the figures that add up; the others have no sum.
    if (!T.Rows.empty()) {
        std::vector<TTableCell> Total{TTableCell::OfText("Total"), WholeCell(Units)};
        for (std::size_t c = 0; c < Sums.size(); ++c) {
            // The total uses the first row's decimals for its column, with decimals below zero
            // taken as 0.
            const TTableCell Sample = T.Rows.front()[c + 2];
            Total.push_back(ResultColumns[c].AddsUp
                                ? ResultCell(Sums[c], Sample.Decimals < 0 ? 0 : Sample.Decimals)
                                : TTableCell{});
        }
        T.Rows.push_back(std::move(Total));
    }
    return T;
}

TTable ProjectTableOf(TProjectState& State) {
    const TCustomerInfo& W = State.Info.Customer;
    const TUtilityInfo& U = State.Info.Utility;
    TTable T = KeyValueTable("Project");
    auto Text = [&](const char* Item, const std::string& Value) {
        AddItem(T, Item, TTableCell::OfText(Value));
    };
    Text("Project", W.ProjectName);
    Text("Contact", W.Contact);
    Text("Title", W.Title);
    Text("Company", W.Company);
    Text("Address", W.Address);
    Text("City", W.City);
    Text("State", W.State);
    Text("Zip", W.Zip);
    Text("Country", W.Country);
    // The area code, when given, goes in brackets before the number: "(area) number".
    Text("Telephone", (W.TelArea.empty() ? "" : "(" + W.TelArea + ") ") + W.TelNumber);
    Text("Fax", W.Fax);
    Text("Email", W.Email);
    // Project type 0 is a single-system project; every other value is a multi-system project.
    Text("Project Type", State.ProjectType == 0 ? "Single System Project" : "Multi System Project");
    Text("Utility Name", U.UtilityName);
    // The currency suffix shared by the money items, such as " ($)".
    const std::string Money = " (" + State.CurrencySymbol + ")";
    // Rates show at least 2 decimals, and more when the stored rate has them: a tariff of 0.0875
    // shows 4.
    AddItem(T, "Energy Rate" + std::string(" (") + State.CurrencySymbol + "/kWh)",
            FloatCell(static_cast<float>(U.EnergyRate), 2));
    AddItem(T, "Alternate Rate (" + State.CurrencySymbol + "/kWh)",
            FloatCell(static_cast<float>(U.AlternateRate), 2));
    AddItem(T, "Demand Charge" + Money, FloatCell(static_cast<float>(U.DemandCharge), 2));
    // Demand unit 1 shows as KVA; every other value shows as KW.
    Text("Demand Charge Unit", U.DemandUnit == 1 ? "KVA" : "KW");
    AddItem(T, "Utility Rebate" + Money, FloatCell(static_cast<float>(U.UtilityRebate), 1));
    Text("Utility Rebate Payment", U.UtilityRebateOneTime != 0 ? "One-time" : "Yearly");
    AddItem(T, "Systems", WholeCell(State.GetSystemCount()));
    TProjectAnalysis& A = State.Analysis;
    // Every system is filled, in number order, before the project totals read them.
    for (int i = 1; i <= State.GetSystemCount(); ++i)
        A.FillSystem(i);
    // Without systems the total items are kept but their cells are empty; the getters are not
    // called, and 0 is passed in their place.
    const bool Any = State.GetSystemCount() > 0;
    auto Total = [&](const std::string& Item, double Value, int Decimals) {
        AddItem(T, Item, Any ? ResultCell(Value, Decimals) : TTableCell{});
    };
    const std::string Weight = State.MetricUnits ? " (kg)" : " (lbs)";
    Total("Project Annual Energy Present (kWh)", Any ? A.GetProjectAnnualEnergy(Present) : 0, 0);
    Total("Project Annual Energy with Drive (kWh)", Any ? A.GetProjectAnnualEnergy(Drive) : 0, 0);
    Total("Project Energy Saved (kWh)", Any ? A.GetProjectEnergySavings(Present) : 0, 0);
    Total("Project Energy Cost Savings" + Money, Any ? A.GetProjectEnergyCostSavings(Present) : 0,
          2);
    Total("Project Total Savings" + Money, Any ? A.GetProjectAnnualSavings(Present) : 0, 2);
    Total("Project Investment" + Money, Any ? A.GetProjectYearInvestment(Present, FiveYears) : 0,
          2);
    Total("Project CO2 Saved" + Weight, Any ? A.GetProjectCo2Savings(Present) : 0, 0);
    Total("Project Simple Payback (years)", Any ? A.GetProjectSimplePayback(Present) : 0, 2);
    Text("Savings Model", ModelName(A.GetSavingsModel()));
    const TEconomicsInputs& In = State.Economics.Values;
    AddItem(T, "Study Period (years)", WholeCell(In.StudyPeriod));
    // The economics inputs are shown as stored, with percents already in percent.
    AddItem(T, "Discount Rate (%)", ResultCell(In.DiscountRatePercent, 2));
    AddItem(T, "Energy Price Escalation (%)", ResultCell(In.EscalationPercent, 2));
    AddItem(T, "Years of Yearly Incentives", WholeCell(In.IncentiveYears));
    AddItem(T, "Maintenance Change per Unit and Year" + Money, ResultCell(In.MaintenanceChange, 2));
    // A project without systems has no figures: the items stay, their values empty.
    const TEconomicsResult E = Any ? EvaluateProjectEconomics(A, In).Project : TEconomicsResult{};
    auto Figure = [&](const std::string& Item, TTableCell Cell) {
        AddItem(T, Item, Any ? std::move(Cell) : TTableCell{});
    };
    Figure("Project Net Present Value" + Money, EconomicsCell(E.Npv, 2, EconomicsText::None));
    Figure("Project Internal Rate of Return (%)", RateCell(E.Irr));
    Figure("Project Savings-to-Investment Ratio", EconomicsCell(E.Sir, 4, EconomicsText::None));
    Figure("Project Discounted Payback (years)", DiscountedPaybackCell(E.DiscountedPayback));
    // Widths of the Item and Value columns.
    T.Widths = {40, 40};
    return T;
}

TTable TemplateTable(const TTableUnits& Units) {
    TTable T;
    T.Name = "Systems";
    const std::vector<TColumnInfo> Columns = SystemColumns(Units);
    for (const TColumnInfo& I : Columns)
        T.Header.push_back(I.Header());
    // One example: a pump with a throttling valve, the other inputs at the editor's defaults.
    std::vector<TTableCell> Row(Columns.size());
    auto Set = [&](C Column, TTableCell Cell) { Row[Index(Column)] = std::move(Cell); };
    Set(C::Name, TTableCell::OfText("Chilled water pump P-1"));
    Set(C::ApplicationType, TTableCell::OfText("Pump"));
    Set(C::FlowControl, TTableCell::OfText("Throttling Valve"));
    // 22.38 kW is the 30 hp value at 0.746 kW per hp.
    Set(C::MotorPower, FloatCell(Units.PowerInKw ? 22.38f : 30, 1));
    Set(C::Voltage, WholeCell(480));
    Set(C::FullLoadCurrent, FloatCell(40, 1));
    Set(C::MotorEfficiency, FloatCell(93.6f, 1));
    Set(C::DriveEfficiency, FloatCell(97, 1));
    Set(C::DriveCost, FloatCell(4200, 0));
    Set(C::InstallationCost, FloatCell(1500, 0));
    Set(C::IdenticalSystems, WholeCell(2));
    Set(C::Incentive, FloatCell(0, 1));
    Set(C::IncentiveUnit, TTableCell::OfText(ChoiceText(C::IncentiveUnit, Units, 0)));
    Set(C::IncentivePayment, TTableCell::OfText("One-time"));
    Set(C::DemandRebate, FloatCell(0, 2));
    Set(C::UtilityRebate, FloatCell(0, 1));
    Set(C::UtilityRebatePayment, TTableCell::OfText("One-time"));
    Set(C::BypassRequired, TTableCell::OfText("No"));
    Set(C::CatalogNumber, TTableCell::OfText(""));
    Set(C::AutomaticCatalogReference, TTableCell::OfText("No"));
    Set(C::MotorDataByHand, TTableCell::OfText("Yes"));
    // Hours are given per day, so the calculation uses 16 h × 6 days × 50 weeks = 4800 h. The 8760
    // in Hours per Year is only the stored value.
    Set(C::HoursGiven, TTableCell::OfText("Per Day"));
    Set(C::HoursPerDay, WholeCell(16));
    Set(C::DaysPerWeek, WholeCell(6));
    Set(C::WeeksPerYear, WholeCell(50));
    Set(C::HoursPerYear, WholeCell(8760));
    Set(C::UtilityName, TTableCell::OfText("City Power"));
    Set(C::EnergyRate, FloatCell(0.11f, 2));
    Set(C::AlternateRate, FloatCell(0.07f, 2));
    Set(C::DemandCharge, FloatCell(9.5f, 2));
    Set(C::DemandChargeUnit, TTableCell::OfText("KW"));
    Set(C::MinimumHead, FloatCell(12.5f, 1));
    // Ten points per block: the flow and time percents come from the catalogue's application
    // defaults, and no point uses the alternate rate.
    for (int p = 1; p <= 10; ++p) {
        Set(static_cast<C>(Index(C::Flow1) + p - 1),
            WholeCell(static_cast<long long>(TParameterCatalogue::ApplicationDefault(26, 2, p))));
        Set(static_cast<C>(Index(C::Time1) + p - 1),
            WholeCell(static_cast<long long>(TParameterCatalogue::ApplicationDefault(16, 2, p))));
        Set(static_cast<C>(Index(C::AlternateRate1) + p - 1), TTableCell::OfText("No"));
    }
    T.Rows.push_back(std::move(Row));
    return T;
}

TTable NotesTable(const TTableUnits& Units) {
    TTable T;
    T.Name = "Notes";
    T.Header = {"Column", "Unit", "What it holds, range and codes"};
    // One note row per system column, with its header, unit and notes; the row after them covers
    // the table as a whole.
    for (const TColumnInfo& I : SystemColumns(Units))
        T.Rows.push_back({TTableCell::OfText(I.Header()), TTableCell::OfText(I.Unit),
                          TTableCell::OfText(I.Notes)});
    T.Rows.push_back(
        {TTableCell::OfText("(all)"), TTableCell::OfText(""),
         TTableCell::OfText("One row per system, at most 250. Headers are matched without regard "
                            "to case, blanks or the unit in brackets, in any order; a missing "
                            "column takes the editor's default; other columns are ignored.")});
    // Widths of the Column, Unit and notes columns.
    T.Widths = {32, 12, 100};
    return T;
}

} // namespace dravent
