/*
 * Wizard behaviour tests, most on WizardTest, which opens an example with Open or starts a project
 * with New and then drives Form and reads State and Messages. They walk the steps of a
 * single-system and a multi-system example and check the guard on the duty-cycle total. They also
 * check range clamping and motor defaults in the system editor, the checks and tab order of text
 * edits, the grid region found from a ZIP code, the customer address block, and which user changes
 * mark the project modified. Two tests use TNumberValidator and TLineEditText on their own,
 * without the fixture.
 */
#include "WizardFixture.h"

#include "widgets/NumberField.h"
#include "wizard/LineEditText.h"
#include "wizard/SystemsTree.h"

#include "editor/MotorDefaults.h"
#include "project/InputNumbers.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// isVisibleTo the top window tells whether the widget would show with its window, even while the
// window itself is hidden; null counts as not shown.
bool Shown(const QWidget* W) {
    return W != nullptr && W->isVisibleTo(W->window());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Steps.

TEST_F(WizardTest, StepNavigationOfBothProjectTypes) {
    // The views and Continue state expected on one step.
    struct Step {
        gui::TSystemsView SystemsView;
        gui::TResultsView ResultsView;
        bool ContinueShown;
    };
    struct Case {
        const char* File;
        const char* Step1Tab;
        const char* Step3Tab;
        std::array<Step, 5> Steps;
    };
    constexpr auto Editor = gui::TSystemsView::Editor;
    constexpr auto Overview = gui::TSystemsView::Overview;
    constexpr auto Single = gui::TResultsView::SystemOverview;
    constexpr auto Project = gui::TResultsView::ProjectOverview;
    // The single-system example stays in the editor and system overview on every step, the
    // multi-system one in the overview and project overview. On step 5 only, Close is shown in
    // place of Continue.
    const Case Cases[] = {
        {"single-fan.ODVProj",
         "Step 1. Customer Information",
         "Step 3. Define System",
         {{{Editor, Single, true},
           {Editor, Single, true},
           {Editor, Single, true},
           {Editor, Single, true},
           {Editor, Single, false}}}},
        {"central-plant.ODVProj",
         "Step 1. Project and Customer Information",
         "Step 3. Define System(s) / Project Overview",
         {{{Overview, Project, true},
           {Overview, Project, true},
           {Overview, Project, true},
           {Overview, Project, true},
           {Overview, Project, false}}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.File);
        Open(Example(C.File));
        EXPECT_EQ(Form.Screen(),
                  gui::TWizardScreen::Steps); // an opened file skips the introduction
        // Short tab texts; the whole title of the step shown stands above them.
        auto* Title = Form.findChild<QLabel*>("StepTitle");
        EXPECT_EQ(Form.Steps()->tabText(0), "Step 1");
        EXPECT_EQ(Form.Steps()->tabToolTip(2), C.Step3Tab);
        EXPECT_EQ(Title->text(), C.Step1Tab);
        auto* Continue = Form.findChild<QPushButton*>("Continue");
        auto* Close = Form.findChild<QPushButton*>("CloseButton");
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Page(), i);
            // The title label always shows the tooltip of the current tab, which holds the whole
            // step title.
            EXPECT_EQ(Title->text(), Form.Steps()->tabToolTip(i));
            EXPECT_EQ(Form.Steps()->tabText(i), QString("Step %1").arg(i + 1));
            EXPECT_EQ(Form.SystemsView(), C.Steps[i].SystemsView);
            EXPECT_EQ(Form.ResultsView(), C.Steps[i].ResultsView);
            EXPECT_EQ(Shown(Continue), C.Steps[i].ContinueShown);
            EXPECT_EQ(Shown(Close), !C.Steps[i].ContinueShown);
            Form.GoToNextStep();
        }
        EXPECT_EQ(Page(), 4); // Continue stays on the last step
        for (int i = 4; i > 0; --i)
            Form.GoToPreviousStep();
        EXPECT_EQ(Page(), 0);
        EXPECT_TRUE(Form.isVisible());
        Form.GoToPreviousStep(); // on Step 1 Go Back closes the wizard
        EXPECT_FALSE(Form.isVisible());
        // Walking the steps keeps the systems: 1 for the single-system example and 5 for the
        // multi-system one.
        EXPECT_EQ(State().GetSystemCount(), State().ProjectType == 0 ? 1 : 5);
    }
    // No message box appeared during either walk.
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(WizardTest, NewSingleSystemProjectHasOneSystemAfterAnyStepChange) {
    New(1); // a pump
    EXPECT_EQ(Form.Screen(), gui::TWizardScreen::Steps);
    // A new project has no system until the first step change, which creates one of the chosen
    // type 1, shown as Pump System.
    EXPECT_EQ(State().GetSystemCount(), 0);
    Form.GoToNextStep();
    EXPECT_EQ(State().GetSystemCount(), 1);
    EXPECT_EQ(State().Analysis.System(1)->GetApplicationType(), 1);
    EXPECT_EQ(Form.findChild<QLabel*>("SystemType")->text(), "Pump System");
    EXPECT_TRUE(State().ProjectModified);
}

TEST_F(WizardTest, IntroductionScreenWhenTheSettingAsksForIt) {
    New(0);
    // The introduction needs both the setting on and the screen's skip flag off.
    Session.Settings.ShowIntroduction = true;
    Screen().SkipIntroduction = false;
    Show();
    EXPECT_EQ(Form.Screen(), gui::TWizardScreen::Introduction);
    Form.findChild<QPushButton*>("BitBtn22")->click(); // "&Start Project"
    EXPECT_EQ(Form.Screen(), gui::TWizardScreen::Steps);
}

TEST_F(WizardTest, DutyCycleTotalBlocksContinueWithItsMessage) {
    Open(Example("single-fan.ODVProj"));
    Form.GoToNextStep();
    Form.GoToNextStep();
    ASSERT_EQ(Page(), 2);
    const QString Before = Form.NumberEdit(InputNumber::FirstDuty)->text();
    // Adding 4 to the first duty value of a total that was 100% gives 104%.
    Type(InputNumber::FirstDuty, QString::number(Before.toInt() + 4));
    EXPECT_EQ(Form.findChild<QLabel*>("TotalDutyCycle")->text(), "104%");
    EXPECT_TRUE(Messages.Shown.empty()); // leaving the edit checks quietly

    // Continue is refused, and the message names the current total on a second line joined with
    // CR.
    Form.GoToNextStep();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{"error: Total Duty Cycle Percentages should equal 100%\r"
                                       "Percentages entered currently equal: 104%"});
    // Going back is refused as well while the total is wrong.
    Form.GoToPreviousStep();
    EXPECT_EQ(Page(), 2);
    Form.Steps()->setCurrentIndex(3); // a tab click away from Step 3 is refused too
    EXPECT_EQ(Page(), 2);
    // The wizard also cannot close with the total wrong.
    EXPECT_FALSE(Form.CanClose());

    // Restoring the first value brings the total back to 100%, so the step change goes through
    // with no message.
    Type(InputNumber::FirstDuty, Before);
    Messages.Shown.clear();
    Form.GoToNextStep();
    EXPECT_EQ(Page(), 3);
    EXPECT_TRUE(Messages.Shown.empty());
}

// ---------------------------------------------------------------------------------------------
// Editor.

TEST_F(WizardTest, RangeChecksClampWithABeep) {
    New(0);
    const TParameterCatalogue& C = State().Catalogue;
    auto* Unit = Form.findChild<QComboBox*>("cboStp3_EditSyst_UtilMotrPowrRebt_Unit");
    struct Case {
        int Number;
        bool PowerInKw;
        int IncentiveUnit;
        double Typed;
        double Expected;
        int Beeps;
    };
    // The limits come from the catalogue; the cases compare against them instead of fixed numbers.
    const float Max8 = C.GetMaximum(8);
    // Each case sets the power unit and the incentive unit, types the value with three decimals,
    // and expects the clamped value as the catalogue formats it, with one beep for a clamp and
    // none for a value in range. With power in kilowatts the limit of input 8 is Max8 * KwPerHp,
    // below Max8, so typing Max8 clamps. Input 92 is limited to 250 under incentive unit 0, while
    // under unit 1 it clamps only above its catalogue maximum.
    const Case Cases[] = {
        {8, false, 0, Max8 + 1.0, Max8, 1},
        {8, true, 0, Max8, Max8 * KwPerHp, 1}, // the horsepower maximum in kilowatts
        {8, true, 0, 10, 10, 0},
        {1, false, 0, C.GetMaximum(1) + 5, C.GetMaximum(1), 1},
        {1, false, 0, C.GetMinimum(1) - 5, C.GetMinimum(1), 1},
        {14, false, 0, C.GetMaximum(14) * 2, C.GetMaximum(14), 1},
        {92, false, 0, 300, 250, 1}, // per unit of power
        {92, false, 1, 300, std::min(300.0f, C.GetMaximum(92)), 300 > C.GetMaximum(92) ? 1 : 0},
        {InputNumber::FirstFlow, false, 0, 150, C.GetMaximum(InputNumber::FirstFlow), 1},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Number);
        // The power unit is set on the analysis before typing, so the limit of that unit applies.
        State().Analysis.SetPowerInKw(K.PowerInKw);
        Unit->setCurrentIndex(K.IncentiveUnit);
        Messages.Beeps = 0;
        Type(K.Number, QString::number(K.Typed, 'f', 3));
        EXPECT_EQ(Form.NumberEdit(K.Number)->text().toStdString(),
                  C.FormatValue(K.Number, K.Expected));
        EXPECT_EQ(Messages.Beeps, K.Beeps);
    }
    // A change of the incentive unit applies the per-power maximum at once.
    Unit->setCurrentIndex(1);
    // 300 is accepted under unit 1 and then exceeds the limit of 250 once unit 0 is picked.
    Type(92, "300");
    Messages.Beeps = 0;
    Unit->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which the form reacts to, so the signal is sent by
    // hand as a user pick would send it.
    emit Unit->activated(0);
    EXPECT_EQ(Form.NumberEdit(92)->text().toStdString(), C.FormatValue(92, 250));
    EXPECT_EQ(Messages.Beeps, 1);
    // Power unit back to horsepower.
    State().Analysis.SetPowerInKw(false);
}

TEST_F(WizardTest, MotorPowerSetsDefaultEfficiencyAndFullLoadCurrent) {
    double At460 = 0;
    ASSERT_TRUE(FullLoadCurrentAt460(10, At460));
    EXPECT_DOUBLE_EQ(At460, 14.0); // 10 hp at 460 V
    New(0);
    auto* Voltage = Form.findChild<QComboBox*>("VoltageClass");
    struct Case {
        const char* Volts;
        const char* Fla;
    };
    // The full-load current expected for 10 hp at each voltage; the default efficiency is 91.5 at
    // all three.
    for (const Case& K : {Case{"480", "13.4"}, Case{"208", "30.8"}, Case{"240", "26.9"}}) {
        SCOPED_TRACE(K.Volts);
        Voltage->setCurrentIndex(Voltage->findText(K.Volts));
        emit Voltage->activated(Voltage->currentIndex());
        // Typing 5 and then 10 makes the power change even if 10 was already there, so the
        // defaults are set again.
        Type(8, "5");
        Type(8, "10");
        EXPECT_EQ(Form.NumberEdit(9)->text(), K.Fla);
        EXPECT_EQ(Form.NumberEdit(10)->text(), "91.5");
    }
    // A typed current stays until the motor power or the voltage changes.
    Type(9, "12.5");
    EXPECT_EQ(Form.NumberEdit(9)->text(), "12.5");
    // Toggling the bypass option leaves a typed current alone.
    Form.findChild<QCheckBox*>("Bypass_Option")->click();
    EXPECT_EQ(Form.NumberEdit(9)->text(), "12.5");
    // Typing the power already shown is no change, so the typed current stays.
    Type(8, "10");
    EXPECT_EQ(Form.NumberEdit(9)->text(), "12.5");
    // Picking the voltage already shown is no change of it.
    emit Voltage->activated(Voltage->currentIndex());
    EXPECT_EQ(Form.NumberEdit(9)->text(), "12.5");
}

TEST_F(WizardTest, ClosingASingleSystemProjectKeepsTheEditorsValues) {
    Open(Example("single-fan.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    ASSERT_FALSE(State().ProjectModified);
    const float Before = State().Analysis.System(1)->GetMotorPowerHp();
    Type(8, "30");
    Form.reject(); // Escape, without a step change
    // Closing takes the edited value into the system and marks the project modified.
    EXPECT_TRUE(State().ProjectModified);
    EXPECT_NE(State().Analysis.System(1)->GetMotorPowerHp(), Before);
}

TEST_F(WizardTest, OpeningAndContinuingKeepsATypedFullLoadCurrent) {
    Open(Example("central-plant.ODVProj"));
    for (int n = 1; n <= State().GetSystemCount(); ++n) {
        Form.SelectSystem(n);
        Form.EditSelectedSystem(true);
        // The editor shows each system's stored full-load current, not a default made from power
        // and voltage.
        EXPECT_EQ(Form.NumberEdit(9)->text().toStdString(),
                  State().Catalogue.FormatValue(9, State().Analysis.System(n)->GetMotorFla()));
        Form.SaveEditedSystem();
    }
    // Saving editors whose values are unchanged leaves the project unmodified.
    EXPECT_FALSE(State().ProjectModified);
}

// ---------------------------------------------------------------------------------------------
// Text edits.

TEST_F(WizardTest, TextEditsRefuseWhatTheProjectFileCannotKeep) {
    Open(Example("single-fan.ODVProj"));
    QLineEdit* Name = Edit("ProjectName");
    const QString Before = Name->text();
    struct Case {
        const char* Edit;
        const char* Text;
        bool Taken;
    };
    // A paste is taken whole or refused whole with one beep. Brackets, line breaks and "=" are
    // refused, and so are characters with no Windows-1252 byte. ZipFor refuses "/", and A104 takes
    // only numbers.
    const Case Cases[] = {
        {"ProjectName", "[POWER]", false},
        {"ProjectName", "line\nbreak", false},
        {"ProjectName", "a=b", false},
        {"ProjectName", "\xE2\x82\xBD", false}, // no Windows-1252 byte
        {"ProjectName", " M\xC3\xBCller \xE2\x82\xAC", true},
        {"CatNumber", "]", false},
        {"SystemIndentification", "=", false},
        {"ZipFor", "SW1A 1AA", true},
        {"ZipFor", "12/34", false},
        {"A104", "1.5", true},
        {"A104", "x", false},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Text);
        QLineEdit* E = Edit(K.Edit);
        ASSERT_NE(E, nullptr);
        E->clear();
        Messages.Beeps = 0;
        // The clipboard is the way in, so each case goes through the same filter a typed or
        // dropped text does.
        QApplication::clipboard()->setText(QString::fromUtf8(K.Text));
        E->paste();
        // Taken means the edit holds exactly the pasted text afterwards.
        EXPECT_EQ(E->text() == QString::fromUtf8(K.Text), K.Taken);
        EXPECT_EQ(Messages.Beeps, K.Taken ? 0 : 1);
    }
    Name->setText(Before);
    // Typing goes through the same check (a drop inserts its text the same way).
    Name->insert("=");
    EXPECT_EQ(Name->text(), Before);
}

TEST_F(WizardTest, TabOrderFollowsTheReadingOrder) {
    Open(Example("single-fan.ODVProj"));
    // Follows nextInFocusChain from Start and lists only widgets that take Tab focus, up to Count
    // names; Start itself is never listed.
    auto Chain = [this](const char* Start, int Count) {
        std::vector<std::string> Names;
        for (QWidget* W = Form.findChild<QWidget*>(Start);
             W != nullptr && static_cast<int>(Names.size()) < Count;) {
            W = W->nextInFocusChain();
            if (W->focusPolicy() & Qt::TabFocus)
                Names.push_back(W->objectName().toStdString());
        }
        return Names;
    };
    EXPECT_EQ(Chain("ProjectName", 18),
              (std::vector<std::string>{
                  "ContactFor", "TitleFor", "CompanyFor", "AddressFor", "CityFor", "StateFor",
                  "ZipFor", "ZipGridRegion", "CountryFor", "AreaCodeFor", "TelFor", "FaxFor",
                  "EmailFor", "PrepForMemo", "ClearInfo", "BitBtn10", "UtilityName", "A104"}));
    EXPECT_EQ(Chain("A115", 8), (std::vector<std::string>{
                                    "Bypass_Option", "AutoSearch", "CatNumber", "A192",
                                    "cboStp3_EditSyst_UtilMotrPowrRebt_Unit",
                                    "rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime",
                                    "rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly", "YearSelect1"}));
    EXPECT_EQ(Chain("A137", 4),
              (std::vector<std::string>{"A126", "A116", "Peak100", "A127"})); // row by row
}

TEST_F(WizardTest, TheCustomersZipCodeGivesTheGridRegionWithOneClick) {
    Open(Example("single-fan.ODVProj"));
    auto* Button = Form.findChild<QPushButton*>("ZipGridRegion");
    ASSERT_NE(Button, nullptr);
    EXPECT_FALSE(Button->isEnabled()); // "B3K 5X9" is no US ZIP code
    Edit("ZipFor")->setText("07401");
    ASSERT_TRUE(Button->isEnabled());
    Button->click();
    // The click stores the region, the basis and the ZIP code used, sets emission source 3 and
    // marks the project modified.
    EXPECT_EQ(State().GridRegion, (TGridRegionChoice{"RFCE", TGridBasis::Total, "07401"}));
    EXPECT_EQ(State().Analysis.GetEmissionSource(), 3);
    EXPECT_TRUE(State().ProjectModified);
    const QString Note = Form.findChild<QLabel*>("ZipGridRegionNote")->text();
    EXPECT_TRUE(Note.startsWith("CO2 factor: eGRID2023 RFCE RFC East, total output ("))
        << Note.toStdString();
    EXPECT_TRUE(Note.endsWith("It also spans NYUP (Rockland Electric Co).")) << Note.toStdString();

    // A ZIP code missing from the table only changes the note. The stored choice stays as it was
    // and no message box appears.
    Edit("ZipFor")->setText("99999");
    Button->click();
    EXPECT_EQ(Form.findChild<QLabel*>("ZipGridRegionNote")->text(),
              "ZIP code 99999 is not in the ZIP code table.");
    EXPECT_EQ(State().GridRegion.Zip, "07401"); // nothing changed
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(WizardTest, TheMotorClassListsGiveTheEfficiencyDefault) {
    Open(Example("single-fan.ODVProj"));
    Type(8, "10"); // hp: 7.46 kW
    auto Pick = [this](const char* Name, int Index) {
        auto* Combo = Form.findChild<QComboBox*>(Name);
        ASSERT_NE(Combo, nullptr) << Name;
        Combo->setCurrentIndex(Index);
        emit Combo->activated(Index);
    };
    auto* Note = Form.findChild<QLabel*>("MotorClassNote");
    // The poles list stays disabled until a motor class with figures is picked.
    EXPECT_FALSE(Form.findChild<QComboBox*>("MotorPoles")->isEnabled());
    Pick("MotorClass", 3); // IE3, 4 poles, 50 Hz
    EXPECT_EQ(Form.NumberEdit(10)->text(), "90.4");
    EXPECT_TRUE(Form.findChild<QComboBox*>("MotorPoles")->isEnabled());
    Pick("MotorHz", 1); // 60 Hz: the North American premium level for 10 hp
    EXPECT_EQ(Form.NumberEdit(10)->text(), "91.7");
    // The note stays hidden while the picked class has figures for the picked frequency.
    EXPECT_TRUE(Note->isHidden());
    Pick("MotorClass", 4); // IE4 at 60 Hz: no figures, the US default and why
    EXPECT_EQ(Form.NumberEdit(10)->text(), "91.5");
    EXPECT_FALSE(Note->isHidden());
    EXPECT_TRUE(Note->text().contains("60 Hz"));
}

TEST_F(WizardTest, AddressBlockAsTheReportShowsIt) {
    Open(Example("single-fan.ODVProj"));
    auto* Memo = Form.findChild<QPlainTextEdit*>("PrepForMemo");
    // The memo joins contact, title, company, street and a "city, state ZIP" line.
    EXPECT_EQ(Memo->toPlainText().toStdString(),
              "Mira Kestrel\nFacilities Manager\nHarbourside Cold Storage Ltd.\n14 Quay Road\n"
              "Port Alder, NS B3K 5X9");
    Edit("TitleFor")->clear();
    Edit("ZipFor")->setText("B3K 5X8");
    // An emptied field drops its whole line, and edits show in the memo at once.
    EXPECT_EQ(Memo->toPlainText().toStdString(),
              "Mira Kestrel\nHarbourside Cold Storage Ltd.\n14 Quay Road\nPort Alder, NS B3K 5X8");
    // ClearCustomerInformation marks the project modified only when it actually cleared something.
    State().ProjectModified = false;
    Form.ClearCustomerInformation();
    EXPECT_TRUE(Memo->toPlainText().isEmpty());
    EXPECT_TRUE(State().ProjectModified);
    State().ProjectModified = false;
    Form.ClearCustomerInformation(); // nothing left to clear
    EXPECT_FALSE(State().ProjectModified);
}

// With comma as decimal and point as grouping, validate accepts the texts listed and empty text,
// and rejects the rest. Refusal then gives a reason for each rejected text.
TEST(NumberValidator, NumbersTakeTheLocaleMarksAndRefuseAnythingElseInWords) {
    QLineEdit Field;
    gui::TNumberValidator Number(Field, TLocaleSeparators{',', '.'});
    int At = 0;
    for (const char* Text : {"0,5", "0.5", "-12", "1.234,5", ""}) {
        QString Input = QString::fromLatin1(Text);
        EXPECT_EQ(Number.validate(Input, At), QValidator::Acceptable) << Text;
    }
    for (const char* Text : {"0;5", "1e3", "\xD9\xA3"}) { // an Arabic-Indic digit is no digit here
        QString Input = QString::fromUtf8(Text);
        EXPECT_EQ(Number.validate(Input, At), QValidator::Invalid) << Text;
        EXPECT_FALSE(Number.Refusal(Input).isEmpty()) << Text;
    }
    EXPECT_TRUE(Number.Refusal("1e3").contains("powers of ten"));
}

// TLineEditText converts between the program's point form and the field's locale form. SetText
// shows 1234.50 as 1234,50, and GetText reads 0,125 back as 0.125 and drops grouping points, so
// 2.500 reads as 2500.
TEST(LineEditText, ShowsTheLocaleDecimalMarkAndReadsAPoint) {
    gui::TNumberField Edit(TLocaleSeparators{',', '.'});
    gui::TLineEditText Text(&Edit);
    Text.SetText("1234.50");
    EXPECT_EQ(Edit.text(), "1234,50");
    Edit.setText("0,125");
    EXPECT_EQ(Text.GetText(), "0.125");
    Edit.setText("2.500"); // "." groups thousands here
    EXPECT_EQ(Text.GetText(), "2500");
}

TEST_F(WizardTest, UserChangesOfTheUtilityPageMarkTheProjectModified) {
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    // Each change starts from an unmodified project and must set ProjectModified.
    auto Check = [this](const char* What, const std::function<void()>& Change) {
        SCOPED_TRACE(What);
        State().ProjectModified = false;
        Change();
        EXPECT_TRUE(State().ProjectModified);
    };
    Check("rate", [this] {
        // Focus, select and insert act like a user typing over the rate, not like a program
        // setText.
        Edit("A104")->setFocus();
        Edit("A104")->selectAll();
        Edit("A104")->insert("0.2");
    });
    // activated is emitted by hand, since setting the index in code would not emit it.
    Check("demand unit", [this] { emit Form.findChild<QComboBox*>("KvaKw")->activated(1); });
    Check("yearly", [this] { Form.findChild<QRadioButton*>("Incentive02")->click(); });
    Check("restore", [this] { Form.findChild<QPushButton*>("bibStp2_Rstr")->click(); });
    Check("utility", [this] { Edit("UtilityName")->insert("x"); });
    Check("customer", [this] { Edit("CityFor")->insert("x"); });
}

TEST_F(WizardTest, OverviewShowsNoTableCaptionAndTheWelcomeNamesTheProgram) {
    Open(Example("central-plant.ODVProj"));
    auto* Overview = Form.findChild<QWidget*>("pnlStp4_Over");
    ASSERT_NE(Overview, nullptr);
    // No label of the overview panel may hold the table caption.
    for (const QLabel* Label : Overview->findChildren<QLabel*>())
        EXPECT_FALSE(Label->text().contains("Zero-crossing")) << Label->objectName().toStdString();
    // The caption stays with the payback table of System Calculation.
    EXPECT_NE(Form.findChild<QLabel*>("CmLabel2"), nullptr);
    bool Welcome = false;
    // Some label anywhere in the form must show the welcome text exactly.
    for (const QLabel* Label : Form.findChildren<QLabel*>())
        Welcome = Welcome || Label->text() == "Welcome to Dravent";
    EXPECT_TRUE(Welcome);
}
