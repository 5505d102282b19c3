#pragma once

#include <array>
#include <string>
#include <vector>

namespace dravent {

class TSettingsStore;
class TProjectState;
struct TCustomerInfo;

/// The report's sections as chosen on the last step of the wizard (settings section PRG).
struct TReportOptions {
    bool SummaryOnly = false; // PR1 "Energy Savings Estimation Page" (PR2 is its opposite)
    bool SystemData = true;   // PR2B "System Data"
    bool ChartPages = true;   // PR2C "Chart Page(s)"
    /// G1..G6: payback, duty cycle, power required, annual energy, CO2, energy savings.
    std::array<bool, 6> Charts{true, true, true, true, true, true};
    /// "Life-Cycle Economics" pages, each followed by its yearly cash flows: the project's after
    /// the summary and, in the full report, each system's after its pages. Off unless chosen.
    bool Economics = false;

    /// Reads the options from the settings, each missing one with its default.
    static TReportOptions Load(TSettingsStore& Reg);
    void Save(TSettingsStore& Reg) const;

    /// Picture numbers (1..6) of the chosen charts in choice order.
    std::vector<int> ChosenCharts() const;
};

enum class TReportPageKind { Summary, SystemData, Charts, Economics, CashFlow };

/// One page of a prepared report: what it shows and for which record (0 = first system of
/// the report order; an economics page of the project has -1). A chart page holds two
/// pictures, 0 for an empty place.
struct TReportPageRef {
    TReportPageKind Kind = TReportPageKind::Summary;
    int Record = 0;
    std::array<int, 2> Pictures{0, 0};
    bool operator==(const TReportPageRef&) const = default;
};

/// The pages of a report, by the section rules: the summary page alone, or the summary page
/// and then for every system in report order its System Data page and its chart pages (j
/// chosen charts take ceil(j / 2) pages). Without System Data the chart pages stand alone;
/// with neither section (which the option rules prevent) the System Data page prints. With
/// the economics chosen, the project's economics page and its yearly cash-flow page follow the
/// summary and each system's two end its pages (the summary-only report has the project's
/// alone).
std::vector<TReportPageRef> PlanReport(const TReportOptions& Options, int Records);

/// A picture export's file for one page: the name with "-" and the page number, zero-padded
/// to the width of the page count, before the extension ("report.tif", page 3 of 21 gives
/// "report-03.tif").
std::string PagedFileName(const std::string& Path, int Page, int PageCount);

/// "Energy Project", or the project file's name without folder and extension.
std::string DefaultReportFileName(const std::string& ProjectFileName);

/// The customer block of the summary page: contact, title, company, address and a last line
/// of city, ", ", state, " " and zip; each line only when filled.
std::string CustomerBlockText(const TCustomerInfo& Customer);

/// The project rebate line of the summary page: currency, input 7 and its interval.
std::string ProjectRebateText(const TProjectState& State);

/// A rate of the utility (input 4 cost per kWh, 5 alternate rate) with the currency symbol.
std::string RateText(const TProjectState& State, int Input, double Value);

} // namespace dravent
