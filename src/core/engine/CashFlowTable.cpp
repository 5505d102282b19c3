/*
 * Builds the cash-flow table of a drive investment: year 0 holds the investment and one-time
 * incentives, and each later year holds escalated savings, yearly incentives and the maintenance
 * change, each discounted and added to a running present value.
 */
#include "engine/CashFlowTable.h"

#include <algorithm>

namespace dravent {

std::vector<TCashFlowYear> CashFlowTable(const TCashFlowParts& P, const TEconomicsInputs& Given) {
    const TEconomicsInputs Real = RealRateInputs(Given);
    const double Inflation = Given.NominalRates ? Given.InflationPercent / 100.0 : 0.0;
    // Without nominal rates Inflation is 0 and the flows stay in base-year money; with them,
    // escalation and inflation compound separately.
    const double Growth = 1.0 + Real.EscalationPercent / 100.0;
    // Nominal flows at the nominal rate give the present values of real flows at the real rate.
    const double Discount = 1.0 / (1.0 + Given.DiscountRatePercent / 100.0);
    // A negative study period gives a table of year 0 only.
    const int Years = std::max(Given.StudyPeriod, 0);
    std::vector<TCashFlowYear> Table(static_cast<std::size_t>(Years) + 1);
    double Escalated = 1.0, Inflated = 1.0, Factor = 1.0, Cumulative = 0.0;
    for (int t = 0; t <= Years; ++t) {
        TCashFlowYear& Y = Table[static_cast<std::size_t>(t)];
        Y.Year = t;
        if (t == 0) {
            Y.Investment = -P.Investment;
            Y.Incentives = P.OneTimeIncentives;
        } else {
            Escalated *= Growth;
            Inflated *= 1.0 + Inflation;
            Factor *= Discount;
            Y.EnergyCostSavings = P.EnergyCostSavings * Escalated * Inflated;
            Y.DemandSavings = P.DemandSavings * Escalated * Inflated;
            // With IncentiveYears 5, yearly incentives are paid in years 1 to 5; with 0, none are
            // paid.
            Y.Incentives = t <= Given.IncentiveYears ? P.YearlyIncentives * Inflated : 0.0;
            Y.MaintenanceChange = -Given.MaintenanceChange * P.Units * Inflated;
        }
        Y.NetCashFlow = Y.Investment + Y.Incentives + Y.EnergyCostSavings + Y.DemandSavings +
                        Y.MaintenanceChange;
        Y.DiscountFactor = Factor;
        Y.PresentValue = Y.NetCashFlow * Factor;
        Cumulative += Y.PresentValue;
        Y.CumulativePresentValue = Cumulative;
    }
    return Table;
}

} // namespace dravent
