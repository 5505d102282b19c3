/*
 * Writes one system's results page into a TResultTexts. It covers the system's own rows, its
 * totals over all its units and the project rows beside them, each setting method CompareMethod
 * against the drive. It first checks the indices and has the project fill the system, so a refusal
 * leaves every label as it was. Captions and input echoes come first, then the optional FillGraphs
 * callback, then the energy, CO2 and money results. Each energy or CO2 group takes one unit from
 * its present value and prints all its rows in it, and the five-year money table reads payback
 * rows 2 to 7.
 */
#include "report/ShowSystemResults.h"

#include "engine/FlowControlMethods.h"
#include "project/ProjectState.h"
#include "report/ResultFormats.h"
#include "report/ResultTexts.h"
#include "report/SystemTexts.h"

#include <string>

namespace dravent {

namespace {

using R = TResultText;

// The method the "System" rows (KwSystem, Co2System and their totals) read, set against M in every
// group.
constexpr int Drive = CalculationMethod::Drive;
// Payback rows are contiguous: row 2 is year 1, rows 3 to 6 are years 2 to 5 and row 7 is the
// five-year total, which the loop below walks as FirstYear + 0..5.
constexpr int FirstYear = 2; // payback row of year 1
constexpr int FiveYears = 7; // payback row of the five-year total

} // namespace

bool ShowSystemResults(TResultTexts& Texts, TProjectState& State, const TResultTextOptions& Options,
                       int System, int CompareMethod) {
    TProjectAnalysis& Project = State.Analysis;
    // CompareMethod must lie in 2..6; for example 1 or 7 returns false before any label is
    // touched.
    if (!Project.IsValidSystemIndex(System) || CompareMethod < 2 || CompareMethod > 6)
        return false;
    bool Ok = false;
    // FillSystem answers through Ok; on false nothing has been written yet, so the page keeps the
    // previous system's texts.
    Project.FillSystem(Ok, System);
    if (!Ok)
        return false;
    // Dereferenced only after the index check and a successful fill above.
    TSystemAnalysis& S = *Project.System(System);
    const int M = CompareMethod;
    const TLocaleSeparators& Sep = Options.Separators;
    // Set passes the default colour, which SetResultText takes as "leave the font colour as it
    // is"; only the two payback labels below pass a colour of their own.
    auto Set = [&Texts](R Result, const std::string& Text) { Texts.SetResultText(Result, Text); };
    auto Money = [&](R Result, double Value) {
        Set(Result, FormatMoney(State.CurrencySymbol, Value, Sep));
    };

    // The row for years 2 to 5 shows only for a yearly incentive (IncentiveOneTime 0); a one-time
    // incentive hides it.
    Texts.SetUtilityRebateRowVisible(S.GetIncentiveOneTime() == 0);

    // Identification and captions.
    Set(R::Co2Description,
        TSystemTexts::CarbonFootprintDescription(State, S.GetEmissionFactor(), Sep));
    Set(R::WeightUnits, std::string("Weight Units: ") + (State.MetricUnits ? "Metric" : "English"));
    Set(R::SystemId, TSystemTexts::SystemDisplayName(State, System));
    Set(R::SystemType, TSystemTexts::GetSystemType(State, System));
    const std::string FlowName = TSystemTexts::GetSystemFlowControl(State, System);
    Set(R::FlowType, FlowName);
    // With no flow-control name (for example an unknown application type) the caption is blanked
    // too, so neither label shows anything.
    Set(R::FlowControlCaption, FlowName.empty() ? "" : "Flow Control:");
    Set(R::CumulativeCaption, Project.GetCumulativePayback()
                                  ? "Cumulative (Zero-crossing indicates breakeven point)"
                                  : "Non-Cumulative (Red Circle indicates breakeven point)");
    // FormatPaybackTime returns text and colour together; handing the colour on is the only way a
    // label's colour changes in this function.
    const TLabelText Payback = FormatPaybackTime(S.GetSimplePayback(M));
    Texts.SetResultText(R::Payback, Payback.Text, Payback.Colour);
    const TLabelText ProjectPayback = FormatPaybackTime(Project.GetProjectSimplePayback(M));
    Texts.SetResultText(R::ProjectPayback, ProjectPayback.Text, ProjectPayback.Colour);

    // Echoes of the inputs.
    const std::string PowerUnit = TSystemTexts::GetPowerUnits(Project.GetPowerInKw());
    // The empty second argument is the prefix slot, where the incentive and rebate below pass the
    // currency symbol.
    Set(R::MinimumHead, FormatPlainValue(S.GetMinimumHead(), {},
                                         TSystemTexts::GetPressureUnits(State.MetricUnits)));
    // Standard ratings have two decimals (0.37 kW, 0.55 kW).
    Set(R::MotorPower, FormatPlainValue(S.GetMotorPower(), {}, PowerUnit, 2));
    Set(R::MotorVoltage,
        FormatPlainValue(TSystemTexts::GetSystemVoltageValue(State, System), {}, "V"));
    Set(R::MotorFla, FormatPlainValue(S.GetMotorFla(), {}, "A."));
    Set(R::MotorEfficiency, FormatPlainValue(S.GetMotorEfficiency(), {}, "%"));
    Set(R::DriveEfficiency, TSystemTexts::DriveEfficiencyText(State, S.GetDriveEfficiency()));
    Set(R::UnitCount, FormatPlainValue(S.GetUnitCount()));
    Set(R::CatalogNumber, TSystemTexts::GetSystemCatalogNumber(State, System));
    // Worked: incentive unit 0 with power in kW and IncentiveOneTime 0 gives "per kW; Yearly"; any
    // other unit gives "per system; ...", and a non-zero one-time flag gives "One-time".
    const std::string IncentiveSuffix =
        "per " + (S.GetIncentiveUnit() == 0 ? PowerUnit : std::string("system")) + "; " +
        (S.GetIncentiveOneTime() == 0 ? "Yearly" : "One-time");
    Set(R::Incentive, FormatPlainValue(S.GetIncentive(), State.CurrencySymbol, IncentiveSuffix));
    // The editor's demand rebate: paid once per kW (or kVA) the drive takes off the demand.
    Set(R::DemandRebate, FormatPlainValue(S.GetDemandRebate(), State.CurrencySymbol,
                                          std::string("per ") +
                                              (S.GetDemandUnit() > 0 ? "kVA" : "kW") + "; One-time",
                                          2));

    // Points run 1..10 as the flow-point setters expect; a point on the alternate rate reads
    // "Off-Peak/Alternate", any other reads "Normal".
    for (int p = 1; p <= TResultTexts::PointCount; ++p) {
        Texts.SetFlowRateText(p, S.GetAlternateRatePoint(p) ? "Off-Peak/Alternate" : "Normal");
        Texts.SetFlowPercentText(p, std::to_string(S.GetFlowPercent(p)));
        Texts.SetFlowTimeText(p, std::to_string(S.GetDutyPercent(p)));
    }

    // HoursMode 1 shows the yearly hours; every other mode shows hours per day, so the caption and
    // the value always agree.
    const bool PerYear = S.GetHoursMode() == 1;
    Set(R::HoursCaption, PerYear ? "Hours per Year:" : "Hours per Day:");
    Set(R::HoursValue,
        FormatPlainValue(PerYear ? S.GetHoursPerYear() : S.GetHoursPerDay(), {}, "hours"));
    Set(R::DaysPerWeek, FormatPlainValue(S.GetDaysPerWeek(), {}, "days"));
    Set(R::WeeksPerYear, FormatPlainValue(S.GetWeeksPerYear(), {}, "weeks"));

    // Called here because ResultGraphTexts reads SystemId, FlowType and SystemType from the texts
    // just written; calling it earlier would label the graphs with the previous system's names.
    if (Options.FillGraphs)
        Options.FillGraphs(System);

    // The single unit's hours and the total over the system's units, grouped with the locale
    // separators.
    Set(R::OprHours, FormatWholeGrouped(S.GetAnnualHours(), Sep) + " Hrs");
    Set(R::TotOprHours, FormatWholeGrouped(S.GetTotalAnnualHours(), Sep) + " Hrs");

    // Energy: the present control's single value decides the unit of the whole group.
    const TEnergyUnit Energy = ChooseEnergyUnit(S.GetAnnualEnergy(M), Options.AutoPowerUnit);
    // The unit is picked from the present single-unit value; the totals and the drive rows reuse
    // it even when larger, so all six system rows print in one unit.
    Set(R::PresentKw, FormatEnergy(S.GetAnnualEnergy(M), Energy, Sep));
    Set(R::TotPresentKw, FormatEnergy(S.GetTotalAnnualEnergy(M), Energy, Sep));
    Set(R::KwSystem, FormatEnergy(S.GetAnnualEnergy(Drive), Energy, Sep));
    Set(R::TotKwSystem, FormatEnergy(S.GetTotalAnnualEnergy(Drive), Energy, Sep));
    Set(R::KwSaved, FormatEnergy(S.GetEnergySavings(M), Energy, Sep));
    Set(R::TotKwSaved, FormatEnergy(S.GetTotalEnergySavings(M), Energy, Sep));
    // The project rows pick their own unit from the project's present energy, so they may print in
    // another unit than the system rows above.
    const TEnergyUnit ProjectEnergy =
        ChooseEnergyUnit(Project.GetProjectAnnualEnergy(M), Options.AutoPowerUnit);
    Set(R::ProjectPresentKw, FormatEnergy(Project.GetProjectAnnualEnergy(M), ProjectEnergy, Sep));
    Set(R::ProjectKwSystem,
        FormatEnergy(Project.GetProjectAnnualEnergy(Drive), ProjectEnergy, Sep));
    Set(R::ProjectKwSaved, FormatEnergy(Project.GetProjectEnergySavings(M), ProjectEnergy, Sep));

    // CO2, likewise.
    const TWeightUnit Co2 = ChooseCo2Unit(S.GetAnnualCo2(M), State.MetricUnits);
    // The unit comes from the system's present CO2 and the metric setting, and all six system rows
    // share it; the project rows choose theirs separately below.
    Set(R::PresentCo2, FormatCo2(S.GetAnnualCo2(M), Co2, Sep));
    Set(R::TotPresentCo2, FormatCo2(S.GetTotalAnnualCo2(M), Co2, Sep));
    Set(R::Co2System, FormatCo2(S.GetAnnualCo2(Drive), Co2, Sep));
    Set(R::TotCo2System, FormatCo2(S.GetTotalAnnualCo2(Drive), Co2, Sep));
    Set(R::Co2Saved, FormatCo2(S.GetCo2Savings(M), Co2, Sep));
    Set(R::TotCo2Saved, FormatCo2(S.GetTotalCo2Savings(M), Co2, Sep));
    const TWeightUnit ProjectCo2 = ChooseCo2Unit(Project.GetProjectAnnualCo2(M), State.MetricUnits);
    Set(R::ProjectPresentCo2, FormatCo2(Project.GetProjectAnnualCo2(M), ProjectCo2, Sep));
    Set(R::ProjectCo2System, FormatCo2(Project.GetProjectAnnualCo2(Drive), ProjectCo2, Sep));
    Set(R::ProjectCo2Saved, FormatCo2(Project.GetProjectCo2Savings(M), ProjectCo2, Sep));

    // Money.
    Money(R::EquipmentCost, S.GetDrivePrice());
    Money(R::InstallCost, S.GetInstallCost());
    // The project's rebate is one amount for the whole project, paid once or every year.
    Set(R::UtilRebate, FormatMoney(State.CurrencySymbol, Project.GetProjectRebate(), Sep) +
                           " per project; " +
                           (Project.GetProjectRebateOneTime() == 1 ? "One-time" : "Yearly"));
    // From here the savings are read per system (S) or for the project (Project), and Money
    // formats each with the project's currency and separators.
    Money(R::EnergySaved, S.GetEnergyCostSavings(M));
    Money(R::TotEnergySaved, S.GetTotalEnergyCostSavings(M));
    Money(R::DemandSaved, S.GetDemandSavings(M));
    Money(R::TotDemandSaved, S.GetTotalDemandSavings(M));
    Money(R::TotSingle, S.GetAnnualSavings(M));
    Money(R::TotMulti, S.GetTotalAnnualSavings(M));
    Money(R::ProjectTotMulti, Project.GetProjectAnnualSavings(M));
    // The project's year-1 energy and demand savings are read at payback row 2.
    Money(R::ProjectEnergySavedYear1, Project.GetProjectYearEnergyCostSavings(M, FirstYear));
    Money(R::ProjectDemandSavedYear1, Project.GetProjectYearDemandSavings(M, FirstYear));
    // Equipment and install cost show only year 1 (row 2) and the five-year total (row 7); nothing
    // is written for rows 3 to 6.
    Money(R::TotEquipmentCost, S.GetTotalYearDriveCost(M, FirstYear));
    Money(R::TotEquipmentCost5Years, S.GetTotalYearDriveCost(M, FiveYears));
    Money(R::TotInstallCost, S.GetTotalYearInstallCost(M, FirstYear));
    Money(R::TotInstallCost5Years, S.GetTotalYearInstallCost(M, FiveYears));
    // The four arrays share one order, years 1 to 5 then the total, so index i of each belongs to
    // the same payback row; reordering one array would mislabel its column.
    constexpr R Rebates[] = {R::TotUtilRebate,      R::TotUtilRebateYear2, R::TotUtilRebateYear3,
                             R::TotUtilRebateYear4, R::TotUtilRebateYear5, R::TotUtilRebate5Years};
    constexpr R EnergySaved[] = {R::TotEnergySavedYear1, R::TotEnergySavedYear2,
                                 R::TotEnergySavedYear3, R::TotEnergySavedYear4,
                                 R::TotEnergySavedYear5, R::TotEnergySavedAfter5Years};
    constexpr R DemandSaved[] = {R::TotDemandSavedYear1, R::TotDemandSavedYear2,
                                 R::TotDemandSavedYear3, R::TotDemandSavedYear4,
                                 R::TotDemandSavedYear5, R::TotDemandSaved5Years};
    constexpr R NetCash[] = {R::NetCashFlowYear1, R::NetCashFlowYear2, R::NetCashFlowYear3,
                             R::NetCashFlowYear4, R::NetCashFlowYear5, R::NetCashFlowTotal5Year};
    // Worked: i = 0 reads row 2 (year 1), i = 4 reads row 6 (year 5) and i = 5 reads row 7 (the
    // five-year total).
    for (int i = 0; i < 6; ++i) {
        const int Row = FirstYear + i; // rows 2..7: years 1 to 5 and the total
        Money(Rebates[i], S.GetTotalYearIncentives(M, Row));
        Money(EnergySaved[i], S.GetTotalYearEnergyCostSavings(M, Row));
        Money(DemandSaved[i], S.GetTotalYearDemandSavings(M, Row));
        Money(NetCash[i], S.GetTotalYearNetSavings(M, Row));
    }
    // The project's cost and incentive columns show only the five-year total (row 7).
    Money(R::ProjectEquipmentCost, Project.GetProjectYearDriveCost(M, FiveYears));
    Money(R::ProjectInstallCost, Project.GetProjectYearInstallCost(M, FiveYears));
    Money(R::ProjectUtilRebate, Project.GetProjectYearIncentives(M, FiveYears));
    // True once every result label has been written.
    return true;
}

} // namespace dravent
