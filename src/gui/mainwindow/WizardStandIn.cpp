#include "mainwindow/WizardStandIn.h"

#include <array>

namespace dravent::gui {

void TWizardStandIn::ClearCustomerInformation() {
    const std::array<std::string*, 13> Customer = {
        &Current.ProjectName, &Current.Contact, &Current.Company,   &Current.Title,
        &Current.Address,     &Current.City,    &Current.State,     &Current.Zip,
        &Current.Country,     &Current.TelArea, &Current.TelNumber, &Current.Fax,
        &Current.Email};
    for (std::string* Field : Customer) {
        // Emptying a filled field is an edit of the project.
        if (!Field->empty())
            State.ProjectModified = true;
        Field->clear();
    }
}

void TWizardStandIn::ShowProjectRecord() {
    Current = TWizardValues::FromProjectRecord(State.ProjectRecord);
    State.ProjectType = State.ProjectRecord.FileProjectType;
    State.ProjectModified = false;
}

} // namespace dravent::gui
