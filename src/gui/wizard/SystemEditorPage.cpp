#include "wizard/SystemEditorPage.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/ChartView.h"

#include "editor/EditorControls.h"
#include "project/InputNumbers.h"
#include "project/ProgramSession.h"
#include "report/SystemTexts.h"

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

#include <utility>

namespace dravent::gui {

namespace {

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
    Columns->addLayout(Left, 3);
    Left->addWidget(BuildSystemBox());
    Left->addWidget(BuildMotorBox());
    Left->addWidget(BuildDriveBox());
    Left->addWidget(BuildIncentiveBox());
    Left->addWidget(BuildHoursBox());
    Left->addStretch(1);
    Columns->addWidget(BuildDutyCycleBox(), 2);
    Context.AddControlsView(this);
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
        PressureUnit = PlainLabel(QString());
        PressureUnit->setObjectName(QStringLiteral("MinHeadExt"));
        H->addWidget(Caption);
        H->addWidget(Head, 1);
        H->addWidget(PressureUnit);
    }
    SystemGrid->addWidget(MinHeadPanel, 3, 0, 1, 3);
    SystemGrid->setColumnStretch(1, 1);
    connect(AppType, &QComboBox::activated, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.AppTypeChange(); }); });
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
    AddCaptionRow(MotorGrid, 2, QStringLiteral("FLA:"),
                  Context.MakeNumberEdit(9, QStringLiteral("Full-load current")),
                  PlainLabel(QStringLiteral("A")));
    QLabel* MotorEff = PlainLabel(QStringLiteral("Efficiency:"));
    MotorEff->setObjectName(QStringLiteral("lblStp3_EditSyst_MotrEffc"));
    QLineEdit* A110 = Context.MakeNumberEdit(10, QStringLiteral("Motor efficiency"));
    MotorEff->setBuddy(A110);
    MotorGrid->addWidget(MotorEff, 3, 0);
    MotorGrid->addWidget(A110, 3, 1);
    MotorGrid->addWidget(PlainLabel(QStringLiteral("%")), 3, 2);
    MotorGrid->setColumnStretch(1, 1);
    connect(VoltageClass, &QComboBox::activated, this, [this] {
        // Picking the voltage already shown keeps a full-load current the user typed.
        TSystemEditor& Editor = Context.Editor;
        const int Before = Editor.Controls.VoltageClass;
        Context.StoreControls();
        if (Editor.Controls.VoltageClass == Before)
            return;
        Editor.VoltageClassChange();
        Context.ShowControls();
    });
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
    const std::array<std::pair<int, const char*>, 4> DriveInputs = {
        {{12, "Drive Cost:"}, {13, "Utility Rebate:"}, {14, "Install Cost:"}, {15, "# Systems:"}}};
    for (std::size_t i = 0; i < DriveInputs.size(); ++i) {
        const QString Caption = QLatin1String(DriveInputs[i].second);
        QLineEdit* Edit = Context.MakeNumberEdit(DriveInputs[i].first, SpokenName(Caption));
        QLabel* Label = PlainLabel(Caption);
        Label->setBuddy(Edit);
        const int R = static_cast<int>(i) + 1;
        DriveGrid->addWidget(Label, R, 0, 1, 2);
        if (i < 3) {
            QLabel* Currency = PlainLabel(QString());
            Currency->setObjectName(QStringLiteral("Curr_%1").arg(i + 5, 2, 10, QLatin1Char('0')));
            CurrencyLabels.push_back(Currency);
            DriveGrid->addWidget(Currency, R, 3);
        }
        DriveGrid->addWidget(Edit, R, 2);
    }
    DriveGrid->setColumnStretch(2, 1);
    DriveLayout->addLayout(DriveGrid);
    BypassOption = new QCheckBox(QStringLiteral("Bypass required"));
    BypassOption->setObjectName(QStringLiteral("Bypass_Option"));
    AutoSearch = new QCheckBox(QStringLiteral("Automatic catalog reference"));
    AutoSearch->setObjectName(QStringLiteral("AutoSearch"));
    DriveLayout->addWidget(BypassOption);
    DriveLayout->addWidget(AutoSearch);
    auto* CatGrid = new QGridLayout;
    CatalogNumber = Context.MakeTextEdit("CatNumber", 45);
    AddCaptionRow(CatGrid, 0, QStringLiteral("Catalog #:"), CatalogNumber);
    DriveLayout->addLayout(CatGrid);
    QLabel* NoDatabase = PlainLabel(QStringLiteral("Drive database file could not be found."));
    NoDatabase->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivDataBase"));
    DriveLayout->addWidget(NoDatabase);
    connect(BypassOption, &QCheckBox::clicked, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.Bypass_OptionClick(); }); });
    return DriveBox;
}

QWidget* TSystemEditorPage::BuildIncentiveBox() {
    auto* IncentiveBox = new QGroupBox(QStringLiteral("Utility Incentive"));
    auto* IncentiveGrid = new QGridLayout(IncentiveBox);
    QLineEdit* A192 = Context.MakeNumberEdit(92, QStringLiteral("Utility Incentive"));
    IncentiveUnit = MakeCombo("cboStp3_EditSyst_UtilMotrPowrRebt_Unit",
                              QStringLiteral("Utility incentive unit"));
    AddCaptionRow(IncentiveGrid, 0, QStringLiteral("Utility Incentive:"), A192, IncentiveUnit);
    IncentiveOneTime = new QRadioButton(QStringLiteral("One-time"));
    IncentiveOneTime->setObjectName(
        QStringLiteral("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime"));
    IncentiveYearly = new QRadioButton(QStringLiteral("Yearly"));
    IncentiveYearly->setObjectName(QStringLiteral("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly"));
    auto* IncentiveGroup = new QButtonGroup(IncentiveBox);
    IncentiveGroup->addButton(IncentiveOneTime);
    IncentiveGroup->addButton(IncentiveYearly);
    IncentiveOneTime->setChecked(true);
    auto* IncentiveRow = new QHBoxLayout;
    IncentiveRow->addWidget(IncentiveOneTime);
    IncentiveRow->addWidget(IncentiveYearly);
    IncentiveRow->addStretch(1);
    IncentiveGrid->addLayout(IncentiveRow, 1, 1, 1, 2);
    IncentiveGrid->setColumnStretch(1, 1);
    connect(IncentiveUnit, &QComboBox::activated, this, [this] {
        Context.Edit([](TSystemEditor& E) { E.cboStp3_EditSyst_UtilMotrPowrRebt_UnitChange(); });
    });
    return IncentiveBox;
}

QWidget* TSystemEditorPage::BuildHoursBox() {
    auto* HoursBox = new QGroupBox(QStringLiteral("Hours of Operation"));
    auto* HoursLayout = new QVBoxLayout(HoursBox);
    HoursDaysAndWeeks =
        new QRadioButton(QStringLiteral("Hours per day, days per week, weeks per year"));
    HoursDaysAndWeeks->setObjectName(QStringLiteral("YearSelect1"));
    HoursPerYear = new QRadioButton(QStringLiteral("Hours per year"));
    HoursPerYear->setObjectName(QStringLiteral("YearSelect2"));
    auto* HoursGroup = new QButtonGroup(HoursBox);
    HoursGroup->addButton(HoursDaysAndWeeks);
    HoursGroup->addButton(HoursPerYear);
    HoursDaysAndWeeks->setChecked(true);
    HoursLayout->addWidget(HoursDaysAndWeeks);
    HoursLayout->addWidget(HoursPerYear);
    DaysAndWeeksPanel = new QWidget;
    DaysAndWeeksPanel->setObjectName(QStringLiteral("Hrs1"));
    auto* Hrs1Grid = new QGridLayout(DaysAndWeeksPanel);
    Hrs1Grid->setContentsMargins(0, 0, 0, 0);
    AddCaptionRow(Hrs1Grid, 0, QStringLiteral("Hours per Day:"),
                  Context.MakeNumberEdit(1, QStringLiteral("Hours per Day")));
    AddCaptionRow(Hrs1Grid, 1, QStringLiteral("Days per Week:"),
                  Context.MakeNumberEdit(2, QStringLiteral("Days per Week")));
    AddCaptionRow(Hrs1Grid, 2, QStringLiteral("Weeks per Year:"),
                  Context.MakeNumberEdit(3, QStringLiteral("Weeks per Year")));
    PerYearPanel = new QWidget;
    PerYearPanel->setObjectName(QStringLiteral("Hrs2"));
    auto* Hrs2Grid = new QGridLayout(PerYearPanel);
    Hrs2Grid->setContentsMargins(0, 0, 0, 0);
    AddCaptionRow(Hrs2Grid, 0, QStringLiteral("Hours per Year:"),
                  Context.MakeNumberEdit(37, QStringLiteral("Hours per Year")));
    HoursLayout->addWidget(DaysAndWeeksPanel);
    HoursLayout->addWidget(PerYearPanel);
    connect(HoursDaysAndWeeks, &QRadioButton::clicked, this,
            [this] { ShowHoursEntry(THoursEntry::DaysAndWeeks); });
    connect(HoursPerYear, &QRadioButton::clicked, this,
            [this] { ShowHoursEntry(THoursEntry::PerYear); });
    return HoursBox;
}

QWidget* TSystemEditorPage::BuildDutyCycleBox() {
    auto* DutyBox = new QGroupBox(QStringLiteral("Duty Cycle"));
    auto* DutyLayout = new QVBoxLayout(DutyBox);
    auto* DutyGrid = new QGridLayout;
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Flow (%)")), 0, 0);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Time (%)")), 0, 1);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Alt. Rate")), 0, 2);
    WetBulbHeading = PlainLabel(QLatin1String(dravent::WetBulbHeading));
    DutyGrid->addWidget(WetBulbHeading, 0, 3);
    for (int p = 1; p <= 10; ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        QLineEdit* Flow = Context.MakeNumberEdit(InputNumber::FirstFlow + p - 1,
                                                 QStringLiteral("Flow (%) of point %1").arg(p));
        QLineEdit* Time = Context.MakeNumberEdit(InputNumber::FirstDuty + p - 1,
                                                 QStringLiteral("Time (%) of point %1").arg(p));
        Peak[i] = new QCheckBox;
        Peak[i]->setObjectName(QStringLiteral("Peak%1").arg(110 - 10 * p));
        Peak[i]->setToolTip(QStringLiteral("Check to select off-peak/alternate rate"));
        Peak[i]->setAccessibleName(QStringLiteral("Alternate rate at point %1").arg(p));
        WetBulbLabels[i] = PlainLabel(QLatin1String(WetBulbRowLabels[i]));
        WetBulbLabels[i]->setObjectName(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(p));
        DutyGrid->addWidget(Flow, p, 0);
        DutyGrid->addWidget(Time, p, 1);
        DutyGrid->addWidget(Peak[i], p, 2, Qt::AlignCenter);
        DutyGrid->addWidget(WetBulbLabels[i], p, 3);
        connect(Peak[i], &QCheckBox::clicked, this,
                [this] { Context.Edit([](TSystemEditor& E) { E.ValidateDutyCycle(true); }); });
    }
    DutyLayout->addLayout(DutyGrid);
    auto* TotalRow = new QHBoxLayout;
    QLabel* TotalCaption = PlainLabel(QStringLiteral("Total:"));
    TotalDutyCycle = PlainLabel(QString());
    TotalDutyCycle->setObjectName(QStringLiteral("TotalDutyCycle"));
    TotalCaption->setBuddy(TotalDutyCycle);
    DuplicateLabel = PlainLabel(QString());
    DuplicateLabel->setObjectName(QStringLiteral("DuplicateLabel"));
    DuplicateLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    TotalRow->addWidget(TotalCaption);
    TotalRow->addWidget(TotalDutyCycle);
    TotalRow->addWidget(DuplicateLabel);
    TotalRow->addStretch(1);
    DutyLayout->addLayout(TotalRow);
    auto* DutyButtons = new QHBoxLayout;
    QPushButton* Restore = MakeButton("RestoreButton", QStringLiteral("Restore"));
    DutyCycleButton = MakeButton("DutyCycleButton", QStringLiteral("Graph"));
    DutyButtons->addWidget(Restore);
    DutyButtons->addWidget(DutyCycleButton);
    DutyButtons->addStretch(1);
    DutyLayout->addLayout(DutyButtons);
    DutyChart = CreateChartView(DutyBox);
    DutyChart->setObjectName(QStringLiteral("DutyChart"));
    DutyLayout->addWidget(DutyChart, 1);
    connect(Restore, &QPushButton::clicked, this,
            [this] { Context.Edit([](TSystemEditor& E) { E.RestoreButtonClick(); }); });
    connect(DutyCycleButton, &QPushButton::clicked, this, [this] {
        Context.StoreControls();
        if (!Context.Editor.ValidateDutyCycle(false)) {
            Context.ShowControls();
            return;
        }
        emit DutyCycleGraphRequested();
    });
    return DutyBox;
}

void TSystemEditorPage::ShowProject() {
    const TProjectState& State = Context.State;
    const QString Currency = Q(State.CurrencySymbol);
    for (QLabel* Label : CurrencyLabels)
        Label->setText(Currency);
    PressureUnit->setText(Q(TSystemTexts::GetPressureUnits(State.MetricUnits)));
    PowerUnit->setText(Q(PowerUnitOf(State)));
    FillSettingsLists();
}

void TSystemEditorPage::FillSettingsLists() {
    const TProjectState& State = Context.State;
    FillCombo(FanFlowControl, FanFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(PumpFlowControl, PumpFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(IncentiveUnit, IncentiveUnitItems(State.CurrencySymbol, PowerUnitOf(State)));
}

void TSystemEditorPage::ShowProjectRecord(const TProjectRecord& R) {
    SetChecked(IncentiveOneTime, R.IncentiveOneTime != 0);
    SetChecked(IncentiveYearly, R.IncentiveOneTime == 0);
    SelectCode(IncentiveUnit, R.IncentiveUnit);
}

void TSystemEditorPage::SetDutyCycleGraphOffered(bool Offered) {
    DutyCycleButton->setVisible(Offered);
}

void TSystemEditorPage::StoreControls(TSystemEditorControls& K) const {
    K.AppType = SelectedCode(AppType, -1);
    K.FanFlowControl = SelectedCode(FanFlowControl, -1);
    K.PumpFlowControl = SelectedCode(PumpFlowControl, -1);
    K.VoltageClass = VoltageClass->currentIndex();
    K.IncentiveUnit = SelectedCode(IncentiveUnit, -1);
    for (std::size_t i = 0; i < Peak.size(); ++i)
        K.Peak[i] = Peak[i]->isChecked();
    K.YearSelect2 = HoursPerYear->isChecked();
    K.IncentiveOneTime = IncentiveOneTime->isChecked();
    K.BypassOption = BypassOption->isChecked();
    K.AutoSearch = AutoSearch->isChecked();
    K.SystemIndentification = SystemName->text().toStdString();
    K.CatNumber = CatalogNumber->text().toStdString();
}

void TSystemEditorPage::ShowControls(const TSystemEditorControls& K) {
    SelectCode(AppType, K.AppType);
    SelectCode(FanFlowControl, K.FanFlowControl);
    SelectCode(PumpFlowControl, K.PumpFlowControl);
    SelectIndex(VoltageClass, K.VoltageClass);
    SelectCode(IncentiveUnit, K.IncentiveUnit);
    for (std::size_t i = 0; i < Peak.size(); ++i)
        SetChecked(Peak[i], K.Peak[i]);
    SetChecked(IncentiveOneTime, K.IncentiveOneTime);
    SetChecked(IncentiveYearly, !K.IncentiveOneTime);
    SetChecked(BypassOption, K.BypassOption);
    SetChecked(AutoSearch, K.AutoSearch);
    SetEditText(SystemName, K.SystemIndentification);
    SetEditText(CatalogNumber, K.CatNumber);
    FanFlowControl->setVisible(K.FanFlowControlVisible);
    PumpFlowControl->setVisible(K.PumpFlowControlVisible);
    FlowTypePanel->setVisible(K.FlowTypePanelVisible);
    MinHeadPanel->setVisible(K.MinHeadPanelVisible);
    WetBulbHeading->setVisible(K.WetBulbPanelVisible);
    for (QLabel* Label : WetBulbLabels)
        Label->setVisible(K.WetBulbPanelVisible);
    TotalDutyCycle->setText(Q(K.TotalDutyCycle));
    TotalDutyCycle->setStyleSheet(K.DutyTotalOk ? QString()
                                                : QStringLiteral("color: rgb(255, 0, 0);"));
    DuplicateLabel->setText(Q(K.DuplicateLabel));
    ShowHoursEntry(K.YearSelect2 ? THoursEntry::PerYear : THoursEntry::DaysAndWeeks);
    ShowDutyChart(K);
}

void TSystemEditorPage::ShowHoursEntry(THoursEntry Entry) {
    SetChecked(HoursDaysAndWeeks, Entry == THoursEntry::DaysAndWeeks);
    SetChecked(HoursPerYear, Entry == THoursEntry::PerYear);
    if (ShownHours == Entry)
        return;
    ShownHours = Entry;
    DaysAndWeeksPanel->setVisible(Entry == THoursEntry::DaysAndWeeks);
    PerYearPanel->setVisible(Entry == THoursEntry::PerYear);
}

void TSystemEditorPage::ShowDutyChart(const TSystemEditorControls& K) {
    TChartData Chart;
    Chart.Name = "DutyChart";
    Chart.LegendVisible = false;
    Chart.BottomAxis.Title = "Flow (%)";
    Chart.BottomAxis.AutomaticMinimum = Chart.BottomAxis.AutomaticMaximum = false;
    Chart.BottomAxis.Maximum = 100;
    Chart.LeftAxis.Title = "Time (%)";
    Chart.BarWidthPercent = K.DutyBarWidthPercent;
    TChartSeries Bars;
    Bars.Name = "DutySeries1";
    const TRgb C = K.DutyTotalOk ? DutyColourOk : DutyColourWrong;
    Bars.Colour = TChartColour{static_cast<std::uint8_t>(C.Red), static_cast<std::uint8_t>(C.Green),
                               static_cast<std::uint8_t>(C.Blue)};
    for (const TDutyBar& Bar : K.DutyBars) {
        Chart.XValues.push_back(Bar.Flow);
        Chart.XLabels.push_back(std::to_string(Bar.Flow));
        Bars.Values.push_back(Bar.Time);
    }
    Chart.Series.push_back(std::move(Bars));
    SetChartViewData(DutyChart, Chart);
}

} // namespace dravent::gui
