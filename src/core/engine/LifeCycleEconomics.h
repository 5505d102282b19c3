#pragma once

#include "engine/EconomicsInputs.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dravent {

// Life-cycle economics of a drive retrofit: cash flows at the end of each year t = 0 .. n at
// constant (real) prices, discounted with a real rate, following the usual rules of federal
// life-cycle costing: net present value, internal rate of return, savings-to-investment
// ratio, adjusted internal rate of return, discounted payback and the life-cycle cost of the
// present and of the drive system.

/// Present value of `Flows` (flow t at the end of year t) at `Rate` (a fraction, > -1).
double NetPresentValue(std::span<const double> Flows, double Rate);

/// The rate (a fraction) at which the net present value of `Flows` is zero; none when the
/// flows do not change sign or no such rate lies between -99.9 % and 100,000 %. When there
/// are several, the one closest above 0 is taken, else the one closest below.
std::optional<double> InternalRateOfReturn(std::span<const double> Flows);

/// Present value of the yearly flows (t >= 1) divided by the net investment -Flows[0];
/// positive infinity (unbounded) when nothing is invested.
double SavingsToInvestmentRatio(std::span<const double> Flows, double Rate);

/// (1 + Rate) x Sir^(1/Years) - 1; positive infinity for an unbounded ratio, not a number for
/// a negative one.
double AdjustedInternalRateOfReturn(double Sir, double Rate, int Years);

/// Years until the cumulative discounted flow first reaches zero, interpolated linearly within
/// the year; none when it stays below zero over the whole study period.
std::optional<double> DiscountedPaybackYears(std::span<const double> Flows, double Rate);

/// The cumulative discounted flow after each year 0 .. n.
std::vector<double> CumulativeDiscountedFlows(std::span<const double> Flows, double Rate);

/// The money of one system (all its identical units) or of the whole project that the cash
/// flows are made of, at base-year prices.
struct TCashFlowParts {
    double Investment = 0;        // drive and installation cost, paid at t = 0
    double OneTimeIncentives = 0; // one-time incentives and rebates, received at t = 0
    double EnergyCostSavings = 0; // per year
    double EnergyRateSavings = 0; // the part of it billed at the energy rate (not alternate)
    double DemandSavings = 0;     // per year
    double YearlyIncentives = 0;  // received in years 1 .. incentive years
    double Units = 1;             // identical units: the maintenance change counts per unit
    double PresentYearlyCost = 0; // energy and demand cost of the present system per year
    /// The simple payback is the program's classic figure: with a one-time incentive only
    /// the energy cost savings pay back the investment less the year-1 incentives, otherwise
    /// the year-1 incentives add to the savings.
    bool PaybackOneTime = true;
    double PaybackIncentives = 0;

    /// Adds the money of another system (the project total).
    TCashFlowParts& operator+=(const TCashFlowParts& Other);
};

/// The inputs with real rates: nominal ones converted with (1 + nominal) = (1 + real)
/// (1 + inflation); real ones as they are.
TEconomicsInputs RealRateInputs(const TEconomicsInputs& Inputs);

/// CF(0) = -investment + one-time incentives; CF(t) = (energy cost + demand savings) x
/// (1 + e)^t + yearly incentives (t <= incentive years) - maintenance change x units.
std::vector<double> BuildCashFlows(const TCashFlowParts& Parts, const TEconomicsInputs& Inputs);

/// Every figure of one system or of the project. With nominal rates the cash flows and the
/// rates of return are in current money (inflated); the present values, the ratio and the
/// paybacks are the same on either basis.
struct TEconomicsResult {
    TEconomicsInputs Inputs;       // as given: nominal or real
    std::vector<double> CashFlows; // CF(0) .. CF(n)
    double Npv = 0;
    std::optional<double> Irr;
    double Sir = 0;
    double Airr = 0;
    std::optional<double> DiscountedPayback;
    double SimplePayback = 0; // years; positive infinity: never
    /// Present value over the study period of the present system's energy and demand cost,
    /// and of the drive system's plus its net investment, incentives and maintenance change;
    /// LccPresent - LccDrive is the net present value.
    double LccPresent = 0;
    double LccDrive = 0;
};

/// The figures on the basis of `Inputs` (nominal rates: current money).
TEconomicsResult EvaluateEconomics(const TCashFlowParts& Parts, const TEconomicsInputs& Inputs);
/// The figures at base-year prices for inputs with real rates.
TEconomicsResult EvaluateRealEconomics(const TCashFlowParts& Parts, const TEconomicsInputs& Inputs);

/// One input of the sensitivity view, changed down and up.
struct TSensitivityRow {
    std::string Input;     // "Energy rate"
    std::string LowLabel;  // "-20 %"
    std::string HighLabel; // "+20 %"
    double NpvLow = 0;
    double NpvHigh = 0;
    double PaybackLow = 0;
    double PaybackHigh = 0;
};

struct TSensitivity {
    double BaseNpv = 0;
    double BasePayback = 0;
    /// Energy rate, operating hours and investment each -20 % / +20 %, escalation -2 / +2
    /// points, in that order.
    std::vector<TSensitivityRow> Rows;
};

/// The energy rate scales the savings billed at the energy rate (points at the alternate rate
/// keep their price), the operating hours scale all energy cost savings (the demand savings
/// do not depend on the hours), the investment scales drive and installation cost.
TSensitivity EvaluateSensitivity(const TCashFlowParts& Parts, const TEconomicsInputs& Inputs);

} // namespace dravent
