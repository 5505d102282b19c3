#pragma once

#include "dialogs/setup/SetupPage.h"

namespace dravent::gui {

class TEconomicsInputsEdits;

/// The setup's "Economics" page: the defaults of the life-cycle economics inputs a new
/// project starts from (section ECONOMICS of the settings). The open project keeps its own
/// values.
class TEconomicsDefaultsPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TEconomicsDefaultsPage(TSetupContext& Context);

    QString Title() const override;
    /// The defaults; the maintenance change in the open project's currency.
    void Show(const TSetupChoices& Choices) override;
    /// Takes what is typed but not yet left, then gives the defaults.
    void Store(TSetupChoices& Choices) const override;
    void SetSeparators(const TLocaleSeparators& Separators) override;

    TEconomicsInputsEdits* Edits() const { return Inputs; }

private:
    TEconomicsInputsEdits* Inputs = nullptr;
};

} // namespace dravent::gui
