#pragma once

#include <cstdint>
#include <string>

namespace dravent {

/// Who the project is for: Step 1's fields. Each text holds at most the characters its comment
/// gives (the file's lengths); the reader and the customer fields keep to them.
struct TCustomerInfo {
    std::string ProjectName; // 45
    std::string Contact;     // 45
    std::string Title;       // 25
    std::string Company;     // 45
    std::string Address;     // 45
    std::string City;        // 45
    std::string State;       // 2
    std::string Zip;         // 20
    std::string Country;     // 45
    std::string TelArea;     // 3
    std::string TelNumber;   // 25
    std::string Fax;         // 25
    std::string Email;       // 45
    bool operator==(const TCustomerInfo&) const = default;
};

/// What the utility charges and gives: Step 2's values, the same for every system of the
/// project (a file repeats them in each system item).
struct TUtilityInfo {
    std::string UtilityName; // 45
    float EnergyRate = 0;    // per kWh
    float AlternateRate = 0; // per kWh at the points marked for it
    float DemandCharge = 0;  // per kW or kVA and month
    /// What demand charges and rebates are per: 0 kW, 1 kVA.
    int DemandUnit = 0;
    /// The project rebate and its interval: 0 yearly, otherwise one-time.
    float UtilityRebate = 0;
    std::uint16_t UtilityRebateOneTime = 1;
    bool operator==(const TUtilityInfo&) const = default;
};

/// The open project's information as one record: the customer, the utility and the values a
/// file holds for the project as a whole. The project file reader fills it, the wizard's pages
/// show and edit it, and the writer, the report, the spreadsheets and the command line read it.
struct TProjectInfo {
    TCustomerInfo Customer;
    TUtilityInfo Utility;
    /// The demand rebate and the incentive of the system items, as the file's last one gave them.
    float DemandRebate = 0;
    float Incentive = 0;
    std::uint16_t IncentiveOneTime = 1;
    int IncentiveUnit = 0;
    /// The project type the file gave (0 single, 1 multi-system); -1 before any file was read.
    int FileProjectType = -1;
    bool operator==(const TProjectInfo&) const = default;
};

} // namespace dravent
