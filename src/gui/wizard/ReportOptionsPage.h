#pragma once

#include "wizard/WizardPage.h"

#include "report/ReportPlan.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace dravent::gui {

/// Step 5: the report's layout and graphs, its outputs (view, print, export, e-mail) and
/// saving the project. The report is made with the choices the step shows; the program
/// settings keep them as the user's defaults for the next time.
class TReportOptionsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TReportOptionsPage(TWizardContext& Context, QWidget* Parent = nullptr);

    /// Shows the user's stored defaults.
    void LoadChoices();
    /// Stores the choices shown as the user's defaults.
    void SaveChoices();
    /// The report's choices as the step shows them.
    TReportOptions Choices() const;

signals:
    /// An output is about to run (the choices shown become the user's defaults).
    void OutputStarting();
    void SaveRequested();
    void SaveAsRequested();

private:
    QWidget* BuildLayoutChoices();
    QWidget* BuildOutputs();
    /// Runs an output with its "Please wait" line (row `Row` of the outputs) shown.
    void RunOutput(int Row, const std::function<void()>& Output);
    void ShowPageChoice();
    void SectionToggled(QCheckBox* Toggled);

    // The one-page report, or the full report with its sections and graphs.
    QRadioButton *EstimationPage = nullptr, *FullReport = nullptr;
    QCheckBox *SystemData = nullptr, *ChartPages = nullptr;
    /// The "Life-Cycle Economics" pages (off by default).
    QCheckBox* EconomicsPages = nullptr;
    std::array<QCheckBox*, 6> GraphChoices{};
    QComboBox* ExportFormat = nullptr;
};

} // namespace dravent::gui
