#pragma once

#include "tables/Table.h"

namespace dravent {

class TProjectState;

/// The project's yearly cash flows as the economics count them: year, investment, incentives,
/// energy cost and demand savings, maintenance change, net cash flow, discount factor, present
/// value and its running sum, and a last row naming the basis (real or nominal).
TTable CashFlowTableOf(TProjectState& State);

/// What Copy Table of the results gives: the results table, a blank row and the cash-flow
/// table below it (its header as a row).
TTable ResultsAndCashFlowTableOf(TProjectState& State);

} // namespace dravent
