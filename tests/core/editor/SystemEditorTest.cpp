/*
 * Drives TSystemEditor the way the wizard's controls do, against fake edits named after input
 * numbers. Each test types text between EditEnter and EditExit, calls the editor's change
 * handlers, and checks the shown texts, beeps, messages and control flags. It also checks what
 * StoreEditorIntoSystem writes into a TSystemAnalysis slot and whether it sets ProjectModified.
 * The fixture registers the catalogue with FakeForms, sets up two systems and fills every edit
 * with its value before each test, so each test starts from defaults.
 */
#include "editor/SystemEditor.h"

#include "editor/SystemResultsView.h"
#include "project/EditText.h"
#include "project/InputNumbers.h"

#include "core/FakeForms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace dravent;
using test::FakeEdit;
using test::FakeForms;

namespace {

// Keeps errors and warnings and counts beeps; info and OK notices are dropped. Every confirmation
// the editor asks for is declined, with false or No.
struct RecordingMessages : TUserMessages {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    int Beeps = 0;
    void Info(const std::string&) override {}
    void Warning(const std::string& Text) override { Warnings.push_back(Text); }
    void Error(const std::string& Text) override { Errors.push_back(Text); }
    void ConfirmOk(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
    TConfirmAnswer ConfirmYesNoCancel(const std::string&) override { return TConfirmAnswer::No; }
    void Beep() override { ++Beeps; }
};

// Records each system number and case the editor asks to have shown, one pair per call.
struct RecordingResults : TSystemResultsView {
    std::vector<std::pair<int, int>> Shown;
    void ShowSystemResults(int SystemNumber, int PresentCase) override {
        Shown.emplace_back(SystemNumber, PresentCase);
    }
};

// Kva is the demand-unit index for kVA. The three voltage constants are positions in the
// voltage-class list, not volts, which is why Volts480 pairs with the factor 0.96.
constexpr int Kva = 1;
constexpr int Volts208 = 0, Volts240 = 1, Volts480 = 2;

class SystemEditorTest : public ::testing::Test {
protected:
    // Registration must come first, because it binds each input to its FakeForms edit.
    // ShowAllInputs then writes every input's value into that edit.
    SystemEditorTest() {
        std::string Error;
        EXPECT_TRUE(State.Catalogue.RegisterAll(&Forms, Error)) << Error;
        State.SetSystemCount(2);
        Editor.ShowAllInputs();
    }

    // The edit's name is "A1" followed by the number in at least two digits: 8 gives "A108" and 92
    // gives "A192".
    FakeEdit& Edit(int Number) {
        char Name[8];
        std::snprintf(Name, sizeof Name, "A1%02d", Number);
        return Forms.Edits[Name];
    }
    /// The user enters the edit of input `Number`, types `Text` and leaves it.
    void Type(int Number, const std::string& Text) {
        // EditEnter comes before the text changes, so the editor can compare with the text it saw
        // on entry. EditExit then clamps the value and applies defaults.
        Editor.EditEnter(Number);
        Edit(Number).Text = Text;
        Editor.EditExit(Number);
    }
    // The tests only use systems 1 and 2, the two set up in the constructor.
    TSystemAnalysis& Slot(int Number) { return *State.Analysis.System(Number); }

    FakeForms Forms;
    TProjectState State;
    RecordingMessages Messages;
    RecordingResults Results;
    // Declared last so that State, Messages and Results exist when the editor takes them.
    TSystemEditor Editor{State, Messages, &Results};
};

// Range, clamp and beep depend on the kW setting and the incentive unit, so each case sets them
// before typing. Typing "2.56" into input 12 shows "3" without a beep, so rounding to the shown
// precision is not a clamp. Input 92 has a maximum of 250 only while IncentiveUnit is 0.
TEST_F(SystemEditorTest, LeavingAnEditClampsToTheRangeWithABeep) {
    const struct {
        int Number;
        const char* Typed;
        bool PowerInKw;
        int IncentiveUnit;
        const char* Shown;
        bool Beep;
    } Cases[] = {
        {10, "120", false, 0, "100.0", true},
        {10, "30", false, 0, "50.0", true},
        {10, "abc", false, 0, "50.0", true}, // no number counts as 0
        {1, "25", false, 0, "24", true},
        {12, "2.56", false, 0, "3", false},
        {8, "0.2", false, 0, "0.2", false}, // the minimum itself is no clamp
        {8, "4000", false, 0, "4000.0", false},
        {8, "4000", true, 0, "3730.0", true}, // 5000 hp in kW
        {92, "300", false, 0, "250.0", true}, // per unit of motor power
        {92, "300", false, 1, "300.0", false},
    };
    for (const auto& C : Cases) {
        State.Analysis.SetPowerInKw(C.PowerInKw);
        Editor.Controls.IncentiveUnit = C.IncentiveUnit;
        // The cases share one editor, so the beep count is reset to count only this case's beep.
        Messages.Beeps = 0;
        Type(C.Number, C.Typed);
        EXPECT_EQ(Edit(C.Number).Text, C.Shown) << C.Number << " " << C.Typed;
        EXPECT_EQ(Messages.Beeps, C.Beep ? 1 : 0) << C.Number << " " << C.Typed;
    }
}

// After switching the unit to 0, IncentiveUnitChange re-checks the shown 300 against the new
// maximum of 250 at once and beeps once.
TEST_F(SystemEditorTest, IncentiveUnitChangeAppliesItsMaximumAtOnce) {
    Editor.Controls.IncentiveUnit = 1;
    Type(92, "300");
    ASSERT_EQ(Messages.Beeps, 0);
    Editor.Controls.IncentiveUnit = 0;
    Editor.IncentiveUnitChange();
    EXPECT_EQ(Edit(92).Text, "250.0");
    EXPECT_EQ(Messages.Beeps, 1);
}

// A new power fills the efficiency (edit 10) from its band. It fills the current (edit 9) with the
// 460 V current times the factor of the chosen voltage, shown to one decimal. At 700 hp on
// Volts240 the capped 590 A × 1.92 gives 1132.8.
TEST_F(SystemEditorTest, NewMotorPowerSetsDefaultEfficiencyAndCurrent) {
    const struct {
        const char* Power;
        bool PowerInKw;
        int Voltage;
        const char* Efficiency;
        const char* Current;
    } Cases[] = {
        {"10", false, Volts480, "91.5", "13.4"},   // 14.0 A x 0.96
        {"7", false, Volts208, "91.5", "22.7"},    // (7.6 + 2 x 3.4 / 2.5) A x 2.2
        {"600", false, Volts480, "95.8", "566.4"}, // 590 A x 0.96
        {"700", false, Volts240, "95.8", "1132.8"}, {"3", false, Volts240, "87.9", "9.2"},
        {"15", true, Volts480, "93.6", "26.1"}, // 20.1 hp: (27 + 0.1 x 7 / 5) A x 0.96
    };
    for (const auto& C : Cases) {
        State.Analysis.SetPowerInKw(C.PowerInKw);
        Editor.Controls.VoltageClass = C.Voltage;
        Type(8, C.Power);
        EXPECT_EQ(Edit(10).Text, C.Efficiency) << C.Power;
        EXPECT_EQ(Edit(9).Text, C.Current) << C.Power;
    }
}

// "10.0" is the same power as "10", so no defaults are reapplied and the typed 88 stays. A voltage
// change recomputes only the current: 14.0 A × 2.2 = 30.8, with the efficiency untouched.
TEST_F(SystemEditorTest, MotorDefaultsFollowOnlyRealChanges) {
    Editor.Controls.VoltageClass = Volts480;
    Type(8, "10");
    Type(10, "88");
    Type(8, "10.0"); // the same power: the typed efficiency stays
    EXPECT_EQ(Edit(10).Text, "88.0");

    Editor.Controls.VoltageClass = Volts208;
    Editor.VoltageClassChange();
    EXPECT_EQ(Edit(9).Text, "30.8"); // 14.0 A x 2.2
    EXPECT_EQ(Edit(10).Text, "88.0");
}

// The flag is set by typing a new drive efficiency (93) or incentive (92) and is cleared by a new
// motor power. StoreEditorIntoSystem carries it into the slot as 1.
TEST_F(SystemEditorTest, ManualDriveDataTracksWhatWasTypedByHand) {
    Type(8, "10");
    EXPECT_FALSE(Editor.GetManualDriveData());

    // Passing through the drive-efficiency edit without typing is no manual entry, even
    // though it shows another value than the motor efficiency.
    Type(93, Edit(93).Text);
    EXPECT_FALSE(Editor.GetManualDriveData());
    // Passing through edit 12 unchanged leaves the flag false as well.
    Type(12, Edit(12).Text);
    EXPECT_FALSE(Editor.GetManualDriveData());

    Type(93, "96");
    EXPECT_TRUE(Editor.GetManualDriveData());
    Type(8, "15");
    EXPECT_FALSE(Editor.GetManualDriveData());
    Type(92, "20");
    EXPECT_TRUE(Editor.GetManualDriveData());

    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    EXPECT_EQ(Slot(1).GetManualDriveData(), 1);
}

TEST_F(SystemEditorTest, ATypedFullLoadCurrentStaysUntilMotorPowerOrVoltageChange) {
    Editor.Controls.VoltageClass = Volts480;
    Type(8, "10");
    Type(93, "96");
    ASSERT_TRUE(Editor.GetManualDriveData());

    Type(9, "50");
    EXPECT_EQ(Edit(9).Text, "50.0");
    EXPECT_FALSE(Editor.GetManualDriveData());
    EXPECT_EQ(Edit(10).Text, "91.5"); // the efficiency is left alone

    Editor.Controls.BypassOption = true;
    Editor.BypassOptionChanged();
    EXPECT_EQ(Edit(9).Text, "50.0");
    Type(10, "90");
    Type(9, "50"); // unchanged: nothing happens
    EXPECT_TRUE(Editor.GetManualDriveData());

    // A voltage change overrides the typed current: 14.0 A × 2.2 = 30.8. A later power change does
    // the same with 27 A × 2.2 = 59.4.
    Editor.Controls.VoltageClass = Volts208;
    Editor.VoltageClassChange();
    EXPECT_EQ(Edit(9).Text, "30.8"); // 14.0 A x 2.2
    Type(9, "31");
    Type(8, "20");
    EXPECT_EQ(Edit(9).Text, "59.4"); // 27 A x 2.2
}

// DiffersFromSystem only compares. The slot keeps its install cost and ProjectModified stays
// false.
TEST_F(SystemEditorTest, DiffersFromSystemComparesWithoutStoring) {
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    State.ProjectModified = false;
    EXPECT_FALSE(Editor.DiffersFromSystem(1));
    Type(14, "1234");
    EXPECT_TRUE(Editor.DiffersFromSystem(1));
    EXPECT_NE(Slot(1).GetInstallCost(), 1234.0f);
    EXPECT_FALSE(State.ProjectModified);
    // The install cost's text is rebuilt from the slot's value cut to a whole number, so only the
    // rebate interval differs afterwards.
    Type(14, std::to_string(static_cast<int>(Slot(1).GetInstallCost())));
    Editor.Controls.RebateOneTime = !Editor.Controls.RebateOneTime;
    EXPECT_TRUE(Editor.DiffersFromSystem(1)); // the project rebate's interval counts too
}

// Edit 30 is the flow of point 5 and edit 17 the time of point 2. A flow of 50 % at point 5
// clashes with point 6 unless point 5 is at the alternate rate. When both faults occur, only the
// duplicate error is reported. Quiet mode reports nothing but still returns false and updates the
// labels and bars.
TEST_F(SystemEditorTest, ValidateDutyCycle) {
    const std::string Dup = "Duplicate Flow Percentage entered!\r"
                            "Please re-enter Flow Percentages or click Restore button.";
    const std::string Sum = "Total Duty Cycle Percentages should equal 100%\r"
                            "Percentages entered currently equal: 99%";
    const struct {
        const char* Name;
        int FlowOfPoint5; // default 60; point 6 is at 50 %
        bool AlternateAtPoint5;
        int TimeOfPoint2; // default 2; 1 makes the total 99
        bool Quiet;
        bool Valid;
        std::vector<std::string> Errors;
        const char* Label;
        const char* Total;
    } Cases[] = {
        {"defaults", 60, false, 2, false, true, {}, "", "100%"},
        {"50 % twice", 50, false, 2, false, false, {Dup}, "Duplicate", "100%"},
        {"50 % at both rates", 50, true, 2, false, true, {}, "", "100%"},
        {"total 99", 60, false, 1, false, false, {Sum}, "", "99%"},
        {"twice and 99", 50, false, 1, false, false, {Dup}, "Duplicate", "99%"},
        {"total 99, quiet", 60, false, 1, true, false, {}, "", "99%"},
    };
    for (const auto& C : Cases) {
        // Each case starts from the default duty cycle with no alternate-rate points, so earlier
        // cases leave nothing behind.
        Editor.RestoreDutyCycleDefaults();
        Editor.Controls.Peak = {};
        Editor.Controls.Peak[4] = C.AlternateAtPoint5;
        Edit(30).Text = std::to_string(C.FlowOfPoint5);
        Edit(17).Text = std::to_string(C.TimeOfPoint2);
        Messages.Errors.clear();

        EXPECT_EQ(Editor.ValidateDutyCycle(C.Quiet), C.Valid) << C.Name;
        EXPECT_EQ(Messages.Errors, C.Errors) << C.Name;
        EXPECT_EQ(Editor.Controls.DuplicateLabel, C.Label) << C.Name;
        EXPECT_EQ(Editor.Controls.TotalDutyCycle, C.Total) << C.Name;
        EXPECT_EQ(Editor.Controls.DutyTotalOk, C.TimeOfPoint2 == 2) << C.Name;
        // Point 10 has no time and is not drawn; a wrong total still shows the bars.
        ASSERT_EQ(Editor.Controls.DutyBars.size(), 9u) << C.Name;
        // Bar 1 is point 2, drawn at flow 90 with the typed time, whether or not the total is 100.
        EXPECT_EQ(Editor.Controls.DutyBars[1], (TDutyBar{90, C.TimeOfPoint2})) << C.Name;
        EXPECT_EQ(Editor.Controls.DutyBarWidthPercent, 60) << C.Name;
    }
}

// Runs once per unit system. Each pass makes one real change and then two stores that change
// nothing. The notices are cleared at the top of each pass, so each pass must send exactly one
// System notice.
TEST_F(SystemEditorTest, UpdateMarksTheProjectModifiedOnlyForRealChanges) {
    std::vector<TProjectChange> Notices;
    const TChangeSubscription Watch =
        State.Changes.Subscribe([&](TProjectChange What) { Notices.push_back(What); });
    for (bool PowerInKw : {false, true}) {
        Notices.clear();
        State.Analysis.SetPowerInKw(PowerInKw);
        Editor.Controls.VoltageClass = Volts480;
        Type(8, "7.5");
        Type(37, "6000");
        Editor.Controls.SystemName = "Supply fan";
        State.ProjectModified = false;
        ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
        EXPECT_TRUE(State.ProjectModified);
        EXPECT_FLOAT_EQ(Slot(1).GetMotorPower(), 7.5f);
        EXPECT_EQ(Slot(1).GetHoursPerYear(), 6000);

        State.ProjectModified = false;
        Editor.StoreEditorIntoSystem(1);
        EXPECT_FALSE(State.ProjectModified) << PowerInKw;

        // Loading the system into the editor and storing it back changes nothing either.
        Editor.LoadSystemIntoEditor(1);
        Editor.ShowAllInputs();
        Editor.StoreEditorIntoSystem(1);
        EXPECT_FALSE(State.ProjectModified) << PowerInKw;
        // Only the real change was told.
        EXPECT_EQ(Notices, std::vector<TProjectChange>{TProjectChange::System}) << PowerInKw;
    }
}

// The edit shows 22.01 while the slot holds 29.5 hp. The unchanged text must not be taken as a new
// power, or the stored value would drift to 22.01 kW.
TEST_F(SystemEditorTest, AMotorPowerWithMoreDigitsThanShownSurvivesAnUnchangedUpdate) {
    // 29.5 hp is 22.007 kW, which the power edit shows as 22.01 in a kilowatt project.
    State.Analysis.SetPowerInKw(false);
    Type(8, "29.5");
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    State.Analysis.SetPowerInKw(true);
    Editor.LoadSystemIntoEditor(1);
    Editor.ShowAllInputs();
    ASSERT_EQ(Edit(8).Text, "22.01");
    State.ProjectModified = false;
    EXPECT_FALSE(Editor.DiffersFromSystem(1));
    Editor.StoreEditorIntoSystem(1);
    EXPECT_FALSE(State.ProjectModified);
    EXPECT_FLOAT_EQ(Slot(1).GetMotorPowerHp(), 29.5f);

    Type(8, "22.5"); // a real change is taken as typed
    Editor.StoreEditorIntoSystem(1);
    EXPECT_TRUE(State.ProjectModified);
    EXPECT_FLOAT_EQ(Slot(1).GetMotorPowerKw(), 22.5f);
}

// Each case goes through store, load, show and store again. The second store must find nothing
// changed, so the shown text must read back as the stored value.
TEST_F(SystemEditorTest, MotorRatingsKeepTheirHundredthsInTheFieldAndTheSystem) {
    // Standard ratings below a kilowatt or horsepower carry two decimals; whole and tenth
    // ratings show as before.
    struct Case {
        bool PowerInKw;
        const char* Typed;
        float Stored;
        const char* Shown;
    };
    const Case Cases[] = {{true, "0.37", 0.37f, "0.37"},  {true, "0.55", 0.55f, "0.55"},
                          {true, "7.5", 7.5f, "7.5"},     {true, "22", 22.0f, "22.0"},
                          {false, "0.75", 0.75f, "0.75"}, {false, "10", 10.0f, "10.0"}};
    for (const Case& C : Cases) {
        State.Analysis.SetPowerInKw(C.PowerInKw);
        Type(InputNumber::MotorPower, C.Typed);
        ASSERT_TRUE(Editor.StoreEditorIntoSystem(1)) << C.Typed;
        EXPECT_FLOAT_EQ(Slot(1).GetMotorPower(), C.Stored) << C.Typed;
        Editor.LoadSystemIntoEditor(1);
        Editor.ShowAllInputs();
        EXPECT_EQ(Edit(InputNumber::MotorPower).Text, C.Shown);
        State.ProjectModified = false;
        Editor.StoreEditorIntoSystem(1);
        EXPECT_FALSE(State.ProjectModified) << C.Typed;
    }
}

// Typing "2.56" stores a drive price of 3. Peak[2] is point 3, because the controls count from 0
// and the slot counts points from 1. Edit 26 is the flow of point 1, and edits 16 and 18 are the
// duties of points 1 and 3.
TEST_F(SystemEditorTest, ChangedInputsReachTheSystem) {
    Type(12, "2.56");
    Type(26, "95");
    Type(16, "5");
    Type(18, "5");
    Editor.Controls.FanFlowControl = 1;
    Editor.Controls.Peak[2] = true;
    Editor.Controls.HoursPerYear = true;
    Editor.Controls.IncentiveOneTime = false;
    Editor.Controls.DemandUnitIndex = Kva;
    Editor.Controls.VoltageClass = Volts240;
    Editor.Controls.CatNumber = "VX-10";
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));

    const TSystemAnalysis& S = Slot(1);
    EXPECT_FLOAT_EQ(S.GetDrivePrice(), 3);
    EXPECT_EQ(S.GetFlowPercent(1), 95);
    EXPECT_EQ(S.GetDutyPercent(1), 5);
    EXPECT_EQ(S.GetDutyPercent(3), 5);
    EXPECT_EQ(S.GetFlowControl(), 1);
    EXPECT_EQ(S.GetAcrossTheLine(), 0);
    EXPECT_EQ(S.GetAlternateRatePoint(3), 1);
    EXPECT_EQ(S.GetHoursMode(), 1);
    EXPECT_EQ(S.GetIncentiveOneTime(), 0);
    EXPECT_EQ(S.GetDemandUnit(), Kva);
    EXPECT_EQ(S.GetVoltageClass(), Volts240);
    EXPECT_EQ(S.GetCatalogNumber(), "VX-10");
    EXPECT_TRUE(State.ProjectModified);

    const struct {
        int AppType, FanFlowControl, FlowControl, AcrossTheLine;
    } Types[] = {{0, 4, 4, 1}, {0, -1, 3, 0}, {2, 1, 4, 1}};
    for (const auto& T : Types) {
        Editor.Controls.AppType = T.AppType;
        Editor.Controls.FanFlowControl = T.FanFlowControl;
        Editor.StoreEditorIntoSystem(1);
        EXPECT_EQ(S.GetFlowControl(), T.FlowControl) << T.AppType << " " << T.FanFlowControl;
        EXPECT_EQ(S.GetAcrossTheLine(), T.AcrossTheLine) << T.AppType << " " << T.FanFlowControl;
    }
}

// Edit 7 and RebateOneTime go into the project-wide rebate, not the system. Each change sets
// ProjectModified.
TEST_F(SystemEditorTest, ProjectRebateChangeMarksTheProjectModified) {
    Editor.StoreEditorIntoSystem(1);
    State.ProjectModified = false;
    Type(7, "500");
    Editor.StoreEditorIntoSystem(1);
    EXPECT_TRUE(State.ProjectModified);
    EXPECT_FLOAT_EQ(State.Analysis.GetProjectRebate(), 500);

    State.ProjectModified = false;
    Editor.Controls.RebateOneTime = false;
    Editor.StoreEditorIntoSystem(1);
    EXPECT_TRUE(State.ProjectModified);
    EXPECT_EQ(State.Analysis.GetProjectRebateOneTime(), 0);
}

// A pump shows the pump flow-control list and the minimum-head panel and hides the fan list.
// Peak[9] reflects point 10. Powers, currents and the incentive show one decimal; hours per year
// shows a whole number.
TEST_F(SystemEditorTest, TransferShowsTheSystemInTheControls) {
    TSystemAnalysis& S = Slot(2);
    S.SetApplicationType(1);
    S.SetFlowControl(0);
    S.SetMotorPowerHp(15);
    S.SetMotorFla(21);
    S.SetVoltageClass(Volts480);
    S.SetHoursMode(1);
    S.SetHoursPerYear(4000);
    S.SetAlternateRatePoint(10, 1);
    S.SetIncentiveUnit(1);
    S.SetIncentive(400);
    S.SetDemandUnit(Kva);
    S.SetSystemName("Chilled water pump");
    S.SetMinimumHead(12.5f);
    State.Analysis.SetProjectRebateOneTime(0);

    ASSERT_TRUE(Editor.LoadSystemIntoEditor(2));
    Editor.ShowAllInputs();
    const TSystemEditorControls& K = Editor.Controls;
    EXPECT_EQ(K.AppType, 1);
    EXPECT_TRUE(K.PumpFlowControlVisible && K.MinHeadPanelVisible && !K.FanFlowControlVisible);
    EXPECT_EQ(K.PumpFlowControl, 0);
    EXPECT_EQ(K.VoltageClass, Volts480);
    EXPECT_TRUE(K.HoursPerYear);
    EXPECT_TRUE(K.Peak[9]);
    EXPECT_EQ(K.IncentiveUnit, 1);
    EXPECT_EQ(K.DemandUnitIndex, Kva);
    EXPECT_FALSE(K.RebateOneTime);
    EXPECT_EQ(K.SystemName, "Chilled water pump");
    EXPECT_EQ(Edit(8).Text, "15.0");
    EXPECT_EQ(Edit(9).Text, "21.0");
    EXPECT_EQ(Edit(36).Text, "12.5");
    EXPECT_EQ(Edit(37).Text, "4000");
    EXPECT_EQ(Edit(92).Text, "400.0");

    // A cooling tower has no flow control of its own.
    Slot(1).SetApplicationType(2);
    Slot(1).SetFlowControl(1);
    Editor.LoadSystemIntoEditor(1);
    EXPECT_EQ(Slot(1).GetFlowControl(), 4);
    EXPECT_TRUE(Editor.Controls.WetBulbPanelVisible);
    EXPECT_FALSE(Editor.LoadSystemIntoEditor(251));
}

// In project type 0 the calculation keeps the slot's energy rate of 0.1 and the project stays
// unmodified. In type 1 it copies edit 4 (0.15) and the demand unit into the slot and sets
// ProjectModified. Each calculation asks once to show system 1, case 3.
TEST_F(SystemEditorTest, CalculationBringsTheUtilityValuesIntoSystemsOfAMultiSystemProject) {
    Editor.StoreEditorIntoSystem(1);
    Edit(4).Text = "0.15";
    Editor.Controls.DemandUnitIndex = Kva;

    State.ProjectType = 0;
    State.ProjectModified = false;
    Editor.CalculateSystem(1);
    EXPECT_FLOAT_EQ(Slot(1).GetEnergyRate(), 0.1f);
    EXPECT_FALSE(State.ProjectModified);

    State.ProjectType = 1;
    Editor.CalculateSystem(1);
    EXPECT_FLOAT_EQ(Slot(1).GetEnergyRate(), 0.15f);
    EXPECT_EQ(Slot(1).GetDemandUnit(), Kva);
    EXPECT_TRUE(State.ProjectModified);
    EXPECT_EQ(Results.Shown, (std::vector<std::pair<int, int>>{{1, 3}, {1, 3}}));
}

// An edit bound to no input gives a warning and false. Empty text is no number, so StoreInput
// keeps the stored value of 95 and still returns true.
TEST_F(SystemEditorTest, EditsWithoutAnInputOrANumber) {
    FakeEdit Stray;
    EXPECT_FALSE(Editor.ShowInput(&Stray));
    EXPECT_EQ(Messages.Warnings, std::vector<std::string>{"List Tag Number = 0"});

    // Text that is no number leaves the stored value alone.
    Edit(10).Text = "";
    EXPECT_TRUE(Editor.StoreInput(&Edit(10)));
    EXPECT_FLOAT_EQ(State.Catalogue.GetValue(10), 95);
}

// The message repeats the typed text as typed ("1e9") and the bound as the field formats it
// ("10.00"). Accepted text leaves the message empty. The clamp notice's number is checked only
// when there is a message.
TEST_F(SystemEditorTest, EveryClampSaysInWordsWhatItDid) {
    // What the user typed (after the key filter) and what the field and the message say.
    const struct {
        int Number;
        const char* Typed;
        const char* Shown;
        const char* Message;
    } Cases[] = {
        {4, "15", "10.00", "Cost per kWh: 15 is above the maximum 10.00, set to 10.00"},
        {4, "-5", "0.00", "Cost per kWh: -5 is below the minimum 0.00, set to 0.00"},
        {4, "1e9", "10.00", "Cost per kWh: 1e9 is above the maximum 10.00, set to 10.00"},
        {4, "0.15", "0.15", ""},
        {26, "150", "100", "Flow (%) of point 1: 150 is above the maximum 100, set to 100"},
        {10, "abc", "50.0", "Motor Efficiency: \"abc\" is no number, set to 50.0"},
        {10, "", "50.0", "Motor Efficiency: \"\" is no number, set to 50.0"},
    };
    for (const auto& C : Cases) {
        Type(C.Number, C.Typed);
        EXPECT_EQ(Edit(C.Number).Text, C.Shown) << C.Typed;
        EXPECT_EQ(Editor.GetClampNotice().Message, C.Message) << C.Typed;
        if (*C.Message != '\0') {
            EXPECT_EQ(Editor.GetClampNotice().Number, C.Number);
        }
    }
}

// The editor is filled first, so the reset below has something to forget.
TEST_F(SystemEditorTest, StartFromDefaultsForgetsTheProjectOpenBefore) {
    // A system of the project open before fills the editor.
    Type(InputNumber::MotorPower, "75");
    Type(InputNumber::HoursPerDay, "8");
    Type(InputNumber::EnergyRate, "0.31");
    Editor.Controls.SystemName = "Old tower";
    Editor.Controls.CatNumber = "X-1";
    Editor.Controls.HoursPerYear = true;
    Editor.Controls.UtilityName = "Old utility";
    Editor.Controls.RebateOneTime = false; // a yearly utility rebate
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));

    // Opening a file keeps the utility values it brought; a new project forgets them too.
    for (const bool NewProject : {false, true}) {
        // Either way the system's edits go back to the catalogue defaults and the system name,
        // catalogue number and hours mode are cleared. Only a new project resets the utility name,
        // energy rate and rebate interval. It also takes the application type given in the first
        // argument, 2 here.
        Editor.StartFromDefaults(NewProject ? 2 : -1, NewProject);
        const TParameterCatalogue& C = State.Catalogue;
        for (int N : {InputNumber::MotorPower, InputNumber::HoursPerDay})
            EXPECT_EQ(Edit(N).Text, C.FormatValue(N, C.GetDefault(N))) << N;
        EXPECT_EQ(Editor.Controls.SystemName, "");
        EXPECT_EQ(Editor.Controls.CatNumber, "");
        EXPECT_FALSE(Editor.Controls.HoursPerYear);
        EXPECT_EQ(Editor.Controls.UtilityName, NewProject ? "" : "Old utility");
        EXPECT_EQ(Editor.Controls.RebateOneTime, NewProject);
        EXPECT_EQ(Edit(InputNumber::EnergyRate).Text,
                  NewProject ? C.FormatValue(4, C.GetDefault(4)) : "0.31");
        if (NewProject) {
            EXPECT_EQ(Editor.Controls.AppType, 2);
        }
    }
}

// Storing replaces the line break with a space and drops the brackets from the catalogue number.
// The control then shows the stored text.
TEST_F(SystemEditorTest, APastedLineBreakIsStoredAsTheFieldShowsIt) {
    Editor.Controls.SystemName = "A\nB";
    Editor.Controls.CatNumber = "C[1]";
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    EXPECT_EQ(Slot(1).GetSystemName(), "A B");
    EXPECT_EQ(Slot(1).GetCatalogNumber(), "C1");
    // The field shows what was stored.
    EXPECT_EQ(Editor.Controls.SystemName, "A B");
}

// Both 0 and empty text lead to the note with the project default of 97 %.
TEST_F(SystemEditorTest, ADriveEfficiencyOfZeroSaysTheProjectDefaultIsUsed) {
    const struct {
        const char* Typed;
        const char* Note;
    } Cases[] = {
        {"0", "Project default used: 97 %"}, {"96.5", ""}, {"", "Project default used: 97 %"}};
    for (const auto& C : Cases) {
        Type(InputNumber::DriveMotorEfficiency, C.Typed);
        EXPECT_EQ(Editor.DriveEfficiencyNote(), C.Note) << C.Typed;
    }
}

} // namespace

namespace {

// The measured duties add up to 100 (25 + 25 + 13 + 13 + 12 + 12). Applying them fills the duty
// edits and hours per year. Storing keeps the source and sets hours mode 1.
TEST_F(SystemEditorTest, AMeasuredDutyCycleKeepsItsSourceUntilADutyIsTyped) {
    TDutyCycle Cycle;
    Cycle.HoursPerYear = 5840;
    const std::array<int, 10> Duty{25, 25, 0, 13, 13, 0, 12, 0, 0, 12};
    for (std::size_t k = 0; k < Duty.size(); ++k)
        Cycle.Points[k].Duty = Duty[k];
    const TDutyCycleSource Source{"p.csv", "2026-03-01 00:00:00", "2026-03-01 04:15:00", 12, "flow",
                                  "Flow"};
    Editor.ApplyMeasuredDutyCycle(Cycle, Source);
    EXPECT_EQ(Edit(InputNumber::FirstDuty).Text, "25");
    EXPECT_EQ(Edit(InputNumber::HoursPerYear).Text, "5840");
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    EXPECT_EQ(Slot(1).GetDutySource(), Source);
    EXPECT_EQ(Slot(1).GetHoursMode(), 1);
    EXPECT_EQ(Slot(1).GetDutyPercent(4), 13);

    ASSERT_TRUE(Editor.LoadSystemIntoEditor(1));
    // Duties equal to the measured ones keep the source. Once any duty differs,
    // DropDutySourceIfTyped returns true and the next store clears the source.
    EXPECT_FALSE(Editor.DropDutySourceIfTyped(Duty));
    Type(InputNumber::FirstDuty, "24");
    Type(InputNumber::FirstDuty + 1, "26");
    std::array<int, 10> Typed = Duty;
    Typed[0] = 24;
    Typed[1] = 26;
    EXPECT_TRUE(Editor.DropDutySourceIfTyped(Typed));
    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    EXPECT_TRUE(Slot(1).GetDutySource().Empty());
}

} // namespace
// An 11 kW motor with no class gets the US band value. Class 3 with 2 poles gives 91.2, and a new
// power of 7.5 kW gives 90.1. At 60 Hz, 7.5 kW is taken as 10 hp, giving 90.2. Class 4 has no 60
// Hz figures, so it falls back to 91.5 and the note names 60 Hz. The class is set back to 3 at 50
// Hz before storing, so the slot receives IE3, 2 poles, 50 Hz and 90.1. System 2 was never given a
// class and loads as 0.
TEST_F(SystemEditorTest, AMotorClassGivesTheEfficiencyDefaultAndReachesTheSystem) {
    State.Analysis.SetPowerInKw(true);
    Type(8, "11");
    EXPECT_EQ(Edit(10).Text, "91.5"); // no class: the US default
    Editor.Controls.MotorClass = 3;
    Editor.Controls.MotorPoles = 2;
    Editor.MotorClassChange();
    EXPECT_EQ(Edit(10).Text, "91.2");
    Type(8, "7.5"); // a new power takes the class's value for it
    EXPECT_EQ(Edit(10).Text, "90.1");
    EXPECT_EQ(Editor.MotorClassNote(), "");

    Editor.Controls.MotorHz = 60; // 7.5 kW counts as 10 hp
    Editor.MotorClassChange();
    EXPECT_EQ(Edit(10).Text, "90.2");
    Editor.Controls.MotorClass = 4; // no IE4 figures at 60 Hz: the US default, and why
    Editor.MotorClassChange();
    EXPECT_EQ(Edit(10).Text, "91.5");
    EXPECT_NE(Editor.MotorClassNote().find("60 Hz"), std::string::npos);
    Editor.Controls.MotorClass = 3;
    Editor.Controls.MotorHz = 50;
    Editor.MotorClassChange();

    ASSERT_TRUE(Editor.StoreEditorIntoSystem(1));
    EXPECT_EQ(Slot(1).GetMotorClass(), (TMotorClassChoice{TMotorClass::IE3, 2, 50}));
    EXPECT_FLOAT_EQ(Slot(1).GetMotorEfficiency(), 90.1f); // the full-load value the model uses
    ASSERT_TRUE(Editor.LoadSystemIntoEditor(2));
    EXPECT_EQ(Editor.Controls.MotorClass, 0);
    ASSERT_TRUE(Editor.LoadSystemIntoEditor(1));
    EXPECT_EQ(Editor.Controls.MotorClass, 3);
    EXPECT_EQ(Editor.Controls.MotorPoles, 2);
}
