#pragma once

namespace dravent {

/// The project-wide inputs of the life-cycle economics. Rates are kept in percent, as the user
/// enters them and the project file stores them; the maths takes them as fractions.
struct TEconomicsInputs {
    int StudyPeriod = 15;             // years
    double DiscountRatePercent = 3.0; // discount rate, real unless NominalRates
    double EscalationPercent = 0.0;   // energy price escalation per year, real unless NominalRates
    int IncentiveYears = 5;           // years a yearly incentive or rebate is paid
    double MaintenanceChange = 0.0;   // currency per year per unit; may be negative
    /// General inflation per year: with nominal rates it turns them into real ones,
    /// (1 + nominal) = (1 + real) (1 + inflation).
    double InflationPercent = 0.0;
    /// Whether the discount rate and the escalation are nominal (as finance departments give
    /// them); the figures are then shown in current money, else in base-year money.
    bool NominalRates = false;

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
inline constexpr double MinInflation = -5.0;
inline constexpr double MaxInflation = 20.0;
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
