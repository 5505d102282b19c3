/*
 * The project wizard dialog. It builds the five step tabs, the two graph pages, the undo row, a
 * status line and the button panel, then routes each page's signals to its handlers. All pages
 * share one wizard context and the session's project state. A step change, a close or a graph
 * request first stores the editor's values, into system 1 for a single-system project, and
 * recalculates the selected system. ShowModal runs PrepareToShow before exec to reload every page
 * from the current project. Undo snapshots are whole project-file texts that are parsed back to
 * restore.
 */
#include "wizard/ProjectWizard.h"

#include "ReportActions.h"
#include "ShellServices.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/CustomerPage.h"
#include "wizard/EstimationOverviewPage.h"
#include "wizard/GraphPage.h"
#include "wizard/IntroductionPanel.h"
#include "wizard/ReportOptionsPage.h"
#include "wizard/SystemCalculationPage.h"
#include "wizard/SystemEditorPage.h"
#include "wizard/SystemsPage.h"
#include "wizard/SystemsTree.h"
#include "wizard/UtilityPage.h"
#include "wizard/WizardButtonPanel.h"
#include "wizard/WizardUndo.h"

#include "fileformat/ProjectFileReader.h"
#include "fileformat/ProjectFileWriter.h"
#include "project/InputNumbers.h"
#include "session/ProgramSession.h"
#include "settings/SettingsKeys.h"
#include "util/UserMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace dravent::gui {

TProjectWizard::TProjectWizard(TProgramSession& ProgramSession, TUserMessages& UserMessages,
                               TShellServices& ShellServices, TReportActions& ReportActions,
                               QWidget* Parent)
    : QDialog(Parent), Context(ProgramSession, UserMessages, ShellServices, ReportActions),
      State(ProgramSession.State) {
    setObjectName(QStringLiteral("FanForm"));
    setWindowTitle(QStringLiteral("Dravent"));
    setAccessibleName(QStringLiteral("Dravent"));
    setModal(true);
    BuildWindow();
    ConnectPages();
    // The window gets a usable first state before any project is shown: no result texts, a fresh
    // system in the editor, the steps screen with Continue, and the standard bars. PrepareToShow
    // later replaces all of this from the project.
    Context.Texts.ClearResultTexts();
    Context.Editor.StartNewSystem(0);
    Context.Editor.ShowAllInputs();
    Context.Editor.ValidateDutyCycle(true);
    Context.ShowControls();
    Context.RefreshResultLabels();
    ShowScreen(TWizardScreen::Steps);
    ShowContent(TWizardContent::Steps);
    Buttons->ShowStepButton(TStepButton::Continue);
    Buttons->ShowHelpBar(true);
    Buttons->ShowBar(TButtonBar::Standard);
    ShowSystemsView(TSystemsView::Editor);
    ShowResultsView(TResultsView::SystemOverview);
    // A first size that shows a whole step: measured in text, so it grows with the font and
    // the display scaling, and never larger than the screen.
    const QFontMetrics Metrics(font());
    // The size is 165 average character widths by 54 lines. For example, 7-pixel characters and
    // 16-pixel lines give 1155 by 864. The size is grown to the minimum size hint when that is
    // larger.
    QSize First = QSize(Metrics.averageCharWidth() * 165, Metrics.lineSpacing() * 54)
                      .expandedTo(minimumSizeHint());
    // The 90% cap applies only when the dialog has a screen; without one the measured size stands.
    if (const QScreen* Shown = screen())
        First = First.boundedTo(Shown->availableGeometry().size() * 9 / 10);
    resize(First);
}

TProjectWizard::~TProjectWizard() {
    // The pages go while the context they work with is still there.
    delete Introduction;
    delete MainPage;
}

// ---------------------------------------------------------------------------------------------
// Building the window.

void TProjectWizard::BuildWindow() {
    // The dialog's layout holds two screens, the introduction panel and the main page, which
    // ShowScreen switches between.
    auto* Layout = new QVBoxLayout(this);
    Introduction = new TIntroductionPanel;
    Layout->addWidget(Introduction);

    MainPage = new QWidget;
    MainPage->setObjectName(QStringLiteral("MainPage"));
    auto* MainLayout = new QVBoxLayout(MainPage);
    MainLayout->setContentsMargins(0, 0, 0, 0);
    StepTabs = new QTabWidget;
    StepTabs->setObjectName(QStringLiteral("PageControl1"));
    StepTabs->setAccessibleName(QStringLiteral("Steps"));
    StepTabs->setUsesScrollButtons(false);
    StepTitle = new QLabel;
    StepTitle->setObjectName(QStringLiteral("StepTitle"));
    StepTitle->setWordWrap(true);
    QFont TitleFont = StepTitle->font();
    TitleFont.setBold(true);
    StepTitle->setFont(TitleFont);
    MainLayout->addWidget(StepTitle);

    Customer = new TCustomerPage(Context);
    Utility = new TUtilityPage(Context);
    // Step 3 holds the editor and the systems; Step 4 the overview and one system's results.
    auto* Step3 = new QWidget;
    auto* Step3Layout = new QVBoxLayout(Step3);
    SystemEditor = new TSystemEditorPage(Context);
    Systems = new TSystemsPage(Context);
    Step3Layout->addWidget(SystemEditor);
    Step3Layout->addWidget(Systems);
    Step3Layout->addStretch(1);
    auto* Step4 = new QWidget;
    auto* Step4Layout = new QVBoxLayout(Step4);
    Overview = new TEstimationOverviewPage(Context);
    Calculation = new TSystemCalculationPage(Context);
    Step4Layout->addWidget(Overview);
    Step4Layout->addWidget(Calculation);
    Step4Layout->addStretch(1);
    ReportChoices = new TReportOptionsPage(Context);
    // The array order is the tab order. Each page is wrapped by Scrolled and named Step1, Step2
    // and so on.
    const std::array<QWidget*, StepCount> StepPages = {Customer, Utility, Step3, Step4,
                                                       ReportChoices};
    for (int i = 0; i < StepCount; ++i) {
        QWidget* Page = Scrolled(StepPages[static_cast<std::size_t>(i)]);
        Page->setObjectName(QStringLiteral("Step%1").arg(i + 1));
        // The tab texts are left empty here; ShowStepTitles sets them, because they depend on the
        // project type.
        StepTabs->addTab(Page, QString());
    }
    MainLayout->addWidget(StepTabs, 1);
    // Both graph pages share the main layout with the step tabs. ShowContent ties the tabs and
    // buttons to one content value and each graph page to its own.
    SystemGraphs =
        new TGraphPage(Context, {"GraphPanel", "GraphControl", "Graphs", "BitBtn5", "PrintGraph"},
                       TGraphPage::SystemGraphTabs());
    ProjectGraph = new TGraphPage(
        Context, {"GraphPanel2", "GraphControl2", "Project graph", "BitBtn5_2", "PrintGraph2"},
        TGraphPage::ProjectGraphTabs());
    MainLayout->addWidget(SystemGraphs, 1);
    MainLayout->addWidget(ProjectGraph, 1);
    // The undo object gets three callbacks: take a snapshot, restore one, and a test that returns
    // false only while a multi-system project shows the system editor.
    Undo = new TWizardUndo(
        *this, {[this] { return TakeSnapshot(); },
                [this](const TProjectSnapshot& S) { return RestoreSnapshot(S); },
                [this] { return !Context.IsMulti() || ShownSystemsView != TSystemsView::Editor; }});
    MainLayout->addWidget(Undo->ButtonRow());
    // The status line: says in words what happened to a value the program had to change.
    auto* InputMessage = new QLabel;
    InputMessage->setObjectName(QStringLiteral("InputMessage"));
    InputMessage->setWordWrap(true);
    InputMessage->setAccessibleName(QStringLiteral("Status"));
    InputMessage->hide();
    // An empty message hides the line. The text is also copied to the accessible description so
    // screen readers receive it.
    connect(&Context, &TWizardContext::InputNoticeChanged, InputMessage,
            [InputMessage](const QString& Message) {
                InputMessage->setText(Message);
                InputMessage->setAccessibleDescription(Message);
                InputMessage->setVisible(!Message.isEmpty());
            });
    MainLayout->addWidget(InputMessage);
    Buttons = new TWizardButtonPanel;
    MainLayout->addWidget(Buttons);
    Layout->addWidget(MainPage, 1);
    // Pages lists the nine pages that PrepareToShow and RestoreSnapshot reload through
    // ShowProject.
    Pages = {Customer,    Utility,       SystemEditor, Systems,     Overview,
             Calculation, ReportChoices, SystemGraphs, ProjectGraph};
}

void TProjectWizard::ConnectPages() {
    // Two handlers follow each tab change: one updates the title line and the other runs the
    // step-change checks.
    connect(StepTabs, &QTabWidget::currentChanged, this, &TProjectWizard::ShowStepTitle);
    connect(StepTabs, &QTabWidget::currentChanged, this, &TProjectWizard::StepTabChanged);
    connect(Introduction, &TIntroductionPanel::StartRequested, this, &TProjectWizard::StartProject);
    connect(Introduction, &TIntroductionPanel::HelpRequested, this,
            [this] { Context.Shell.GetHelp("NEW_PROJECT"); });
    connect(Introduction, &TIntroductionPanel::MainMenuRequested, this, &TProjectWizard::reject);
    connect(Customer, &TCustomerPage::ProjectNameEdited, this, &TProjectWizard::ProjectNameEdited);
    // A duty cycle from logged data is one change: the one system of a single-system project
    // takes it at once; a system of a multi-system project takes it when it is saved.
    connect(SystemEditor, &TSystemEditorPage::MeasuredDutyCycleApplied, this, [this] {
        if (!Context.IsMulti() && State.GetSystemCount() == 1)
            Context.Editor.StoreEditorIntoSystem(1);
        Undo->Record();
    });
    connect(SystemEditor, &TSystemEditorPage::DutyCycleGraphRequested, this, [this] {
        // The editor's values are stored and the system calculated first, so the duty-cycle graph
        // shows them.
        PrepareStepChange();
        ShowSystemGraph(0);
    });
    connect(Systems, &TSystemsPage::AddSystemRequested, this, &TProjectWizard::AddSystem);
    connect(Systems, &TSystemsPage::EditSystemRequested, this, &TProjectWizard::EditSelectedSystem);
    connect(Systems, &TSystemsPage::RemoveSystemRequested, this,
            &TProjectWizard::RemoveSelectedSystem);
    connect(Systems, &TSystemsPage::CopySystemRequested, this, &TProjectWizard::CopySelectedSystem);
    connect(Systems, &TSystemsPage::CalculationRequested, this,
            &TProjectWizard::ShowSystemCalculation);
    connect(Systems, &TSystemsPage::PrintRequested, this, &TProjectWizard::PrintReportFromOverview);
    connect(Systems, &TSystemsPage::CustomerInformationRequested, this, [this] { SelectStep(0); });
    connect(Systems, &TSystemsPage::CopyTableRequested, this, &TProjectWizard::CopySystemsTable);
    connect(Overview, &TEstimationOverviewPage::CopyTableRequested, this,
            &TProjectWizard::CopyResultsTable);
    connect(Overview, &TEstimationOverviewPage::SystemPicked, this, &TProjectWizard::SelectSystem);
    connect(Overview, &TEstimationOverviewPage::EditSystemRequested, this,
            &TProjectWizard::EditSystemFromResults);
    connect(Overview, &TEstimationOverviewPage::CalculationRequested, this,
            &TProjectWizard::CalculationFromResults);
    connect(Overview, &TEstimationOverviewPage::GraphRequested, this,
            &TProjectWizard::ShowSystemGraph);
    connect(Overview, &TEstimationOverviewPage::ProjectGraphRequested, this,
            &TProjectWizard::ShowProjectGraph);
    connect(Calculation, &TSystemCalculationPage::GraphRequested, this,
            &TProjectWizard::ShowSystemGraph);
    connect(ReportChoices, &TReportOptionsPage::OutputStarting, this, &TProjectWizard::SaveChoices);
    connect(ReportChoices, &TReportOptionsPage::SaveRequested, this, [this] {
        // The system order is rebuilt before the shell saves, so the file carries the order of the
        // tree.
        BuildSystemOrder();
        Context.Shell.SaveProject();
    });
    connect(ReportChoices, &TReportOptionsPage::SaveAsRequested, this, [this] {
        BuildSystemOrder();
        Context.Shell.SaveProjectAs();
    });
    connect(Buttons, &TWizardButtonPanel::HelpRequested, this, &TProjectWizard::ShowStepHelp);
    connect(Buttons, &TWizardButtonPanel::CalculatorRequested, this,
            [this] { Context.Shell.OpenCalculator(); });
    connect(Buttons, &TWizardButtonPanel::GoBackRequested, this, &TProjectWizard::GoToPreviousStep);
    connect(Buttons, &TWizardButtonPanel::ContinueRequested, this, &TProjectWizard::GoToNextStep);
    connect(Buttons, &TWizardButtonPanel::CloseRequested, this, &TProjectWizard::reject);
    connect(Buttons, &TWizardButtonPanel::SaveNewSystemRequested, this,
            &TProjectWizard::SaveNewSystem);
    connect(Buttons, &TWizardButtonPanel::CancelNewSystemRequested, this,
            &TProjectWizard::CancelNewSystem);
    connect(Buttons, &TWizardButtonPanel::SaveEditedSystemRequested, this,
            &TProjectWizard::SaveEditedSystem);
    connect(Buttons, &TWizardButtonPanel::CancelSystemEditRequested, this,
            &TProjectWizard::CancelSystemEdit);
    connect(Buttons, &TWizardButtonPanel::ReturnToOverviewRequested, this,
            &TProjectWizard::ReturnToOverview);
    for (TGraphPage* Graphs : {SystemGraphs, ProjectGraph})
        connect(Graphs, &TGraphPage::GoBackRequested, this, &TProjectWizard::CloseGraphs);
    // Undo steps: a move in the tree, and leaving a field (its value is stored by then).
    connect(Systems->Tree(), &TSystemsTree::SystemsMoved, Undo, &TWizardUndo::Record);
    // Focus leaving any widget inside the shown wizard records an undo step. The record is queued
    // to the next event-loop turn rather than run now, so the left field has finished storing its
    // value. Focus changes before the wizard is shown are ignored.
    connect(qApp, &QApplication::focusChanged, Undo, [this](QWidget* Old, QWidget*) {
        if (WizardShown && Old != nullptr && isAncestorOf(Old))
            QTimer::singleShot(0, Undo, &TWizardUndo::Record);
    });
}

// ---------------------------------------------------------------------------------------------
// What is shown.

void TProjectWizard::ShowScreen(TWizardScreen Screen) {
    ShownScreen.Show(
        Screen, {{Introduction, TWizardScreen::Introduction}, {MainPage, TWizardScreen::Steps}});
}

void TProjectWizard::ShowContent(TWizardContent Content) {
    // The step tabs and the button panel are tied to the same content value, while each graph page
    // has its own.
    ShownContent.Show(Content, {{StepTabs, TWizardContent::Steps},
                                {Buttons, TWizardContent::Steps},
                                {SystemGraphs, TWizardContent::SystemGraphs},
                                {ProjectGraph, TWizardContent::ProjectGraph}});
}

void TProjectWizard::ShowSystemsView(TSystemsView View) {
    ShownSystemsView.Show(
        View, {{SystemEditor, TSystemsView::Editor}, {Systems, TSystemsView::Overview}});
}

void TProjectWizard::ShowResultsView(TResultsView View) {
    // Nothing changes unless Take accepts the view.
    if (!ShownResultsView.Take(View))
        return;
    // The overview stays visible for both overview views and hides only for a system calculation.
    // Its project buttons appear only in the project overview.
    Overview->setVisible(View != TResultsView::SystemCalculation);
    Overview->ShowProjectButtons(View == TResultsView::ProjectOverview);
    Calculation->setVisible(View == TResultsView::SystemCalculation);
}

// ---------------------------------------------------------------------------------------------
// Showing and closing.

void TProjectWizard::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The window is fitted to its screen after the base show, each time it appears.
    FitToScreen(this);
}

void TProjectWizard::ShowModal() {
    // PrepareToShow must run before exec, because it reloads every page from the project now in
    // the session.
    PrepareToShow();
    exec();
}

void TProjectWizard::PrepareToShow() {
    Context.BindNumberEdits();
    ReportChoices->LoadChoices();
    Introduction->SetShowIntroductionChecked(Context.Session.Settings.ShowIntroduction);
    // WizardShown stays false until the end of this method. While the pages are filled,
    // StepTabChanged, the focus handler and FillSettingsLists therefore do nothing and record no
    // undo step.
    EditingSystem = WizardShown = FromSystemCalculation = false;
    for (TWizardPage* Page : Pages)
        Page->ShowProject();
    ShowStepTitles();
    SystemEditor->SetDutyCycleGraphOffered(!Context.IsMulti());

    Context.Texts.ClearResultTexts();
    Context.RefreshResultLabels();
    Customer->ShowAddressBlock();
    ShowContent(TWizardContent::Steps);
    Buttons->ShowStepButton(TStepButton::Continue);
    ShowResultsView(Context.IsMulti() ? TResultsView::ProjectOverview
                                      : TResultsView::SystemOverview);
    ShowProjectOrEditor();
    SelectStep(0);

    // The introduction is skipped when the setting is off or the screen state asks to skip it. In
    // that case the project name field takes the focus.
    if (!Context.Session.Settings.ShowIntroduction || Context.Session.Screen.SkipIntroduction) {
        ShowScreen(TWizardScreen::Steps);
        Customer->FocusProjectName();
    } else {
        ShowScreen(TWizardScreen::Introduction);
    }

    TSystemEditor& Editor = Context.Editor;
    Editor.ShowAllInputs();
    Context.StoreControls();
    Editor.ValidateDutyCycle(true);
    // A freshly accepted new project starts its system with the chosen application type, or with
    // the editor's current type when the chosen one is negative. The flag is cleared so a later
    // show does not start a new system again.
    if (Context.Session.Screen.NewProjectAccepted) {
        Editor.StartNewSystem(Context.Session.Screen.NewApplicationType >= 0
                                  ? Context.Session.Screen.NewApplicationType
                                  : Editor.Controls.AppType);
        Context.Session.Screen.NewProjectAccepted = false;
    }
    Context.ShowControls();
    ShowSystemCount();
    Systems->LoadTree();
    // A loaded system keeps the full-load current it was saved with; the table value comes
    // back only when the motor power or the voltage changes.
    WizardShown = true;
    // A bulk change made while the wizard was closed is one step to undo.
    if (StateBeforeBulkChange) {
        Undo->ResetAfterChange(*StateBeforeBulkChange);
        StateBeforeBulkChange.reset();
    } else {
        Undo->Reset();
    }
}

// The snapshot is used, then dropped, by the next PrepareToShow.
void TProjectWizard::KeepStateForUndo() {
    StateBeforeBulkChange = TakeSnapshot();
}

// The tab captions are only "Step N"; the full titles go to the tool tips, the title line, the
// customer page and the introduction panel. A multi-system project gets the longer titles for
// Steps 1 and 3.
void TProjectWizard::ShowStepTitles() {
    const bool Multi = Context.IsMulti();
    const QString Title1 = Multi ? QStringLiteral("Project and Customer Information")
                                 : QStringLiteral("Customer Information");
    const QString Title3 = Multi ? QStringLiteral("Define System(s) / Project Overview")
                                 : QStringLiteral("Define System");
    StepTitles = {QStringLiteral("Step 1. ") + Title1,
                  QStringLiteral("Step 2. Utility Information"),
                  QStringLiteral("Step 3. ") + Title3, QStringLiteral("Step 4. Energy Estimation"),
                  QStringLiteral("Step 5. Final Report")};
    for (int Tab = 0; Tab < StepCount; ++Tab) {
        StepTabs->setTabText(Tab, QStringLiteral("Step %1").arg(Tab + 1));
        StepTabs->setTabToolTip(Tab, StepTitles[static_cast<std::size_t>(Tab)]);
    }
    ShowStepTitle();
    Customer->SetTitle(Title1);
    Introduction->SetStepTitles(Title1, Title3);
}

void TProjectWizard::ShowStepTitle() {
    const int Tab = StepTabs->currentIndex();
    // currentIndex is -1 when there are no tabs, which leaves the title empty.
    StepTitle->setText(Tab >= 0 ? StepTitles[static_cast<std::size_t>(Tab)] : QString());
}

void TProjectWizard::SaveChoices() {
    ReportChoices->SaveChoices();
    TProgramSettings& Settings = Context.Session.Settings;
    Settings.ShowIntroduction = Introduction->ShowIntroductionChecked();
    // The show-introduction choice is written to the settings store at once as well as to the
    // in-memory settings.
    Context.Session.Reg.WriteBool(SettingsSection::Program, ProgramKey::ShowIntroduction,
                                  Settings.ShowIntroduction);
}

// Returns false when the duty cycle fails validation; callers then stay where they are.
bool TProjectWizard::DutyCycleAllowsLeaving() {
    return Context.Edit([](TSystemEditor& E) { return E.ValidateDutyCycle(false); });
}

// On failure the steps screen comes back with the systems step selected, so the user sees the
// value that blocked leaving.
bool TProjectWizard::CanClose() {
    const bool Ok = DutyCycleAllowsLeaving();
    if (!Ok) {
        ShowContent(TWizardContent::Steps);
        SelectStep(SystemsStep);
    }
    return Ok;
}

// Leaves the wizard showing the steps on Step 1, so the next show starts from the same place.
void TProjectWizard::StoreOnClose() {
    SaveChoices();
    ShowProjectOrEditor();
    ShowContent(TWizardContent::Steps);
    SelectStep(0);
    Context.StoreControls();
    // The one system of a single-system project takes the editor's values on closing too,
    // not only on a step change, so closing never drops them (a change marks the project
    // modified).
    if (!Context.IsMulti()) {
        if (State.GetSystemCount() != 1)
            State.SetSystemCount(1);
        Context.SelectedSystem = 1;
        Context.Editor.StoreEditorIntoSystem(1);
    }
    Context.Editor.StoreAllInputs();
}

// Close, Main Menu and Go Back on Step 1 all end here. Pending multi-system edits the user keeps,
// or a failing duty cycle, keep the dialog open.
void TProjectWizard::reject() {
    if (!LeaveSystemEditor() || !CanClose())
        return;
    StoreOnClose();
    QDialog::reject();
}

void TProjectWizard::StartProject() {
    ShowScreen(TWizardScreen::Steps);
    Customer->FocusProjectName();
}

// While a graph page is shown, the general contents help opens. On a step, the topic comes from
// the tab index plus one: tab 2 gives "Step_3".
void TProjectWizard::ShowStepHelp() {
    if (ShownContent != TWizardContent::Steps) {
        Context.Shell.GetHelp("contents");
        return;
    }
    Context.Shell.GetHelp("Step_" + std::to_string(StepTabs->currentIndex() + 1));
}

// ---------------------------------------------------------------------------------------------
// Steps.

void TProjectWizard::SelectStep(int Index) {
    // ChangingStep makes StepTabChanged ignore the tab change this call causes. A step change made
    // by the program therefore skips the leave checks and the undo record.
    ChangingStep = true;
    StepTabs->setCurrentIndex(Index);
    ChangingStep = false;
    // ShownStep takes the tab that is actually current, not the requested index.
    ShownStep = StepTabs->currentIndex();
}

void TProjectWizard::CalculateSelectedSystem() {
    Context.Edit([this](TSystemEditor& E) { E.CalculateSystem(Context.SelectedSystem); });
}

// A single-system project is forced to exactly one system, selected as number 1, and the editor's
// values are stored into it. The selected system is then recalculated in either kind of project.
void TProjectWizard::PrepareStepChange() {
    Customer->ShowAddressBlock();
    if (!Context.IsMulti()) {
        if (State.GetSystemCount() != 1)
            State.SetSystemCount(1);
        Context.SelectedSystem = 1;
        Context.StoreControls();
        Context.Editor.StoreEditorIntoSystem(1);
    }
    CalculateSelectedSystem();
}

void TProjectWizard::UpdateStepButtons() {
    // Continue becomes Close on the last step.
    Buttons->ShowStepButton(StepTabs->currentIndex() == LastStep ? TStepButton::Close
                                                                 : TStepButton::Continue);
    ShowResultsView(Context.IsMulti() ? TResultsView::ProjectOverview
                                      : TResultsView::SystemOverview);
    Buttons->ShowHelpBar(true);
    Overview->ShowProjectName(Context.ProjectName);
}

// Leaving the systems step of a multi-system project may ask about unsaved edits, and Cancel stops
// the move. The next visible tab is chosen; on the last step no later tab exists, so the step
// stays.
void TProjectWizard::GoToNextStep() {
    if (!DutyCycleAllowsLeaving())
        return;
    if (StepTabs->currentIndex() == SystemsStep && !LeaveSystemEditor())
        return;
    PrepareStepChange();
    for (int i = StepTabs->currentIndex() + 1; i < StepTabs->count(); ++i)
        if (StepTabs->isTabVisible(i)) {
            SelectStep(i);
            break;
        }
    // The systems step keeps whichever view it had; every other step resets that view to the
    // project overview or the editor.
    if (StepTabs->currentIndex() != SystemsStep)
        ShowProjectOrEditor();
    UpdateStepButtons();
    FocusFirstField();
}

void TProjectWizard::GoToPreviousStep() {
    if (!DutyCycleAllowsLeaving())
        return;
    const int Index = StepTabs->currentIndex();
    if (Index == SystemsStep && !LeaveSystemEditor())
        return;
    PrepareStepChange();
    // Go Back on Step 1 closes the wizard through reject, with the same checks as Close.
    if (Index == 0) {
        reject();
        return;
    }
    // From a system's calculation on the results step, Go Back stays on that step, and
    // UpdateStepButtons switches back to the overview view.
    if (!(Index == ResultsStep && ShownResultsView == TResultsView::SystemCalculation))
        for (int i = Index - 1; i >= 0; --i)
            if (StepTabs->isTabVisible(i)) {
                SelectStep(i);
                break;
            }
    if (StepTabs->currentIndex() != SystemsStep)
        ShowProjectOrEditor();
    UpdateStepButtons();
    FocusFirstField();
}

// Handles a tab the user clicked. The move is reversed by selecting the systems step again when
// the user keeps the pending editor changes or the duty cycle fails. Moving onto the systems step
// needs no valid duty cycle.
void TProjectWizard::StepTabChanged(int Index) {
    if (ChangingStep || !WizardShown)
        return;
    // ShownStep still holds the step being left, because it is updated only after these checks.
    if (ShownStep == SystemsStep && Index != SystemsStep && !LeaveSystemEditor()) {
        SelectStep(SystemsStep);
        return;
    }
    const bool Ok = Context.Edit(
        [Index](TSystemEditor& E) { return Index == SystemsStep || E.ValidateDutyCycle(false); });
    if (!Ok) {
        SelectStep(SystemsStep);
        return;
    }
    ShownStep = Index;
    PrepareStepChange();
    if (Index != SystemsStep)
        ShowProjectOrEditor();
    UpdateStepButtons();
    // Each tab change that passes the checks is one undo step.
    Undo->Record();
    FocusFirstField();
}

// Asks the user only in a multi-system project that is editing a stored system (EditingSystem set,
// selected number at least 1) whose editor values differ from it; otherwise leaving is allowed.
// Yes validates and saves into the system, No reloads the stored system, and Cancel keeps the user
// in the editor.
bool TProjectWizard::LeaveSystemEditor() {
    if (!Context.IsMulti() || ShownSystemsView != TSystemsView::Editor || !EditingSystem ||
        Context.SelectedSystem < 1)
        return true;
    // The controls are stored first so the comparison sees what the fields show.
    Context.StoreControls();
    if (!Context.Editor.DiffersFromSystem(Context.SelectedSystem))
        return true;
    switch (Context.Messages.ConfirmYesNoCancel("Update system?")) {
    case TConfirmAnswer::Yes:
        // A failing duty cycle refuses the move and shows the controls again, leaving the user in
        // the editor.
        if (!Context.Editor.ValidateDutyCycle(false)) {
            Context.ShowControls();
            return false;
        }
        Systems->UpdateSystem(Context.SelectedSystem);
        EditingSystem = false;
        return true;
    case TConfirmAnswer::No:
        // The edits are dropped: the editor shows the stored system again, so nothing that
        // follows (the step change's calculation) takes them over.
        ShowSystemInEditor(Context.SelectedSystem);
        EditingSystem = false;
        return true;
    default:
        return false;
    }
}

void TProjectWizard::ShowProjectOverview() {
    ShowSystemCount();
    ShowSystemsView(TSystemsView::Overview);
    Buttons->ShowBar(TButtonBar::Standard);
    Buttons->ShowHelpBar(true);
}

// A single-system project gets only the standard bar. A multi-system project gets Update System
// while editing a stored system and Add System otherwise, and the systems step is selected.
void TProjectWizard::ShowSystemEditor() {
    Context.Edit([](TSystemEditor& E) { E.AppTypeChange(); });
    ShowSystemsView(TSystemsView::Editor);
    Buttons->ShowHelpBar(true);
    if (!Context.IsMulti()) {
        Buttons->ShowBar(TButtonBar::Standard);
        return;
    }
    Buttons->ShowBar(EditingSystem ? TButtonBar::UpdateSystem : TButtonBar::AddSystem);
    Context.Editor.ValidateDutyCycle(true);
    Context.ShowControls();
    SelectStep(SystemsStep);
    // The editor opens ready for typing: its first field has the focus.
    FocusFirstField();
}

void TProjectWizard::ShowProjectOrEditor() {
    if (Context.IsMulti())
        ShowProjectOverview();
    else
        ShowSystemEditor();
}

// ---------------------------------------------------------------------------------------------
// The project information.

void TProjectWizard::ClearCustomerInformation() {
    Customer->Clear();
}

// Fills the pages from the project just read, then sets six utility and incentive figures in the
// parameter catalogue so their number fields show them.
void TProjectWizard::ShowProjectInfo() {
    const TProjectInfo& R = State.Info;
    Customer->ShowProjectInfo();
    Utility->ShowProjectInfo();
    SystemEditor->FillSettingsLists();
    SystemEditor->ShowProjectInfo(R);
    TParameterCatalogue& C = State.Catalogue;
    const std::array<std::pair<int, float>, 6> Inputs = {
        {{InputNumber::AlternateRate, R.Utility.AlternateRate},
         {InputNumber::DemandCharge, R.Utility.DemandCharge},
         {InputNumber::DemandRebate, R.DemandRebate},
         {InputNumber::UtilityRebate, R.Utility.UtilityRebate},
         {InputNumber::Incentive, R.Incentive},
         {InputNumber::EnergyRate, R.Utility.EnergyRate}}};
    for (const auto& [Number, Value] : Inputs) {
        C.SetValue(Number, Value);
        C.ShowCurrentValue(Number);
    }
    // The rates as their fields show them are the project's from now on.
    Utility->TakeUtilityValues();
    Context.StoreControls();
    // Loading counts as no change, so the project is marked unmodified only after all the fields
    // are filled.
    State.NoteUnmodified();
    // A negative project type from the file leaves the current type unchanged.
    if (R.FileProjectType >= 0)
        State.ProjectType = R.FileProjectType;
    emit Context.ProjectNameCommitted();
    Customer->ShowAddressBlock();
}

void TProjectWizard::ShowSystemCount() {
    Systems->ShowSystemCount();
}

// When the editor cannot load the system number, the editor keeps its current values.
void TProjectWizard::ShowSystemInEditor(int System) {
    Context.StoreControls();
    if (!Context.Editor.LoadSystemIntoEditor(System))
        return;
    Context.Editor.ShowAllInputs();
    Context.ShowControls();
}

void TProjectWizard::StartEditorFromDefaults(bool NewProject) {
    TSystemEditor& Editor = Context.Editor;
    // An opened project keeps the utility choices its file put on Step 2.
    if (!NewProject)
        Context.StoreControls();
    // A new project passes the screen's chosen application type; an opened project passes -1.
    Editor.StartFromDefaults(NewProject ? Context.Session.Screen.NewApplicationType : -1,
                             NewProject);
    Editor.ShowAllInputs();
    Context.ShowControls();
    // No result or graph of the project open before stays on a page.
    Context.Texts.ClearResultTexts();
    Context.RefreshResultLabels();
    // The graphs are reset to their defaults and the change is signalled, so the graph pages and
    // the no-system note update.
    Context.Graphs = {};
    emit Context.GraphsChanged();
}

// Before the wizard is shown, only the lists are filled. Once it is shown, the editor page also
// reloads, the selected system is recalculated when its number lies between 1 and the system
// count, and an undo step is recorded.
void TProjectWizard::FillSettingsLists() {
    SystemEditor->FillSettingsLists();
    if (!WizardShown)
        return;
    SystemEditor->ShowProject();
    if (Context.SelectedSystem >= 1 && Context.SelectedSystem <= State.GetSystemCount())
        CalculateSelectedSystem();
    Undo->Record();
}

TProjectSnapshot TProjectWizard::TakeSnapshot() {
    // A writer of its own with a fixed date: a snapshot differs only when the project does.
    TProjectFileWriter Writer(State, Context.Messages);
    Writer.DateText = "01/01/2000";
    // The system order is built for the file text and then put back, so taking a snapshot leaves
    // State.SystemOrder as it was.
    const auto Order = State.SystemOrder;
    BuildSystemOrder();
    TProjectSnapshot Snapshot{Writer.BuildProjectFile(), State.ProjectModified};
    State.SystemOrder = Order;
    return Snapshot;
}

// The snapshot text is parsed as a project file with the reader's grid regions. If parsing or
// applying fails, an error is shown and false is returned before any page is refreshed.
bool TProjectWizard::RestoreSnapshot(const TProjectSnapshot& Snapshot) {
    TProjectFileReader& Reader = Context.Session.Reader;
    TProjectFileData Data;
    const TFileReadResult Read = TProjectFileReader::ParseProjectFile(
        Snapshot.Text, State.Catalogue, Data, Reader.GridRegions);
    if (!Read.Ok || !Reader.ApplyProjectFile(Data)) {
        // A parse failure reports the reader's message; a failure to apply reports a fixed text.
        Context.Messages.Error("The change cannot be undone: " +
                               (Read.Ok ? std::string("SYSTEM ANALYSIS ERROR !") : Read.Message));
        return false;
    }
    ShowProjectInfo();
    for (TWizardPage* Page : Pages)
        Page->ShowProject();
    // A single-system project also shows system 1 in the editor.
    if (!Context.IsMulti())
        ShowSystemInEditor(1);
    ShowSystemCount();
    Systems->LoadTree();
    // The overview shows the restored project's figures, not "N/A".
    if (Context.SelectedSystem >= 1 && Context.SelectedSystem <= State.GetSystemCount()) {
        CalculateSelectedSystem();
    } else {
        Context.Texts.ClearResultTexts();
        Context.RefreshResultLabels();
    }
    // The modified flag returns to the value it had when the snapshot was taken, not the value
    // after the restore.
    State.NoteRestored(Snapshot.Modified);
    return true;
}

QLineEdit* TProjectWizard::NumberEdit(int Number) const {
    return Context.NumberEdit(Number);
}

void TProjectWizard::EnterNumberEdit(int Number) {
    Context.EnterNumberEdit(Number);
}

void TProjectWizard::ExitNumberEdit(int Number) {
    Context.ExitNumberEdit(Number);
    // Leaving a number field records an undo step.
    Undo->Record();
}

TSystemsTree* TProjectWizard::SystemsTree() const {
    return Systems->Tree();
}

// ---------------------------------------------------------------------------------------------
// Results and graphs.

void TProjectWizard::ShowSystemResults(int SystemNumber, int PresentCase) {
    Context.ShowSystemResults(SystemNumber, PresentCase);
}

TReportOptions TProjectWizard::ReportOptions() const {
    return ReportChoices->Choices();
}

std::array<TChartViewChoices, 8> TProjectWizard::ChartChoices() const {
    // Each graph page fills the slots of its own pictures; any slot neither page fills keeps its
    // value-initialised default.
    std::array<TChartViewChoices, 8> Choices{};
    SystemGraphs->StoreChartChoices(Choices);
    ProjectGraph->StoreChartChoices(Choices);
    return Choices;
}

void TProjectWizard::ShowSystemGraph(int Tab) {
    SystemGraphs->ShowTab(Tab);
    ShowContent(TWizardContent::SystemGraphs);
}

void TProjectWizard::ShowProjectGraph() {
    // When RequireSystems refuses, nothing is shown. Otherwise the selected system is calculated
    // first so the project graph shows current figures.
    if (!RequireSystems(TNoSystems::OfferToAdd))
        return;
    CalculateSelectedSystem();
    ShowContent(TWizardContent::ProjectGraph);
}

void TProjectWizard::CloseGraphs() {
    ShowContent(TWizardContent::Steps);
}

} // namespace dravent::gui
