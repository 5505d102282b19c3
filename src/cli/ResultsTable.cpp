/*
 * Builds the results command's terminal table: a header row, one row per system comparing present
 * control with the drive, and a project row of sums, all padded into columns by Layout. Numbers
 * use default separators (TLocaleSeparators{}) rather than the user's locale; the currency symbol
 * and the metric or imperial weight unit come from the project state.
 */
#include "ResultsTable.h"

#include "engine/FlowControlMethods.h"
#include "project/ProjectState.h"
#include "report/ResultFormats.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dravent::cli {

namespace {

// The savings and payback are read for the present-control method; the drive method gives only the
// energy with the drive.
constexpr int Present = CalculationMethod::PresentControl;
constexpr int Drive = CalculationMethod::Drive;

// The header and every full row have ten cells.
constexpr std::size_t Columns = 10;
using TRow = std::array<std::string, Columns>;

/// The columns a UTF-8 text takes on a terminal: one per character, not per byte ("Pumpe
/// Süd", "€ 1,200").
std::size_t DisplayWidth(const std::string& Text) {
    return static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](char Ch) {
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx). For example, "Süd" is four
        // bytes, since ü takes two, but its width is 3.
        return (static_cast<unsigned char>(Ch) & 0xC0) != 0x80;
    }));
}

/// Columns left-aligned for the two text columns, right-aligned for the numbers, two blanks
/// between them.
std::string Layout(const std::vector<TRow>& Rows) {
    // Rows with fewer cells, such as the "cannot be calculated" row, leave the rest as empty
    // strings of width 0.
    std::array<std::size_t, Columns> Width{};
    for (const TRow& Row : Rows)
        for (std::size_t c = 0; c < Columns; ++c)
            Width[c] = std::max(Width[c], DisplayWidth(Row[c]));
    std::string Out;
    for (const TRow& Row : Rows) {
        std::string Line;
        for (std::size_t c = 0; c < Columns; ++c) {
            // Width[c] is at least every cell's width, so the subtraction cannot underflow.
            const std::string Pad(Width[c] - DisplayWidth(Row[c]), ' ');
            if (c > 0)
                Line += "  ";
            // The system number and name columns are left-aligned; all the number columns are
            // right-aligned.
            Line += c < 2 ? Row[c] + Pad : Pad + Row[c];
        }
        // Removes the padding left after the last non-blank cell, for example after "cannot be
        // calculated".
        Line.erase(Line.find_last_not_of(' ') + 1);
        Out += Line + '\n';
    }
    return Out;
}

} // namespace

std::string ProjectResultsTable(TProjectState& State) {
    TProjectAnalysis& Project = State.Analysis;
    const TLocaleSeparators Sep{};
    const std::string& Money = State.CurrencySymbol;
    const TWeightUnit Weight{State.MetricUnits ? " Kg" : " Lbs", 1};
    const std::string WeightName(WeightUnitName(State.MetricUnits));
    auto Whole = [&](double V) { return FormatWholeGrouped(V, Sep); };
    auto Cash = [&](double V) { return FormatMoney(Money, V, Sep); };

    std::vector<TRow> Rows;
    Rows.push_back({"System", "Name", "Energy present (kWh)", "Energy with drive (kWh)",
                    "Energy saved (kWh)", "Cost savings", "Demand savings", "Total savings",
                    "CO2 saved (" + WeightName + ")", "Simple payback"});
    // Sums only the systems that were calculated; a failed system adds nothing to the project row.
    double Sum[7] = {};
    for (int i = 1; i <= Project.GetSystemCount(); ++i) {
        // FillSystem must run before the system's getters are read. When it fails, the row carries
        // the message in the third column.
        const bool Ok = Project.FillSystem(i);
        TSystemAnalysis& S = *Project.System(i);
        if (!Ok) {
            Rows.push_back({std::to_string(i), S.GetSystemName(), "cannot be calculated"});
            continue;
        }
        // The order matches columns three to nine. The payback is not summed: the project row
        // takes the project's own payback.
        const double Values[7] = {
            S.GetTotalAnnualEnergy(Present),  S.GetTotalAnnualEnergy(Drive),
            S.GetTotalEnergySavings(Present), S.GetTotalEnergyCostSavings(Present),
            S.GetTotalDemandSavings(Present), S.GetTotalAnnualSavings(Present),
            S.GetTotalCo2Savings(Present)};
        for (int k = 0; k < 7; ++k)
            Sum[k] += Values[k];
        Rows.push_back({std::to_string(i), S.GetSystemName(), Whole(Values[0]), Whole(Values[1]),
                        Whole(Values[2]), Cash(Values[3]), Cash(Values[4]), Cash(Values[5]),
                        FormatCo2(Values[6], Weight, Sep),
                        FormatPaybackTime(S.GetSimplePayback(Present)).Text});
    }
    // The header is already built, but zero systems give this message instead of a table.
    if (Project.GetSystemCount() == 0)
        return "No system is defined in this project.\n";
    // The project row puts the customer's project name in the Name column.
    Rows.push_back({"Project", State.Info.Customer.ProjectName, Whole(Sum[0]), Whole(Sum[1]),
                    Whole(Sum[2]), Cash(Sum[3]), Cash(Sum[4]), Cash(Sum[5]),
                    FormatCo2(Sum[6], Weight, Sep),
                    FormatPaybackTime(Project.GetProjectSimplePayback(Present)).Text});
    return Layout(Rows);
}

} // namespace dravent::cli
