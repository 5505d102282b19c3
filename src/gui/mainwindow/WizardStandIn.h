#pragma once

#include "project/ProjectState.h"
#include "session/WizardPort.h"

#include <functional>

namespace dravent::gui {

/// Stands in for the wizard window where none is shown: the project information keeps the
/// customer values.
class TWizardStandIn : public TWizardPort {
public:
    explicit TWizardStandIn(TProjectState& State) : State(State) {}

    void ClearCustomerInformation() override;
    void ShowProjectInfo() override;
    void ShowSystemCount() override {}
    void ShowSystemInEditor(int) override {}
    void ShowModal() override {
        ++Shown;
        if (WhileShown)
            WhileShown();
    }

    int Shown = 0;
    /// Runs where the wizard window would be open (tests look at the main window then).
    std::function<void()> WhileShown;

private:
    TProjectState& State;
};

} // namespace dravent::gui
