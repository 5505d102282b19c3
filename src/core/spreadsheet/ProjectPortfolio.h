#pragma once

#include "tables/Table.h"

#include <string>
#include <vector>

namespace dravent {

class TProjectState;

/// One project file of a portfolio summary: its savings against the present flow control,
/// or why it cannot be read.
struct TPortfolioRow {
    std::string File;
    /// Empty when the file was read.
    std::string Error;
    std::string Project;
    std::string Customer;
    int Systems = 0;
    double EnergySaved = 0;        ///< kWh a year
    double CostSavings = 0;        ///< energy cost savings a year
    double DemandSavings = 0;      ///< demand savings in the first year
    double TotalSavings = 0;       ///< all savings a year
    double Co2Saved = 0;           ///< in `MetricUnits` ? kg : lbs
    double Investment = 0;         ///< drive and installation cost
    double Incentives = 0;         ///< incentives and rebates of the first year
    bool IncentivesOneTime = true; ///< one-time: they reduce the investment the payback counts
    double SimplePayback = 0;      ///< years; infinity when it never pays back
    std::string Currency = "$";
    bool MetricUnits = false;
};

/// The row of an opened project.
TPortfolioRow PortfolioRowOf(const std::string& File, TProjectState& State);

/// The summary: one row per file and a total row. The simple payback follows from the columns:
/// (investment - incentives) / energy cost savings for one-time incentives, investment /
/// (energy cost savings + incentives) for yearly ones. CO2 is given in the first readable file's
/// weight unit; money totals only when every readable file uses one currency. A file that
/// cannot be read keeps its row with the error, and the total counts it.
TTable PortfolioTable(const std::vector<TPortfolioRow>& Rows);

/// The summary as aligned plain text, the errors below it.
std::string PortfolioText(const std::vector<TPortfolioRow>& Rows);

} // namespace dravent
