#pragma once

#include <optional>
#include <string>

namespace dravent {

/// Texts of the life-cycle economics on screen and in the report.
namespace EconomicsText {
inline constexpr char PageTitle[] = "Life-Cycle Economics";
inline constexpr char GroupTitle[] = "Economics";
inline constexpr char CashFlowChartTitle[] = "Cumulative Discounted Cash Flow";
inline constexpr char SensitivityTitle[] = "Sensitivity";
inline constexpr char TornadoChartTitle[] = "NPV Sensitivity";

inline constexpr char StudyPeriod[] = "Study period:";
inline constexpr char DiscountRate[] = "Discount rate (real):";
inline constexpr char Escalation[] = "Energy price escalation (real):";
inline constexpr char IncentiveYears[] = "Years of yearly incentives:";
inline constexpr char MaintenanceChange[] = "Maintenance cost change per unit and year:";
inline constexpr char NominalDiscountRate[] = "Discount rate (nominal):";
inline constexpr char NominalEscalation[] = "Energy price escalation (nominal):";
inline constexpr char Inflation[] = "General inflation:";
inline constexpr char Basis[] = "Basis:";
inline constexpr char NetInvestment[] = "Net investment:";

/// Where the figures of the five-year table and of the economics part ways.
inline constexpr char FiveYearTableNote[] =
    "The five-year table counts the demand savings in year 1 only; the life-cycle economics "
    "count them every year.";
inline constexpr char SimplePaybackNote[] =
    "The simple payback counts the energy cost savings only; the discounted payback also "
    "counts the demand savings, so it can be the shorter one.";

inline constexpr char Npv[] = "Net present value:";
inline constexpr char Irr[] = "Internal rate of return:";
inline constexpr char Sir[] = "Savings-to-investment ratio:";
inline constexpr char Airr[] = "Adjusted internal rate of return:";
inline constexpr char DiscountedPayback[] = "Discounted payback:";
inline constexpr char SimplePayback[] = "Simple payback:";
inline constexpr char LccPresent[] = "Life-cycle cost, present system:";
inline constexpr char LccDrive[] = "Life-cycle cost, VFD system:";

inline constexpr char None[] = "none";
inline constexpr char Unbounded[] = "unbounded";
inline constexpr char NotWithinStudyPeriod[] = "not within the study period";
inline constexpr char Never[] = "Never";
} // namespace EconomicsText

/// "30.66 %" for a rate given as a fraction, "none" without one (or for one that is not a
/// number), "unbounded" for positive infinity.
std::string EconomicsRateText(std::optional<double> Rate);
/// The ratio with four decimals ("3.8605"), "unbounded" for positive infinity, "none" when it
/// is not a number.
std::string SavingsToInvestmentText(double Sir);
/// Years with three decimals as the classic payback shows them ("3.485 Years"); "not within
/// the study period" without a payback.
std::string DiscountedPaybackText(std::optional<double> Years);
/// "15 Years" (or "1 Year").
std::string StudyPeriodText(int Years);
/// "Real rates, base-year money" or "Nominal rates, current money (general inflation 2.5 %)".
std::string EconomicsBasisText(bool NominalRates, double InflationPercent);
/// "Project" for a project without a name, else "Project: NAME".
std::string ProjectSubject(const std::string& ProjectName);

} // namespace dravent
