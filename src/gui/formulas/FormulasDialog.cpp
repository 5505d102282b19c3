/*
 * Builds a tabbed window of small calculations from a static table of pages, groups and fields,
 * and binds each widget to one core calculator. Edits forward typed text as the user types it.
 * Leaving a field, pressing Enter, clicking Calculate or changing a choice calls the calculator,
 * and its outcome goes through Apply. Apply first runs Refresh, which copies every field text,
 * enabled state, result and choice back from the calculator. Then it shows the message and raises
 * any beep or warning. The Busy flag keeps the focus changes these steps cause from counting as
 * field exits.
 */
#include "formulas/FormulasDialog.h"
#include "widgets/ScreenFit.h"

#include "ShellServices.h"
#include "platform/QtLocaleSeparators.h"
#include "util/NumberFormat.h"
#include "util/UserMessages.h"
#include "widgets/NumberField.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>
#include <vector>

namespace dravent::gui {

namespace {

using F = TFormulaField;
using R = TFormulaResult;

// Which choice sits beside a field instead of a unit caption.
enum class TBeside { Unit, Pressure1, Pressure2 };

// One input row: its enum value, the edit's object name, the label, a unit caption for each unit
// system, and what sits to its right.
struct TFieldCaption {
    F Field;
    const char* Name;
    const char* Caption;
    const char* EnglishUnit;
    const char* MetricUnit;
    TBeside Beside = TBeside::Unit;
};

// One calculation group: the result it produces, its box title and its input rows in display
// order.
struct TGroupCaption {
    R Result;
    const char* Caption;
    std::vector<TFieldCaption> Fields;
};

// One tab: object name, tab caption per unit system, how many group columns it has, and its
// groups.
struct TPageCaption {
    const char* Name;
    const char* EnglishCaption;
    const char* MetricCaption;
    int Columns;
    std::vector<TGroupCaption> Groups;
};

// Each field and each result must appear exactly once in this table, because BuildPages fills
// Edits and Results only from it and Refresh dereferences every entry.
const std::vector<TPageCaption>& PageCaptions() {
    static const std::vector<TPageCaption> Pages = {
        {"HorsePowerPage",
         "Horse Power",
         "Power (kW)",
         2,
         {
             {R::FANHP,
              "Fan and Blower Motor Applications:",
              {{F::F1, "F1", "Flow:", "CFM", "M^3/Min."},
               {F::FANPRESS, "FANPRESS", "Pressure:", "", "", TBeside::Pressure1},
               {F::FANEFF1, "FANEFF1", "Fan Efficiency:", "", ""}}},
             {R::PUMPHP,
              "Pump Motor Applications:",
              {{F::GPM, "GPM", "Flow:", "GPM (US)", "M^3/Min."},
               {F::PUMPPRES, "PUMPPRES", "Pressure:", "", "", TBeside::Pressure2},
               {F::GRAVITY1, "GRAVITY1", "Specific Gravity:", "Weight Liquid / Water",
                "Weight Liquid / Water"},
               {F::PUMPEFF1, "PUMPEFF1", "Pump Efficiency:", "", ""}}},
             {R::ROTHP,
              "Rotating objects:",
              {{F::TRQ1, "TRQ1", "Torque:", "Ft.Lbs", "Nm"},
               {F::SPEED1, "SPEED1", "Speed:", "RPM", "RPM"}}},
             {R::LINEARHP,
              "Objects in Linear Motion:",
              {{F::TRQ2, "TRQ2", "Force:", "Lbs", "N"},
               {F::VELO, "VELO", "Velocity:", "ft/min", "Mtr/Min."}}},
         }},
        {"TorquePage",
         "Torque",
         "Torque",
         1,
         {
             {R::TRQ1CALC,
              "Torque Calculation",
              {{F::HP1, "HP1", "Power:", "HP", "kW"},
               {F::SPEED2, "SPEED2", "Speed:", "RPM", "RPM"}}},
             {R::TRQCALC2,
              "Torque Calculation",
              {{F::FORCE1, "FORCE1", "Force:", "Lbs", "N"},
               {F::RAD, "RAD", "Radius:", "Ft.", "Mtr."}}},
             {R::TRQCALC3,
              "Average Acceleration Torque",
              {{F::FLT, "FLT", "Full Load Torque:", "Ft.Lbs", "Nm"},
               {F::BDT, "BDT", "Breakdown Torque:", "Ft.Lbs", "Nm"},
               {F::LRT, "LRT", "Locked-Rotor Torque:", "Ft.Lbs", "Nm"}}},
         }},
        {"AcMotorPage",
         "AC Motor",
         "AC Motor",
         1,
         {
             {R::SPD,
              "Synchronous Speed",
              {{F::FREQ, "FREQ", "Frequency:", "Hz", "Hz"},
               {F::POLES, "POLES", "Number of Motor Poles:", "", ""}}},
             {R::SLIP,
              "Motor Slip",
              {{F::SYNCSPEED, "SYNCSPEED", "Synchronous Speed:", "RPM", "RPM"},
               {F::FULLSPEED, "FULLSPEED", "Full Load Speed:", "RPM", "RPM"}}},
         }},
        {"OhmsLawPage",
         "Ohms Law",
         "Ohms Law",
         1,
         {
             {R::O1,
              "Calculate Resistance",
              {{F::VOLTS, "VOLTS", "Voltage:", "V.", "V."},
               {F::AMPS, "AMPS", "Current:", "A.", "A."}}},
             {R::O2,
              "Calculate Current (Amps)",
              {{F::VOLTS2, "VOLTS2", "Voltage:", "V.", "V."},
               {F::RES1, "RES1", "Resistance:", "Ohm", "Ohm"}}},
             {R::O3,
              "Calculate Voltage (V)",
              {{F::AMPS2, "AMPS2", "Current:", "A.", "A."},
               {F::RES2, "RES2", "Resistance:", "Ohm", "Ohm"}}},
         }},
        {"PowerAcPage",
         "Power AC",
         "Power AC",
         1,
         {
             {R::ACC,
              "Three Phase AC Calculations",
              {{F::VOLT5, "VOLT5", "Voltage:", "V.", "V."},
               {F::CURR5, "CURR5", "Current:", "A.", "A."},
               {F::HP5, "HP5", "Power:", "", ""},
               {F::PF5, "PF5", "Power Factor:", "", ""},
               {F::EFF5, "EFF5", "Efficiency:", "", ""}}},
         }},
    };
    return Pages;
}

const char* ResultName(R Result) {
    // The order must follow the TFormulaResult enum, since the result value is used as the index.
    static const char* const Names[FormulaResultCount] = {
        "FANHP", "PUMPHP", "ROTHP", "LINEARHP", "TRQ1CALC", "TRQCALC2", "TRQCALC3",
        "SPD",   "SLIP",   "O1",    "O2",       "O3",       "ACC"};
    return Names[static_cast<std::size_t>(Result)];
}

QString Caption(const char* Text) {
    return QString::fromUtf8(Text);
}

// "Flow:" with "CFM" reads "Flow (CFM)" to a screen reader.
QString SpokenName(const QString& Label, const QString& Unit) {
    // "Flow:" with an empty unit gives just "Flow".
    QString Name = Label;
    if (Name.endsWith(':'))
        Name.chop(1);
    return Unit.isEmpty() ? Name : Name + " (" + Unit + ")";
}

// Converts the calculator's item texts for combo boxes and radio buttons.
QStringList Items(const std::vector<std::string>& Texts) {
    QStringList List;
    for (const std::string& T : Texts)
        List << QString::fromStdString(T);
    return List;
}

} // namespace

// Builds the calculator with the separators of the default locale, so typed and written numbers
// use the user's decimal and thousands marks.
TFormulasDialog::TFormulasDialog(TFormulaUnits Units, TUserMessages& Messages,
                                 TShellServices& Shell, QWidget* Parent)
    : QDialog(Parent), Calc(Units, SeparatorsOfLocale(QLocale())), Messages(Messages),
      Shell(Shell) {
    const bool Metric = Units == TFormulaUnits::Metric;
    // The object name depends only on the unit system, whatever subclass builds the window.
    setObjectName(Metric ? "TFm2" : "TFm");
    setWindowTitle(Metric ? tr("Useful Formulas (Metric Units)")
                          : tr("Useful Formulas (English Units)"));
    setModal(true);

    auto* Layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    Pages->setObjectName("PageControl");
    Pages->setAccessibleName(tr("Formula pages"));
    Layout->addWidget(Pages);
    // Pages are built before MessageLine exists, which is why the Notice handler in BuildPages
    // checks it for null.
    BuildPages();
    // What a range rule did, in words, under the pages; a screen reader hears it as an alert.
    MessageLine = new QLabel(this);
    MessageLine->setObjectName("FormulaMessage");
    MessageLine->setTextFormat(Qt::PlainText);
    MessageLine->setWordWrap(true);
    MessageLine->setAccessibleName(tr("Message"));
    Layout->addWidget(MessageLine);

    auto* Buttons = new QHBoxLayout;
    auto AddButton = [&](const char* Name, const QString& Text) {
        auto* Button = new QPushButton(Text, this);
        Button->setObjectName(Name);
        // No button is auto-default, so Enter in an edit reaches the event filter and runs that
        // field's exit, not a button.
        Button->setAutoDefault(false);
        Buttons->addWidget(Button);
        return Button;
    };
    QPushButton* Back = AddButton("GoBackButton", tr("&Go Back"));
    QPushButton* Next = AddButton("NextPageButton", tr("&Next Page"));
    Buttons->addStretch();
    QPushButton* Help = AddButton("HelpButton", tr("&Help"));
    QPushButton* Close = AddButton("CloseButton", tr("&Close"));
    Layout->addLayout(Buttons);

    connect(Back, &QPushButton::clicked, this, &TFormulasDialog::GoBackClick);
    connect(Next, &QPushButton::clicked, this, &TFormulasDialog::NextPageClick);
    connect(Help, &QPushButton::clicked, this, &TFormulasDialog::HelpClick);
    // Close only accepts the dialog; the calculator keeps its values.
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);
}

// Creates every page, group, edit, choice and result label from the caption table, and stores each
// edit and label by its enum value.
void TFormulasDialog::BuildPages() {
    const bool Metric = Calc.Units() == TFormulaUnits::Metric;
    for (const TPageCaption& PageCaption : PageCaptions()) {
        auto* Page = new QWidget(Pages);
        Page->setObjectName(PageCaption.Name);
        auto* Grid = new QGridLayout(Page);
        int GroupIndex = 0;
        for (const TGroupCaption& GroupCaption : PageCaption.Groups) {
            auto* Group = new QGroupBox(Caption(GroupCaption.Caption), Page);
            Group->setObjectName(QString("Group") + ResultName(GroupCaption.Result));
            auto* Fields = new QGridLayout(Group);
            int Row = 0;
            for (const TFieldCaption& FieldCaption : GroupCaption.Fields) {
                QString Unit = Caption(Metric ? FieldCaption.MetricUnit : FieldCaption.EnglishUnit);
                // A field with a range says it where its unit would be ("0.10 - 1.00").
                double Minimum = 0;
                double Maximum = 0;
                // A field with neither unit nor range gets no caption to its right.
                if (Unit.isEmpty() && FormulaFieldRange(FieldCaption.Field, Minimum, Maximum))
                    Unit =
                        QString::fromStdString(FormatNumber(2, Minimum, Calc.Separators()) + " - " +
                                               FormatNumber(2, Maximum, Calc.Separators()));
                auto* Label = new QLabel(Caption(FieldCaption.Caption), Group);
                auto* Edit = new TNumberField(Calc.Separators(), Group);
                Edit->setObjectName(FieldCaption.Name);
                Edit->setAlignment(Qt::AlignLeft);
                // The typing length comes from the same source the calculator uses for the field.
                Edit->SetTypingLength(FormulaFieldMaxLength(FieldCaption.Field));
                Edit->SetSignAllowed(false);
                connect(Edit, &TNumberField::Notice, this, [this](const QString& Words) {
                    if (MessageLine != nullptr)
                        MessageLine->setText(Words);
                });
                Edit->setAccessibleName(SpokenName(Label->text(), Unit));
                // Wide enough for the longest text the calculator writes, in the user's font.
                Edit->setMinimumWidth(Edit->fontMetrics().horizontalAdvance("0,000,000.00"));
                // Routes focus-out and Enter key events of this edit through eventFilter.
                Edit->installEventFilter(this);
                Label->setBuddy(Edit);
                Edits[static_cast<std::size_t>(FieldCaption.Field)] = Edit;
                Fields->addWidget(Label, Row, 0);
                Fields->addWidget(Edit, Row, 1);
                const TFormulaField Field = FieldCaption.Field;
                // textEdited fires only for user edits, not for setText, so Refresh writing the
                // calculator's text back does not feed it in again.
                connect(Edit, &QLineEdit::textEdited, this, [this, Field](const QString& Text) {
                    Calc.SetFieldText(Field, Text.toStdString());
                });
                if (FieldCaption.Beside == TBeside::Unit) {
                    if (!Unit.isEmpty()) {
                        auto* UnitLabel = new QLabel(Unit, Group);
                        UnitLabel->setTextFormat(Qt::PlainText);
                        Fields->addWidget(UnitLabel, Row, 2);
                    }
                } else {
                    const bool Fan = FieldCaption.Beside == TBeside::Pressure1;
                    auto* Choice = new QComboBox(Group);
                    Choice->setObjectName(Fan ? "PRESSURE1" : "PRESSURE2");
                    Choice->setAccessibleName(Fan ? tr("Fan pressure unit")
                                                  : tr("Pump pressure unit"));
                    // The combo's index equals the calculator's unit index; Refresh sets it from
                    // FanPressureUnit or PumpPressureUnit.
                    Choice->addItems(
                        Items(Fan ? Calc.FanPressureItems() : Calc.PumpPressureItems()));
                    Fields->addWidget(Choice, Row, 2);
                    // activated fires only for user choices, so Refresh's setCurrentIndex does not
                    // call the calculator again.
                    connect(Choice, &QComboBox::activated, this,
                            Fan ? &TFormulasDialog::PRESSURE1Change
                                : &TFormulasDialog::PRESSURE2Change);
                    (Fan ? Pressure1 : Pressure2) = Choice;
                }
                ++Row;
            }
            // Only the three-phase AC group gets the calculation choice, laid out below its fields
            // across all three columns.
            if (GroupCaption.Result == R::ACC) {
                auto* Choice = new QGroupBox(tr("Select Calculation"), Group);
                Choice->setObjectName("SELAC");
                auto* ChoiceLayout = new QVBoxLayout(Choice);
                AcChoices = new QButtonGroup(Choice);
                int Id = 0;
                for (const QString& Item : Items(TFormulasCalculator::AcCalculationItems())) {
                    auto* Radio = new QRadioButton(Item, Choice);
                    Radio->setObjectName(QString("SELAC%1").arg(Id));
                    // Button ids count from 0 in the calculator's item order; SELACClick casts the
                    // id straight to TAcCalculation.
                    AcChoices->addButton(Radio, Id++);
                    ChoiceLayout->addWidget(Radio);
                }
                connect(AcChoices, &QButtonGroup::idClicked, this, &TFormulasDialog::SELACClick);
                Fields->addWidget(Choice, Row++, 0, 1, 3);
            }
            // Several groups share a page: no Alt key, which could reach only one of them
            // (Enter in a field runs its group's calculation instead).
            auto* Calculate = new QPushButton(tr("Calculate"), Group);
            Calculate->setObjectName(QString("Calc") + ResultName(GroupCaption.Result));
            Calculate->setAccessibleDescription(Group->title());
            Calculate->setAutoDefault(false);
            auto* Result = new QLabel(Group);
            Result->setObjectName(ResultName(GroupCaption.Result));
            Result->setTextFormat(Qt::PlainText);
            Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
            Result->setAccessibleDescription(Group->title());
            // The label shows the calculator's result text, which the user may select and copy.
            Results[static_cast<std::size_t>(GroupCaption.Result)] = Result;
            Fields->addWidget(Calculate, Row, 0);
            Fields->addWidget(Result, Row, 1, 1, 2);
            Fields->setColumnStretch(1, 1);
            const TFormulaResult Which = GroupCaption.Result;
            // Each button captures its own result, so one handler serves every group.
            connect(Calculate, &QPushButton::clicked, this,
                    [this, Which] { CalculateClick(Which); });

            // Groups fill rows left to right: on the two-column Horse Power page the four groups
            // land at (0,0), (0,1), (1,0) and (1,1).
            Grid->addWidget(Group, GroupIndex / PageCaption.Columns,
                            GroupIndex % PageCaption.Columns);
            ++GroupIndex;
        }
        // An empty stretching row below the groups keeps them at the top of the page.
        Grid->setRowStretch(Grid->rowCount(), 1);
        // A page with no metric caption falls back to the English one.
        Pages->addTab(Page,
                      Caption(Metric && PageCaption.MetricCaption ? PageCaption.MetricCaption
                                                                  : PageCaption.EnglishCaption));
    }
}

void TFormulasDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Only a show the program asks for, not one the window system reports, as after restoring a
    // minimized window, reloads the calculator's texts and fits the window to the screen.
    if (!Event->spontaneous()) {
        FormShow();
        FitToScreen(this);
    }
}

bool TFormulasDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // Finds which edit the event belongs to; events of other objects go straight to the base
    // filter.
    for (std::size_t I = 0; I < FormulaFieldCount; ++I) {
        if (Watched != Edits[I])
            continue;
        if (Event->type() == QEvent::FocusOut) {
            // Leaving for another window or a menu is not leaving the field.
            const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
            // While Busy, focus moves caused by Refresh or a message box are ignored.
            if (!Busy && Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
                FieldExit(static_cast<TFormulaField>(I));
        } else if (Event->type() == QEvent::KeyPress) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            // Return or Enter, also from the keypad, with no other modifier exits the field and is
            // consumed, so the edit never sees it.
            if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
                (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                FieldExit(static_cast<TFormulaField>(I));
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TFormulasDialog::FormShow() {
    // Fills every widget from the calculator's values and shows its message, if any.
    Apply(Calc.Show());
}

void TFormulasDialog::FieldExit(TFormulaField Field) {
    // The calculator reads the text by the reading the field keeps (a "3.5" typed in a
    // German locale is 3,5, not 35), and the words say which reading that was.
    const TTypedNumber Read = Edits[static_cast<std::size_t>(Field)]->Reading();
    // Only a text the field read in a nonstandard way is rewritten in the locale's form, before
    // the calculator reads it.
    if (Read.Value && !Read.Note.empty())
        Calc.SetFieldText(Field, LocaleFieldText(Read.Plain, Calc.Separators()));
    const TFormulaOutcome Outcome = Calc.LeaveField(Field);
    Apply(Outcome);
    // The field's note shows only when the calculator had nothing to say. It replaces the line's
    // text without the alert that Apply raises.
    if (Outcome.Message.empty() && !Read.Note.empty())
        MessageLine->setText(QString::fromStdString(Read.Note));
}

void TFormulasDialog::CalculateClick(TFormulaResult Result) {
    Apply(Calc.Calculate(Result));
}

void TFormulasDialog::PRESSURE1Change(int Index) {
    Apply(Calc.SetFanPressureUnit(Index));
}

void TFormulasDialog::PRESSURE2Change(int Index) {
    Apply(Calc.SetPumpPressureUnit(Index));
}

void TFormulasDialog::SELACClick(int Index) {
    // An id outside the calculator's choices changes nothing, but the widgets are still refreshed.
    if (Index >= 0 && Index < AcCalculationCount)
        Calc.SetAcCalculation(static_cast<TAcCalculation>(Index));
    Refresh();
}

void TFormulasDialog::NextPageClick() {
    // Page moves stop at the first and last tab; they do not wrap around.
    if (Pages->currentIndex() + 1 < Pages->count())
        Pages->setCurrentIndex(Pages->currentIndex() + 1);
}

void TFormulasDialog::GoBackClick() {
    if (Pages->currentIndex() > 0)
        Pages->setCurrentIndex(Pages->currentIndex() - 1);
}

void TFormulasDialog::HelpClick() {
    // Asks the shell for the help topic of this window.
    Shell.GetHelp("FORMULAS");
}

void TFormulasDialog::Apply(const TFormulaOutcome& Outcome) {
    // Refreshing first means the fields already show the calculator's values when a warning box
    // appears.
    Refresh();
    const QString Message = QString::fromStdString(Outcome.Message);
    // An unchanged message is not set again, so a repeated range rule raises no second alert; an
    // empty message clears the line silently.
    if (MessageLine->text() != Message) {
        MessageLine->setText(Message);
        if (!Message.isEmpty()) {
            QAccessibleEvent Alert(MessageLine, QAccessible::Alert);
            QAccessible::updateAccessibility(&Alert);
        }
    }
    // The message box takes the focus; that is no field exit.
    const bool WasBusy = std::exchange(Busy, true);
    if (Outcome.Beep)
        Messages.Beep();
    if (!Outcome.Warning.empty())
        Messages.Warning(Outcome.Warning);
    Busy = WasBusy;
}

// Copies the whole calculator state into the widgets; it needs BuildPages to have filled every
// Edits and Results slot and created both combos and AcChoices.
void TFormulasDialog::Refresh() {
    // Disabling the focused edit moves the focus; that is no field exit either.
    const bool WasBusy = std::exchange(Busy, true);
    for (std::size_t I = 0; I < FormulaFieldCount; ++I) {
        const auto Field = static_cast<TFormulaField>(I);
        const QString Text = QString::fromStdString(Calc.FieldText(Field));
        // Only a changed text is set, because setText moves the cursor to the end and clears the
        // edit's undo history.
        if (Edits[I]->text() != Text)
            Edits[I]->setText(Text);
        Edits[I]->setEnabled(Calc.FieldEnabled(Field));
    }
    for (std::size_t I = 0; I < FormulaResultCount; ++I)
        Results[I]->setText(QString::fromStdString(Calc.ResultText(static_cast<R>(I))));
    Pressure1->setCurrentIndex(Calc.FanPressureUnit());
    Pressure2->setCurrentIndex(Calc.PumpPressureUnit());
    // An AC calculation with no matching button leaves the radio buttons as they are.
    if (QAbstractButton* Chosen = AcChoices->button(static_cast<int>(Calc.AcCalculation())))
        Chosen->setChecked(true);
    Busy = WasBusy;
}

} // namespace dravent::gui
