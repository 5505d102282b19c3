/*
 * Builds and runs step 3's systems page: a tree of the project's systems grouped by application
 * type, beside tabs for navigation help, per-type totals, the selected system's main data and its
 * duty cycle. The tree is rebuilt from Context.State by RebuildTree and LoadTree, and
 * AddEditedSystem, UpdateSystem, CopySelectedSystem and RemoveSelectedSystem keep it in step with
 * the state, each ending in SelectionChanged. SelectionChanged loads the chosen system, picks the
 * visible tabs and publishes the list of systems through the context. The Filling flag mutes the
 * tree's own selection signal while code moves the selection, so SelectionChanged runs once, when
 * the caller invokes it. Buttons and context-menu items only emit the page's request signals.
 */
#include "wizard/SystemsPage.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/ChartView.h"
#include "wizard/SystemsTree.h"
#include "wizard/WizardContext.h"

#include "report/ResultFormats.h"
#include "report/SystemTexts.h"
#include "session/ProgramSession.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

namespace dravent::gui {

// Lays out the counter row, the tree (one part of the width) and the tabs (two parts), then the
// buttons, before wiring the tree and context signals that read those widgets.
TSystemsPage::TSystemsPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    QVBoxLayout* Layout = PanelLayout("pnlStp3_ProjMgmt");
    auto* CounterRow = new QHBoxLayout;
    CounterRow->addWidget(
        PlainLabel(QStringLiteral("Number of systems currently defined in this project:")));
    SystemCounter = PlainLabel(QStringLiteral("0"));
    SystemCounter->setObjectName(QStringLiteral("SystemCounterLabel"));
    CounterRow->addWidget(SystemCounter);
    CounterRow->addStretch(1);
    Layout->addLayout(CounterRow);

    auto* Body = new QHBoxLayout;
    SystemsTree = new TSystemsTree;
    SystemsTree->setObjectName(QStringLiteral("tvwSystems"));
    SystemsTree->setAccessibleName(QStringLiteral("Systems"));
    SystemsTree->setContextMenuPolicy(Qt::CustomContextMenu);
    SystemIcon = style()->standardIcon(QStyle::SP_FileIcon);
    Body->addWidget(SystemsTree, 1);

    InformationTabs = new QTabWidget;
    InformationTabs->setObjectName(QStringLiteral("tpcSystems"));
    InformationTabs->setAccessibleName(QStringLiteral("System information"));
    InformationTabs->addTab(BuildNavigationTab(), QStringLiteral("Navigation: "));
    InformationTabs->addTab(BuildTypeTotalsTab(), QStringLiteral("Systems:"));
    InformationTabs->addTab(BuildSystemDataTab(), QStringLiteral("Main System Data: "));
    InformationTabs->addTab(BuildDutyCycleTab(), QStringLiteral("Duty Cycle Data: "));
    Body->addWidget(InformationTabs, 2);
    Layout->addLayout(Body, 1);
    BuildButtonsAndMenu(Layout);

    // Selections made by code happen under Filling, and those callers run SelectionChanged
    // themselves when the tree is complete, so reacting here would run it early or twice.
    connect(SystemsTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!Filling)
            SelectionChanged();
    });
    // Only a system node reacts to a double-click; the root and category nodes do nothing. The
    // double-click emits false, while the Edit button and menu item emit true through RequestEdit.
    connect(SystemsTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        if (SystemsTree->IsSystemNode(Item))
            emit EditSystemRequested(false);
    });
    connect(SystemsTree, &TSystemsTree::SystemEditRequested, this,
            [this] { emit EditSystemRequested(false); });
    // A drag within a type changes the report order, so the project is marked changed and the tabs
    // and the published list of systems are refreshed in the new order.
    connect(SystemsTree, &TSystemsTree::SystemsMoved, this, [this] {
        Context.State.NoteChange(TProjectChange::Systems);
        SelectionChanged();
    });
    connect(&Context, &TWizardContext::ProjectNameCommitted, this, &TSystemsPage::ShowProjectName);
    // The duty-cycle chart redraws from the context's graph data each time it changes, not only
    // when a system is selected.
    connect(&Context, &TWizardContext::GraphsChanged, this,
            [this] { SetChartViewData(DutyCycleChart, Context.Graphs.chtDutyCycle); });
}

// The navigation tab is the one shown when the root or the placeholder category is selected.
QWidget* TSystemsPage::BuildNavigationTab() {
    NavigationTab = new QWidget;
    NavigationTab->setObjectName(QStringLiteral("ttsNavigation"));
    auto* V = new QVBoxLayout(NavigationTab);
    QLabel* Help = PlainLabel(QStringLiteral(
        "Add a system with \"Add System\". Select a system to see its data; double-click it "
        "to edit it. Drag a system within its type, or press Ctrl+Up / Ctrl+Down, to change "
        "the order of the report."));
    Help->setWordWrap(true);
    V->addWidget(Help);
    QPushButton* Customer =
        MakeButton("btnStp3_ProjMgmt_CustInfo", QStringLiteral("Customer Information"));
    connect(Customer, &QPushButton::clicked, this, &TSystemsPage::CustomerInformationRequested);
    V->addWidget(Customer, 0, Qt::AlignLeft);
    V->addStretch(1);
    return NavigationTab;
}

// SelectionChanged renames this tab for the selected type, and ShowTypeTotals fills its two rows;
// the stretch on row 2 keeps them at the top.
QWidget* TSystemsPage::BuildTypeTotalsTab() {
    TypeTotalsTab = new QWidget;
    TypeTotalsTab->setObjectName(QStringLiteral("ttsApplTypeAggr"));
    auto* G = new QGridLayout(TypeTotalsTab);
    Context.AddResultRow(G, 0, QStringLiteral("Number of Systems:"),
                         "lblApplTypeAggr_NumbOfSyst_Valu", false);
    Context.AddResultRow(G, 1, QStringLiteral("Total Power:"), "lblApplTypeAggr_TotlPowr_Valu",
                         false);
    G->setRowStretch(2, 1);
    G->setColumnStretch(1, 1);
    return TypeTotalsTab;
}

QWidget* TSystemsPage::BuildSystemDataTab() {
    SystemDataTab = new QWidget;
    SystemDataTab->setObjectName(QStringLiteral("ttsMainSystemData"));
    auto* V = new QVBoxLayout(SystemDataTab);
    auto* G = new QGridLayout;
    int Row = 0;
    // Lines that depend on the system are shown or hidden as a pair.
    auto Line = [&](const QString& Caption, std::string_view Name) {
        const auto [Label, Value] = Context.AddResultRow(G, Row++, Caption, Name);
        return std::vector<QWidget*>{Label, Value};
    };
    Line(QStringLiteral("System Identification:"), "lblStp3_ProjMgmt_SystIden_Valu");
    Line(QStringLiteral("Application Type:"), "lblStp3_ProjMgmt_ApplType_Valu");
    FlowControlLine = Line(QStringLiteral("Flow Control:"), "lblStp3_ProjMgmt_FlowType_Valu");
    MinHeadLine = Line(QStringLiteral("Minimum Head:"), "lblStp3_ProjMgmt_FlowMiniHead_Valu");
    Line(QStringLiteral("Motor Power:"), "lblStp3_ProjMgmt_MotrPowr_Valu");
    Line(QStringLiteral("Voltage:"), "lblStp3_ProjMgmt_MotrVltg_Valu");
    Line(QStringLiteral("FLA:"), "lblStp3_ProjMgmt_MotrFla_Valu");
    Line(QStringLiteral("Motor Efficiency:"), "lblStp3_ProjMgmt_MotrEffc_Valu");
    QLabel* DriveCaption = PlainLabel(QStringLiteral("Variable Frequency Drive Data:"));
    DriveCaption->setObjectName(QStringLiteral("lblStp3_ProjMgmt_DrivData"));
    G->addWidget(DriveCaption, Row++, 0, 1, 2);
    Line(QStringLiteral("Drive Efficiency:"), "lblStp3_ProjMgmt_DrivMotrEffc_Valu");
    Line(QStringLiteral("Drive Cost:"), "lblStp3_ProjMgmt_DrivPric_Valu");
    Line(QStringLiteral("Install Cost:"), "lblStp3_ProjMgmt_DrivInstCost_Valu");
    Line(QStringLiteral("Utility Rebate:"), "lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu");
    Line(QStringLiteral("# Systems:"), "lblStp3_ProjMgmt_NumbOfSyst_Valu");
    Line(QStringLiteral("Catalog #:"), "lblStp3_ProjMgmt_CataNumb_Valu");
    Line(QStringLiteral("Utility Incentive:"), "lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu");
    Line(QStringLiteral("Demand Rebate:"), "lblStp3_ProjMgmt_DmndRebt_Valu");
    // Both the caption and the value of the hours row are result labels from the context, not a
    // fixed caption plus a result.
    G->addWidget(Context.MakeResultLabel("lblStp3_ProjMgmt_HorsPerDayOrYear"), Row, 0);
    G->addWidget(
        Context.MakeResultLabel("lblStp3_ProjMgmt_HorsPerDayOrYear_Valu", QStringLiteral("Hours")),
        Row++, 1);
    DaysWeeksLines = Line(QStringLiteral("Days per Week:"), "lblStp3_ProjMgmt_DaysPerWeek_Valu");
    const std::vector<QWidget*> Weeks =
        Line(QStringLiteral("Weeks per Year:"), "lblStp3_ProjMgmt_WeekPerYear_Valu");
    // DaysWeeksLines ends up with four widgets, the label and value of both rows, so one
    // visibility flag toggles both lines.
    DaysWeeksLines.insert(DaysWeeksLines.end(), Weeks.begin(), Weeks.end());
    G->setColumnStretch(1, 1);
    V->addLayout(G);
    V->addStretch(1);
    return SystemDataTab;
}

QWidget* TSystemsPage::BuildDutyCycleTab() {
    DutyCycleTab = new QWidget;
    DutyCycleTab->setObjectName(QStringLiteral("ttsDutyCycleData"));
    auto* V = new QVBoxLayout(DutyCycleTab);
    auto* G = new QGridLayout;
    G->addWidget(PlainLabel(QStringLiteral("Flow (%)")), 0, 1);
    G->addWidget(PlainLabel(QStringLiteral("Time (%)")), 0, 2);
    G->addWidget(PlainLabel(QStringLiteral("Rate")), 0, 3);
    // Row 0 holds the column headings and rows 1 to 10 hold the ten duty-cycle points. Each
    // label's object name carries the point number, for example "lblStp3_ProjMgmt_FlowPerc3_Valu"
    // for point 3.
    for (int p = 1; p <= 10; ++p) {
        QLabel* Caption = PlainLabel(QStringLiteral("%1.").arg(p));
        Caption->setObjectName(QStringLiteral("lblStp3_ProjMgmt_DutyCycl%1").arg(p));
        G->addWidget(Caption, p, 0);
        const std::string Point = std::to_string(p);
        G->addWidget(Context.MakeResultLabel("lblStp3_ProjMgmt_FlowPerc" + Point + "_Valu"), p, 1);
        G->addWidget(Context.MakeResultLabel("lblStp3_ProjMgmt_FlowTime" + Point + "_Valu"), p, 2);
        G->addWidget(Context.MakeResultLabel("lblStp3_ProjMgmt_UtilAltrRate" + Point + "_Valu"), p,
                     3);
    }
    G->setColumnStretch(3, 1);
    V->addLayout(G);
    // The chart gets all the height left over below the table; it is filled through the
    // GraphsChanged connection.
    DutyCycleChart = CreateChartView(DutyCycleTab);
    DutyCycleChart->setObjectName(QStringLiteral("chtDutyCycle"));
    V->addWidget(DutyCycleChart, 1);
    return DutyCycleTab;
}

void TSystemsPage::BuildButtonsAndMenu(QVBoxLayout* Layout) {
    auto* Buttons = new QHBoxLayout;
    SystemsMenu = new QMenu(this);
    SystemsMenu->setObjectName(QStringLiteral("ppmSystems"));
    // Each action is a button under the tree and, where it has a menu name, an item of the
    // tree's menu.
    struct TAction {
        const char* Button;
        QString Caption;
        const char* MenuItem;
        QString MenuCaption;
        void (TSystemsPage::*Signal)();
    };
    // The menu order below addresses these entries by index (Edit 0, Remove 1, Add 2, Copy 3,
    // Calculation 4, Print 5), so reordering this table means changing those indexes too.
    const std::array<TAction, 6> Actions = {{
        {"btnStp3_ProjMgmt_EditSyst", QStringLiteral("&Edit System"), "mnuEditSystem",
         QStringLiteral("&Edit System"), &TSystemsPage::RequestEdit},
        {"btnStp3_ProjMgmt_RmvSyst", QStringLiteral("&Remove System"), "mnuRemoveSystem",
         QStringLiteral("Remove System"), &TSystemsPage::RemoveSystemRequested},
        {"btnStp3_ProjMgmt_AddSyst", QStringLiteral("&Add System"), "mnuAddSystem",
         QStringLiteral("&Add System"), &TSystemsPage::AddSystemRequested},
        {"btnStp3_ProjMgmt_CopySyst", QStringLiteral("C&opy System"), "mnuCopySystem",
         QStringLiteral("C&opy System"), &TSystemsPage::CopySystemRequested},
        {"btnStp3_ProjMgmt_SystCalc", QStringLiteral("&System Calculation"), "SystemCalculation1",
         QStringLiteral("System Calculation"), &TSystemsPage::CalculationRequested},
        {"btnStp3_ProjMgmt_Prnt", QStringLiteral("Print"), nullptr, QString(),
         &TSystemsPage::PrintRequested},
    }};
    // MenuItems is indexed like Actions. Print has no menu name, so its slot stays null and is
    // never added to the menu.
    std::vector<QAction*> MenuItems(Actions.size(), nullptr);
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        const TAction& A = Actions[i];
        QPushButton* Button = MakeButton(A.Button, A.Caption);
        Buttons->addWidget(Button);
        // Signal is a pointer to a member function. One lambda runs it for both the button and the
        // menu item, so the two always emit the same thing; for Edit it runs RequestEdit rather
        // than a signal.
        const auto Run = [this, Signal = A.Signal] { (this->*Signal)(); };
        connect(Button, &QPushButton::clicked, this, Run);
        if (A.MenuItem != nullptr) {
            MenuItems[i] = new QAction(A.MenuCaption, SystemsMenu);
            MenuItems[i]->setObjectName(QLatin1String(A.MenuItem));
            connect(MenuItems[i], &QAction::triggered, this, Run);
        }
    }
    QPushButton* CopyTable =
        MakeButton("btnStp3_ProjMgmt_CopyTable", QStringLiteral("Cop&y Table"));
    CopyTable->setToolTip(QStringLiteral("Copies the systems table for a spreadsheet or a word "
                                         "processor"));
    connect(CopyTable, &QPushButton::clicked, this, &TSystemsPage::CopyTableRequested);
    Buttons->addWidget(CopyTable);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    // The menu's order: add, edit, copy, calculation, then apart the removal.
    for (std::size_t i : {2, 0, 3, 4})
        SystemsMenu->addAction(MenuItems[i]);
    SystemsMenu->addSeparator();
    SystemsMenu->addAction(MenuItems[1]);
    // The tree reports the click in viewport coordinates, so the point is mapped from the
    // viewport, not the tree, before the menu pops up there.
    connect(SystemsTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        SystemsMenu->popup(SystemsTree->viewport()->mapToGlobal(At));
    });
}

void TSystemsPage::RequestEdit() {
    emit EditSystemRequested(true);
}

// ---------------------------------------------------------------------------------------------
// The tree.

QString TSystemsPage::ProjectRootText() const {
    // An empty project name shows a placeholder caption instead of an empty root.
    return Context.ProjectName.isEmpty() ? QStringLiteral("Project: <No Name>")
                                         : Context.ProjectName;
}

void TSystemsPage::ShowProjectName() {
    // Only the root caption changes; if the tree has no root yet, nothing happens.
    if (QTreeWidgetItem* Root = SystemsTree->topLevelItem(0))
        Root->setText(0, ProjectRootText());
}

void TSystemsPage::ShowSystemCount() {
    SystemCounter->setText(QString::number(Context.State.GetSystemCount()));
}

// Empties the tree and leaves just the root and the category nodes, with the root selected under
// Filling so no selection handling runs. Callers add the system nodes afterwards.
void TSystemsPage::RebuildTree() {
    Filling = true;
    SystemsTree->clear();
    auto* Root = new QTreeWidgetItem(SystemsTree, QStringList(ProjectRootText()));
    Root->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    QStringList Categories;
    // A category's child index must equal the application type, because AddSystemNode and
    // UpdateSystem look it up with child(type). A multi-system project with no systems gets the
    // single "No Systems Defined" node instead.
    if (!Context.IsMulti() || Context.State.GetSystemCount() > 0)
        for (int Type = 0; Type <= 2; ++Type)
            Categories << Q(TSystemTexts::ApplicationTypeName(Type) + " Systems");
    else
        Categories << QStringLiteral("No Systems Defined");
    for (const QString& Category : Categories)
        (new QTreeWidgetItem(Root, QStringList(Category)))
            ->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    SystemsTree->expandItem(Root);
    SystemsTree->setCurrentItem(Root);
    Filling = false;
}

// Does nothing when the analysis has no such system, the tree has no root, the type has no
// category node, or the display name is empty. The system number is stored under SystemRole, which
// is how the tree maps nodes back to systems.
void TSystemsPage::AddSystemNode(int Number, bool Selected) {
    TProjectState& State = Context.State;
    const TSystemAnalysis* S = State.Analysis.System(Number);
    QTreeWidgetItem* Root = SystemsTree->topLevelItem(0);
    if (S == nullptr || Root == nullptr)
        return;
    const int Category = S->GetApplicationType();
    if (Category < 0 || Category >= Root->childCount())
        return;
    const std::string Text = TSystemTexts::SystemDisplayName(State, Number);
    if (Text.empty())
        return;
    auto* Item = new QTreeWidgetItem(Root->child(Category), QStringList(Q(Text)));
    Item->setIcon(0, SystemIcon);
    Item->setData(0, TSystemsTree::SystemRole, Number);
    Root->child(Category)->setExpanded(true);
    if (Selected) {
        // Filling is restored, not cleared, because LoadTree calls this with Filling already set
        // and clears it itself after the loop.
        const bool WasFilling = Filling;
        Filling = true;
        SystemsTree->setCurrentItem(Item);
        Filling = WasFilling;
    }
}

// Rebuilds the tree and adds every system, selecting the last one. For example, with 3 systems
// SelectedSystem becomes 3 and node 3 is made current; SelectionChanged then runs once for the
// finished tree.
void TSystemsPage::LoadTree() {
    RebuildTree();
    TProjectState& State = Context.State;
    const int Count = State.GetSystemCount();
    if (Count > 0)
        Context.SelectedSystem = Count;
    Filling = true;
    for (int n = 1; n <= Count; ++n)
        AddSystemNode(n, n == Context.SelectedSystem);
    Filling = false;
    SelectionChanged();
}

// Resets SelectedSystem to -1 and sets it again only for a system node whose number lies within
// 1..GetSystemCount(). A system node shows the data and duty-cycle tabs, keeping the duty-cycle
// tab if it was current. A category shows its totals, but only while systems exist. The root and
// the placeholder show navigation.
void TSystemsPage::SelectionChanged() {
    TProjectState& State = Context.State;
    Context.SelectedSystem = -1;
    QTreeWidgetItem* Item = SystemsTree->currentItem();
    if (Item == nullptr) {
        ListSystems();
        return;
    }
    QWidget* Active = NavigationTab;
    std::vector<QWidget*> Visible;
    QTreeWidgetItem* Root = SystemsTree->topLevelItem(0);
    if (SystemsTree->IsSystemNode(Item)) {
        Visible = {SystemDataTab, DutyCycleTab};
        Active = InformationTabs->currentWidget() == DutyCycleTab ? DutyCycleTab : SystemDataTab;
        const int Number = TSystemsTree::SystemOf(Item);
        if (Number >= 1 && Number <= State.GetSystemCount()) {
            // The editor's controls are stored before the system's main data is read, and are
            // shown again only after the application type matching the node's category is chosen.
            Context.StoreControls();
            const TMainSystemDataLines Lines = Context.Editor.UpdateMainSystemData(Number);
            for (QWidget* W : MinHeadLine)
                W->setVisible(Lines.MinimumHead);
            for (QWidget* W : FlowControlLine)
                W->setVisible(Lines.FlowControl);
            for (QWidget* W : DaysWeeksLines)
                W->setVisible(Lines.DaysAndWeeks);
            Context.SelectedSystem = Number;
        }
        Context.Editor.SelectApplicationType(Root->indexOfChild(Item->parent()));
        Context.ShowControls();
    } else if (Item->parent() != nullptr && State.GetSystemCount() > 0) {
        const int Category = Root->indexOfChild(Item);
        Active = TypeTotalsTab;
        InformationTabs->setTabText(InformationTabs->indexOf(TypeTotalsTab),
                                    Q(TSystemTexts::ApplicationTypeName(Category) + " Systems:"));
        ShowTypeTotals(Category);
        Context.Edit([Category](TSystemEditor& E) { E.SelectApplicationType(Category); });
    }
    // A tab stays visible only if it is the active one or in Visible, so each kind of node hides
    // the other kinds' tabs.
    for (int i = 0; i < InformationTabs->count(); ++i) {
        QWidget* Tab = InformationTabs->widget(i);
        InformationTabs->setTabVisible(
            i, Tab == Active || std::find(Visible.begin(), Visible.end(), Tab) != Visible.end());
    }
    if (InformationTabs->currentWidget() != Active)
        InformationTabs->setCurrentWidget(Active);
    // Runs on every path, including when nothing is current, so listeners always get the list
    // after a selection change.
    ListSystems();
}

void TSystemsPage::ShowTypeTotals(int Category) {
    TProjectState& State = Context.State;
    // Totals for one application type; the power unit follows the analysis's kW setting.
    const auto [Count, Power] = State.ApplicationTypeTotals(Category);
    Context.Texts.SetResultText(TResultText::ApplicationTypeSystems, FormatPlainValue(Count));
    Context.Texts.SetResultText(
        TResultText::ApplicationTypePower,
        FormatPlainValue(Power, {}, TSystemTexts::GetPowerUnits(State.Analysis.GetPowerInKw())));
    Context.RefreshResultLabels();
}

// Walks the tree in display order, so the published list follows the report order, not the system
// numbers. With no systems, it emits an empty list and 0.
void TSystemsPage::ListSystems() {
    std::vector<TSystemListEntry> Systems;
    int Current = 0;
    if (Context.State.GetSystemCount() >= 1) {
        Current = TSystemsTree::SystemOf(SystemsTree->currentItem());
        for (QTreeWidgetItemIterator It(SystemsTree); *It; ++It)
            if (SystemsTree->IsSystemNode(*It))
                Systems.push_back({(*It)->text(0), TSystemsTree::SystemOf(*It)});
    }
    emit Context.SystemsListed(Systems, Current);
}

// An unknown number does nothing. Otherwise the node is selected under Filling, so
// SelectionChanged runs exactly once, here.
void TSystemsPage::SelectSystem(int Number) {
    QTreeWidgetItem* Node = SystemsTree->FindSystemNode(Number);
    if (Node == nullptr)
        return;
    Filling = true;
    SystemsTree->setCurrentItem(Node);
    Filling = false;
    SelectionChanged();
}

std::vector<int> TSystemsPage::SystemsInDisplayOrder() const {
    return SystemsTree->SystemsInDisplayOrder();
}

// ---------------------------------------------------------------------------------------------
// Changing the systems.

bool TSystemsPage::AddEditedSystem() {
    // Refuses with a warning and returns false at MaxSystems. Otherwise the count is raised first
    // so the new slot Count + 1 exists when the editor stores into it.
    TProjectState& State = Context.State;
    const int Count = State.GetSystemCount();
    if (Count >= TProjectState::MaxSystems) {
        Context.Messages.Warning("Maximum number of systems reached.");
        return false;
    }
    const int Number = Count + 1;
    State.SetSystemCount(Number);
    Context.SelectedSystem = Number;
    Context.StoreControls();
    Context.Editor.StoreEditorIntoSystem(Number);
    // The first system can follow the "No Systems Defined" placeholder. Without rebuilding, an
    // application type of 0 would pass AddSystemNode's range check and land under the placeholder.
    if (Number == 1)
        RebuildTree();
    AddSystemNode(Number, true);
    SelectionChanged();
    ShowSystemCount();
    return true;
}

// Writes the editor back into an existing system, then refreshes its caption. If the application
// type changed, the node moves to the end of its new category and stays selected.
void TSystemsPage::UpdateSystem(int Number) {
    TProjectState& State = Context.State;
    Context.StoreControls();
    Context.Editor.StoreEditorIntoSystem(Number);
    QTreeWidgetItem* Node = SystemsTree->FindSystemNode(Number);
    QTreeWidgetItem* Root = SystemsTree->topLevelItem(0);
    const TSystemAnalysis* S = State.Analysis.System(Number);
    if (Node != nullptr && Root != nullptr && S != nullptr) {
        Filling = true;
        Node->setText(0, Q(TSystemTexts::SystemDisplayName(State, Number)));
        QTreeWidgetItem* Category = Root->child(S->GetApplicationType());
        if (Category != nullptr && Category != Node->parent()) {
            Node->parent()->removeChild(Node);
            Category->addChild(Node);
            Category->setExpanded(true);
        }
        SystemsTree->setCurrentItem(Node);
        Filling = false;
    }
    SelectionChanged();
    ShowSystemCount();
}

void TSystemsPage::CopySelectedSystem() {
    TProjectState& State = Context.State;
    // CopySystem returns 0 when no copy was made, and the page reports that as the system limit.
    // Otherwise the copy's node is added under its type's category and selected.
    const int Number = State.CopySystem(Context.SelectedSystem);
    if (Number == 0) {
        Context.Messages.Warning("Maximum number of systems reached.");
        return;
    }
    Context.SelectedSystem = Number;
    AddSystemNode(Number, true);
    SelectionChanged();
    ShowSystemCount();
    State.NoteChange(TProjectChange::Systems);
}

// Count is read before DeleteSystem so the renumbering loop still reaches the old last system. If
// the deletion fails, the tree is left unchanged.
void TSystemsPage::RemoveSelectedSystem() {
    TProjectState& State = Context.State;
    const int Selected = Context.SelectedSystem;
    const int Count = State.GetSystemCount();
    if (!State.DeleteSystem(Selected))
        return;
    Filling = true;
    // The removed node is deleted first, so it can never share a number with a renumbered node.
    // Deleting a tree item also detaches it from its parent.
    delete SystemsTree->FindSystemNode(Selected);
    // Later systems moved down one slot; their nodes keep their place and caption.
    for (int k = Selected + 1; k <= Count; ++k)
        if (QTreeWidgetItem* Node = SystemsTree->FindSystemNode(k))
            Node->setData(0, TSystemsTree::SystemRole, k - 1);
    Filling = false;
    ShowSystemCount();
    State.NoteChange(TProjectChange::Systems);
    // If systems remain, only the selection is refreshed. Removing the last one rebuilds the tree,
    // which restores the placeholder in a multi-system project, and clears the result texts.
    if (Count - 1 > 0) {
        SelectionChanged();
        return;
    }
    RebuildTree();
    SelectionChanged();
    Context.Texts.ClearResultTexts();
    Context.RefreshResultLabels();
}

} // namespace dravent::gui
