#include "mainwindow/WizardStandIn.h"

#include <array>

namespace dravent::gui {

void TWizardStandIn::ClearCustomerInformation() {
    // Emptying a filled field is an edit of the project.
    if (State.Info.Customer != TCustomerInfo{})
        State.ProjectModified = true;
    State.Info.Customer = {};
}

void TWizardStandIn::ShowProjectInfo() {
    State.ProjectType = State.Info.FileProjectType;
    State.ProjectModified = false;
}

} // namespace dravent::gui
