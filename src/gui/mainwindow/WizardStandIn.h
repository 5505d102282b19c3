#pragma once

#include "project/ProjectState.h"
#include "session/WizardPort.h"

#include <functional>

namespace dravent::gui {

/// Keeps the customer values of the open project where no wizard window is shown.
class TWizardStandIn : public TWizardPort {
public:
    explicit TWizardStandIn(TProjectState& State) : State(State) {}

    void ClearCustomerInformation() override;
    void ShowProjectRecord() override;
    void ShowSystemCount() override {}
    void ShowSystemInEditor(int) override {}
    void ShowModal() override {
        ++Shown;
        if (WhileShown)
            WhileShown();
    }
    TWizardValues Values() const override { return Current; }

    TWizardValues Current;
    int Shown = 0;
    /// Runs where the wizard window would be open (tests look at the main window then).
    std::function<void()> WhileShown;

private:
    TProjectState& State;
};

} // namespace dravent::gui
