/*
 * Turns the money of a drive retrofit into yearly cash flows and derives its life-cycle figures
 * from them: net present value, rate of return, savings-to-investment ratio, adjusted rate,
 * discounted and simple payback, and life-cycle cost. EvaluateEconomics first converts nominal
 * rates to real ones with RealRateInputs. It then computes everything at base-year prices in
 * EvaluateRealEconomics. With nominal rates it inflates the cash flows and rates of return back.
 * EvaluateSensitivity rebuilds the cash flows from changed copies of the parts or inputs and
 * reports only the net present value and simple payback of each copy.
 */
#include "engine/LifeCycleEconomics.h"

#include "engine/Payback.h"
#include "util/Power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravent {

namespace {

// Marks an unbounded ratio or rate: no net investment gives an infinite SIR, and that gives an
// infinite AIRR.
constexpr double Infinity = std::numeric_limits<double>::infinity();

/// Net present value with the discount factor v = 1 / (1 + r), by Horner's rule.
double PresentValueAtFactor(std::span<const double> Flows, double V) {
    // Horner's rule runs from the last flow down, so each earlier year adds one more factor V. For
    // example, flows {-100, 60, 60} at V = 0.9 give 60, then 60 x 0.9 + 60 = 114, then 114 x 0.9 -
    // 100 = 2.6.
    double Sum = 0.0;
    for (std::size_t t = Flows.size(); t-- > 0;)
        Sum = Sum * V + Flows[t];
    return Sum;
}

/// Net present value as a function of the growth factor g = 1 + r.
double ValueAtGrowth(std::span<const double> Flows, double G) {
    // G must not be zero; the searches keep G between about 0.001 and one step past 1001.
    return PresentValueAtFactor(Flows, 1.0 / G);
}

// Zero flows are skipped, so {-100, 0, 50} counts as a change; empty or all-zero flows never do.
// Without a sign change the value cannot cross zero, so no rate exists.
bool ChangesSign(std::span<const double> Flows) {
    int Sign = 0;
    for (double F : Flows) {
        const int S = F > 0.0 ? 1 : F < 0.0 ? -1 : 0;
        if (S == 0)
            continue;
        if (Sign != 0 && S != Sign)
            return true;
        Sign = S;
    }
    return false;
}

/// Bisection on a bracket [A, B] of growth factors whose values have opposite signs.
double RefineRoot(std::span<const double> Flows, double A, double FA, double B) {
    // The cap of 200 halvings bounds the work; the midpoint test ends earlier once A and B are
    // adjacent doubles and the midpoint can no longer fall strictly between them.
    for (int i = 0; i < 200; ++i) {
        const double M = 0.5 * (A + B);
        if (M <= std::min(A, B) || M >= std::max(A, B))
            break;
        const double FM = ValueAtGrowth(Flows, M);
        if (FM == 0.0)
            return M;
        // The end whose value has the sign of FA is always replaced as A, so [A, B] keeps
        // bracketing the sign change.
        if ((FM < 0.0) == (FA < 0.0)) {
            A = M;
            FA = FM;
        } else {
            B = M;
        }
    }
    return 0.5 * (A + B);
}

/// Walks the growth factor from 1 by `Step` (> 1 upwards, < 1 downwards) until the value
/// changes sign or `Limit` is passed; the root found, if any.
std::optional<double> SearchFromZero(std::span<const double> Flows, double Step, double Limit) {
    double G = 1.0;
    double F = ValueAtGrowth(Flows, G);
    if (F == 0.0)
        return G;
    // The direction of the walk decides the stop test; the last step taken may pass Limit by one
    // factor of Step.
    while (Step > 1.0 ? G < Limit : G > Limit) {
        const double Next = G * Step;
        const double FN = ValueAtGrowth(Flows, Next);
        if (FN == 0.0)
            return Next;
        // Adjacent factors with values of opposite sign bracket a root, so bisection takes over
        // from here.
        if ((FN < 0.0) != (F < 0.0))
            return RefineRoot(Flows, G, F, Next);
        G = Next;
        F = FN;
    }
    return std::nullopt;
}

double PaybackFor(const TCashFlowParts& P) {
    return SimplePaybackYears(P.PaybackOneTime, P.EnergyCostSavings, P.Investment,
                              P.PaybackIncentives);
}

} // namespace

double NetPresentValue(std::span<const double> Flows, double Rate) {
    return PresentValueAtFactor(Flows, 1.0 / (1.0 + Rate));
}

std::optional<double> InternalRateOfReturn(std::span<const double> Flows) {
    if (!ChangesSign(Flows))
        return std::nullopt;
    // Growth factors 1.05 apart cover -99.9 % .. 100,000 % in about 140 steps each way; a
    // sign change between two of them brackets a root, which bisection then pins down.
    constexpr double Step = 1.05;
    // Searching upward first means a root at or above 0 % wins over any negative one. Walking
    // outward from 1 finds the root closest to 0 on that side.
    if (auto G = SearchFromZero(Flows, Step, 1001.0))
        return *G - 1.0;
    // Only when nothing is found up to 1001 does the walk go down, toward 0.001 (-99.9 %).
    if (auto G = SearchFromZero(Flows, 1.0 / Step, 0.001))
        return *G - 1.0;
    return std::nullopt;
}

double SavingsToInvestmentRatio(std::span<const double> Flows, double Rate) {
    if (Flows.empty())
        return Infinity;
    const double Investment = -Flows[0];
    // Net investment is the cost less one-time incentives, so incentives at or above the cost also
    // give an infinite ratio.
    if (Investment <= 0.0)
        return Infinity;
    // Removing Flows[0] from the NPV leaves the present value of years 1 .. n. For example,
    // {-1000, 300, 300, 300} at rate 0 gives (-100 + 1000) / 1000 = 0.9.
    const double Savings = NetPresentValue(Flows, Rate) - Flows[0];
    return Savings / Investment;
}

double AdjustedInternalRateOfReturn(double Sir, double Rate, int Years) {
    if (std::isinf(Sir) && Sir > 0.0)
        return Infinity;
    // The negated test also rejects a NaN ratio. For example, Sir 2, Rate 0.03 and 10 years give
    // 1.03 x 2^0.1 - 1, which is about 10.4 %.
    if (!(Sir >= 0.0) || Years < 1)
        return std::numeric_limits<double>::quiet_NaN();
    return (1.0 + Rate) * Power(Sir, 1.0 / Years) - 1.0;
}

std::vector<double> CumulativeDiscountedFlows(std::span<const double> Flows, double Rate) {
    std::vector<double> Sums;
    Sums.reserve(Flows.size());
    const double V = 1.0 / (1.0 + Rate);
    // The factor starts at 1, so flow 0 enters undiscounted, in step with NetPresentValue.
    double Factor = 1.0;
    double Sum = 0.0;
    for (double F : Flows) {
        Sum += F * Factor;
        Sums.push_back(Sum);
        Factor *= V;
    }
    return Sums;
}

std::optional<double> DiscountedPaybackYears(std::span<const double> Flows, double Rate) {
    const std::vector<double> Sums = CumulativeDiscountedFlows(Flows, Rate);
    if (Sums.empty())
        return std::nullopt;
    if (Sums[0] >= 0.0)
        return 0.0;
    for (std::size_t t = 1; t < Sums.size(); ++t)
        if (Sums[t] >= 0.0)
            return static_cast<double>(t - 1) + (-Sums[t - 1]) / (Sums[t] - Sums[t - 1]);
    return std::nullopt;
}

TCashFlowParts& TCashFlowParts::operator+=(const TCashFlowParts& O) {
    Investment += O.Investment;
    OneTimeIncentives += O.OneTimeIncentives;
    EnergyCostSavings += O.EnergyCostSavings;
    EnergyRateSavings += O.EnergyRateSavings;
    DemandSavings += O.DemandSavings;
    YearlyIncentives += O.YearlyIncentives;
    Units += O.Units;
    PresentYearlyCost += O.PresentYearlyCost;
    // The project uses the one-time payback rule only when every system added does.
    PaybackOneTime = PaybackOneTime && O.PaybackOneTime;
    PaybackIncentives += O.PaybackIncentives;
    return *this;
}

std::vector<double> BuildCashFlows(const TCashFlowParts& P, const TEconomicsInputs& In) {
    // A negative study period leaves only flow 0.
    const int Years = std::max(In.StudyPeriod, 0);
    std::vector<double> Flows(static_cast<std::size_t>(Years) + 1);
    Flows[0] = -P.Investment + P.OneTimeIncentives;
    const double Growth = 1.0 + In.EscalationPercent / 100.0;
    const double Savings = P.EnergyCostSavings + P.DemandSavings;
    const double Maintenance = In.MaintenanceChange * P.Units;
    double Escalated = 1.0;
    for (int t = 1; t <= Years; ++t) {
        // Escalation compounds from year 1, so the savings of year t are scaled by Growth^t. For
        // example, 1000 at 2 % gives 1020 in year 1 and 1040.4 in year 2. Maintenance and
        // incentives are not escalated.
        Escalated *= Growth;
        Flows[t] = Savings * Escalated - Maintenance;
        if (t <= In.IncentiveYears)
            Flows[t] += P.YearlyIncentives;
    }
    return Flows;
}

TEconomicsInputs RealRateInputs(const TEconomicsInputs& Given) {
    if (!Given.NominalRates)
        return Given;
    TEconomicsInputs Real = Given;
    const double Inflation = 1.0 + Given.InflationPercent / 100.0;
    // For example, 8 % nominal with 3 % inflation gives 1.08 / 1.03 - 1, about 4.85 % real.
    Real.DiscountRatePercent =
        ((1.0 + Given.DiscountRatePercent / 100.0) / Inflation - 1.0) * 100.0;
    Real.EscalationPercent = ((1.0 + Given.EscalationPercent / 100.0) / Inflation - 1.0) * 100.0;
    Real.NominalRates = false;
    return Real;
}

namespace {

/// A real rate of return as a nominal one.
std::optional<double> Inflated(std::optional<double> RealRate, double Inflation) {
    // No value, infinity and NaN pass through unchanged.
    if (!RealRate || !std::isfinite(*RealRate))
        return RealRate;
    return (1.0 + *RealRate) * (1.0 + Inflation) - 1.0;
}

} // namespace

TEconomicsResult EvaluateEconomics(const TCashFlowParts& P, const TEconomicsInputs& Given) {
    // Computed at base-year prices with real rates; shown on the basis the rates were given.
    const TEconomicsInputs In = RealRateInputs(Given);
    TEconomicsResult R = EvaluateRealEconomics(P, In);
    // The caller gets back the inputs as given, not the converted real ones.
    R.Inputs = Given;
    if (Given.NominalRates) {
        const double Inflation = Given.InflationPercent / 100.0;
        double Factor = 1.0;
        for (double& Flow : R.CashFlows) {
            // Flow t is multiplied by (1 + inflation)^t, so flow 0 keeps its value.
            Flow *= Factor;
            Factor *= 1.0 + Inflation;
        }
        R.Irr = Inflated(R.Irr, Inflation);
        // The dereference needs a value, and Inflated returns one here because its argument is
        // built from a plain double.
        R.Airr = *Inflated(R.Airr, Inflation);
    }
    return R;
}

TEconomicsResult EvaluateRealEconomics(const TCashFlowParts& P, const TEconomicsInputs& In) {
    TEconomicsResult R;
    R.Inputs = In;
    R.CashFlows = BuildCashFlows(P, In);
    const double Rate = In.DiscountRatePercent / 100.0;
    R.Npv = NetPresentValue(R.CashFlows, Rate);
    R.Irr = InternalRateOfReturn(R.CashFlows);
    R.Sir = SavingsToInvestmentRatio(R.CashFlows, Rate);
    R.Airr = AdjustedInternalRateOfReturn(R.Sir, Rate, In.StudyPeriod);
    R.DiscountedPayback = DiscountedPaybackYears(R.CashFlows, Rate);
    R.SimplePayback = PaybackFor(P);

    // Present-value factors of an escalated and of a constant yearly amount.
    const double V = 1.0 / (1.0 + Rate);
    const double Growth = 1.0 + In.EscalationPercent / 100.0;
    double Escalated = 0.0, Constant = 0.0, Incentive = 0.0;
    double FactorE = 1.0, FactorC = 1.0;
    for (int t = 1; t <= In.StudyPeriod; ++t) {
        // FactorE is (Growth x V)^t and FactorC is V^t. Their sums are the present-value factors
        // that the yearly amounts are multiplied by.
        FactorE *= Growth * V;
        FactorC *= V;
        Escalated += FactorE;
        Constant += FactorC;
        if (t <= In.IncentiveYears)
            Incentive += FactorC;
    }
    // This is the drive system's yearly energy and demand cost: the present cost less what it
    // saves.
    const double DriveYearlyCost = P.PresentYearlyCost - P.EnergyCostSavings - P.DemandSavings;
    R.LccPresent = P.PresentYearlyCost * Escalated;
    R.LccDrive = DriveYearlyCost * Escalated + P.Investment - P.OneTimeIncentives -
                 P.YearlyIncentives * Incentive + In.MaintenanceChange * P.Units * Constant;
    return R;
}

TSensitivity EvaluateSensitivity(const TCashFlowParts& P, const TEconomicsInputs& Given) {
    const TEconomicsInputs In = RealRateInputs(Given);
    // The discount rate stays fixed for every row, including the escalation row.
    const double Rate = In.DiscountRatePercent / 100.0;
    auto Npv = [&](const TCashFlowParts& Parts, const TEconomicsInputs& Inputs) {
        return NetPresentValue(BuildCashFlows(Parts, Inputs), Rate);
    };
    TSensitivity S;
    S.BaseNpv = Npv(P, In);
    S.BasePayback = PaybackFor(P);

    // The change is applied to two copies of the parts, with -0.2 and +0.2. The base parts stay
    // untouched.
    auto PartsRow = [&](const char* Name, auto Change) {
        TSensitivityRow Row{Name, "-20 %", "+20 %"};
        TCashFlowParts Low = P, High = P;
        Change(Low, -0.2);
        Change(High, 0.2);
        Row.NpvLow = Npv(Low, In);
        Row.NpvHigh = Npv(High, In);
        Row.PaybackLow = PaybackFor(Low);
        Row.PaybackHigh = PaybackFor(High);
        S.Rows.push_back(std::move(Row));
    };
    PartsRow("Energy rate", [](TCashFlowParts& X, double D) {
        // Only the part billed at the energy rate changes. For example, savings 1000 with 800 at
        // the rate and D = -0.2 become 840, with 640 at the rate.
        X.EnergyCostSavings += D * X.EnergyRateSavings;
        X.EnergyRateSavings *= 1.0 + D;
    });
    PartsRow("Operating hours", [](TCashFlowParts& X, double D) {
        X.EnergyCostSavings *= 1.0 + D;
        X.EnergyRateSavings *= 1.0 + D;
    });
    PartsRow("Investment", [](TCashFlowParts& X, double D) { X.Investment *= 1.0 + D; });

    TSensitivityRow Row{"Escalation", "-2 points", "+2 points"};
    TEconomicsInputs Low = In, High = In;
    Low.EscalationPercent -= 2.0;
    High.EscalationPercent += 2.0;
    Row.NpvLow = Npv(P, Low);
    Row.NpvHigh = Npv(P, High);
    // Escalation only enters the cash flows, so the simple payback of both ends stays at the base
    // value.
    Row.PaybackLow = Row.PaybackHigh = S.BasePayback;
    S.Rows.push_back(std::move(Row));
    return S;
}

} // namespace dravent
