/*
 * Tests drive ShowSystemResults, which fills a TResultTexts table from one system of a fixture
 * project using display options and a method number. The fixture builds a two-system project. Show
 * always asks for method 3, and Label reads a text back by name. Each test changes system inputs
 * or project settings, calls Show, and compares label texts with literals or with the formatters
 * applied to the analysis getters. This checks label wiring, unit choice and locale against the
 * numbers the analysis itself returns.
 */
#include "ReportFixture.h"

#include "project/InputNumbers.h"
#include "report/ResultFormats.h"
#include "report/ResultTexts.h"
#include "report/ShowSystemResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

using namespace dravent;

namespace {

class ShowSystemResultsTest : public ::testing::Test {
protected:
    // Built afresh for each test, so inputs changed in one test never reach another. Systems are
    // numbered from 1.
    std::unique_ptr<TProjectState> State = test::MakeReportProject(2);
    TResultTexts Texts;
    TResultTextOptions Options;

    TSystemAnalysis& System(int i) { return *State->Analysis.System(i); }
    // Every call passes method 3; System(i) and Show(i) take the same system number.
    bool Show(int i) { return ShowSystemResults(Texts, *State, Options, i, 3); }
    std::string Label(const char* Name) { return Texts.LabelText(Name); }
};

} // namespace

TEST_F(ShowSystemResultsTest, RefusedRequestsWriteNothing) {
    Texts.ClearResultTexts();
    System(2).SetFlowControl(9); // no curve for it: the project cannot fill the system
    const struct {
        int System, Method;
    } Refused[] = {{0, 3}, {3, 3}, {251, 3}, {1, 1}, {1, 7}, {2, 3}};
    for (const auto& R : Refused)
        EXPECT_FALSE(ShowSystemResults(Texts, *State, Options, R.System, R.Method))
            << R.System << " " << R.Method;
    EXPECT_EQ(Label("SystemIdLabel"), "N/A");
    EXPECT_EQ(Label("lblStp3_ProjMgmt_FlowPerc1_Valu"), "");
    EXPECT_TRUE(Show(1));
    // An unnamed system shows "<No Name>" followed by its number padded to three digits.
    EXPECT_EQ(Label("SystemIdLabel"), "<No Name>: 001");
}

TEST_F(ShowSystemResultsTest, CaptionsAndInputEchoes) {
    // System 2 is set up so each echo shows its own rule: a fractional motor power, a voltage
    // class, a head, three units and a yearly per-HP incentive. Currency mode 2 gives the pound
    // sign seen in the money texts.
    TSystemAnalysis& S = System(2);
    S.SetSystemName("Supply fan");
    S.SetMotorPowerHp(7.5f);
    S.SetVoltageClass(2);
    S.SetMinimumHead(12.5f);
    S.SetUnitCount(3);
    S.SetIncentive(50);
    S.SetIncentiveOneTime(0);
    S.SetAlternateRatePoint(2, 1);
    S.SetHoursMode(0);
    S.SetHoursPerDay(16);
    S.SetDaysPerWeek(5);
    S.SetWeeksPerYear(50);
    State->SetCurrencyMode(2);
    ASSERT_TRUE(Show(2));
    // Hours mode 0 multiplies the inputs: 16 h × 5 days × 50 weeks = 4,000 Hrs, and three units
    // give 12,000 Hrs. The system name fills both the caption and its echo.
    const struct {
        const char* Label;
        const char* Text;
    } Expected[] = {
        {"SystemIdLabel", "Supply fan"},
        {"lblStp3_ProjMgmt_SystIden_Valu", "Supply fan"},
        {"SystemType", "Fan System"},
        {"FlowType", "Outlet Damper"},
        {"FlowControlLabel2", "Flow Control:"},
        {"CmLabel2", "Cumulative (Zero-crossing indicates breakeven point)"},
        {"Co2LabelMain", "Carbon Dioxide (CO2) savings estimation based on electricity produced "
                         "from Coal at 0.705 of CO2/Lbs"},
        {"WeightLabelMain", "Weight Units: English"},
        {"lblStp3_ProjMgmt_FlowMiniHead_Valu", "12.5 ft.wg."},
        {"lblStp3_ProjMgmt_MotrPowr_Valu", "7.5 HP"},
        {"lblStp3_ProjMgmt_MotrVltg_Valu", "480 V"},
        {"lblStp3_ProjMgmt_MotrFla_Valu", "27 A."},
        {"lblStp3_ProjMgmt_MotrEffc_Valu", "95 %"},
        {"lblStp3_ProjMgmt_DrivMotrEffc_Valu", "97 %"},
        {"lblStp3_ProjMgmt_NumbOfSyst_Valu", "3"},
        {"lblStp3_ProjMgmt_CataNumb_Valu", "N/A"},
        {"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu", "\xC2\xA3 50 per HP; Yearly"},
        {"lblStp3_ProjMgmt_UtilAltrRate1_Valu", "Normal"},
        {"lblStp3_ProjMgmt_UtilAltrRate2_Valu", "Off-Peak/Alternate"},
        {"lblStp3_ProjMgmt_FlowPerc4_Valu", "70"},
        {"lblStp3_ProjMgmt_FlowTime4_Valu", "17"},
        {"lblStp3_ProjMgmt_HorsPerDayOrYear", "Hours per Day:"},
        {"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu", "16 hours"},
        {"lblStp3_ProjMgmt_DaysPerWeek_Valu", "5 days"},
        {"lblStp3_ProjMgmt_WeekPerYear_Valu", "50 weeks"},
        {"Opr_Hours", "4,000 Hrs"},
        {"Tot_Opr_Hours", "12,000 Hrs"},
        {"Equipment_Cost", "\xC2\xA3 3,000"},
        {"lblApplTypeAggr_NumbOfSyst_Valu", ""}, // left to the systems tree
    };
    for (const auto& E : Expected)
        EXPECT_EQ(Label(E.Label), E.Text) << E.Label;
    // The utility rebate row is visible for this incentive and hidden after the second set of
    // changes below.
    EXPECT_TRUE(Texts.GetUtilityRebateRowVisible());

    // Per-system incentive, one-time, kW, metric, cooling tower, no cumulative payback.
    S.SetIncentiveUnit(1);
    S.SetIncentiveOneTime(1);
    S.SetApplicationType(2);
    State->Analysis.SetPowerInKw(true);
    State->Analysis.SetCumulativePayback(false);
    State->MetricUnits = true;
    S.SetMotorPowerKw(15);
    // With application type 2, the same flow-control code reads "Bypass". Metric units keep the
    // head's number, 12.5, and only change its unit to kPa.
    ASSERT_TRUE(Show(2));
    EXPECT_EQ(Label("lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"), "\xC2\xA3 50 per system; One-time");
    EXPECT_EQ(Label("lblStp3_ProjMgmt_MotrPowr_Valu"), "15 kW");
    EXPECT_EQ(Label("lblStp3_ProjMgmt_FlowMiniHead_Valu"), "12.5 kPa");
    EXPECT_EQ(Label("FlowType"), "Bypass");
    EXPECT_EQ(Label("SystemType"), "Cooling Tower System");
    EXPECT_EQ(Label("CmLabel"), "Non-Cumulative (Red Circle indicates breakeven point)");
    EXPECT_EQ(Label("WeightLabelMain"), "Weight Units: Metric");
    EXPECT_FALSE(Texts.GetUtilityRebateRowVisible());
}

// Flow-control names depend on the application type: code 0 is the inlet vane for fans and the
// throttling valve for pumps. A pump's code 1 leaves both name and caption empty, and code 3 takes
// the project's Custom2Title.
TEST_F(ShowSystemResultsTest, FlowControlAndFuelNames) {
    State->Custom2Title = "Bypass damper";
    const struct {
        int Type, Code;
        const char* Name;
        const char* Caption;
    } Cases[] = {
        {0, 0, "Inlet Vane", "Flow Control:"},
        {1, 0, "Throttling Valve", "Flow Control:"},
        {1, 1, "", ""}, // pumps have no outlet damper
        {1, 2, "Custom 1", "Flow Control:"},
        {0, 3, "Bypass damper", "Flow Control:"},
        {0, 4, "None (Across-the-Line)", "Flow Control:"},
    };
    for (const auto& C : Cases) {
        System(1).SetApplicationType(C.Type);
        System(1).SetFlowControl(C.Code);
        ASSERT_TRUE(Show(1));
        EXPECT_EQ(Label("FlowType"), C.Name) << C.Type << " " << C.Code;
        EXPECT_EQ(Label("FlowControlLabel2"), C.Caption) << C.Type << " " << C.Code;
    }

    // Each emission source maps to a fuel and its factor, printed with three decimals. Source 3
    // uses the project's CarbonFootprintTitle, or "User defined" when that is empty, and source 7
    // reads as coal.
    const struct {
        int Source;
        const char* Title;
        const char* Fuel;
    } Fuels[] = {{1, "", "Natural Gas at 0.419"},
                 {2, "", "Oil at 0.550"},
                 {3, "Biogas", "Biogas at 1.000"},
                 {3, "", "User defined at 1.000"},
                 {7, "", "Coal at 0.705"}};
    for (const auto& F : Fuels) {
        State->Analysis.SetEmissionSource(F.Source);
        State->CarbonFootprintTitle = F.Title;
        ASSERT_TRUE(Show(1));
        EXPECT_NE(
            Label("Co2LabelMain").find(std::string("produced from ") + F.Fuel + " of CO2/Lbs"),
            std::string::npos)
            << Label("Co2LabelMain");
    }
}

// Each money label must equal FormatMoney applied to one analysis getter. The second getter
// argument picks a table row: row 2 feeds the Year1 labels and row 7 every five-year total.
TEST_F(ShowSystemResultsTest, MoneyTextsComeFromThePresentControlRows) {
    TSystemAnalysis& S = System(1);
    TProjectAnalysis& P = State->Analysis;
    S.SetUnitCount(2);
    S.SetInstallCost(1500);
    S.SetIncentive(40);
    S.SetIncentiveOneTime(0);
    P.SetProjectRebate(700);
    ASSERT_TRUE(Show(1));
    using Getter = std::function<double()>;
    const struct {
        const char* Label;
        Getter Value;
    } Cases[] = {
        {"Install_Cost", [&] { return 1500.0; }},
        {"Energy_Saved", [&] { return S.GetEnergyCostSavings(3); }},
        {"Tot_Energy_Saved", [&] { return S.GetTotalEnergyCostSavings(3); }},
        {"Demand_Saved", [&] { return S.GetDemandSavings(3); }},
        {"Tot_Demand_Saved", [&] { return S.GetTotalDemandSavings(3); }},
        {"Tot_Single", [&] { return S.GetAnnualSavings(3); }},
        {"Tot_Multi", [&] { return S.GetTotalAnnualSavings(3); }},
        {"Tot_Multi3", [&] { return P.GetProjectAnnualSavings(3); }},
        {"Tot_Energy_Saved3", [&] { return P.GetProjectYearEnergyCostSavings(3, 2); }},
        {"Tot_Demand_Saved3", [&] { return P.GetProjectYearDemandSavings(3, 2); }},
        {"Tot_Equipment_Cost", [&] { return S.GetTotalYearDriveCost(3, 2); }},
        {"Tot_Equipment_Cost_5Years", [&] { return S.GetTotalYearDriveCost(3, 7); }},
        {"Tot_Install_Cost_5Years", [&] { return S.GetTotalYearInstallCost(3, 7); }},
        {"Tot_Util_Rebate", [&] { return S.GetTotalYearIncentives(3, 2); }},
        {"Tot_Util_Rebate_Year4", [&] { return S.GetTotalYearIncentives(3, 4); }},
        {"Tot_Util_Rebate_5Years", [&] { return S.GetTotalYearIncentives(3, 7); }},
        {"Tot_Energy_Saved_Year1", [&] { return S.GetTotalYearEnergyCostSavings(3, 2); }},
        {"Tot_Energy_Saved_After_5Years", [&] { return S.GetTotalYearEnergyCostSavings(3, 7); }},
        {"Tot_Demand_Saved_Year1", [&] { return S.GetTotalYearDemandSavings(3, 2); }},
        {"Tot_Demand_Saved_Year4", [&] { return S.GetTotalYearDemandSavings(3, 5); }},
        {"Tot_Demand_Saved_5Years", [&] { return S.GetTotalYearDemandSavings(3, 7); }},
        {"Net_Cash_Flow_Year3", [&] { return S.GetTotalYearNetSavings(3, 4); }},
        {"Net_Cash_Flow_Total_5Year", [&] { return S.GetTotalYearNetSavings(3, 7); }},
        {"Tot_Equipment_Cost3", [&] { return P.GetProjectYearDriveCost(3, 7); }},
        {"Tot_Install_Cost3", [&] { return P.GetProjectYearInstallCost(3, 7); }},
        {"Tot_Util_Rebate3", [&] { return P.GetProjectYearIncentives(3, 7); }},
    };
    // Default separators, as the fixture's Options leave them.
    const TLocaleSeparators Sep{};
    for (const auto& C : Cases)
        EXPECT_EQ(Label(C.Label), FormatMoney("$", C.Value(), Sep)) << C.Label;
    // The project rebate says what it is: one amount for the project, paid once or yearly.
    EXPECT_EQ(Label("Util_Rebate"), FormatMoney("$", 700, Sep) + " per project; One-time");
    // Year 1 and the total column of the five-year table add up (later years show the net
    // cash flow cumulated): the demand savings in the net cash flow have their own row.
    for (int Row : {2, 7}) {
        // For row 2 and row 7, energy + demand + incentives − drive cost − install cost must equal
        // the net savings to within half a cent.
        const double Sum = S.GetTotalYearEnergyCostSavings(3, Row) +
                           S.GetTotalYearDemandSavings(3, Row) + S.GetTotalYearIncentives(3, Row) -
                           S.GetTotalYearDriveCost(3, Row) - S.GetTotalYearInstallCost(3, Row);
        EXPECT_NEAR(Sum, S.GetTotalYearNetSavings(3, Row), 0.005) << "row " << Row;
    }
    // Demand savings must be positive, or the sum above would not show that demand is counted.
    ASSERT_GT(S.GetTotalYearDemandSavings(3, 2), 0);
    // The rows differ, so a mixed-up row would show.
    EXPECT_NE(Label("Tot_Util_Rebate_Year2"), Label("Tot_Util_Rebate_5Years"));
    EXPECT_NE(Label("Net_Cash_Flow_Year1"), Label("Net_Cash_Flow_Year5"));
}

TEST_F(ShowSystemResultsTest, EnergyGroupFollowsThePresentSingleValue) {
    // System 1 is large (about 100,000 kWh), system 2 small but numerous: its single value
    // stays under 1000 kWh while its total and the project exceed it.
    test::MakeSmallSystem(*State, 2);
    System(2).SetUnitCount(100);
    ASSERT_LT(System(2).GetAnnualEnergy(3), 1000);
    ASSERT_GT(System(2).GetTotalAnnualEnergy(3), 1000);
    // All six system labels take one unit, chosen from the system's present single value, while
    // the three project labels choose their own. So system 2 with the automatic unit shows kWh
    // while its project totals show MWh, and with the automatic unit off everything stays in kWh.
    const char* Group[] = {"Present_Kw",    "Tot_Present_Kw", "Kw_System",
                           "Tot_Kw_System", "Kw_Saved",       "Tot_Kw_Saved"};
    const char* ProjectGroup[] = {"Tot_Present_Kw3", "Tot_Kw_System3", "Tot_Kw_Saved3"};
    auto EndsWith = [](const std::string& Text, const std::string& Tail) {
        return Text.size() >= Tail.size() &&
               Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
    };
    const struct {
        int System;
        bool Auto;
        const char* Unit;
        const char* ProjectUnit;
    } Cases[] = {
        {1, true, " MWh", " MWh"},
        {1, false, " kWh", " kWh"},
        {2, true, " kWh", " MWh"},
    };
    for (const auto& C : Cases) {
        Options.AutoPowerUnit = C.Auto;
        ASSERT_TRUE(Show(C.System));
        for (const char* L : Group)
            EXPECT_TRUE(EndsWith(Label(L), C.Unit)) << L << ": " << Label(L);
        for (const char* L : ProjectGroup)
            EXPECT_TRUE(EndsWith(Label(L), C.ProjectUnit)) << L << ": " << Label(L);
    }
    Options.AutoPowerUnit = true;
    ASSERT_TRUE(Show(1));
    // Kw_System is formatted from method 1's energy, not method 3's, yet in the unit picked for
    // the present value.
    EXPECT_EQ(Label("Present_Kw"),
              FormatEnergy(System(1).GetAnnualEnergy(3), TEnergyUnit{" MWh", 1000}, {}));
    EXPECT_EQ(Label("Kw_System"),
              FormatEnergy(System(1).GetAnnualEnergy(1), TEnergyUnit{" MWh", 1000}, {}));
}

// The CO2 unit is not decided by the system total. System 1 shows tons in every label, while
// system 2's 500 small units stay in pounds even though its total passes 2000 lb. The project
// label Tot_Present_Co23 picks tons on its own.
TEST_F(ShowSystemResultsTest, Co2GroupSwitchesToTonsAboveOneTon) {
    test::MakeSmallSystem(*State, 2);
    System(2).SetUnitCount(500);
    const char* Group[] = {"Present_Co2",    "Tot_Present_Co2", "Co2_System",
                           "Tot_Co2_System", "Co2_Saved",       "Tot_Co2_Saved"};
    // The automatic power unit plays no part for CO2.
    Options.AutoPowerUnit = false;
    ASSERT_TRUE(Show(1));
    for (const char* L : Group)
        EXPECT_NE(Label(L).find(" Ton(s)"), std::string::npos) << L << ": " << Label(L);
    EXPECT_EQ(Label("Present_Co2"),
              FormatCo2(System(1).GetAnnualCo2(3), TWeightUnit{" Ton(s)/US", 2000}, {}));
    ASSERT_TRUE(Show(2));
    ASSERT_GT(System(2).GetTotalAnnualCo2(3), 2000);
    for (const char* L : Group)
        EXPECT_NE(Label(L).find(" Lbs"), std::string::npos) << L << ": " << Label(L);
    EXPECT_NE(Label("Tot_Present_Co23").find(" Ton(s)"), std::string::npos);

    // Metric units give metric tons (divisor 1000) for system 1 and kilograms for system 2.
    State->MetricUnits = true;
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("Co2_Saved"),
              FormatCo2(System(1).GetCo2Savings(3), TWeightUnit{" Ton(s)/Metric", 1000}, {}));
    ASSERT_TRUE(Show(2));
    EXPECT_NE(Label("Present_Co2").find(" Kg"), std::string::npos);
}

// With no energy rate and no demand charge nothing is saved, so the payback reads "Never" in red.
// With a zero drive price it reads "Immediately" in blue. The project label shows the project's
// own payback.
TEST_F(ShowSystemResultsTest, PaybackTextsAndColours) {
    TSystemAnalysis& S = System(1);
    S.SetEnergyRate(0); // nothing saved
    S.SetDemandCharge(0);
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("PaybackLabel02"), "Never");
    EXPECT_EQ(Texts.GetColour(TResultText::Payback), TTextColour::Red);
    S.SetEnergyRate(0.1f);
    S.SetDrivePrice(0);
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("PaybackLabel02"), "Immediately");
    EXPECT_EQ(Texts.GetColour(TResultText::Payback), TTextColour::Blue);
    EXPECT_EQ(Label("PaybackLabel023"),
              FormatPaybackTime(State->Analysis.GetProjectSimplePayback(3)).Text);
}

TEST_F(ShowSystemResultsTest, CommaDecimalLocale) {
    Options.Separators = TLocaleSeparators{',', '.'};
    // Currency mode 0 gives the euro sign. The comma set groups money and hours with points
    // ("12.345", "8.760 Hrs").
    State->SetCurrencyMode(0);
    System(1).SetDrivePrice(12345);
    System(1).SetMotorPowerHp(7.5f);
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("Equipment_Cost"), "\xE2\x82\xAC 12.345");
    EXPECT_EQ(Label("Opr_Hours"), "8.760 Hrs");
    // Echoes of the inputs take the locale's decimal mark and the decimals they have.
    EXPECT_EQ(Label("lblStp3_ProjMgmt_MotrPowr_Valu"), "7,5 HP");
    System(1).SetDemandRebate(1.25f);
    ASSERT_TRUE(Show(1));
    // rfind from position 0 tests only the prefix: the demand rebate keeps its two typed decimals
    // with a comma.
    EXPECT_EQ(Label("lblStp3_ProjMgmt_DmndRebt_Valu").rfind("\xE2\x82\xAC 1,25 per", 0), 0u)
        << Label("lblStp3_ProjMgmt_DmndRebt_Valu");
    EXPECT_NE(Label("Co2LabelMain").find("Coal at 0,705 of CO2/Lbs"), std::string::npos);
    // Present_Co2 must be a figure grouped by points, with exactly two comma decimals, in US tons.
    EXPECT_TRUE(
        std::regex_match(Label("Present_Co2"), std::regex(R"(\d{1,3}(\.\d{3})*,\d\d Ton\(s\)/US)")))
        << Label("Present_Co2");
}

// A nonzero system efficiency is shown as it is. Zero means the catalogue's drive efficiency is
// shown instead, marked as the project default.
TEST_F(ShowSystemResultsTest, DriveEfficiencyIsTheOneTheCalculationUses) {
    State->Catalogue.SetValue(InputNumber::DriveEfficiency, 95.5f);
    const struct {
        float SystemEfficiency;
        const char* Shown;
    } Cases[] = {{96.5f, "96.5 %"}, {0, "95.5 % (project default)"}};
    for (const auto& C : Cases) {
        System(1).SetDriveEfficiency(C.SystemEfficiency);
        ASSERT_TRUE(Show(1));
        EXPECT_EQ(Label("lblStp3_ProjMgmt_DrivMotrEffc_Valu"), C.Shown);
    }
}

// Demand unit 0 reads "per kW" and 1 reads "per kVA". The rebate shows a decimal only when it has
// a fraction.
TEST_F(ShowSystemResultsTest, TheDemandRebateIsShownWithItsUnitAndBasis) {
    const struct {
        float Rebate;
        int DemandUnit;
        const char* Shown;
    } Cases[] = {{75, 0, "$ 75 per kW; One-time"}, {12.5f, 1, "$ 12.5 per kVA; One-time"}};
    for (const auto& C : Cases) {
        System(1).SetDemandRebate(C.Rebate);
        System(1).SetDemandUnit(C.DemandUnit);
        ASSERT_TRUE(Show(1));
        EXPECT_EQ(Label("lblStp3_ProjMgmt_DmndRebt_Valu"), C.Shown);
    }
}

// Once a motor class is set, its class, pole count and frequency follow the efficiency in
// parentheses.
TEST_F(ShowSystemResultsTest, TheMotorEfficiencyNamesTheMotorClass) {
    System(1).SetMotorEfficiency(91.4f);
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("lblStp3_ProjMgmt_MotrEffc_Valu"), "91.4 %");
    System(1).SetMotorClass({TMotorClass::IE3, 4, 50});
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(Label("lblStp3_ProjMgmt_MotrEffc_Valu"), "91.4 % (IE3, 4 poles, 50 Hz)");
}
