#pragma once

#include "engine/LifeCycleEconomics.h"

#include <vector>

namespace dravent {

/// One year of the cash-flow table, on the basis the rates were given in (nominal rates:
/// current money). Money received is positive, money paid negative.
struct TCashFlowYear {
    int Year = 0;
    double Investment = 0;        // drive and installation, year 0
    double Incentives = 0;        // one-time in year 0, yearly ones in their years
    double EnergyCostSavings = 0; // escalated
    double DemandSavings = 0;     // escalated, every year
    double MaintenanceChange = 0; // a cost change per year: negative when it costs more
    double NetCashFlow = 0;
    double DiscountFactor = 0;
    double PresentValue = 0;
    double CumulativePresentValue = 0;
};

/// Years 0 .. study period; the net cash flows are the economics' cash flows and the last
/// cumulative present value is the net present value.
std::vector<TCashFlowYear> CashFlowTable(const TCashFlowParts& Parts,
                                         const TEconomicsInputs& Inputs);

} // namespace dravent
