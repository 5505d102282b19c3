#pragma once

namespace dravent {

/// The project-wide inputs of the life-cycle economics. Rates are kept in percent, as the user
/// enters them and the project file stores them; the maths takes them as fractions.
struct TEconomicsInputs {
    int StudyPeriod = 15;             // years
    double DiscountRatePercent = 3.0; // real discount rate
    double EscalationPercent = 0.0;   // real energy price escalation per year
    int IncentiveYears = 5;           // years a yearly incentive or rebate is paid
    double MaintenanceChange = 0.0;   // currency per year per unit; may be negative

    bool operator==(const TEconomicsInputs&) const = default;
};

/// The ranges every economics input must lie in (both ends included).
namespace EconomicsLimits {
inline constexpr int MinStudyPeriod = 1;
inline constexpr int MaxStudyPeriod = 40;
inline constexpr double MinDiscountRate = 0.0;
inline constexpr double MaxDiscountRate = 20.0;
inline constexpr double MinEscalation = -5.0;
inline constexpr double MaxEscalation = 15.0;
inline constexpr int MinIncentiveYears = 0;
inline constexpr int MaxIncentiveYears = 40;
/// The maintenance change has no natural bound; this keeps it a sensible amount of money.
inline constexpr double MaxMaintenanceMagnitude = 1.0e9;
} // namespace EconomicsLimits

/// The project's economics inputs and the program's defaults they start from. A project
/// file without economics carries the defaults; a new project starts from them.
struct TProjectEconomics {
    TEconomicsInputs Values;
    TEconomicsInputs Defaults;
};

} // namespace dravent
