#pragma once

#include <cstdint>
#include <string>

namespace dravent {

struct TProjectRecord;

/// The customer, project and utility values the wizard shows for the open project (its
/// customer edits and its utility page). The project file writer takes them from here; the
/// wizard fills them from its controls, a headless caller from the project record.
struct TWizardValues {
    std::string ProjectName; // ProjectName
    std::string Contact;     // ContactFor
    std::string Company;     // CompanyFor
    std::string Title;       // TitleFor
    std::string Address;     // AddressFor
    std::string City;        // CityFor
    std::string State;       // StateFor
    std::string Zip;         // ZipFor
    std::string Country;     // CountryFor
    std::string TelArea;     // AreaCodeFor
    std::string TelNumber;   // TelFor
    std::string Fax;         // FaxFor
    std::string Email;       // EmailFor
    std::string UtilityName; // UtilityName

    double EnergyRate = 0.1;    // input 4
    double AlternateRate = 0.1; // input 5
    double DemandCharge = 0;    // input 6
    double UtilityRebate = 0;   // input 7
    int DemandUnit = 0;         // KvaKw: 0 per kW, 1 per kVA
    /// The project rebate's interval: 0 yearly (`Incentive02`), otherwise one-time.
    std::uint16_t UtilityRebateOneTime = 1;

    /// The values the wizard shows after a project file was read.
    static TWizardValues FromProjectRecord(const TProjectRecord& Record);
};

} // namespace dravent
