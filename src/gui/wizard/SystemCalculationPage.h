#pragma once

#include "wizard/WizardPage.h"

namespace dravent::gui {

/// Step 4's results of one system: its operating figures single and total, the payback
/// estimation, the five-year payback table and the buttons to its graphs.
class TSystemCalculationPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSystemCalculationPage(TWizardContext& Context, QWidget* Parent = nullptr);

signals:
    void GraphRequested(int Tab);

private:
    QWidget* BuildIdentification();
    QWidget* BuildOperatingInformation();
    QWidget* BuildPaybackEstimation();
    QWidget* BuildFiveYearTable();

    /// The utility rebates of years 2 to 5, shown only for a yearly rebate.
    QWidget* LaterRebates = nullptr;
};

} // namespace dravent::gui
