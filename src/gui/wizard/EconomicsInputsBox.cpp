/*
 * Builds step 2's economics panel: an inputs editor and a savings-model combo, both writing
 * straight into the project state. Each edit copies the whole set of inputs from the widget into
 * State.Economics.Values and notes an Economics change. A model choice is written only when it
 * differs from the current one. ShowProject copies the state back into the widgets.
 */
#include "wizard/EconomicsInputsBox.h"

#include "widgets/EconomicsInputsEdits.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/WizardContext.h"

#include "engine/PartLoadEfficiency.h"
#include "project/ProjectState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace dravent::gui {

TEconomicsInputsBox::TEconomicsInputsBox(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    QVBoxLayout* Layout = PanelLayout("pnlStp2_Economics");
    auto* Box = new QGroupBox(QStringLiteral("Life-Cycle Economics"));
    auto* V = new QVBoxLayout(Box);
    // The editor gets the context's messages and "Econ" for its names. Separators are set now and
    // again on every SeparatorsChanged.
    Edits = new TEconomicsInputsEdits(Context.Messages, QStringLiteral("Econ"));
    Edits->SetSeparators(Context.Separators);
    V->addWidget(Edits);
    Layout->addWidget(Box);
    // The savings model decides every result, not only the economics: a group of its own.
    auto* ModelBox = new QGroupBox(QStringLiteral("Savings Model"));
    ModelBox->setObjectName(QStringLiteral("grpSavingsModel"));
    auto* ModelGrid = new QGridLayout(ModelBox);
    Model = MakeCombo("SavingsModel", QStringLiteral("Savings model"));
    Model->addItem(QStringLiteral("Classic"), SavingsModel::Classic);
    Model->addItem(QStringLiteral("Detailed"), SavingsModel::Detailed);
    Model->setToolTip(
        QStringLiteral("Classic: cube law, constant motor and drive efficiency. Detailed: motor "
                       "and drive efficiency fall at part load, and pumps with a design head "
                       "work against their static head."));
    AddCaptionRow(ModelGrid, 0, QStringLiteral("Savings model:"), Model);
    ModelGrid->setColumnStretch(1, 1);
    Layout->addWidget(ModelBox);
    // The editor's notices go out as the context's input notices.
    connect(Edits, &TEconomicsInputsEdits::Notice, &Context, &TWizardContext::InputNoticeChanged);
    connect(&Context, &TWizardContext::SeparatorsChanged, this,
            [this] { Edits->SetSeparators(Context.Separators); });
    connect(Edits, &TEconomicsInputsEdits::Edited, this, [this] {
        Context.State.Economics.Values = Edits->Inputs();
        Context.State.NoteChange(TProjectChange::Economics);
    });
    // activated fires only on the user's choice, so SelectCode in ShowProject notes no change.
    // Choosing the model already in force returns early and leaves the project unmodified. Classic
    // is the default given to SelectedCode.
    connect(Model, &QComboBox::activated, this, [this] {
        const auto Chosen = static_cast<std::uint8_t>(SelectedCode(Model, SavingsModel::Classic));
        if (Chosen == Context.State.Analysis.GetSavingsModel())
            return;
        Context.State.Analysis.SetSavingsModel(Chosen);
        Context.State.NoteChange(TProjectChange::Economics);
    });
}

// Sets inputs, currency symbol and model without marking the project modified.
void TEconomicsInputsBox::ShowProject() {
    const TProjectState& State = Context.State;
    Edits->SetInputs(State.Economics.Values);
    Edits->SetCurrencySymbol(Q(State.CurrencySymbol));
    SelectCode(Model, State.Analysis.GetSavingsModel());
}

} // namespace dravent::gui
