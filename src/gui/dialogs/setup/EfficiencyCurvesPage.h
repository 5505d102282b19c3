#pragma once

#include "dialogs/setup/SetupPage.h"

#include <array>

class QCheckBox;

namespace dravent::gui {

/// The setup's "Efficiency Setup" page: the efficiency curves of the drive (one efficiency
/// for every flow point), the inlet vane, the outlet damper and the throttling valve, ten
/// points each. The curve edits are bound to the session's curves (`TEfficiencyCurves`) by
/// their object names; the page keeps the hidden "Selected" boxes of the three methods.
class TEfficiencyCurvesPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TEfficiencyCurvesPage(TSetupContext& Context);

    QString Title() const override;
    void Show(const TSetupChoices& Choices) override;
    void Store(TSetupChoices& Choices) const override;

    /// "&Reset": the default curves in the edits (stored on OK).
    void ResetCurves();

private:
    QCheckBox* InletVaneSelect = nullptr;
    QCheckBox* DamperSelect = nullptr;
    QCheckBox* ValveSelect = nullptr;
    QLineEdit* VfdE100 = nullptr;
    /// The drive's edits of points 2..10, which follow the first.
    std::array<QLineEdit*, 9> HiddenDriveEdits{};
};

} // namespace dravent::gui
