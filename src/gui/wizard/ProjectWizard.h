#pragma once

#include "charts/ChartPainter.h"
#include "project/ProjectState.h"
#include "recovery/SnapshotHistory.h"
#include "report/ReportPlan.h"
#include "session/WizardPort.h"
#include "wizard/ShownMode.h"
#include "wizard/WizardButtonPanel.h"
#include "wizard/WizardContext.h"

#include <optional>

#include <QDialog>

#include <array>
#include <vector>

class QKeyEvent;
class QLabel;
class QShowEvent;
class QTabWidget;

namespace dravent {
class TProgramSession;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TCustomerPage;
class TEstimationOverviewPage;
class TGraphPage;
class TIntroductionPanel;
class TReportActions;
class TReportOptionsPage;
class TShellServices;
class TSystemCalculationPage;
class TSystemEditorPage;
class TSystemsPage;
class TSystemsTree;
class TUtilityPage;
class TWizardPage;
class TWizardUndo;

/// What fills the wizard window: the introduction or the steps.
enum class TWizardScreen { Introduction, Steps };
/// What the main page shows: the steps with their buttons, or a page of graphs.
enum class TWizardContent { ProjectGraph, SystemGraphs, Steps };
/// What Step 3 shows.
enum class TSystemsView { Editor, Overview };
/// What Step 4 shows.
enum class TResultsView { ProjectOverview, SystemOverview, SystemCalculation };

/// The project wizard: five steps from the customer information to the final report, with
/// the introduction, the graph pages and the button bars. It runs the step flow and the
/// checks between steps; each page owns its widgets (see `TWizardPage`), and the pages share
/// the editor, the result texts and the graphs through `TWizardContext`.
class TProjectWizard : public QDialog, public TWizardPort {
    Q_OBJECT
public:
    static constexpr int MaxSystems = TProjectState::MaxSystems;

    TProjectWizard(TProgramSession& Session, TUserMessages& Messages, TShellServices& Shell,
                   TReportActions& Report, QWidget* Parent = nullptr);
    ~TProjectWizard() override;

    // What the project lifecycle asks of the wizard.
    void ClearCustomerInformation() override;
    void ShowProjectInfo() override;
    void ShowSystemCount() override;
    void ShowSystemInEditor(int System) override;
    void StartEditorFromDefaults(bool NewProject) override;
    void ShowModal() override;
    void KeepStateForUndo() override;
    /// The order of a save: each type's systems as the tree lists them, in the places the
    /// project gives that type, so an unchanged project saves as it was read.
    void BuildSystemOrder() override;
    /// The order of the report: the systems as the tree lists them.
    void BuildReportSystemOrder();
    /// The graph pages' "Show values:" and "X-axis Max:" choices by picture number (1 to 7),
    /// so the report draws each graph as it is shown.
    std::array<TChartViewChoices, 8> ChartChoices() const;
    /// The report's choices as Step 5 shows them.
    TReportOptions ReportOptions() const;
    /// After the program setup's OK: refills the lists whose items come from the program
    /// settings (the custom flow-control titles, the currency and power unit of the
    /// incentive), keeping each selection; shows the units the project uses now, shows the
    /// results again (a CO2 factor or a unit may have changed them) and makes what changed
    /// one undo step.
    void FillSettingsLists();

    /// Shows the results of a system (as the editor does after a calculation).
    void ShowSystemResults(int SystemNumber, int PresentCase);

    /// Everything the showing does before the window appears.
    void PrepareToShow();
    /// Answers false when the duty cycle keeps the window open (Step 3 is shown then).
    bool CanClose();
    /// Closing by "&Close", "&Main Menu", Go Back on Step 1 or Escape: only when the duty
    /// cycle can be used.
    void reject() override;

    // The step flow, as the buttons run it.
    void StartProject();
    void GoToNextStep();
    void GoToPreviousStep();
    /// Step 3: an empty editor for a new system.
    void AddSystem();
    void SaveNewSystem();
    void SaveEditedSystem();
    void CancelNewSystem();
    void CancelSystemEdit();
    /// "&Go Back" beside the overview: back to the overview, or to Step 4 when the editor
    /// was opened from there.
    void ReturnToOverview();
    void EditSelectedSystem(bool WithMessages);
    void RemoveSelectedSystem();
    void CopySelectedSystem();
    /// Step 4's results of the selected system.
    void ShowSystemCalculation();
    void SelectSystem(int Number);
    void ShowSystemGraph(int Tab);
    void ShowProjectGraph();
    void CloseGraphs();
    /// "Copy Table" of Step 3 (the systems) and Step 4 (their results): the table on the
    /// clipboard as tab-separated text and as HTML, rows in the order of the systems tree.
    void CopySystemsTable();
    void CopyResultsTable();
    void EnterNumberEdit(int Number);
    void ExitNumberEdit(int Number);

    // Widgets and state, for the main window's status panels, the report and the tests.
    QLineEdit* NumberEdit(int Number) const;
    QTabWidget* Steps() const { return StepTabs; }
    TSystemsTree* SystemsTree() const;
    TSystemEditor& Editor() { return Context.Editor; }
    /// Numbers are read and shown with `Separators` from now on (the user's locale).
    void UseSeparators(TLocaleSeparators Separators) { Context.SetSeparators(Separators); }
    const TResultTexts& ResultTexts() const { return Context.Texts; }
    const TGraphSet& Graphs() const { return Context.Graphs; }
    /// The system selected in the systems tree (0 or -1: none).
    int SelectedSystem() const { return Context.SelectedSystem; }
    bool IsEditingSystem() const { return EditingSystem; }
    TWizardScreen Screen() const { return *ShownScreen; }
    TWizardContent Content() const { return *ShownContent; }
    TButtonBar ButtonBar() const { return Buttons->Bar(); }
    TSystemsView SystemsView() const { return *ShownSystemsView; }
    TResultsView ResultsView() const { return *ShownResultsView; }
    /// Undo and redo of the systems' and Step 2's changes since the wizard was opened.
    TWizardUndo& UndoHistory() { return *Undo; }

signals:
    /// The user changed the project name (the main window's status panels show it).
    void ProjectNameEdited(const QString& Name);

protected:
    /// Enter runs the shown default button ("&Continue", "&Update System", "&Add System")
    /// after the field being edited took its value; on a focused button it presses that one.
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    /// Gives the focus to the first field of the shown step (after a step change).
    void FocusFirstField();
    /// What a check does when a multi-system project has no systems.
    enum class TNoSystems { Quiet, Tell, OfferToAdd };
    /// The steps by their tab index.
    enum TStep : int { CustomerStep, UtilityStep, SystemsStep, ResultsStep, LastStep, StepCount };

    // Building the window.
    void BuildWindow();
    void ConnectPages();

    // What is shown.
    void ShowScreen(TWizardScreen Screen);
    void ShowContent(TWizardContent Content);
    void ShowSystemsView(TSystemsView View);
    void ShowResultsView(TResultsView View);

    // Steps.
    void SaveChoices();
    void ShowStepTitles();
    void ShowStepTitle();
    void StoreOnClose();
    void PrepareStepChange();
    void UpdateStepButtons();
    void SelectStep(int Index);
    void StepTabChanged(int Index);
    bool DutyCycleAllowsLeaving();
    bool LeaveSystemEditor();
    void ShowProjectOverview();
    void ShowSystemEditor();
    void ShowProjectOrEditor();
    void CalculateSelectedSystem();
    void ShowStepHelp();
    void PrintReportFromOverview();
    /// The system picked on Step 4, once the checks pass.
    bool PickSystemFromResults(int Number);
    void EditSystemFromResults(int Number);
    void CalculationFromResults(int Number);
    bool RequireSystems(TNoSystems IfNone);
    bool RequireSelectedSystem(bool WithMessage);
    /// The project as a save would write it now, for undo.
    TProjectSnapshot TakeSnapshot();
    /// Puts an undo snapshot back through the reader, as if the file were opened again.
    bool RestoreSnapshot(const TProjectSnapshot& Snapshot);

    TWizardContext Context;
    TProjectState& State;

    bool WizardShown = false;
    bool EditingSystem = false;
    bool FromSystemCalculation = false;
    bool ChangingStep = false;
    int ShownStep = 0;
    // Each group remembers what it shows; showing it again does nothing.
    TShownMode<TWizardScreen> ShownScreen;
    TShownMode<TWizardContent> ShownContent;
    TShownMode<TSystemsView> ShownSystemsView;
    TShownMode<TResultsView> ShownResultsView;

    TIntroductionPanel* Introduction = nullptr;
    QWidget* MainPage = nullptr;
    QTabWidget* StepTabs = nullptr;
    // The tabs say "Step 1" to "Step 5"; the whole title of the step shown is written above
    // them, wrapped, so it reads whole at any width and scaling.
    QLabel* StepTitle = nullptr;
    std::array<QString, StepCount> StepTitles;
    // The pages of the steps: Step 3 holds the editor and the systems, Step 4 the overview
    // and one system's results.
    TCustomerPage* Customer = nullptr;
    TUtilityPage* Utility = nullptr;
    TSystemEditorPage* SystemEditor = nullptr;
    TSystemsPage* Systems = nullptr;
    TEstimationOverviewPage* Overview = nullptr;
    TSystemCalculationPage* Calculation = nullptr;
    TReportOptionsPage* ReportChoices = nullptr;
    // The graph pages that replace the steps while shown.
    TGraphPage *SystemGraphs = nullptr, *ProjectGraph = nullptr;
    std::vector<TWizardPage*> Pages;

    TWizardButtonPanel* Buttons = nullptr;
    TWizardUndo* Undo = nullptr;
    /// The project before a bulk change made while the wizard was closed (see KeepStateForUndo).
    std::optional<TProjectSnapshot> StateBeforeBulkChange;
};

} // namespace dravent::gui
