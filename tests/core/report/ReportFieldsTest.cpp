/*
 * Tests TReportFieldSource, which serves report fields record by record, with one record for each
 * entry of the project's system order. The fixture records every system the source loads through
 * BeforeShowSystem, so tests can check that a system is loaded once per record run. Value reads
 * one field of one record.
 */
#include "ReportFixture.h"

#include "report/ReportFields.h"
#include "report/ResultTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace dravent;

namespace {

class ReportFieldsTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so State and Texts exist before Source takes
    // references to them.
    std::unique_ptr<TProjectState> State = test::MakeReportProject(3);
    TResultTexts Texts;
    TReportFieldSource Source{*State, Texts, TResultTextOptions{}};
    std::vector<int> Loaded;

    void SetUp() override {
        // The hook is set before StartRecords, so the first load of the run is recorded.
        Source.BeforeShowSystem = [this](int System) { Loaded.push_back(System); };
        Source.StartRecords();
    }
    TSystemAnalysis& System(int i) { return *State->Analysis.System(i); }
    std::string Value(int RecNo, const char* Name) { return Source.FieldValue(RecNo, Name); }
};

} // namespace

// Records follow SystemOrder rather than system numbers. Reading every field of a record still
// loads its system only once.
TEST_F(ReportFieldsTest, RecordsFollowTheTreeOrderAndLoadEachSystemOnce) {
    System(1).SetSystemName("Fan A");
    System(2).SetSystemName("Pump B");
    // Application type 1 with flow control 0 makes system 2 the throttling-valve pump that is
    // expected on the third page.
    System(2).SetApplicationType(1);
    System(2).SetFlowControl(0);
    System(3).SetSystemName("Fan C");
    State->SystemOrder = {1, 3, 2}; // categories Fan: 1, 3 and Pump: 2

    std::vector<std::string> Pages;
    int RecNo = 0;
    // The loop stops once IsPastLastRecord reports the end, which happens after three records
    // here.
    for (; !Source.IsPastLastRecord(RecNo); ++RecNo) {
        for (std::string_view Field : TReportFieldSource::FieldNames())
            Source.FieldValue(RecNo, Field);
        Pages.push_back(Value(RecNo, "Application_Name") + " / " + Value(RecNo, "System_Id03"));
    }
    EXPECT_EQ(RecNo, 3);
    EXPECT_EQ(Pages, (std::vector<std::string>{"Fan A / Outlet Damper", "Fan C / Outlet Damper",
                                               "Pump B / Throttling Valve"}));
    EXPECT_EQ(Loaded, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Source.GetLoadedSystem(), 2); // the wizard keeps the last system

    // Going back to an earlier record reloads it; a new run starts with a load.
    EXPECT_EQ(Value(0, "Application_Name"), "Fan A");
    Source.StartRecords();
    Value(0, "Application_Name");
    // Reading record 0 after record 2 reloads system 1, and the new run loads it again, which
    // gives two more 1s.
    EXPECT_EQ(Loaded, (std::vector<int>{1, 3, 2, 1, 1}));
}

// For project type 1 the order is sorted by application type: system 2 (type 0), then system 3
// (type 1), then system 1 (type 2), and a 0 ends the list. Project type 0 lists only system 1.
TEST_F(ReportFieldsTest, OpenedProjectListsSystemsByApplicationType) {
    System(1).SetApplicationType(2);
    System(3).SetApplicationType(1);
    State->ProjectType = 1;
    TReportFieldSource::BuildOpenedSystemOrder(*State);
    EXPECT_EQ(State->SystemOrder[0], 2);
    EXPECT_EQ(State->SystemOrder[1], 3);
    EXPECT_EQ(State->SystemOrder[2], 1);
    EXPECT_EQ(State->SystemOrder[3], 0);
    State->ProjectType = 0;
    TReportFieldSource::BuildOpenedSystemOrder(*State);
    EXPECT_EQ(State->SystemOrder[0], 1);
    EXPECT_EQ(State->SystemOrder[1], 0);
}

// Field names must be unique. Lookup ignores case. Unknown or empty names yield an empty string.
TEST_F(ReportFieldsTest, FieldNamesIgnoreCaseAndUnknownNamesAreEmpty) {
    const std::set<std::string_view> Unique(TReportFieldSource::FieldNames().begin(),
                                            TReportFieldSource::FieldNames().end());
    EXPECT_EQ(Unique.size(), TReportFieldSource::FieldNames().size());
    const std::string Hours = Value(0, "Field_Savings01");
    EXPECT_EQ(Hours, "8,760 Hrs");
    EXPECT_EQ(Value(0, "FIELD_SAVINGS01"), Hours);
    EXPECT_EQ(Value(0, "field_savings01"), Hours);
    EXPECT_EQ(Value(0, "Field_OPR_LABEL1"), "Hours per Year of Operation:");
    EXPECT_EQ(Value(0, "CO2LABEL"), Texts.LabelText("Co2LabelMain"));
    EXPECT_EQ(Value(0, "Field_NoSuchField"), "");
    EXPECT_EQ(Value(0, ""), "");
    // Only record 0 was read, so system 1 was loaded just once.
    EXPECT_EQ(Loaded.size(), 1u);
}

TEST_F(ReportFieldsTest, FieldsReadTheLabelsAndInputs) {
    TSystemAnalysis& S = System(1);
    S.SetAlternateRate(0.07f);
    S.SetAlternateRatePoint(1, 1);
    S.SetUnitCount(2);
    const struct {
        const char* Field;
        const char* Label;
    } FromLabels[] = {
        {"Application_Field01", "SystemType"},
        {"Application_Name6", "SystemIdLabel"},
        {"System_Id02", "SystemType"},
        {"WeightLabel", "WeightLabelMain"},
        {"Field_DriveData03", "Util_Rebate"},
        {"Field_DriveData04", "lblStp3_ProjMgmt_NumbOfSyst_Valu"},
        {"Field_MotorData03", "lblStp3_ProjMgmt_MotrFla_Valu"},
        {"Field_UtilityData04", "lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"},
        {"Field_EstimationSingle02", "Demand_Saved"},
        {"Field_EstimationTotal03", "Tot_Multi"},
        {"Field_SavingsTotal", "Kw_Saved"},
        {"Field_SavingsTotal03", "Tot_Kw_System"},
        {"Field_SavingsTotalTotal", "Tot_Kw_Saved"},
        {"Field_SimplePaybackTime", "PaybackLabel02"},
        {"Field_Single_Cfp02", "Co2_System"},
        {"Field_Total_Cfp03", "Tot_Co2_Saved"},
        {"Field_TotalPaybackY102", "Tot_Install_Cost"},
        {"Field_TotalPaybackY304", "Tot_Energy_Saved_Year3"},
        {"Field_TotalPaybackYT03", "Tot_Util_Rebate_5Years"},
        {"Field_TotalPaybackTotal05", "Net_Cash_Flow_Year5"},
        {"Field_TotalPaybackTTotal01", "Net_Cash_Flow_Total_5Year"},
    };
    // Each of these fields must be the non-empty label text of the given key.
    for (const auto& F : FromLabels) {
        const std::string V = Value(0, F.Field);
        EXPECT_FALSE(V.empty()) << F.Field;
        EXPECT_EQ(V, Texts.LabelText(F.Label)) << F.Field;
    }
    // These fields format inputs directly. The 90 % point reads rate B after
    // SetAlternateRatePoint(1, 1), while 100 % keeps A. The 60 % point has 24 % of the time.
    const struct {
        const char* Field;
        const char* Value;
    } Direct[] = {
        {"Field_UtilityData01", "$ 0.10"},
        {"Field_UtilityData02", "$ 0.07"},
        {"Field_UtilityData03", "$ 10.00"},
        {"Field_Rate100", "A"},
        {"Field_Rate90", "B"},
        {"Field_Flow100", "100 %"},
        {"Field_Flow10", "10 %"},
        {"Field_TimeFlow60", "24 %"},
        {"Field_TimeFlow10", "0 %"},
        {"Field_TotHours_Label", "Total Hours:"},
    };
    for (const auto& D : Direct)
        EXPECT_EQ(Value(0, D.Field), D.Value) << D.Field;
}

// A four-decimal tariff such as 0.0875 must not be rounded to the two decimals that 0.10 shows.
TEST_F(ReportFieldsTest, TariffsKeepTheirFourDecimals) {
    System(1).SetEnergyRate(0.0875f);
    System(1).SetAlternateRate(0.2345f);
    System(1).SetDemandRebate(1.25f);
    EXPECT_EQ(Value(0, "Field_UtilityData01"), "$ 0.0875");
    EXPECT_EQ(Value(0, "Field_UtilityData02"), "$ 0.2345");
    EXPECT_EQ(Value(0, "Field_UtilityData05").rfind("$ 1.25 per ", 0), 0u);
}

// In hours-per-day mode, each flow point's hours are its time share of the year, rounded. For
// example, 24 % of 8760 is 2102.4, shown as 2102, and 1 % is 87.6, shown as 88.
TEST_F(ReportFieldsTest, HoursPerFlowPoint) {
    TSystemAnalysis& S = System(1);
    S.SetHoursMode(0);
    S.SetHoursPerDay(24);
    S.SetDaysPerWeek(7);
    S.SetWeeksPerYear(52); // 8736 hours count as a full year of 8760
    const struct {
        const char* Field;
        const char* Value;
    } PerDay[] = {
        {"Field_TotalHours", "8760 Hours/Year"},
        {"Field_TimeHFlow60", "2102"}, // 24 % of 8760
        {"Field_TimeHFlow100", "88"},  // 1 %: 87.6
        {"Field_TimeHFlow10", "0"},
        {"Field_Operation01", "24 Hours"},
        {"Field_Operation02", "7 Days"},
        {"Field_Operation03", "52 Weeks"},
        {"Field_Opr_Label2", "Days per Week of Operation:"},
        {"Field_Opr_Label3", "Weeks per Year of Operation:"},
    };
    for (const auto& C : PerDay)
        EXPECT_EQ(Value(0, C.Field), C.Value) << C.Field;

    // Hours entered per year: the other operation cells are blank.
    S.SetHoursMode(1);
    S.SetHoursPerYear(5000);
    // A new run starts with a fresh load, so the new hours mode is read.
    Source.StartRecords();
    const struct {
        const char* Field;
        const char* Value;
    } PerYear[] = {
        {"Field_TotalHours", "5000 Hrs"},    {"Field_TimeHFlow60", "1200"},
        {"Field_Operation01", "5000 Hours"}, {"Field_Operation02", " "},
        {"Field_Operation03", " "},          {"Field_Opr_Label1", "Hours per Year of Operation:"},
        {"Field_Opr_Label3", " "},
    };
    for (const auto& C : PerYear)
        EXPECT_EQ(Value(0, C.Field), C.Value) << C.Field;
}

// Only system 2 has a catalog number, so record 0 leaves both the label and the value cells empty.
TEST_F(ReportFieldsTest, CatalogNumberCells) {
    System(2).SetCatalogNumber("VFD-20-480");
    EXPECT_EQ(Value(0, "Field_Catalog01Label"), "");
    EXPECT_EQ(Value(0, "Field_Catalog01"), "");
    EXPECT_EQ(Value(1, "Field_Catalog01Label"), "Catalog Number:");
    EXPECT_EQ(Value(1, "Field_Catalog01"), "VFD-20-480");
}

// A one-time incentive fills only the year-1 rebate cell. A yearly one repeats the same amount in
// the cells for years 2 to 5.
TEST_F(ReportFieldsTest, RebateCellsOfLaterYearsOnlyForYearlyIncentives) {
    System(1).SetIncentive(10);
    System(1).SetIncentiveOneTime(1);
    System(2).SetIncentive(10);
    System(2).SetIncentiveOneTime(0);
    const char* Later[] = {"Field_TotalPaybackY203", "Field_TotalPaybackY303",
                           "Field_TotalPaybackY403", "Field_TotalPaybackY503"};
    EXPECT_EQ(Value(0, "Field_TotalPaybackY103"), "$ 200");
    for (const char* F : Later)
        EXPECT_EQ(Value(0, F), "") << F;
    EXPECT_EQ(Value(1, "Field_TotalPaybackY103"), "$ 200");
    for (const char* F : Later)
        EXPECT_EQ(Value(1, F), "$ 200") << F;
}

// Flow control 9 gives system 2 no usable curves, so its texts read "N/A" instead of system 1's
// values. The flow column, which does not depend on the system, still prints.
TEST_F(ReportFieldsTest, RecordsWithoutAUsableSystem) {
    System(1).SetSystemName("Good");
    System(2).SetFlowControl(9); // the project cannot hand it its curves
    State->SystemOrder = {1, 2, 0};
    EXPECT_EQ(Value(0, "Application_Name"), "Good");
    // The failed system must not print the texts of the one before it.
    EXPECT_EQ(Value(1, "Application_Name"), "N/A");
    EXPECT_EQ(Value(1, "Field_EstimationTotal03"), "N/A");
    EXPECT_EQ(Value(1, "Field_Flow100"), "100 %");
    // An order entry of 0, a negative record and a record past the end all yield empty text.
    EXPECT_EQ(Value(2, "Application_Name"), ""); // an order entry without a system
    EXPECT_EQ(Value(-1, "Application_Name"), "");
    EXPECT_EQ(Value(250, "Application_Name"), "");

    // In summary-only mode, record 0 is the only record.
    Source.SetSummaryOnly(true);
    EXPECT_FALSE(Source.IsPastLastRecord(0));
    EXPECT_TRUE(Source.IsPastLastRecord(1));
}

TEST_F(ReportFieldsTest, TheReportPrintsTheDemandRebate) {
    // The demand rebate prints with its unit and the one-time note.
    System(1).SetDemandRebate(75);
    EXPECT_EQ(Value(0, "Field_UtilityData05"), "$ 75 per kW; One-time");
}

// A pump with a design head shows its minimum and design heads to one decimal place. Record 1 is
// system 2, left at the fixture's fan settings with no design head.
TEST_F(ReportFieldsTest, PumpDataShowBothHeadsOfAPumpWithADesignHead) {
    State->SystemOrder = {1, 2, 3};
    System(1).SetApplicationType(1);
    System(1).SetMinimumHead(12.5f);
    System(1).SetDesignHead(50);
    EXPECT_EQ(Value(0, "Field_PumpData01"), "12.5 ft.wg.");
    EXPECT_EQ(Value(0, "Field_PumpData02"), "50.0 ft.wg.");
    // Without a design head the report's pump data stay away.
    EXPECT_EQ(Value(1, "Field_PumpData01"), "");
    EXPECT_EQ(Value(1, "Field_PumpData02"), "");
}
