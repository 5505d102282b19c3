/*
 * Builds step 3's editor for one system: a left column of group boxes (system, motor, drive,
 * incentive and hours of operation) and a duty cycle box on the right. Data moves both ways
 * between the widgets and a TSystemEditorControls. StoreControls copies the widgets' states into
 * it, and ShowControls writes them back together with the visibility flags and the notes the
 * editor supplies. Choices that change other fields run an editor method through the context
 * (ConnectChoices). ShowProject and FillSettingsLists refresh unit captions and combo lists from
 * the project state. ShownHours records the hours entry on screen, so the two hour panels are
 * switched only on a real change.
 */
#include "wizard/SystemEditorPage.h"

#include "widgets/NumberField.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/DutyCycleBox.h"

#include "editor/EditorControls.h"
#include "project/InputNumbers.h"
#include "report/SystemTexts.h"
#include "session/ProgramSession.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace dravent::gui {

namespace {

// The same power unit text feeds the power caption and the incentive unit list, so the two always
// agree.
std::string PowerUnitOf(const TProjectState& State) {
    return TSystemTexts::GetPowerUnits(State.Analysis.GetPowerInKw());
}

} // namespace

TSystemEditorPage::TSystemEditorPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    setObjectName(QStringLiteral("pnlStp3_EditSyst"));
    auto* Columns = new QHBoxLayout(this);
    Columns->setContentsMargins(0, 0, 0, 0);
    auto* Left = new QVBoxLayout;
    // Stretch 3 against the duty cycle box's 2 gives the left column three fifths of any extra
    // width.
    Columns->addLayout(Left, 3);
    Left->addWidget(BuildSystemBox());
    Left->addWidget(BuildMotorBox());
    Left->addWidget(BuildDriveBox());
    Left->addWidget(BuildIncentiveBox());
    Left->addWidget(BuildHoursBox());
    Left->addStretch(1);
    DutyCycle = new TDutyCycleBox(Context);
    // The duty cycle box's two signals are passed on as the page's own signals of the same
    // meaning.
    connect(DutyCycle, &TDutyCycleBox::GraphRequested, this,
            &TSystemEditorPage::DutyCycleGraphRequested);
    connect(DutyCycle, &TDutyCycleBox::MeasuredDutyCycleApplied, this,
            &TSystemEditorPage::MeasuredDutyCycleApplied);
    Columns->addWidget(DutyCycle, 2);
    // ConnectChoices runs after every Build method, so each combo, check box and radio pointer it
    // connects is already set.
    ConnectChoices();
    Context.AddControlsView(this);
}

void TSystemEditorPage::ConnectChoices() {
    // Each choice the editor answers: it takes the controls, changes what follows from the
    // choice, and the page shows the result.
    connect(AppType, &QComboBox::activated, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.AppTypeChange(); }); });
    connect(VoltageClass, &QComboBox::activated, this, [this] {
        // Picking the voltage already shown keeps a full-load current the user typed.
        TSystemEditor& Editor = Context.Editor;
        // Before is read from the editor's controls ahead of StoreControls, which copies the
        // widgets into them. When the class is unchanged, neither VoltageClassChange nor
        // ShowControls runs, and the other fields keep their typed values.
        const int Before = Editor.Controls.VoltageClass;
        Context.StoreControls();
        if (Editor.Controls.VoltageClass == Before)
            return;
        Editor.VoltageClassChange();
        Context.ShowControls();
    });
    // The class, poles and frequency combos all share one handler, MotorClassChange.
    for (QComboBox* Motor : {MotorClass, MotorPoles, MotorHz})
        connect(Motor, &QComboBox::activated, this,
                [this] { Context.Edit([](TSystemEditor& E) { E.MotorClassChange(); }); });
    // clicked, unlike toggled, is not emitted by setChecked, so ShowControls setting this box does
    // not rerun the bypass change.
    connect(BypassOption, &QCheckBox::clicked, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.BypassOptionChanged(); }); });
    connect(IncentiveUnit, &QComboBox::activated, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.IncentiveUnitChange(); }); });
    // On the change of state, so that keys and screen readers switch the fields as a click does.
    connect(HoursDaysAndWeeks, &QRadioButton::toggled, this, [this](bool On) {
        // Only the button that turns on acts. A switch toggles both buttons, so ShowHoursEntry
        // runs once rather than twice.
        if (On)
            ShowHoursEntry(THoursEntry::DaysAndWeeks);
    });
    connect(HoursPerYear, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ShowHoursEntry(THoursEntry::PerYear);
    });
}

QWidget* TSystemEditorPage::BuildSystemBox() {
    auto* SystemBox = new QGroupBox(QStringLiteral("System"));
    auto* SystemGrid = new QGridLayout(SystemBox);
    SystemName = Context.MakeTextEdit("SystemIndentification", 45);
    AddCaptionRow(SystemGrid, 0, QStringLiteral("Name:"), SystemName);
    AppType = MakeCombo("AppType", QStringLiteral("Application type"));
    FillCombo(AppType, AppTypeItems());
    AddCaptionRow(SystemGrid, 1, QStringLiteral("Type:"), AppType);
    FlowTypePanel = new QWidget;
    FlowTypePanel->setObjectName(QStringLiteral("pnlStp3_EditSyst_FlowType"));
    {
        auto* H = new QHBoxLayout(FlowTypePanel);
        H->setContentsMargins(0, 0, 0, 0);
        // Both flow control combos sit in one row, and ShowControls shows them by the editor's
        // visibility flags. The caption's buddy is the fan combo.
        FanFlowControl = MakeCombo("FanFlowControl", QStringLiteral("Flow control"));
        PumpFlowControl = MakeCombo("PumpFlowControl", QStringLiteral("Flow control"));
        QLabel* Caption = PlainLabel(QStringLiteral("Flow Control:"));
        Caption->setBuddy(FanFlowControl);
        H->addWidget(Caption);
        H->addWidget(FanFlowControl, 1);
        H->addWidget(PumpFlowControl, 1);
    }
    SystemGrid->addWidget(FlowTypePanel, 2, 0, 1, 3);
    MinHeadPanel = new QWidget;
    MinHeadPanel->setObjectName(QStringLiteral("pnlStp3_EditSyst_MinHead"));
    {
        auto* H = new QHBoxLayout(MinHeadPanel);
        H->setContentsMargins(0, 0, 0, 0);
        QLineEdit* Head = Context.MakeNumberEdit(36, QStringLiteral("Min. Head"));
        QLabel* Caption = PlainLabel(QStringLiteral("Min. Head:"));
        Caption->setBuddy(Head);
        // PressureUnit and DesignHeadUnit stay empty until ShowProject sets both to the project's
        // pressure unit.
        PressureUnit = PlainLabel(QString());
        PressureUnit->setObjectName(QStringLiteral("MinHeadExt"));
        H->addWidget(Caption);
        H->addWidget(Head, 1);
        H->addWidget(PressureUnit);
        // DesignHead is built here as a TNumberField rather than through MakeNumberEdit, so this
        // block wires its notices, separator changes and leaving the field itself.
        DesignHead = new TNumberField(Context.Separators);
        DesignHead->SetSignAllowed(false);
        DesignHead->setObjectName(QStringLiteral("DesignHead"));
        DesignHead->setMaxLength(12);
        DesignHead->setToolTip(QStringLiteral(
            "The pump's head at design flow (0: none). It includes the static head, so it is "
            "not below the minimum head; the detailed savings model uses it."));
        QLabel* DesignCaption = PlainLabel(QLatin1String(DesignHeadLabel));
        DesignCaption->setBuddy(DesignHead);
        DesignHead->setAccessibleName(SpokenName(DesignCaption->text()));
        DesignHeadUnit = PlainLabel(QString());
        H->addSpacing(DesignCaption->fontMetrics().averageCharWidth() * 2);
        H->addWidget(DesignCaption);
        H->addWidget(DesignHead, 1);
        H->addWidget(DesignHeadUnit);
        connect(DesignHead, &TNumberField::Notice, &Context, &TWizardContext::InputNoticeChanged);
        connect(&Context, &TWizardContext::SeparatorsChanged, DesignHead,
                [this] { DesignHead->SetSeparators(Context.Separators); });
        connect(DesignHead, &QLineEdit::editingFinished, this, [this] {
            // A warning takes the focus: its second "editing finished" finds the value taken.
            if (DesignHead->PlainText() == Context.Editor.Controls.DesignHead)
                return;
            // The reading's note is taken before Edit, because Edit ends with the page showing the
            // editor's result, which rewrites this field's text.
            const std::string Reading = DesignHead->Reading().Note;
            Context.Edit([](TSystemEditor& E) { E.DesignHeadExit(); });
            // Only a non-empty note is spoken, after the field's caption and ": ".
            if (!Reading.empty())
                DesignHead->Say(TWizardContext::FieldCaption(DesignHead) + QStringLiteral(": ") +
                                Q(Reading));
        });
    }
    SystemGrid->addWidget(MinHeadPanel, 3, 0, 1, 3);
    SystemGrid->setColumnStretch(1, 1);
    return SystemBox;
}

QWidget* TSystemEditorPage::BuildMotorBox() {
    auto* MotorBox = new QGroupBox(QStringLiteral("Motor Data"));
    auto* MotorGrid = new QGridLayout(MotorBox);
    PowerUnit = PlainLabel(QString());
    PowerUnit->setObjectName(QStringLiteral("Power_Label_01"));
    AddCaptionRow(MotorGrid, 0, QStringLiteral("Power:"),
                  Context.MakeNumberEdit(8, QStringLiteral("Motor power")), PowerUnit);
    VoltageClass = MakeCombo("VoltageClass", QStringLiteral("Voltage"));
    FillCombo(VoltageClass, VoltageClassItems());
    AddCaptionRow(MotorGrid, 1, QStringLiteral("Voltage:"), VoltageClass,
                  PlainLabel(QStringLiteral("V")));
    // FLA is the motor's full-load current, in amperes, as the field's accessible name says.
    AddCaptionRow(MotorGrid, 2, QStringLiteral("FLA:"),
                  Context.MakeNumberEdit(9, QStringLiteral("Full-load current")),
                  PlainLabel(QStringLiteral("A")));
    QLabel* MotorEff = PlainLabel(QStringLiteral("Efficiency:"));
    MotorEff->setObjectName(QStringLiteral("lblStp3_EditSyst_MotrEffc"));
    QLineEdit* A110 = Context.MakeNumberEdit(10, QStringLiteral("Motor efficiency"));
    // The buddy lets the caption's mnemonic move the focus to the efficiency field.
    MotorEff->setBuddy(A110);
    MotorGrid->addWidget(MotorEff, 3, 0);
    MotorGrid->addWidget(A110, 3, 1);
    MotorGrid->addWidget(PlainLabel(QStringLiteral("%")), 3, 2);
    // The IEC efficiency class: with one, the efficiency's default is the class's value.
    MotorClass = MakeCombo("MotorClass", QStringLiteral("Motor efficiency class"));
    FillCombo(MotorClass, MotorClassItems());
    MotorPoles = MakeCombo("MotorPoles", QStringLiteral("Motor poles"));
    FillCombo(MotorPoles, MotorPoleItems());
    MotorHz = MakeCombo("MotorHz", QStringLiteral("Supply frequency"));
    FillCombo(MotorHz, MotorHzItems());
    // Class, poles and frequency share one row, and the class combo takes twice the stretch of
    // each of the other two.
    auto* ClassRow = new QWidget;
    auto* ClassLayout = new QHBoxLayout(ClassRow);
    ClassLayout->setContentsMargins(0, 0, 0, 0);
    ClassLayout->addWidget(MotorClass, 2);
    ClassLayout->addWidget(MotorPoles, 1);
    ClassLayout->addWidget(MotorHz, 1);
    QLabel* ClassCaption = PlainLabel(QStringLiteral("IE class:"));
    ClassCaption->setBuddy(MotorClass);
    MotorGrid->addWidget(ClassCaption, 4, 0);
    MotorGrid->addWidget(ClassRow, 4, 1, 1, 2);
    // The note stays hidden until ShowControls gets a non-empty note from the editor.
    MotorClassNote = PlainLabel(QString());
    MotorClassNote->setObjectName(QStringLiteral("MotorClassNote"));
    MotorClassNote->setWordWrap(true);
    MotorClassNote->hide();
    MotorGrid->addWidget(MotorClassNote, 5, 0, 1, 3);
    MotorGrid->setColumnStretch(1, 1);
    return MotorBox;
}

QWidget* TSystemEditorPage::BuildDriveBox() {
    auto* DriveBox = new QGroupBox;
    auto* DriveLayout = new QVBoxLayout(DriveBox);
    QLabel* DriveTitle = PlainLabel(QStringLiteral("Variable Frequency Drive Data"));
    DriveTitle->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivData"));
    DriveLayout->addWidget(DriveTitle);
    auto* DriveGrid = new QGridLayout;
    QLabel* DriveEff = PlainLabel(QStringLiteral(":"));
    DriveEff->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivMotrEffc"));
    QLineEdit* A193 = Context.MakeNumberEdit(93, QStringLiteral("Drive efficiency"));
    DriveEff->setBuddy(A193);
    DriveGrid->addWidget(PlainLabel(QStringLiteral("VFD System")), 0, 0);
    DriveGrid->addWidget(DriveEff, 0, 1);
    DriveGrid->addWidget(A193, 0, 2);
    DriveGrid->addWidget(PlainLabel(QStringLiteral("%")), 0, 3);
    DriveEfficiencyNote = PlainLabel(QString());
    DriveEfficiencyNote->setObjectName(QStringLiteral("DriveEfficiencyNote"));
    DriveEfficiencyNote->setWordWrap(true);
    DriveGrid->addWidget(DriveEfficiencyNote, 1, 0, 1, 4);
    // It runs on every text change of the drive efficiency field. It takes the note from the
    // editor, hides the label when the note is empty, and uses the same note as the field's
    // accessible description.
    const auto ShowDriveEfficiencyNote = [this, A193] {
        const QString Note = QString::fromStdString(Context.Editor.DriveEfficiencyNote());
        DriveEfficiencyNote->setText(Note);
        DriveEfficiencyNote->setVisible(!Note.isEmpty());
        A193->setAccessibleDescription(Note);
    };
    connect(A193, &QLineEdit::textChanged, this, ShowDriveEfficiencyNote);
    // The four inputs go to grid rows 2 to 5 (i + 2). Only the first three, which are money
    // amounts, get a currency label in column 3.
    const std::array<std::pair<int, const char*>, 4> DriveInputs = {
        {{12, "Drive Cost:"}, {13, "Utility Rebate:"}, {14, "Install Cost:"}, {15, "# Systems:"}}};
    for (std::size_t i = 0; i < DriveInputs.size(); ++i) {
        const QString Caption = QLatin1String(DriveInputs[i].second);
        QLineEdit* Edit = Context.MakeNumberEdit(DriveInputs[i].first, SpokenName(Caption));
        QLabel* Label = PlainLabel(Caption);
        Label->setBuddy(Edit);
        const int R = static_cast<int>(i) + 2;
        DriveGrid->addWidget(Label, R, 0, 1, 2);
        if (i < 3) {
            QLabel* Currency = PlainLabel(QString());
            // The number is padded to two digits, so i = 0, 1 and 2 give "Curr_05", "Curr_06" and
            // "Curr_07".
            Currency->setObjectName(QStringLiteral("Curr_%1").arg(i + 5, 2, 10, QLatin1Char('0')));
            // CurrencyLabels is filled only here; ShowProject sets each of its labels to the
            // project's currency symbol.
            CurrencyLabels.push_back(Currency);
            DriveGrid->addWidget(Currency, R, 3);
        }
        DriveGrid->addWidget(Edit, R, 2);
    }
    DriveGrid->setColumnStretch(2, 1);
    DriveLayout->addLayout(DriveGrid);
    BypassOption = MakeCheck("Bypass_Option", QStringLiteral("Bypass required"));
    AutoSearch = MakeCheck("AutoSearch", QStringLiteral("Automatic catalog reference"));
    DriveLayout->addWidget(BypassOption);
    DriveLayout->addWidget(AutoSearch);
    // No drive database comes with the program: a search that can find nothing is not
    // offered (the choice a project file holds is kept all the same).
    AutoSearch->setVisible(false);
    auto* CatGrid = new QGridLayout;
    CatalogNumber = Context.MakeTextEdit("CatNumber", 45);
    AddCaptionRow(CatGrid, 0, QStringLiteral("Catalog #:"), CatalogNumber);
    DriveLayout->addLayout(CatGrid);
    QLabel* NoDatabase = PlainLabel(QStringLiteral("Drive database file could not be found."));
    NoDatabase->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivDataBase"));
    DriveLayout->addWidget(NoDatabase);
    return DriveBox;
}

QWidget* TSystemEditorPage::BuildIncentiveBox() {
    auto* IncentiveBox = new QGroupBox(QStringLiteral("Utility Incentive"));
    auto* IncentiveGrid = new QGridLayout(IncentiveBox);
    QLineEdit* A192 = Context.MakeNumberEdit(92, QStringLiteral("Utility Incentive"));
    // The incentive unit combo stays empty until FillSettingsLists fills it with the currency and
    // power unit items.
    IncentiveUnit = MakeCombo("cboStp3_EditSyst_UtilMotrPowrRebt_Unit",
                              QStringLiteral("Utility incentive unit"));
    AddCaptionRow(IncentiveGrid, 0, QStringLiteral("Utility Incentive:"), A192, IncentiveUnit);
    IncentiveOneTime =
        MakeRadio("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime", QStringLiteral("One-time"));
    IncentiveYearly =
        MakeRadio("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly", QStringLiteral("Yearly"));
    // The one-time and yearly radios go in row 1, under the incentive input, across columns 1 and
    // 2.
    IncentiveGrid->addLayout(RadioRow(IncentiveBox, {IncentiveOneTime, IncentiveYearly}), 1, 1, 1,
                             2);
    IncentiveGrid->setColumnStretch(1, 1);
    return IncentiveBox;
}

QWidget* TSystemEditorPage::BuildHoursBox() {
    auto* HoursBox = new QGroupBox(QStringLiteral("Hours of Operation"));
    auto* HoursLayout = new QVBoxLayout(HoursBox);
    HoursDaysAndWeeks =
        MakeRadio("YearSelect1", QStringLiteral("Hours per day, days per week, weeks per year"));
    HoursPerYear = MakeRadio("YearSelect2", QStringLiteral("Hours per year"));
    ExclusiveGroup(HoursBox, {HoursDaysAndWeeks, HoursPerYear});
    HoursLayout->addWidget(HoursDaysAndWeeks);
    HoursLayout->addWidget(HoursPerYear);
    // A panel of hour inputs: number and caption of each.
    const auto HoursPanel = [this](const char* Name,
                                   std::initializer_list<std::pair<int, const char*>> Inputs) {
        auto* Panel = new QWidget;
        Panel->setObjectName(QLatin1String(Name));
        auto* Grid = new QGridLayout(Panel);
        Grid->setContentsMargins(0, 0, 0, 0);
        int Row = 0;
        for (const auto& [Number, Caption] : Inputs) {
            const QString Text = QLatin1String(Caption);
            AddCaptionRow(Grid, Row++, Text, Context.MakeNumberEdit(Number, SpokenName(Text)));
        }
        return Panel;
    };
    // Both hour panels are built and added; ShowHoursEntry shows one of them and hides the other.
    DaysAndWeeksPanel =
        HoursPanel("Hrs1", {{1, "Hours per Day:"}, {2, "Days per Week:"}, {3, "Weeks per Year:"}});
    PerYearPanel = HoursPanel("Hrs2", {{37, "Hours per Year:"}});
    HoursLayout->addWidget(DaysAndWeeksPanel);
    HoursLayout->addWidget(PerYearPanel);
    return HoursBox;
}

// Refreshes the captions that depend on the project (currency, pressure and power units), then
// refills the combo lists whose items contain these texts.
void TSystemEditorPage::ShowProject() {
    const TProjectState& State = Context.State;
    const QString Currency = Q(State.CurrencySymbol);
    for (QLabel* Label : CurrencyLabels)
        Label->setText(Currency);
    PressureUnit->setText(Q(TSystemTexts::GetPressureUnits(State.MetricUnits)));
    DesignHeadUnit->setText(PressureUnit->text());
    PowerUnit->setText(Q(PowerUnitOf(State)));
    FillSettingsLists();
}

void TSystemEditorPage::FillSettingsLists() {
    const TProjectState& State = Context.State;
    // The project's two custom titles go into both flow control lists.
    FillCombo(FanFlowControl, FanFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(PumpFlowControl, PumpFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(IncentiveUnit, IncentiveUnitItems(State.CurrencySymbol, PowerUnitOf(State)));
}

void TSystemEditorPage::ShowProjectInfo(const TProjectInfo& R) {
    // A nonzero IncentiveOneTime checks One-time; zero checks Yearly. Exactly one of the two is
    // checked.
    SetChecked(IncentiveOneTime, R.IncentiveOneTime != 0);
    SetChecked(IncentiveYearly, R.IncentiveOneTime == 0);
    SelectCode(IncentiveUnit, R.IncentiveUnit);
}

void TSystemEditorPage::SetDutyCycleGraphOffered(bool Offered) {
    DutyCycle->SetGraphOffered(Offered);
}

// VoltageClass is stored by its index, while the other combos store their item code. ShowControls
// mirrors this with SelectIndex and SelectCode. The yearly radio is not stored, because it is the
// opposite of IncentiveOneTime.
void TSystemEditorPage::StoreControls(TSystemEditorControls& K) const {
    K.AppType = SelectedCode(AppType, -1);
    K.FanFlowControl = SelectedCode(FanFlowControl, -1);
    K.PumpFlowControl = SelectedCode(PumpFlowControl, -1);
    K.VoltageClass = VoltageClass->currentIndex();
    K.MotorClass = SelectedCode(MotorClass, 0);
    K.MotorPoles = SelectedCode(MotorPoles, 4);
    K.MotorHz = SelectedCode(MotorHz, 50);
    K.IncentiveUnit = SelectedCode(IncentiveUnit, -1);
    K.HoursPerYear = HoursPerYear->isChecked();
    K.IncentiveOneTime = IncentiveOneTime->isChecked();
    K.BypassOption = BypassOption->isChecked();
    K.AutoSearch = AutoSearch->isChecked();
    K.SystemName = SystemName->text().toStdString();
    K.CatNumber = CatalogNumber->text().toStdString();
    // The design head is stored as plain text, the same form its editingFinished handler compares
    // with the stored value.
    K.DesignHead = DesignHead->PlainText();
}

void TSystemEditorPage::ShowControls(const TSystemEditorControls& K) {
    SelectCode(AppType, K.AppType);
    SelectCode(FanFlowControl, K.FanFlowControl);
    SelectCode(PumpFlowControl, K.PumpFlowControl);
    SelectIndex(VoltageClass, K.VoltageClass);
    SelectCode(MotorClass, K.MotorClass);
    SelectCode(MotorPoles, K.MotorPoles);
    SelectCode(MotorHz, K.MotorHz);
    // Poles and frequency can be changed only when a motor class other than 0 is chosen.
    MotorPoles->setEnabled(K.MotorClass != 0);
    MotorHz->setEnabled(K.MotorClass != 0);
    const QString ClassNote = QString::fromStdString(Context.Editor.MotorClassNote());
    MotorClassNote->setText(ClassNote);
    MotorClassNote->setVisible(!ClassNote.isEmpty());
    SelectCode(IncentiveUnit, K.IncentiveUnit);
    SetChecked(IncentiveOneTime, K.IncentiveOneTime);
    SetChecked(IncentiveYearly, !K.IncentiveOneTime);
    SetChecked(BypassOption, K.BypassOption);
    SetChecked(AutoSearch, K.AutoSearch);
    SetEditText(SystemName, K.SystemName);
    SetEditText(CatalogNumber, K.CatNumber);
    // The stored plain text is turned into the field's locale form, using the separators the field
    // has now.
    SetEditText(DesignHead, LocaleFieldText(K.DesignHead, DesignHead->Separators()));
    FanFlowControl->setVisible(K.FanFlowControlVisible);
    PumpFlowControl->setVisible(K.PumpFlowControlVisible);
    FlowTypePanel->setVisible(K.FlowTypePanelVisible);
    MinHeadPanel->setVisible(K.MinHeadPanelVisible);
    // The hours entry is shown last, from HoursPerYear: true gives the per-year panel, false the
    // days-and-weeks panel.
    ShowHoursEntry(K.HoursPerYear ? THoursEntry::PerYear : THoursEntry::DaysAndWeeks);
}

void TSystemEditorPage::ShowHoursEntry(THoursEntry Entry) {
    // Both radios are set on every call, so they match Entry even when the panels are left alone.
    // The panels change only when Entry differs from ShownHours.
    SetChecked(HoursDaysAndWeeks, Entry == THoursEntry::DaysAndWeeks);
    SetChecked(HoursPerYear, Entry == THoursEntry::PerYear);
    if (ShownHours == Entry)
        return;
    ShownHours = Entry;
    DaysAndWeeksPanel->setVisible(Entry == THoursEntry::DaysAndWeeks);
    PerYearPanel->setVisible(Entry == THoursEntry::PerYear);
}

} // namespace dravent::gui
