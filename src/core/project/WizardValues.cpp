/*
 * Fills a fresh TWizardValues from a read project record, setting every field one by one. Only one
 * name differs: the record's Project becomes ProjectName.
 */
#include "project/WizardValues.h"

#include "project/ProjectState.h"

namespace dravent {

TWizardValues TWizardValues::FromProjectRecord(const TProjectRecord& R) {
    TWizardValues W;
    W.ProjectName = R.Project;
    W.Contact = R.Contact;
    W.Company = R.Company;
    W.Title = R.Title;
    W.Address = R.Address;
    W.City = R.City;
    W.State = R.State;
    W.Zip = R.Zip;
    W.Country = R.Country;
    W.TelArea = R.TelArea;
    W.TelNumber = R.TelNumber;
    W.Fax = R.Fax;
    W.Email = R.Email;
    W.UtilityName = R.UtilityName;
    W.EnergyRate = R.EnergyRate;
    W.AlternateRate = R.AlternateRate;
    W.DemandCharge = R.DemandCharge;
    W.UtilityRebate = R.UtilityRebate;
    W.DemandUnit = R.DemandUnit;
    W.UtilityRebateOneTime = R.UtilityRebateOneTime;
    return W;
}

} // namespace dravent
