#pragma once

#include "wizard/WizardPage.h"

class QComboBox;
class QLabel;

namespace dravent::gui {

/// Step 4's overview: the totals of all systems, the carbon footprint, the list of defined
/// systems with their calculation and editor, and the graph buttons.
class TEstimationOverviewPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TEstimationOverviewPage(TWizardContext& Context, QWidget* Parent = nullptr);

    void ShowProjectName(const QString& Name);
    /// The buttons of a multi-system project (the project's payback graph) or of a single
    /// system (its graphs).
    void ShowProjectButtons(bool Multi);

signals:
    void SystemPicked(int Number);
    void EditSystemRequested(int Number);
    void CalculationRequested(int Number);
    void GraphRequested(int Tab);
    void ProjectGraphRequested();
    /// "Copy Table": the results table to the clipboard.
    void CopyTableRequested();

private:
    QWidget* BuildTotals();
    QWidget* BuildCarbonFootprint();
    int PickedSystem() const;

    QLabel* ProjectName = nullptr;
    QComboBox* DefinedSystems = nullptr;
    QWidget* ProjectButtons = nullptr;
};

} // namespace dravent::gui
