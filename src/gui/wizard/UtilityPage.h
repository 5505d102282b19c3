#pragma once

#include "wizard/WizardContext.h"
#include "wizard/WizardPage.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dravent::gui {

class TEconomicsInputsBox;

/// Step 2: the utility, its rates and rebate, and the unit of demand charges and rebates.
class TUtilityPage : public TWizardPage, public TEditorControlsView {
    Q_OBJECT
public:
    explicit TUtilityPage(TWizardContext& Context, QWidget* Parent = nullptr);

    void ShowProject() override;
    /// Shows the project information's utility (the controls edit it from then on).
    void ShowProjectInfo();
    /// "Restore": the utility's inputs go back to their defaults.
    void RestoreDefaults();

    void StoreControls(TSystemEditorControls& Controls) const override;
    void ShowControls(const TSystemEditorControls& Controls) override;

    /// The project information takes what the page's controls show (the rates as their
    /// fields read, the utility name as the file can hold it).
    void TakeUtilityValues();

private:
    QLineEdit* UtilityName = nullptr;
    QRadioButton* RebateOneTime = nullptr;
    QRadioButton* RebateYearly = nullptr;
    QComboBox* DemandUnit = nullptr;
    std::vector<QLabel*> CurrencyLabels;
    TEconomicsInputsBox* Economics = nullptr;
};

} // namespace dravent::gui
