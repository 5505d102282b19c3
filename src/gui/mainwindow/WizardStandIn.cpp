#include "mainwindow/WizardStandIn.h"

#include <array>

namespace dravent::gui {

void TWizardStandIn::ClearCustomerInformation() {
    // Emptying a filled field is an edit of the project.
    const bool Filled = State.Info.Customer != TCustomerInfo{};
    State.Info.Customer = {};
    if (Filled)
        State.NoteChange(TProjectChange::Customer);
}

void TWizardStandIn::ShowProjectInfo() {
    State.ProjectType = State.Info.FileProjectType;
    State.NoteUnmodified();
}

} // namespace dravent::gui
