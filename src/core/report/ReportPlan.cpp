#include "report/ReportPlan.h"

#include "project/ProjectState.h"
#include "project/SettingsKeys.h"
#include "project/SettingsStore.h"
#include "project/WizardValues.h"

#include <filesystem>

namespace dravent {

TReportOptions TReportOptions::Load(TSettingsStore& Reg) {
    const std::string S = SettingsSection::ReportChoices;
    TReportOptions O;
    for (std::size_t i = 0; i < O.Charts.size(); ++i)
        O.Charts[i] = Reg.ReadBool(S, ReportChoiceKey::Graphs[i], true);
    const bool Page1 = Reg.ReadBool(S, ReportChoiceKey::EstimationPage, false);
    const bool Full = Reg.ReadBool(S, ReportChoiceKey::Page2, true);
    // The two are one radio choice; a store holding both or neither gives the full report.
    O.SummaryOnly = Page1 && !Full;
    O.SystemData = Reg.ReadBool(S, ReportChoiceKey::Page2B, true);
    O.ChartPages = Reg.ReadBool(S, ReportChoiceKey::Page2C, true);
    O.Economics = Reg.ReadBool(S, ReportChoiceKey::EconomicsPages, false);
    return O;
}

void TReportOptions::Save(TSettingsStore& Reg) const {
    const std::string S = SettingsSection::ReportChoices;
    for (std::size_t i = 0; i < Charts.size(); ++i)
        Reg.WriteBool(S, ReportChoiceKey::Graphs[i], Charts[i]);
    Reg.WriteBool(S, ReportChoiceKey::EstimationPage, SummaryOnly);
    Reg.WriteBool(S, ReportChoiceKey::Page2, !SummaryOnly);
    Reg.WriteBool(S, ReportChoiceKey::Page2B, SystemData);
    Reg.WriteBool(S, ReportChoiceKey::Page2C, ChartPages);
    Reg.WriteBool(S, ReportChoiceKey::EconomicsPages, Economics);
}

std::vector<int> TReportOptions::ChosenCharts() const {
    std::vector<int> Out;
    for (std::size_t i = 0; i < Charts.size(); ++i)
        if (Charts[i])
            Out.push_back(static_cast<int>(i) + 1);
    return Out;
}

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
    const bool BothCleared = !Options.SystemData && !Options.ChartPages;
    const bool DataPage = Options.SystemData || BothCleared;
    const bool ChartPages = Options.ChartPages && !Charts.empty();
    for (int Record = 0; Record < Records; ++Record) {
        if (DataPage)
            Pages.push_back({TReportPageKind::SystemData, Record, {0, 0}});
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

std::string PagedFileName(const std::string& Path, int Page, int PageCount) {
    const std::filesystem::path P(Path);
    std::string Number = std::to_string(Page);
    const std::size_t Width = std::to_string(PageCount < 1 ? 1 : PageCount).size();
    if (Number.size() < Width)
        Number.insert(0, Width - Number.size(), '0');
    std::filesystem::path Out = P.parent_path() / (P.stem().string() + "-" + Number);
    Out += P.extension();
    return Out.string();
}

std::string DefaultReportFileName(const std::string& ProjectFileName) {
    if (ProjectFileName.empty())
        return "Energy Project";
    // Either separator: project files named on another system may carry backslashes.
    const std::size_t Slash = ProjectFileName.find_last_of("/\\");
    std::string Name =
        Slash == std::string::npos ? ProjectFileName : ProjectFileName.substr(Slash + 1);
    const std::size_t Dot = Name.find_last_of('.');
    if (Dot != std::string::npos && Dot > 0)
        Name.erase(Dot);
    return Name.empty() ? "Energy Project" : Name;
}

std::string CustomerBlockText(const TWizardValues& W) {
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

std::string ProjectRebateText(const TProjectState& State, const TWizardValues& Wizard) {
    return State.CurrencySymbol + " " + State.Catalogue.FormatValue(7, Wizard.UtilityRebate) +
           "; " + (Wizard.UtilityRebateOneTime == 0 ? "Yearly" : "One-time");
}

std::string RateText(const TProjectState& State, int Input, double Value) {
    return State.CurrencySymbol + " " + State.Catalogue.FormatValue(Input, Value);
}

} // namespace dravent
