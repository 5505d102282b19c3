/*
 * Builds the project's cash-flow table and joins it below the results table for copying. The
 * analysis of every system is filled first, and only then are the yearly figures read from the
 * engine's cash-flow table: one row per year, then a text row naming the real or nominal basis.
 * When there are no systems, or one cannot be analysed, the cash-flow table keeps its header but
 * has no rows. The joined table is then the results table alone.
 */
#include "spreadsheet/CashFlowSheet.h"

#include "engine/CashFlowTable.h"
#include "engine/ProjectEconomics.h"
#include "project/ProjectState.h"
#include "report/EconomicsTexts.h"
#include "spreadsheet/SystemTable.h"
#include "util/PlainNumber.h"

namespace dravent {

namespace {

// The value goes through RoundSignificant15 first. The cell's number and its text from
// PlainRoundTrip therefore come from the same rounded value.
TTableCell Figure(double Value, int Decimals) {
    const double Clean = RoundSignificant15(Value);
    return TTableCell::OfNumber(Clean, PlainRoundTrip(Clean), Decimals);
}

} // namespace

TTable CashFlowTableOf(TProjectState& State) {
    TTable T;
    T.Name = "Cash Flow";
    const std::string Money = " (" + State.CurrencySymbol + ")";
    T.Header = {"Year",
                "Investment" + Money,
                "Incentives" + Money,
                "Energy Cost Savings" + Money,
                "Demand Savings" + Money,
                "Maintenance Change" + Money,
                "Net Cash Flow" + Money,
                "Discount Factor",
                "Present Value" + Money,
                "Cumulative Present Value" + Money};
    TProjectAnalysis& A = State.Analysis;
    // Zero systems counts as a failure. The loop also stops at the first system FillSystem
    // refuses. In either case the table is returned with no rows.
    bool Ok = State.GetSystemCount() > 0;
    for (int i = 1; i <= State.GetSystemCount() && Ok; ++i)
        Ok = A.FillSystem(i);
    if (!Ok)
        return T;
    const TEconomicsInputs& In = State.Economics.Values;
    // The cash flows are read only after every system is filled, because ProjectCashFlowParts
    // takes the filled analysis.
    for (const TCashFlowYear& Y : CashFlowTable(ProjectCashFlowParts(A), In))
        T.Rows.push_back(
            {TTableCell::OfNumber(Y.Year, std::to_string(Y.Year), 0), Figure(Y.Investment, 2),
             Figure(Y.Incentives, 2), Figure(Y.EnergyCostSavings, 2), Figure(Y.DemandSavings, 2),
             Figure(Y.MaintenanceChange, 2), Figure(Y.NetCashFlow, 2), Figure(Y.DiscountFactor, 6),
             Figure(Y.PresentValue, 2), Figure(Y.CumulativePresentValue, 2)});
    // The basis row has a single cell, so it is shorter than the header.
    T.Rows.push_back(
        {TTableCell::OfText(std::string(EconomicsText::Basis) + " " +
                            EconomicsBasisText(In.NominalRates, In.InflationPercent))});
    return T;
}

TTable ResultsAndCashFlowTableOf(TProjectState& State) {
    TTable T = ResultsTableOf(State);
    const TTable Flows = CashFlowTableOf(State);
    // An empty cash-flow table means the analysis failed. The results table is then returned
    // without the blank row.
    if (Flows.Rows.empty())
        return T;
    T.Rows.emplace_back();
    // The cash-flow header becomes an ordinary text row, because the joined table keeps only the
    // results table's header.
    std::vector<TTableCell> Header;
    for (const std::string& H : Flows.Header)
        Header.push_back(TTableCell::OfText(H));
    T.Rows.push_back(std::move(Header));
    T.Rows.insert(T.Rows.end(), Flows.Rows.begin(), Flows.Rows.end());
    return T;
}

} // namespace dravent
