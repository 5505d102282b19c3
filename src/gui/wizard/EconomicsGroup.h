#pragma once

#include "wizard/WizardPage.h"

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace dravent::gui {

/// Step 4's "Economics" group of one system (the system calculation) or of the project (the
/// overview): NPV, IRR, SIR, AIRR, discounted and simple payback, the life-cycle costs and
/// the inputs they were computed with, the savings model when it is the detailed one, and
/// "Sensitivity..." for the sensitivity view. It shows the context's economics each time the
/// results are shown.
class TEconomicsGroup : public TWizardPage {
    Q_OBJECT
public:
    TEconomicsGroup(TWizardContext& Context, bool Project, QWidget* Parent = nullptr);

    /// Shows the figures of the last calculation.
    void Refresh();
    /// Opens the sensitivity view (modal).
    void ShowSensitivity();

private:
    void ShowLines(QGridLayout* Grid, std::vector<QLabel*>& Labels, int Column,
                   const std::vector<std::pair<std::string, std::string>>& Lines);
    bool HasResult() const;

    bool Project;
    QLabel* Model = nullptr;
    QGridLayout* Figures = nullptr;
    std::vector<QLabel*> FigureLabels, InputLabels;
    QPushButton* Sensitivity = nullptr;
};

} // namespace dravent::gui
