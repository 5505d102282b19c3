#pragma once

#include "project/ProjectState.h"
#include "project/WizardPort.h"

namespace dravent::gui {

/// Keeps the customer values of the open project where no wizard window is shown.
class TWizardStandIn : public TWizardPort {
public:
    explicit TWizardStandIn(TProjectState& State) : State(State) {}

    void ClearInfoClick() override;
    void LoadProjectInfoToWizard() override;
    void Update_System_Counter() override {}
    void Transfer_Record_To_System(int) override {}
    void ShowModal() override { ++Shown; }
    TWizardValues Values() const override { return Current; }

    TWizardValues Current;
    int Shown = 0;

private:
    TProjectState& State;
};

} // namespace dravent::gui
