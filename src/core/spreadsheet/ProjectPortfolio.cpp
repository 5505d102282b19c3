/*
 * Summarises several project files as one table. PortfolioRowOf reads an opened project's savings
 * against the present flow control into a TPortfolioRow. PortfolioTable adds the rows up through
 * Sum and appends a total row, and PortfolioText lays that table out as fixed-width text. Sum
 * fixes the total's units once: currency and weight unit come from the first readable row, money
 * totals are dropped when currencies differ, and the CO2 of a row in the other unit is converted.
 * Rows with an error are counted but add nothing.
 */
#include "spreadsheet/ProjectPortfolio.h"

#include "engine/FlowControlMethods.h"
#include "engine/Payback.h"
#include "project/ProjectInfo.h"
#include "project/ProjectState.h"
#include "util/PlainNumber.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravent {

namespace {

constexpr int Present = CalculationMethod::PresentControl;
constexpr int FirstYear = 2;
constexpr int FiveYears = 7;
// The exact number of kilograms in a pound. For example, 10 kg of CO2 becomes 10 / 0.45359237,
// about 22.05 lbs.
constexpr double KgPerLb = 0.45359237;

// These are the running sums of the readable rows. They also hold the choices the total row and
// the headers show: the currency, the weight unit, and whether the money can be summed at all.
struct TTotals {
    int Files = 0, Unreadable = 0, Systems = 0;
    double EnergySaved = 0, CostSavings = 0, DemandSavings = 0, TotalSavings = 0, Co2Saved = 0,
           Investment = 0, Incentives = 0;
    bool IncentivesOneTime = true;
    bool OneCurrency = true;
    std::string Currency = "$";
    bool MetricUnits = false;
};

// The first readable row sets the currency and the weight unit. OneCurrency turns false as soon as
// any later readable row names another currency, and it stays false after that.
TTotals Sum(const std::vector<TPortfolioRow>& Rows) {
    TTotals T;
    bool First = true;
    for (const TPortfolioRow& R : Rows) {
        ++T.Files;
        if (!R.Error.empty()) {
            ++T.Unreadable;
            continue;
        }
        if (First) {
            T.Currency = R.Currency;
            T.MetricUnits = R.MetricUnits;
            First = false;
        }
        T.OneCurrency = T.OneCurrency && R.Currency == T.Currency;
        T.Systems += R.Systems;
        T.EnergySaved += R.EnergySaved;
        T.CostSavings += R.CostSavings;
        T.DemandSavings += R.DemandSavings;
        T.TotalSavings += R.TotalSavings;
        T.Investment += R.Investment;
        T.Incentives += R.Incentives;
        T.IncentivesOneTime = T.IncentivesOneTime && R.IncentivesOneTime;
        // A kg row going into a lbs total is divided by KgPerLb. A lbs row going into a kg total
        // is multiplied by it. A row that already uses the total's unit is kept as it is.
        const double Factor =
            R.MetricUnits == T.MetricUnits ? 1 : (R.MetricUnits ? 1 / KgPerLb : KgPerLb);
        T.Co2Saved += R.Co2Saved * Factor;
    }
    return T;
}

std::string PaymentText(bool OneTime) {
    return OneTime ? "One-time" : "Yearly";
}

// An infinite value, as a payback that never comes, shows as "Never". NaN shows as an empty cell.
// Any other value is rounded to 15 significant digits, like the cash-flow figures.
TTableCell Number(double Value, int Decimals) {
    if (std::isinf(Value))
        return TTableCell::OfText("Never");
    if (std::isnan(Value))
        return TTableCell::OfText("");
    const double Clean = RoundSignificant15(Value);
    return TTableCell::OfNumber(Clean, PlainRoundTrip(Clean), Decimals);
}

std::vector<std::string> Headers(const TTotals& T) {
    // With mixed currencies the money headers carry no symbol, because the column then holds
    // amounts in different currencies.
    const std::string Money = T.OneCurrency ? " (" + T.Currency + ")" : "";
    return {"File",
            "Project",
            "Customer",
            "Systems",
            "Energy Saved (kWh)",
            "Energy Cost Savings" + Money,
            "Demand Savings" + Money,
            "Total Savings" + Money,
            std::string("CO2 Saved") + (T.MetricUnits ? " (kg)" : " (lbs)"),
            "Investment" + Money,
            "Incentives, Year 1" + Money,
            "Incentive Payment",
            "Simple Payback (years)",
            "Error"};
}

} // namespace

// The identity and units are copied before anything can fail, so even an error row names its file,
// project, customer and currency.
TPortfolioRow PortfolioRowOf(const std::string& File, TProjectState& State) {
    TPortfolioRow R;
    R.File = File;
    R.Project = State.Info.Customer.ProjectName;
    R.Customer = State.Info.Customer.Company;
    R.Systems = State.GetSystemCount();
    R.Currency = State.CurrencySymbol;
    R.MetricUnits = State.MetricUnits;
    TProjectAnalysis& A = State.Analysis;
    bool Ok = true;
    for (int i = 1; i <= R.Systems && Ok; ++i)
        Ok = A.FillSystem(i);
    // A project without systems returns zeros and no error. It counts as readable with nothing to
    // add, and if it comes first it still sets the total's currency and weight unit.
    if (R.Systems == 0)
        return R;
    // An error row keeps zero figures. PortfolioTable shows only its file name and this message.
    if (!Ok) {
        R.Error = "the systems cannot be analysed";
        return R;
    }
    R.EnergySaved = A.GetProjectEnergySavings(Present);
    R.CostSavings = A.GetProjectEnergyCostSavings(Present);
    R.DemandSavings = A.GetProjectYearDemandSavings(Present, FirstYear);
    R.TotalSavings = A.GetProjectAnnualSavings(Present);
    R.Co2Saved = A.GetProjectCo2Savings(Present);
    R.Investment = A.GetProjectYearInvestment(Present, FiveYears);
    R.Incentives = A.GetProjectYearIncentives(Present, FirstYear);
    // The row's incentives count as one-time only when every system pays them once. A single
    // yearly system makes the whole row yearly, and a yearly row makes the total yearly too.
    for (int i = 1; i <= R.Systems; ++i)
        R.IncentivesOneTime = R.IncentivesOneTime && A.System(i)->GetIncentiveOneTime() != 0;
    // The row's payback comes from the analysis itself, not from the row's columns.
    R.SimplePayback = A.GetProjectSimplePayback(Present);
    return R;
}

TTable PortfolioTable(const std::vector<TPortfolioRow>& Rows) {
    const TTotals T = Sum(Rows);
    TTable Table;
    Table.Name = "Summary";
    Table.Header = Headers(T);
    for (const TPortfolioRow& R : Rows) {
        std::vector<TTableCell> Row{TTableCell::OfText(R.File)};
        if (!R.Error.empty()) {
            // Resizing to one less than the header count leaves empty cells up to the last column.
            // The message therefore lands in the Error column: with 14 headers, 13 cells come
            // first and the error is the 14th.
            Row.resize(Table.Header.size() - 1);
            Row.push_back(TTableCell::OfText(R.Error));
        } else {
            // This is the same conversion Sum makes, so a row's CO2 and the total are in the same
            // unit.
            const double Co2 = R.MetricUnits == T.MetricUnits
                                   ? R.Co2Saved
                                   : R.Co2Saved * (R.MetricUnits ? 1 / KgPerLb : KgPerLb);
            // The Error column of a readable row names its currency when that currency differs
            // from the first readable file's. This explains why the money totals are missing.
            Row.insert(
                Row.end(),
                {TTableCell::OfText(R.Project), TTableCell::OfText(R.Customer),
                 Number(R.Systems, 0), Number(R.EnergySaved, 0), Number(R.CostSavings, 2),
                 Number(R.DemandSavings, 2), Number(R.TotalSavings, 2), Number(Co2, 0),
                 Number(R.Investment, 2), Number(R.Incentives, 2),
                 TTableCell::OfText(PaymentText(R.IncentivesOneTime)), Number(R.SimplePayback, 2),
                 TTableCell::OfText(R.Currency == T.Currency ? "" : "money in " + R.Currency)});
        }
        Table.Rows.push_back(std::move(Row));
    }
    const TTableCell NoMoney = TTableCell::OfText(T.OneCurrency ? "" : "mixed currencies");
    // With mixed currencies every money cell of the total row, the payback included, shows "mixed
    // currencies", because a sum across currencies has no meaning.
    auto Money = [&](double V) { return T.OneCurrency ? Number(V, 2) : NoMoney; };
    // The label reads "Total (3 files; 1 unreadable)" or "Total (1 file)". The file count includes
    // unreadable files.
    std::string Files = "Total (" + std::to_string(T.Files) + " file" + (T.Files == 1 ? "" : "s");
    if (T.Unreadable > 0)
        Files += "; " + std::to_string(T.Unreadable) + " unreadable";
    Files += ")";
    Table.Rows.push_back(
        {TTableCell::OfText(Files), TTableCell::OfText(""), TTableCell::OfText(""),
         Number(T.Systems, 0), Number(T.EnergySaved, 0), Money(T.CostSavings),
         Money(T.DemandSavings), Money(T.TotalSavings), Number(T.Co2Saved, 0), Money(T.Investment),
         Money(T.Incentives), TTableCell::OfText(PaymentText(T.IncentivesOneTime)),
         T.OneCurrency ? Number(SimplePaybackYears(T.IncentivesOneTime, T.CostSavings, T.Investment,
                                                   T.Incentives),
                                2)
                       : NoMoney,
         TTableCell::OfText("")});
    return Table;
}

std::string PortfolioText(const std::vector<TPortfolioRow>& Rows) {
    const TTable Table = PortfolioTable(Rows);
    // The last column, Error, is left out of the grid. The error messages are printed below it as
    // lines of their own.
    const std::size_t Columns = Table.Header.size() - 1; // the error column goes below
    auto Shown = [](const TTableCell& C) {
        if (C.Kind != TTableCell::TKind::Number)
            return C.Text;
        // A negative Decimals value is printed as 0 decimals.
        return PlainFixed(C.Number, std::max(0, C.Decimals));
    };
    // Each width is the largest of the header and every shown cell in that column, counted in
    // UTF-8 characters, not bytes.
    std::vector<std::size_t> Width(Columns, 0);
    for (std::size_t c = 0; c < Columns; ++c) {
        Width[c] = Utf8Length(Table.Header[c]);
        for (const auto& Row : Table.Rows)
            if (c < Row.size())
                Width[c] = std::max(Width[c], Utf8Length(Shown(Row[c])));
    }
    std::string Out;
    auto Line = [&](const std::vector<std::string>& Cells, const std::vector<bool>& Right) {
        std::string Text;
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::string Cell = c < Cells.size() ? Cells[c] : "";
            // std::min keeps the subtraction from wrapping around if a cell is longer than its
            // width.
            const std::string Pad(Width[c] - std::min(Width[c], Utf8Length(Cell)), ' ');
            Text += (c > 0 ? "  " : "") + (Right[c] ? Pad + Cell : Cell + Pad);
        }
        // Trailing spaces are cut. For an all-blank line, find_last_not_of gives npos, npos + 1 is
        // 0, and the whole line is erased.
        Text.erase(Text.find_last_not_of(' ') + 1);
        Out += Text + "\n";
    };
    std::vector<bool> Right(Columns, true);
    // File, project and customer are left-aligned, and every figure is right-aligned. The header
    // line is left-aligned throughout.
    Right[0] = Right[1] = Right[2] = false;
    Line(std::vector<std::string>(Table.Header.begin(), Table.Header.begin() + Columns),
         std::vector<bool>(Columns, false));
    for (const auto& Row : Table.Rows) {
        std::vector<std::string> Cells;
        for (std::size_t c = 0; c < Columns && c < Row.size(); ++c)
            Cells.push_back(Shown(Row[c]));
        Line(Cells, Right);
    }
    // Only rows with an error get a line here, in the order the rows were given.
    for (const TPortfolioRow& R : Rows)
        if (!R.Error.empty())
            Out += R.File + ": " + R.Error + "\n";
    return Out;
}

} // namespace dravent
