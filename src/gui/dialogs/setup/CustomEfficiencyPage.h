#pragma once

#include "dialogs/setup/SetupPage.h"

class QCheckBox;

namespace dravent::gui {

/// The setup's "Custom Efficiency" page: two flow controls of the user's, each a title and
/// an efficiency curve of ten points (bound to the session's curves by their object names)
/// and a hidden "Selected" box.
class TCustomEfficiencyPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TCustomEfficiencyPage(TSetupContext& Context);

    QString Title() const override;
    void Show(const TSetupChoices& Choices) override;
    void Store(TSetupChoices& Choices) const override;

    /// "&Reset": the default curves, titles and selections (stored on OK).
    void ResetControls();

private:
    /// The group "Custom Control `Number`" (1 or 2).
    QWidget* BuildCustomGroup(int Number);

    QLineEdit* CustomTitle1 = nullptr;
    QLineEdit* CustomTitle2 = nullptr;
    QCheckBox* Cust1Select = nullptr;
    QCheckBox* Cust2Select = nullptr;
};

} // namespace dravent::gui
