/*
 * Builds the utility step: a name field, four rate fields with currency labels, a one-time or
 * yearly rebate choice, a demand-unit combo and an economics box. Every user edit runs
 * TakeUtilityValues, which copies what the controls show into the project information's utility
 * record, and then notes a Utility change. The rate values live in the parameter catalogue and are
 * read back through it rather than from the edits directly. The page registers itself as an editor
 * controls view, so the context's StoreControls and ShowControls move its name, rebate choice and
 * demand unit to and from the shared editor controls.
 */
#include "wizard/UtilityPage.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/EconomicsInputsBox.h"

#include "editor/EditorControls.h"
#include "project/InputNumbers.h"
#include "project/ProjectInfo.h"
#include "session/ProgramSession.h"
#include "util/ProjectText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace dravent::gui {

TUtilityPage::TUtilityPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    // The values are copied before the change is noted, so whatever reacts to the change already
    // finds them in the project information.
    const auto MarkModified = [this] {
        TakeUtilityValues();
        Context.State.NoteChange(TProjectChange::Utility);
    };
    auto* Layout = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    UtilityName = Context.MakeTextEdit("UtilityName", 45);
    OnUserTextChange(UtilityName, this, MarkModified);
    AddCaptionRow(Grid, 0, QStringLiteral("Utility:"), UtilityName);
    // Each pair holds a catalogue input number and its caption; MakeNumberEdit binds the edit to
    // that input number.
    const std::array<std::pair<int, const char*>, 4> Rates = {{{4, "Cost per kWh:"},
                                                               {5, "Alternate Rate:"},
                                                               {6, "Demand Charge:"},
                                                               {7, "Utility Rebate:"}}};
    for (std::size_t i = 0; i < Rates.size(); ++i) {
        const QString Caption = QLatin1String(Rates[i].second);
        QLineEdit* Edit = Context.MakeNumberEdit(Rates[i].first, SpokenName(Caption));
        OnUserTextChange(Edit, this, MarkModified);
        // A value the program shows (a project opened, a clamp, a restore) is taken too.
        connect(Edit, &QLineEdit::textChanged, this, &TUtilityPage::TakeUtilityValues);
        auto* Field = new QWidget;
        auto* H = new QHBoxLayout(Field);
        H->setContentsMargins(0, 0, 0, 0);
        QLabel* Currency = PlainLabel(QString());
        // The names follow the order of Rates: i = 0 gives "Curr_01" and i = 3 gives "Curr_04".
        Currency->setObjectName(QStringLiteral("Curr_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        CurrencyLabels.push_back(Currency);
        H->addWidget(Currency);
        H->addWidget(Edit, 1);
        QLabel* Label = PlainLabel(Caption);
        Label->setBuddy(Edit);
        // The rates fill rows 1 to 4 under the name in row 0, which leaves row 5 for the rebate
        // radios and row 6 for the demand unit.
        Grid->addWidget(Label, static_cast<int>(i) + 1, 0);
        Grid->addWidget(Field, static_cast<int>(i) + 1, 1);
    }
    RebateOneTime = MakeRadio("Incentive01", QStringLiteral("One-time"));
    RebateYearly = MakeRadio("Incentive02", QStringLiteral("Yearly"));
    Grid->addLayout(RadioRow(this, {RebateOneTime, RebateYearly}), 5, 1);
    DemandUnit = MakeCombo("KvaKw", QStringLiteral("Demand Charges and Rebates are per"));
    FillCombo(DemandUnit, DemandUnitItems());
    AddCaptionRow(Grid, 6, QStringLiteral("Demand Charges and Rebates are per:"), DemandUnit);
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    for (QRadioButton* Radio : {RebateOneTime, RebateYearly})
        connect(Radio, &QRadioButton::clicked, this, MarkModified);
    connect(DemandUnit, &QComboBox::activated, this, MarkModified);
    QPushButton* Restore = MakeButton("bibStp2_Rstr", QStringLiteral("Restore"));
    connect(Restore, &QPushButton::clicked, this, &TUtilityPage::RestoreDefaults);
    Layout->addLayout(ButtonRow({Restore}));
    Economics = new TEconomicsInputsBox(Context);
    Layout->addWidget(Economics);
    Layout->addStretch(1);
    // Registering lets the context's StoreControls and ShowControls reach this page together with
    // the other views.
    Context.AddControlsView(this);
}

void TUtilityPage::ShowProject() {
    // Every currency label is refreshed with the project's symbol each time the project is shown.
    const QString Currency = Q(Context.State.CurrencySymbol);
    for (QLabel* Label : CurrencyLabels)
        Label->setText(Currency);
    Economics->ShowProject();
}

void TUtilityPage::ShowProjectInfo() {
    const TUtilityInfo& U = Context.State.Info.Utility;
    SetEditText(UtilityName, U.UtilityName);
    // Any nonzero stored unit selects the second entry, and zero selects the first.
    SelectIndex(DemandUnit, U.DemandUnit != 0 ? 1 : 0);
    SetChecked(RebateOneTime, U.UtilityRebateOneTime != 0);
    // Both radios are set from the one stored flag, always to opposite states.
    SetChecked(RebateYearly, U.UtilityRebateOneTime == 0);
    Economics->ShowProject();
}

void TUtilityPage::TakeUtilityValues() {
    // The rates' textChanged connection can fire while the constructor is still making edits,
    // before the radios and the combo exist.
    if (UtilityName == nullptr || DemandUnit == nullptr || RebateOneTime == nullptr)
        return; // still being built
    TUtilityInfo& U = Context.State.Info.Utility;
    // Kept as the file can hold it, and shown as kept (the customer fields' rule).
    U.UtilityName = ToProjectText(UtilityName->text().toStdString());
    // The field is only rewritten when the name changed on conversion, so it shows exactly what
    // will be stored.
    if (UtilityName->text() != QString::fromStdString(U.UtilityName))
        SetEditText(UtilityName, U.UtilityName);
    const TParameterCatalogue& C = Context.State.Catalogue;
    // Each rate is read through the catalogue for its input number, passing the catalogue's
    // current value along, and is narrowed to float for the utility record.
    const auto Input = [&C](int Number) {
        return static_cast<float>(C.ReadEditReal(Number, C.GetValue(Number)));
    };
    U.EnergyRate = Input(InputNumber::EnergyRate);
    U.AlternateRate = Input(InputNumber::AlternateRate);
    U.DemandCharge = Input(InputNumber::DemandCharge);
    U.UtilityRebate = Input(InputNumber::UtilityRebate);
    // Stored as 0 or 1: an index of 0, or -1 when nothing is selected, gives 0.
    U.DemandUnit = DemandUnit->currentIndex() > 0 ? 1 : 0;
    U.UtilityRebateOneTime = RebateOneTime->isChecked() ? 1 : 0;
}

void TUtilityPage::RestoreDefaults() {
    SetChecked(RebateOneTime, true);
    SetChecked(RebateYearly, false);
    SelectIndex(DemandUnit, 0);
    UtilityName->clear();
    TParameterCatalogue& C = Context.State.Catalogue;
    // Each listed input goes back to its catalogue default and the catalogue shows it again. Input
    // 13 is reset as well, although this page makes no field for it.
    for (int Number : {5, 6, 13, 7, 4}) {
        C.SetValue(Number, C.GetDefault(Number));
        C.ShowCurrentValue(Number);
    }
    // The restored controls go into the editor first, then the project information takes them, and
    // only then is the change noted.
    Context.StoreControls();
    TakeUtilityValues();
    Context.State.NoteChange(TProjectChange::Utility);
}

void TUtilityPage::StoreControls(TSystemEditorControls& K) const {
    // A combo with no selection reports -1, which is stored as 0.
    K.DemandUnitIndex = std::max(0, DemandUnit->currentIndex());
    K.RebateOneTime = RebateOneTime->isChecked();
    K.UtilityName = UtilityName->text().toStdString();
}

void TUtilityPage::ShowControls(const TSystemEditorControls& K) {
    SelectIndex(DemandUnit, K.DemandUnitIndex);
    SetChecked(RebateOneTime, K.RebateOneTime);
    SetChecked(RebateYearly, !K.RebateOneTime);
    SetEditText(UtilityName, K.UtilityName);
    // After the controls change, the project information is made to follow them.
    TakeUtilityValues();
}

} // namespace dravent::gui
