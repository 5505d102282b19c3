/*
 * Reads and writes the report's section choices in the settings store, turns them into the ordered
 * list of report pages, and builds text pieces for the report. The pieces are the picture-export
 * file names, a default report name, the customer block, the rebate line and rate lines.
 * TReportOptions::Load gives the options that PlanReport needs together with a record count.
 * PagedFileName then names one file per page of that list. The text helpers read only the project
 * state and customer data passed to them, and no state is shared between calls.
 */
#include "report/ReportPlan.h"

#include "project/ProjectInfo.h"
#include "project/ProjectState.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/Utf8Path.h"

#include <filesystem>
#include <optional>

namespace dravent {

// A missing chart, System Data or chart-page key reads as its default: true for each chart and
// both page sections, false for the economics pages.
TReportOptions TReportOptions::Load(TSettingsStore& Reg) {
    const std::string S = SettingsSection::ReportChoices;
    TReportOptions O;
    for (std::size_t i = 0; i < O.Charts.size(); ++i)
        O.Charts[i] = Reg.ReadBool(S, ReportChoiceKey::Graphs[i], true);
    // A choice as stored; none where the key is missing (it reads as either default).
    const auto Stored = [&](const char* Key) -> std::optional<bool> {
        // A key is read twice with opposite defaults. A stored key gives the same value both
        // times. A missing key gives false and then true, so the mismatch marks it as missing.
        const bool IfMissingFalse = Reg.ReadBool(S, Key, false);
        if (IfMissingFalse != Reg.ReadBool(S, Key, true))
            return std::nullopt;
        return IfMissingFalse;
    };
    const std::optional<bool> Page1 = Stored(ReportChoiceKey::EstimationPage);
    const std::optional<bool> Full = Stored(ReportChoiceKey::FullReport);
    // The two are one radio choice: the one stored decides, and a store holding both or
    // neither as chosen gives the full report.
    if (Page1 && Full)
        O.SummaryOnly = *Page1 && !*Full;
    else if (Page1)
        O.SummaryOnly = *Page1;
    else if (Full)
        O.SummaryOnly = !*Full;
    // These three keys are read plainly with their defaults, because they are independent check
    // boxes rather than a radio pair.
    O.SystemData = Reg.ReadBool(S, ReportChoiceKey::SystemDataPages, true);
    O.ChartPages = Reg.ReadBool(S, ReportChoiceKey::ChartPages, true);
    O.Economics = Reg.ReadBool(S, ReportChoiceKey::EconomicsPages, false);
    return O;
}

void TReportOptions::Save(TSettingsStore& Reg) const {
    const std::string S = SettingsSection::ReportChoices;
    for (std::size_t i = 0; i < Charts.size(); ++i)
        Reg.WriteBool(S, ReportChoiceKey::Graphs[i], Charts[i]);
    // Both radio keys are always written as opposites, so the next Load finds them consistent and
    // takes Page1's value.
    Reg.WriteBool(S, ReportChoiceKey::EstimationPage, SummaryOnly);
    Reg.WriteBool(S, ReportChoiceKey::FullReport, !SummaryOnly);
    Reg.WriteBool(S, ReportChoiceKey::SystemDataPages, SystemData);
    Reg.WriteBool(S, ReportChoiceKey::ChartPages, ChartPages);
    Reg.WriteBool(S, ReportChoiceKey::EconomicsPages, Economics);
}

// Chart slot i becomes picture number i + 1. For example, chart choices true, false, true, false,
// false, false give pictures 1 and 3.
std::vector<int> TReportOptions::ChosenCharts() const {
    std::vector<int> Out;
    for (std::size_t i = 0; i < Charts.size(); ++i)
        if (Charts[i])
            Out.push_back(static_cast<int>(i) + 1);
    return Out;
}

// No records gives no pages, not even the summary page. The summary page carries record 0, and the
// project's economics pages carry record -1.
std::vector<TReportPageRef> PlanReport(const TReportOptions& Options, int Records) {
    std::vector<TReportPageRef> Pages;
    if (Records < 1)
        return Pages;
    Pages.push_back({TReportPageKind::Summary, 0, {0, 0}});
    if (Options.Economics) {
        Pages.push_back({TReportPageKind::Economics, -1, {0, 0}});
        Pages.push_back({TReportPageKind::CashFlow, -1, {0, 0}});
    }
    if (Options.SummaryOnly)
        return Pages;
    const std::vector<int> Charts = Options.ChosenCharts();
    // When both sections are cleared, DataPage is still set, so every system gets at least its
    // System Data page.
    const bool BothCleared = !Options.SystemData && !Options.ChartPages;
    const bool DataPage = Options.SystemData || BothCleared;
    // Chart pages need the section chosen and at least one chart. Without a chart the section adds
    // nothing.
    const bool ChartPages = Options.ChartPages && !Charts.empty();
    for (int Record = 0; Record < Records; ++Record) {
        if (DataPage)
            Pages.push_back({TReportPageKind::SystemData, Record, {0, 0}});
        // Charts go two to a page, in choice order. Pictures 1, 3 and 5 give the pages {1, 3} and
        // {5, 0}, where 0 is the empty second place.
        if (ChartPages)
            for (std::size_t k = 0; k < Charts.size(); k += 2)
                Pages.push_back({TReportPageKind::Charts,
                                 Record,
                                 {Charts[k], k + 1 < Charts.size() ? Charts[k + 1] : 0}});
        if (Options.Economics) {
            Pages.push_back({TReportPageKind::Economics, Record, {0, 0}});
            Pages.push_back({TReportPageKind::CashFlow, Record, {0, 0}});
        }
    }
    return Pages;
}

// The pad width is the digit count of PageCount, and a count below 1 counts as 1. Page 7 of 120
// gives "007". A page number wider than the count is kept whole, not cut.
std::string PagedFileName(const std::string& Path, int Page, int PageCount) {
    std::string Number = std::to_string(Page);
    const std::size_t Width = std::to_string(PageCount < 1 ? 1 : PageCount).size();
    if (Number.size() < Width)
        Number.insert(0, Width - Number.size(), '0');
        // The folder part stays as it was given (its separators too); the number goes before the
        // file name's extension.
#ifdef _WIN32
    const std::size_t Slash = Path.find_last_of("/\\");
#else
    // Outside Windows, only '/' ends the folder part, so a backslash stays inside the file name.
    const std::size_t Slash = Path.find_last_of('/');
#endif
    const std::size_t NameStart = Slash == std::string::npos ? 0 : Slash + 1;
    // The "-" and number go between the stem and the extension of the last path part. A name
    // without an extension, such as "report", gives "report-03".
    const std::filesystem::path Name = PathFromUtf8(std::string_view(Path).substr(NameStart));
    return Path.substr(0, NameStart) + Utf8FromPath(Name.stem()) + "-" + Number +
           Utf8FromPath(Name.extension());
}

// "C:\jobs\plant.dvp" gives "plant" on any platform.
std::string DefaultReportFileName(const std::string& ProjectFileName) {
    if (ProjectFileName.empty())
        return "Energy Project";
    // Either separator: project files named on another system may carry backslashes.
    const std::size_t Slash = ProjectFileName.find_last_of("/\\");
    std::string Name =
        Slash == std::string::npos ? ProjectFileName : ProjectFileName.substr(Slash + 1);
    const std::size_t Dot = Name.find_last_of('.');
    // Dot > 0 leaves a name that starts with its only dot, such as ".dvp", whole instead of
    // emptying it.
    if (Dot != std::string::npos && Dot > 0)
        Name.erase(Dot);
    // A path ending in a separator leaves an empty name, and that case falls back to the default
    // text.
    return Name.empty() ? "Energy Project" : Name;
}

// Each filled field becomes one line, with '\n' only between lines, so there is no leading or
// trailing break. The city line is written whenever any of its three parts is filled, so a zip
// alone gives ",  " followed by the zip.
std::string CustomerBlockText(const TCustomerInfo& W) {
    std::string Out;
    auto Line = [&Out](const std::string& Text) {
        if (Text.empty())
            return;
        if (!Out.empty())
            Out += '\n';
        Out += Text;
    };
    Line(W.Contact);
    Line(W.Title);
    Line(W.Company);
    Line(W.Address);
    if (!W.City.empty() || !W.State.empty() || !W.Zip.empty())
        Line(W.City + ", " + W.State + " " + W.Zip);
    return Out;
}

// UtilityRebateOneTime 0 reads as "Yearly", and any other value as "One-time". The amount is
// formatted by the catalogue's rules for input 7.
std::string ProjectRebateText(const TProjectState& State) {
    const TUtilityInfo& U = State.Info.Utility;
    return State.CurrencySymbol + " " + State.Catalogue.FormatValue(7, U.UtilityRebate) + "; " +
           (U.UtilityRebateOneTime == 0 ? "Yearly" : "One-time");
}

// Value is formatted by the catalogue's rules for the given input number, after the currency
// symbol and one space.
std::string RateText(const TProjectState& State, int Input, double Value) {
    return State.CurrencySymbol + " " + State.Catalogue.FormatValue(Input, Value);
}

} // namespace dravent
