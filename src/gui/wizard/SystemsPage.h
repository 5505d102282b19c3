#pragma once

#include "wizard/WizardPage.h"

#include <QIcon>

#include <vector>

class QLabel;
class QMenu;
class QTabWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace dravent::gui {

class TSystemsTree;

/// Step 3 of a multi-system project: the systems tree with the counter, the tabs that show
/// the selected type or system, and the buttons and menu that manage the systems. The wizard
/// runs the checks before each action; the page changes the tree and the project.
class TSystemsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSystemsPage(TWizardContext& Context, QWidget* Parent = nullptr);

    TSystemsTree* Tree() const { return SystemsTree; }

    void ShowSystemCount();
    /// The tree anew from the project; the last system is selected.
    void LoadTree();
    /// Selects the node of system `Number` (1..250) and shows it.
    void SelectSystem(int Number);
    /// Stores the editor as a new system at the end; false at the maximum.
    bool AddEditedSystem();
    /// Stores the editor into system `Number` and moves its node where its type now is.
    void UpdateSystem(int Number);
    /// Copies the selected system to the end.
    void CopySelectedSystem();
    /// Removes the selected system (the user has confirmed).
    void RemoveSelectedSystem();
    /// The systems as the tree lists them.
    std::vector<int> SystemsInDisplayOrder() const;

signals:
    void AddSystemRequested();
    /// `WithMessages`: from a button (tells why nothing happens) or a double click (quiet).
    void EditSystemRequested(bool WithMessages);
    void RemoveSystemRequested();
    void CopySystemRequested();
    void CalculationRequested();
    void PrintRequested();
    void CustomerInformationRequested();
    /// "Copy Table": the systems table to the clipboard.
    void CopyTableRequested();

private:
    QWidget* BuildNavigationTab();
    QWidget* BuildTypeTotalsTab();
    QWidget* BuildSystemDataTab();
    QWidget* BuildDutyCycleTab();
    void BuildButtonsAndMenu(QVBoxLayout* Layout);
    void RequestEdit();
    void RebuildTree();
    void AddSystemNode(int Number, bool Selected);
    void SelectionChanged();
    void ShowTypeTotals(int Category);
    void ListSystems();
    void ShowProjectName();
    QString ProjectRootText() const;

    QLabel* SystemCounter = nullptr;
    TSystemsTree* SystemsTree = nullptr;
    QIcon SystemIcon;
    QMenu* SystemsMenu = nullptr;
    // The tabs beside the tree: help, a type's totals, or the selected system's data.
    QTabWidget* InformationTabs = nullptr;
    QWidget *NavigationTab = nullptr, *TypeTotalsTab = nullptr;
    QWidget *SystemDataTab = nullptr, *DutyCycleTab = nullptr;
    // Lines of the system data that depend on the system, each a caption and its value.
    std::vector<QWidget*> MinHeadLine, FlowControlLine, DaysWeeksLines;
    QWidget* DutyCycleChart = nullptr;
    /// The tree is being filled: its selection signals are not the user's.
    bool Filling = false;
};

} // namespace dravent::gui
