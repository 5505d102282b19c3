/*
 * Runs the Step 3 and Step 4 actions on the systems of the project. Each action first passes
 * RequireSystems and RequireSelectedSystem, then hands the change of the tree to TSystemsPage and
 * records one undo step. A system is loaded into the shared editor through Context.Edit.
 * PickSystemFromResults sets FromSystemCalculation so that ReturnToOverview goes back to Step 4.
 * The save order and the report order are both built from the tree's display order, and the
 * copy-table commands rebuild the report order first.
 */
#include "wizard/ProjectWizard.h"

#include "ReportActions.h"
#include "wizard/SystemsPage.h"
#include "wizard/WizardUndo.h"

#include "session/ProgramSession.h"
#include "spreadsheet/CashFlowSheet.h"
#include "spreadsheet/SystemTable.h"
#include "util/UserMessages.h"
#include "widgets/TableClipboard.h"

namespace dravent::gui {

// The wizard's flows over the systems of a multi-system project: adding, editing, copying
// and removing systems, and the checks that come first. The tree itself is TSystemsPage's.

bool TProjectWizard::RequireSystems(TNoSystems IfNone) {
    // A single-system project always passes; only a multi-system project with zero systems fails.
    if (!Context.IsMulti() || State.GetSystemCount() > 0)
        return true;
    if (IfNone == TNoSystems::Tell) {
        Context.Messages.Info("No systems have been defined");
    } else if (IfNone == TNoSystems::OfferToAdd &&
               Context.Messages.Confirm("This project does not contain any systems, would you "
                                        "like to add a system to the active project?")) {
        // EditingSystem is cleared as AddSystem clears it, so the editor opens for a new system.
        EditingSystem = false;
        ShowSystemEditor();
    }
    // Answers false even when the user accepted the offer, so the caller's own action stops.
    return false;
}

bool TProjectWizard::RequireSelectedSystem(bool WithMessage) {
    // Both 0 and -1 mean nothing is selected, so only positive numbers pass.
    if (Context.SelectedSystem > 0)
        return true;
    if (WithMessage)
        Context.Messages.Info("Please select a system by clicking on the \"System Name\"");
    return false;
}

void TProjectWizard::SelectSystem(int Number) {
    Systems->SelectSystem(Number);
}

void TProjectWizard::AddSystem() {
    EditingSystem = false;
    ShowSystemEditor();
}

void TProjectWizard::SaveNewSystem() {
    // An unusable duty cycle keeps the editor open. When the page refuses to add the system,
    // nothing is noted or recorded.
    if (!DutyCycleAllowsLeaving() || !Systems->AddEditedSystem())
        return;
    ShowProjectOverview();
    State.NoteChange(TProjectChange::Systems);
    Undo->Record();
}

void TProjectWizard::CopySelectedSystem() {
    if (!RequireSystems(TNoSystems::Tell) || !RequireSelectedSystem(true))
        return;
    Systems->CopySelectedSystem();
    Undo->Record();
}

void TProjectWizard::EditSelectedSystem(bool WithMessages) {
    // A single-system project has no tree or selection, so the editor shows what it already holds.
    if (!Context.IsMulti()) {
        ShowSystemEditor();
        return;
    }
    // When WithMessages is false, both checks stay silent and nothing is offered.
    if (!RequireSystems(WithMessages ? TNoSystems::OfferToAdd : TNoSystems::Quiet) ||
        !RequireSelectedSystem(WithMessages))
        return;
    Context.Edit([this](TSystemEditor& E) {
        E.LoadSystemIntoEditor(Context.SelectedSystem);
        E.ShowAllInputs();
    });
    EditingSystem = true;
    ShowSystemEditor();
}

void TProjectWizard::SaveEditedSystem() {
    if (!DutyCycleAllowsLeaving())
        return;
    // Writes the editor's contents back over the selected system.
    Systems->UpdateSystem(Context.SelectedSystem);
    EditingSystem = false;
    ShowProjectOverview();
    Undo->Record();
}

void TProjectWizard::CancelNewSystem() {
    // The duty cycle returns to its defaults before the editor is left.
    Context.Edit([](TSystemEditor& E) { E.RestoreDutyCycleDefaults(); });
    ShowProjectOverview();
}

void TProjectWizard::CancelSystemEdit() {
    Context.Edit([](TSystemEditor& E) { E.RestoreDutyCycleDefaults(); });
    ShowSystemCount();
    EditingSystem = false;
    ReturnToOverview();
}

void TProjectWizard::ReturnToOverview() {
    ShowProjectOverview();
    // Only PickSystemFromResults sets this flag. It is cleared here so that a later return from
    // Step 3 stays on Step 3.
    if (FromSystemCalculation) {
        FromSystemCalculation = false;
        SelectStep(ResultsStep);
        UpdateStepButtons();
    }
}

void TProjectWizard::RemoveSelectedSystem() {
    if (!RequireSystems(TNoSystems::Tell) || !RequireSelectedSystem(true))
        return;
    if (!Context.Messages.Confirm("Delete system?"))
        return;
    Systems->RemoveSelectedSystem();
    Undo->Record();
}

void TProjectWizard::ShowSystemCalculation() {
    if (!RequireSelectedSystem(true))
        return;
    Context.Edit([this](TSystemEditor& E) {
        E.LoadSystemIntoEditor(Context.SelectedSystem);
        E.ShowAllInputs();
    });
    // The selected system is loaded into the editor before the calculation, so the results shown
    // are that system's.
    CalculateSelectedSystem();
    SelectStep(ResultsStep);
    ShowResultsView(TResultsView::SystemCalculation);
    // Step 4's system results show the Standard bar with Continue and no help bar.
    Buttons->ShowHelpBar(false);
    Buttons->ShowBar(TButtonBar::Standard);
    Buttons->ShowStepButton(TStepButton::Continue);
}

bool TProjectWizard::PickSystemFromResults(int Number) {
    if (!RequireSystems(TNoSystems::OfferToAdd))
        return false;
    // The number is selected in the tree first, so the selection check fails when the number
    // selects nothing.
    SelectSystem(Number);
    if (!RequireSelectedSystem(true))
        return false;
    // "&Go Back" beside the overview returns to Step 4.
    FromSystemCalculation = true;
    return true;
}

void TProjectWizard::EditSystemFromResults(int Number) {
    if (!PickSystemFromResults(Number))
        return;
    // Moves to Step 3 before editing, so the editor opens on its own step.
    SelectStep(SystemsStep);
    EditSelectedSystem(true);
}

void TProjectWizard::CalculationFromResults(int Number) {
    if (PickSystemFromResults(Number))
        ShowSystemCalculation();
}

void TProjectWizard::PrintReportFromOverview() {
    // Moves to Step 5 and saves its choices before printing, so the print uses the choices shown
    // there.
    SelectStep(LastStep);
    UpdateStepButtons();
    SaveChoices();
    Context.Report.PrintReport();
}

void TProjectWizard::BuildSystemOrder() {
    if (!Context.IsMulti()) {
        // A single-system project saves only system 1, and every other place is 0.
        State.SystemOrder.fill(0);
        State.SystemOrder[0] = 1;
        return;
    }
    State.SetSaveSystemOrder(Systems->SystemsInDisplayOrder());
}

void TProjectWizard::BuildReportSystemOrder() {
    // Cleared first, so places past the listed systems stay 0, even when a multi-system project
    // has none.
    State.SystemOrder.fill(0);
    if (!Context.IsMulti()) {
        State.SystemOrder[0] = 1;
        return;
    }
    if (State.GetSystemCount() < 1)
        return;
    std::size_t k = 0;
    // Systems beyond the array's size are dropped. For example, with 3 places and 4 systems in the
    // tree, the fourth is not written.
    for (int Number : Systems->SystemsInDisplayOrder())
        if (k < State.SystemOrder.size())
            State.SystemOrder[k++] = Number;
}

void TProjectWizard::CopySystemsTable() {
    // The table reads State's order, so rebuilding it from the tree here puts the rows in tree
    // order.
    BuildReportSystemOrder();
    CopyTableToClipboard(SystemTableOf(State, false));
}

void TProjectWizard::CopyResultsTable() {
    BuildReportSystemOrder();
    CopyTableToClipboard(ResultsAndCashFlowTableOf(State));
}

} // namespace dravent::gui
