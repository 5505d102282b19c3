/*
 * Tests the English and metric formulas dialogs by typing into their fields key by key, moving the
 * focus as a user would, and reading the result labels. FormulaRow describes one case: the fields
 * typed in order, optional unit and AC choices made first, the result label and its text, the beep
 * count, the field texts after leaving, and an optional warning. Run carries out a row on a dialog
 * that Open has shown and activated, because leaving a field through a focus change is what runs
 * its checks and updates the result. Parameterised tables run each row on a fresh dialog of either
 * kind.
 */
#include "formulas/FormulasDialog.h"
#include "gui/ScriptedMessages.h"
#include "gui/formulas/RecordingShell.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace dravent;

namespace {

using TFieldTexts = std::vector<std::pair<const char*, const char*>>;

struct FormulaRow {
    const char* Name;
    TFieldTexts Typed;  // typed in this order, leaving each field for the next
    int Pressure1 = -1; // item chosen in PRESSURE1 before typing; -1 leaves it
    int Pressure2 = -1;
    int Selac = -1;
    const char* Result;   // result label
    const char* Expected; // its text
    // Beeps counted while the row runs. A null Warning means no message at all may have been
    // shown.
    int Beeps = 0;
    TFieldTexts FieldsAfter{};
    const char* Warning = nullptr;
};

// Lets gtest name a failing row by its Name instead of printing its bytes.
void PrintTo(const FormulaRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

// Types a text key by key, as the user does; a "k" types the number pad's decimal key.
void Type(QWidget& Edit, const QString& Text) {
    for (const QChar C : Text) {
        const bool Keypad = C == 'k';
        // Letters use the upper-case key code, as Qt key codes for letters are upper case, while
        // the event text keeps the typed character.
        const int Key = Keypad ? int(Qt::Key_Period) : int(C.toUpper().unicode());
        const auto Modifiers = Keypad ? Qt::KeypadModifier : Qt::NoModifier;
        const QString KeyText = Keypad ? QString(".") : QString(C);
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, KeyText);
        QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, KeyText);
        // Both press and release are sent, as a real keystroke delivers both.
        QApplication::sendEvent(&Edit, &Press);
        QApplication::sendEvent(&Edit, &Release);
    }
}

// One dialog, shown and active, so that moving the focus leaves fields as the user does.
class FormulasDialogTest : public ::testing::Test {
protected:
    test::ScriptedMessages Messages;
    test::RecordingShell Shell;
    std::unique_ptr<gui::TFormulasDialog> Dialog;

    void Open(bool Metric) {
        if (Metric)
            Dialog = std::make_unique<gui::TMetricFormulasDialog>(Messages, Shell);
        else
            Dialog = std::make_unique<gui::TEnglishFormulasDialog>(Messages, Shell);
        ShowActive();
    }

    void ShowActive() {
        Dialog->show();
        Dialog->activateWindow();
        // Makes the dialog the application's active window, so focus moves inside it produce the
        // focus-out events that leave fields.
        QApplication::setActiveWindow(Dialog.get());
        QApplication::processEvents();
    }

    template <class T> T& Find(const char* Name) {
        T* Found = Dialog->findChild<T*>(Name);
        if (!Found)
            throw std::runtime_error(std::string("no control ") + Name);
        return *Found;
    }

    void Focus(QWidget& W) {
        // Switches to the tab that holds W first, since a widget on a hidden page cannot take
        // focus. The ASSERT returns only from Focus, not from its caller.
        auto* Pages = Dialog->findChild<QTabWidget*>("PageControl");
        for (int I = 0; I < Pages->count(); ++I)
            if (Pages->widget(I)->isAncestorOf(&W))
                Pages->setCurrentIndex(I);
        W.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(W.hasFocus()) << W.objectName().toStdString();
    }

    void Run(const FormulaRow& Row) {
        if (Row.Pressure1 >= 0)
            emit Find<QComboBox>("PRESSURE1").activated(Row.Pressure1);
        if (Row.Pressure2 >= 0)
            emit Find<QComboBox>("PRESSURE2").activated(Row.Pressure2);
        if (Row.Selac >= 0)
            Find<QRadioButton>(QString("SELAC%1").arg(Row.Selac).toUtf8()).click();
        const int BeepsBefore = Messages.Beeps;
        for (const auto& [Field, Text] : Row.Typed) {
            auto& Edit = Find<QLineEdit>(Field);
            Focus(Edit);
            // Selecting all makes the typed keys replace what the field held.
            Edit.selectAll();
            Type(Edit, Text);
        }
        // Leave the last field for the group's "&Calculate" button, without pressing it.
        Focus(Find<QPushButton>((std::string("Calc") + Row.Result).c_str()));
        EXPECT_EQ(Find<QLabel>(Row.Result).text().toStdString(), Row.Expected);
        EXPECT_EQ(Messages.Beeps - BeepsBefore, Row.Beeps);
        for (const auto& [Field, Text] : Row.FieldsAfter)
            EXPECT_EQ(Find<QLineEdit>(Field).text().toStdString(), Text) << Field;
        // With a warning expected, it must be among the messages; without one, every shown message
        // fails the row.
        if (Row.Warning)
            EXPECT_TRUE(Messages.Saw(std::string("warning: ") + Row.Warning));
        else
            for (const std::string& Shown : Messages.Shown)
                ADD_FAILURE() << "unexpected message " << Shown;
    }
};

class EnglishFormulas : public FormulasDialogTest,
                        public ::testing::WithParamInterface<FormulaRow> {};
class MetricFormulas : public FormulasDialogTest,
                       public ::testing::WithParamInterface<FormulaRow> {};

TEST_P(EnglishFormulas, TypedInputsGiveTheResultText) {
    Open(false);
    Run(GetParam());
}

TEST_P(MetricFormulas, TypedInputsGiveTheResultText) {
    Open(true);
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnglishFormulas,
    ::testing::Values(
        FormulaRow{"FanPsft",
                   {{"F1", "10000"}, {"FANPRESS", "33"}, {"FANEFF1", ".5"}},
                   0,
                   -1,
                   -1,
                   "FANHP",
                   "20.00  HP",
                   0,
                   {{"F1", "10,000.00"}}},
        FormulaRow{"FanEfficiency85IsClampedTo1",
                   {{"F1", "6356"}, {"FANPRESS", "1"}, {"FANEFF1", "85"}},
                   2,
                   -1,
                   -1,
                   "FANHP",
                   "1.00  HP",
                   1,
                   {{"FANEFF1", "1.00"}}},
        FormulaRow{"PumpEfficiencyRaisedTo010",
                   {{"GPM", "3960"}, {"PUMPPRES", "10"}, {"GRAVITY1", "1"}, {"PUMPEFF1", "0.05"}},
                   -1,
                   0,
                   -1,
                   "PUMPHP",
                   "100.00  HP",
                   1,
                   {{"PUMPEFF1", "0.10"}}},
        FormulaRow{"PumpPsi",
                   {{"GPM", "1713"}, {"PUMPPRES", "2"}, {"GRAVITY1", "1"}, {"PUMPEFF1", "1"}},
                   -1,
                   1,
                   -1,
                   "PUMPHP",
                   "2.00  HP"},
        FormulaRow{"Rotating",
                   {{"TRQ1", "5252"}, {"SPEED1", "1000"}},
                   -1,
                   -1,
                   -1,
                   "ROTHP",
                   "1,000.00  HP"},
        FormulaRow{
            "Linear", {{"TRQ2", "330"}, {"VELO", "100"}}, -1, -1, -1, "LINEARHP", "1.00  HP"},
        FormulaRow{"TorqueSpeedZeroBecomes1",
                   {{"HP1", "10"}, {"SPEED2", "0"}},
                   -1,
                   -1,
                   -1,
                   "TRQ1CALC",
                   "52,520.00  LbFt",
                   1,
                   {{"SPEED2", "1.00"}}},
        FormulaRow{"TorqueFromForce",
                   {{"FORCE1", "50"}, {"RAD", "1.5"}},
                   -1,
                   -1,
                   -1,
                   "TRQCALC2",
                   "75.00  LbFt"},
        FormulaRow{"AccelerationTorque",
                   {{"FLT", "100"}, {"BDT", "200"}, {"LRT", "150"}},
                   -1,
                   -1,
                   -1,
                   "TRQCALC3",
                   "166.67  LbFt"},
        FormulaRow{"Poles3Become4",
                   {{"FREQ", "60"}, {"POLES", "3"}},
                   -1,
                   -1,
                   -1,
                   "SPD",
                   "1,800.00  RPM",
                   1, // said in words, with a beep
                   {{"POLES", "4"}}},
        FormulaRow{"Poles99Become98",
                   {{"FREQ", "50"}, {"POLES", "99"}},
                   -1,
                   -1,
                   -1,
                   "SPD",
                   "61.22  RPM",
                   1, // said in words, with a beep
                   {{"POLES", "98"}}},
        FormulaRow{"Poles0Become2",
                   {{"FREQ", "50"}, {"POLES", "0"}},
                   -1,
                   -1,
                   -1,
                   "SPD",
                   "3,000.00  RPM",
                   1, // said in words, with a beep
                   {{"POLES", "2"}}},
        FormulaRow{
            "Slip", {{"SYNCSPEED", "1800"}, {"FULLSPEED", "1750"}}, -1, -1, -1, "SLIP", "2.78 %"},
        FormulaRow{"SlipAboveSynchronousSpeed",
                   {{"SYNCSPEED", "1700"}, {"FULLSPEED", "1750"}},
                   -1,
                   -1,
                   -1,
                   "SLIP",
                   "Error!",
                   0,
                   {},
                   "Synchronous Speed must to be greater or equal to Full Load RPM!"},
        FormulaRow{
            "ResistanceOfNoCurrent", {{"VOLTS", "230"}, {"AMPS", "0"}}, -1, -1, -1, "O1", "Error"},
        FormulaRow{
            "Current", {{"VOLTS2", "230"}, {"RES1", "100"}}, -1, -1, -1, "O2", "2.30  Amp(s)"},
        FormulaRow{
            "Voltage", {{"AMPS2", "2"}, {"RES2", "115"}}, -1, -1, -1, "O3", "230.00  Volt(s)"},
        FormulaRow{"AcAmperes",
                   {{"VOLT5", "460"}, {"HP5", "10"}, {"PF5", ".85"}, {"EFF5", ".9"}},
                   -1,
                   -1,
                   0,
                   "ACC",
                   "12.24  A."},
        FormulaRow{"AcKwPowerFactorClamped",
                   {{"VOLT5", "460"}, {"CURR5", "20"}, {"PF5", "2"}},
                   -1,
                   -1,
                   4,
                   "ACC",
                   "15.93  kW",
                   1,
                   {{"PF5", "1.00"}}},
        FormulaRow{"AcVoltAmperesOfNoVoltage",
                   {{"VOLT5", "0"}, {"CURR5", "20"}},
                   -1,
                   -1,
                   5,
                   "ACC",
                   "0.00  KVA"},
        FormulaRow{"AcEfficiencyOfNoCurrent",
                   {{"VOLT5", "460"}, {"CURR5", "0"}, {"HP5", "10"}},
                   -1,
                   -1,
                   1,
                   "ACC",
                   " Error"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Results are in kW except AcHorsePowerStaysInHp. Rotating: 100 Nm at 1500 rpm is 100 x 2π x 1500
// / 60, about 15,708 W, shown as 15.71 kW. TorqueFromKw: 10,000 W over 2π x 1500 / 60 rad/s gives
// 63.66 Nm.
INSTANTIATE_TEST_SUITE_P(
    Table, MetricFormulas,
    ::testing::Values(
        FormulaRow{"FanCmWg",
                   {{"F1", "1000"}, {"FANPRESS", "10"}, {"FANEFF1", "0.5"}},
                   0,
                   -1,
                   -1,
                   "FANHP",
                   "32.62  kW"},
        FormulaRow{"FanKpaEfficiencyClamped",
                   {{"F1", "100"}, {"FANPRESS", "1"}, {"FANEFF1", "85"}},
                   2,
                   -1,
                   -1,
                   "FANHP",
                   "1.66  kW",
                   1,
                   {{"FANEFF1", "1.00"}}},
        FormulaRow{"PumpCmWg",
                   {{"GPM", "5"}, {"PUMPPRES", "100"}, {"GRAVITY1", "1"}, {"PUMPEFF1", "0.5"}},
                   -1,
                   0,
                   -1,
                   "PUMPHP",
                   "1.63  kW"},
        FormulaRow{
            "Rotating", {{"TRQ1", "100"}, {"SPEED1", "1500"}}, -1, -1, -1, "ROTHP", "15.71  kW"},
        FormulaRow{
            "Linear", {{"TRQ2", "1000"}, {"VELO", "60"}}, -1, -1, -1, "LINEARHP", "1.00  kW"},
        FormulaRow{"TorqueFromKw",
                   {{"HP1", "10"}, {"SPEED2", "1500"}},
                   -1,
                   -1,
                   -1,
                   "TRQ1CALC",
                   "63.66  Nm"},
        FormulaRow{"TorqueFromForce",
                   {{"FORCE1", "100"}, {"RAD", "2"}},
                   -1,
                   -1,
                   -1,
                   "TRQCALC2",
                   "200.00  Nm"},
        FormulaRow{"EqualTorquesAverageToThemselves",
                   {{"FLT", "100"}, {"BDT", "100"}, {"LRT", "100"}},
                   -1,
                   -1,
                   -1,
                   "TRQCALC3",
                   "100.00  Nm"},
        FormulaRow{"SpeedZeroBecomes1",
                   {{"HP1", "1"}, {"SPEED2", "0"}},
                   -1,
                   -1,
                   -1,
                   "TRQ1CALC",
                   "9,549.09  Nm",
                   1,
                   {{"SPEED2", "1.00"}}},
        FormulaRow{"AcHorsePowerStaysInHp",
                   {{"VOLT5", "460"}, {"CURR5", "10"}, {"PF5", "1"}, {"EFF5", "1"}},
                   -1,
                   -1,
                   3,
                   "ACC",
                   "10.68  HP"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FormulasDialogTest, DecimalCommaLocaleReadsAndRewritesWithItsSeparators) {
    const QLocale Before;
    // The German locale is the default only while the dialog is built. The dialog keeps its
    // separators after the default is restored, as the "10.000,00" below shows.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open(false);
    QLocale::setDefault(Before);
    // A clamped efficiency is rewritten as "1,00" and reads back as 1.
    Run({"Clamped",
         {{"F1", "10000"}, {"FANPRESS", "33"}, {"FANEFF1", "85"}},
         0,
         -1,
         -1,
         "FANHP",
         "10.00  HP",
         1,
         {{"F1", "10.000,00"}, {"FANEFF1", "1,00"}}});
    // The number pad's decimal key types the comma.
    Run({"KeypadDecimal",
         {{"FANEFF1", "0k5"}},
         -1,
         -1,
         -1,
         "FANHP",
         "20.00  HP",
         0,
         {{"FANEFF1", "0,50"}}});
    // CalculateClick computes this result directly and gives what leaving the field gave; the
    // result label keeps its decimal point in this locale.
    Dialog->CalculateClick(TFormulaResult::FANHP);
    EXPECT_EQ(Find<QLabel>("FANHP").text(), "20.00  HP");
}

TEST_F(FormulasDialogTest, FieldsTakeOnlyDigitsAndSeparatorsUpToTheirLength) {
    Open(false);
    auto& Flow = Find<QLineEdit>("F1");
    Focus(Flow);
    Flow.selectAll();
    // Minus, letters, "e" and "+" are refused, and input stops at the field's length:
    // "-1a2.5e+1234" keeps only "12.512".
    Type(Flow, "-1a2.5e+1234");
    EXPECT_EQ(Flow.text(), "12.512");
    auto& Poles = Find<QLineEdit>("POLES");
    Focus(Poles);
    Poles.selectAll();
    Type(Poles, "123");
    // POLES takes two characters, so the "3" is dropped.
    EXPECT_EQ(Poles.text(), "12");
    // A longer text the calculator wrote can be shortened, not lengthened.
    Focus(Find<QLineEdit>("GPM"));
    // Leaving the field rewrites 12.512 with two decimals.
    EXPECT_EQ(Flow.text(), "12.51");
    Focus(Flow);
    Flow.selectAll();
    Type(Flow, "999999");
    Focus(Find<QLineEdit>("GPM"));
    // The rewritten text may exceed the typing limit: 999999 becomes the ten characters
    // "999,999.00".
    EXPECT_EQ(Flow.text(), "999,999.00");
    Focus(Flow);
    Flow.end(false);
    QKeyEvent Back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&Flow, &Back);
    // Backspace shortens the long text, but typing cannot lengthen it while it is over the limit.
    EXPECT_EQ(Flow.text(), "999,999.0");
    Type(Flow, "5");
    EXPECT_EQ(Flow.text(), "999,999.0");
}

TEST_F(FormulasDialogTest, ValuesStayForTheRunAndChoicesSwitchTheAcFields) {
    Open(false);
    Run({"Stored", {{"VOLTS", "230"}, {"AMPS", "10"}}, -1, -1, -1, "O1", "23.00  Ohm(s)"});
    // Hiding and showing the dialog again keeps the inputs, rewritten with two decimals, and the
    // result.
    Dialog->hide();
    ShowActive();
    EXPECT_EQ(Find<QLineEdit>("VOLTS").text(), "230.00");
    EXPECT_EQ(Find<QLabel>("O1").text(), "23.00  Ohm(s)");

    // Choice 5, the kVA row of the table above, enables only voltage and current.
    Find<QRadioButton>("SELAC5").click();
    EXPECT_TRUE(Find<QLineEdit>("VOLT5").isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("CURR5").isEnabled());
    for (const char* Off : {"HP5", "PF5", "EFF5"})
        EXPECT_FALSE(Find<QLineEdit>(Off).isEnabled()) << Off;
    // Choice 0, amperes, disables current and enables efficiency.
    Find<QRadioButton>("SELAC0").click();
    EXPECT_FALSE(Find<QLineEdit>("CURR5").isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("EFF5").isEnabled());
    // The arrow keys choose as well: "Efficiency" switches its own field off.
    Focus(Find<QRadioButton>("SELAC0"));
    QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Down moves the choice to SELAC1, which also changes the calculator's AC calculation.
    QApplication::sendEvent(&Find<QRadioButton>("SELAC0"), &Down);
    EXPECT_TRUE(Find<QRadioButton>("SELAC1").isChecked());
    EXPECT_EQ(Dialog->Calculator().AcCalculation(), TAcCalculation::Efficiency);
    EXPECT_FALSE(Find<QLineEdit>("EFF5").isEnabled());
}

TEST_F(FormulasDialogTest, PagesButtonsAndHelp) {
    Open(true);
    EXPECT_EQ(Dialog->objectName(), "TFm2");
    EXPECT_EQ(Dialog->windowTitle(), "Useful Formulas (Metric Units)");
    auto& Pages = Find<QTabWidget>("PageControl");
    EXPECT_EQ(Pages.tabText(0), "Power (kW)");
    // Back on the first page stays there.
    Find<QPushButton>("GoBackButton").click();
    EXPECT_EQ(Pages.currentIndex(), 0);
    // Six Next clicks stop at the last page, index 4, so there are five pages.
    for (int I = 0; I < 6; ++I)
        Find<QPushButton>("NextPageButton").click();
    EXPECT_EQ(Pages.currentIndex(), 4);
    EXPECT_EQ(Pages.tabText(4), "Power AC");
    Find<QPushButton>("HelpButton").click();
    // Help is passed to the shell as a single recorded call with the FORMULAS topic.
    EXPECT_EQ(Shell.Calls, std::vector<std::string>{"help: FORMULAS"});
    Find<QPushButton>("CloseButton").click();
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(FormulasDialogTest, EveryControlIsNamedForScreenReaders) {
    for (const bool Metric : {false, true}) {
        Open(Metric);
        for (QWidget* W : Dialog->findChildren<QWidget*>()) {
            // Only edits, combo boxes and buttons count as controls. Each must have an object name
            // and a non-empty accessible name.
            const bool Control = qobject_cast<QLineEdit*>(W) || qobject_cast<QComboBox*>(W) ||
                                 qobject_cast<QAbstractButton*>(W);
            if (!Control)
                continue;
            EXPECT_FALSE(W->objectName().isEmpty()) << W->metaObject()->className();
            QAccessibleInterface* A = QAccessible::queryAccessibleInterface(W);
            ASSERT_NE(A, nullptr);
            EXPECT_FALSE(A->text(QAccessible::Name).isEmpty()) << W->objectName().toStdString();
        }
        // Result labels read their text; the group they belong to is their description.
        const auto Labels = Dialog->findChildren<QLabel*>();
        // The number of named labels that carry a description must equal FormulaResultCount.
        const auto Described = std::count_if(Labels.begin(), Labels.end(), [](const QLabel* L) {
            return !L->objectName().isEmpty() && !L->accessibleDescription().isEmpty();
        });
        EXPECT_EQ(Described, qsizetype(FormulaResultCount));
    }
}

TEST_F(FormulasDialogTest, RangeRulesAreSaidInWordsAndEnterCalculates) {
    Open(false);
    auto& Efficiency = Find<QLineEdit>("PUMPEFF1");
    Focus(Efficiency);
    Efficiency.selectAll();
    Type(Efficiency, "75");
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Enter runs the leave-field check. The message names the field, the typed value and the
    // limit, and comes with one beep.
    QApplication::sendEvent(&Efficiency, &Enter);
    EXPECT_EQ(Efficiency.text(), "1.00");
    EXPECT_EQ(Find<QLabel>("FormulaMessage").text(),
              "Pump Efficiency: 75 is above the maximum 1.00, set to 1.00");
    EXPECT_EQ(Messages.Beeps, 1);
    // The range is written beside each efficiency and read with its name.
    EXPECT_EQ(Efficiency.accessibleName(), "Pump Efficiency (0.10 - 1.00)");
    EXPECT_EQ(Find<QLineEdit>("EFF5").accessibleName(), "Efficiency (0.10 - 1.00)");
    // The next accepted field clears the message.
    Focus(Find<QLineEdit>("GPM"));
    // Leaving GPM with an accepted value clears the message.
    Focus(Find<QLineEdit>("GRAVITY1"));
    EXPECT_EQ(Find<QLabel>("FormulaMessage").text(), "");
}

TEST_F(FormulasDialogTest, MetricPumpPressureOffersMetresOfHead) {
    Open(true);
    // Metres of head is item 4 of the pump pressure list, and the fan list does not offer it.
    EXPECT_EQ(Find<QComboBox>("PRESSURE2").findText("Water Head in metres"), 4);
    EXPECT_EQ(Find<QComboBox>("PRESSURE1").findText("Water Head in metres"), -1);
}

} // namespace
