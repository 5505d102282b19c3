#include "mainwindow/WizardStandIn.h"

namespace dravent::gui {

void TWizardStandIn::ClearInfoClick() {
    TWizardValues Cleared = Current;
    Cleared.ProjectName = Cleared.Contact = Cleared.Company = Cleared.Title = Cleared.Address =
        Cleared.City = Cleared.State = Cleared.Zip = Cleared.Country = Cleared.TelArea =
            Cleared.TelNumber = Cleared.Fax = Cleared.Email = "";
    // Emptying filled fields is an edit of the project.
    if (Cleared.ProjectName != Current.ProjectName || Cleared.Contact != Current.Contact ||
        Cleared.Company != Current.Company || Cleared.Title != Current.Title ||
        Cleared.Address != Current.Address || Cleared.City != Current.City ||
        Cleared.State != Current.State || Cleared.Zip != Current.Zip ||
        Cleared.Country != Current.Country || Cleared.TelArea != Current.TelArea ||
        Cleared.TelNumber != Current.TelNumber || Cleared.Fax != Current.Fax ||
        Cleared.Email != Current.Email)
        State.ProjectModified = true;
    Current = Cleared;
}

void TWizardStandIn::LoadProjectInfoToWizard() {
    Current = TWizardValues::FromProjectRecord(State.ProjectRecord);
    State.ProjectType = State.ProjectRecord.FileProjectType;
    State.ProjectModified = false;
}

} // namespace dravent::gui
