#pragma once

#include "report/ReportDocument.h"

#include "engine/ProjectEconomics.h"
#include "report/Graphs.h"
#include "report/ReportFields.h"
#include "report/ReportPlan.h"
#include "report/ResultTexts.h"
#include "settings/ProgramSettings.h"

#include <QString>
#include <QStringList>

#include <array>

#include <optional>
#include <vector>

namespace dravent {
class TProjectState;
}

namespace dravent::gui {

class TPageComposer;

/// What a report is made of besides the project: the program settings (company, preparer,
/// logo, customer block switch, automatic power unit), the wizard's customer, project and
/// utility values, the chosen sections, the number separators and the date text.
struct TReportSources {
    TProgramSettings Settings;
    TReportOptions Options;
    TLocaleSeparators Separators;
    QString DateText;
    /// The graph pages' "Show values" and "X-axis Max" choices, by picture number (1..7):
    /// the report shows each graph as the user left it.
    std::array<TChartViewChoices, 8> ChartChoices{};
};

/// Lays out the report's pages, one at a time, from the report fields of the project. The
/// systems come in `SystemOrder` (which the caller fills from the systems tree before); a
/// system is calculated when its first page is asked for, so asking for the pages in order
/// calculates every system once. The builder changes no wizard state but the result texts it
/// owns.
class TReportBuilder {
public:
    TReportBuilder(TProjectState& State, TReportSources Sources);
    TReportBuilder(const TReportBuilder&) = delete;
    TReportBuilder& operator=(const TReportBuilder&) = delete;

    int PageCount() const { return static_cast<int>(Plan.size()); }
    const std::vector<TReportPageRef>& Pages() const { return Plan; }

    /// Page `Index` (from 0) with its boxes.
    TReportPage BuildPage(int Index);

    /// The title of the report's documents.
    static QString DocumentTitle() { return QStringLiteral("Energy Savings Report"); }

    /// Field and label names the pages built so far asked for that the report's values do not
    /// know (each would print as an empty text); empty for a sound layout.
    const QStringList& UnknownKeys() const { return Unknown; }

private:
    QString Field(int Record, const char* Name);
    QString Label(const char* Name) const;
    void EnsureLoaded(int Record);
    static double NameTitle(TPageComposer& P, double Y, const QString& Name);
    void AddFooter(TPageComposer& Page, int Index) const;
    void BuildSummary(TPageComposer& Page);
    void BuildSystemData(TPageComposer& Page, int Record);
    void BuildCharts(TPageComposer& Page, const TReportPageRef& Ref);
    /// A "Life-Cycle Economics" page: of the project for record -1, else of the record's
    /// system (ReportEconomicsPage.cpp).
    void BuildEconomics(TPageComposer& Page, int Record);
    /// The yearly cash flows of the economics page before it (ReportEconomicsPage.cpp).
    void BuildCashFlow(TPageComposer& Page, int Record);
    /// The project's net present value and rate of return on the summary page, when the
    /// economics pages are chosen; answers the line's bottom.
    double EconomicsSummaryNote(TPageComposer& Page, double Y) const;
    /// "Savings model: Detailed" under the results of a project computed with the detailed
    /// model; nothing (and no room taken) for the classic one. Answers the bottom.
    double SavingsModelNote(TPageComposer& Page, double Y) const;

    TProjectState& State;
    TReportSources Sources;
    mutable QStringList Unknown;
    TResultTexts Texts;
    TReportFieldSource Source;
    std::vector<TReportPageRef> Plan;
    std::optional<TGraphSet> Graphs;
    /// Computed with the sensitivity when the report has economics pages.
    std::optional<TProjectEconomicsResult> Economics;
    QImage Logo;
};

} // namespace dravent::gui
