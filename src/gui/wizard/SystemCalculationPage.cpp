/*
 * Lays out step 4's read-only results for one system. There are four group boxes (identification,
 * operating figures, payback estimation and the five-year table), an economics group and a row of
 * graph buttons. Every figure is a result label that the context makes under a name; the page only
 * places these labels and computes nothing itself. Its one piece of state, LaterRebates, is shown
 * or hidden from the context's rebate-row flag each time the result labels are refreshed. Each
 * graph button's tab number is passed on as GraphRequested.
 */
#include "wizard/SystemCalculationPage.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/EconomicsGroup.h"
#include "wizard/GraphPage.h"
#include "wizard/NoSystemNote.h"
#include "wizard/WizardContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravent::gui {

TSystemCalculationPage::TSystemCalculationPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    QVBoxLayout* Layout = PanelLayout("pnlStp4_SystCalc");
    // The note comes first, above every group box, in the page's vertical layout.
    Layout->addWidget(MakeNoSystemNote(Context));
    Layout->addWidget(BuildIdentification());
    Layout->addWidget(BuildOperatingInformation());
    Layout->addWidget(BuildPaybackEstimation());
    Layout->addWidget(BuildFiveYearTable());
    Layout->addWidget(new TEconomicsGroup(Context, false));
    auto* Buttons = new QHBoxLayout;
    // Each graph button passes its tab number, which the page re-emits unchanged as
    // GraphRequested.
    AddGraphButtons(Buttons, "btnStp4_SystCalc_Graph", this,
                    [this](int Tab) { emit GraphRequested(Tab); });
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    // LaterRebates is created in BuildFiveYearTable, which runs above this line, so the pointer is
    // set before this lambda can run.
    connect(&Context, &TWizardContext::ResultLabelsRefreshed, this,
            [this] { LaterRebates->setVisible(Context.Texts.GetUtilityRebateRowVisible()); });
}

QWidget* TSystemCalculationPage::BuildIdentification() {
    auto* Ident = new QGroupBox(QStringLiteral("System"));
    auto* G = new QGridLayout(Ident);
    Context.AddResultRow(G, 0, QStringLiteral("System Identification:"), "SystemIdLabel", false);
    Context.AddResultRow(G, 1, QStringLiteral("System Type:"), "SystemType", false);
    // In this row both the caption and the value are result labels, so the context also supplies
    // the caption text.
    G->addWidget(Context.MakeResultLabel("FlowControlLabel2"), 2, 0);
    G->addWidget(Context.MakeResultLabel("FlowType"), 2, 1);
    G->setColumnStretch(1, 1);
    return Ident;
}

QWidget* TSystemCalculationPage::BuildOperatingInformation() {
    // Single unit and all units side by side.
    auto* Operating = new QGroupBox(QStringLiteral("Operating Information"));
    auto* G = new QGridLayout(Operating);
    G->addWidget(PlainLabel(QStringLiteral("Single")), 0, 1);
    G->addWidget(PlainLabel(QStringLiteral("Total")), 0, 2);
    int Row = 1;
    // Row is captured by reference and advanced only after the Total label, so each call fills
    // exactly one grid row. Headings below also use Row++ and span all three columns. Traced:
    // Operating Hours is row 1, Energy Saved row 4, the carbon heading row 5, CO2 Saved row 8, the
    // savings heading row 9 and Total Savings row 12.
    auto Pair = [&](const QString& Caption, std::string_view Single, std::string_view Total) {
        G->addWidget(PlainLabel(Caption), Row, 0);
        // Each accessible name is the caption's spoken form plus ", single" or ", total", so a
        // screen reader can tell the two columns' values apart.
        G->addWidget(
            Context.MakeResultLabel(Single, SpokenName(Caption) + QStringLiteral(", single")), Row,
            1);
        G->addWidget(
            Context.MakeResultLabel(Total, SpokenName(Caption) + QStringLiteral(", total")), Row++,
            2);
    };
    Pair(QStringLiteral("Operating Hours:"), "Opr_Hours", "Tot_Opr_Hours");
    Pair(QStringLiteral("Present System:"), "Present_Kw", "Tot_Present_Kw");
    Pair(QStringLiteral("VFD System:"), "Kw_System", "Tot_Kw_System");
    Pair(QStringLiteral("Energy Saved:"), "Kw_Saved", "Tot_Kw_Saved");
    // Section headings span columns 0 to 2 and take a row of their own, between the Pair rows.
    G->addWidget(PlainLabel(QStringLiteral("Estimated Carbon Footprint")), Row++, 0, 1, 3);
    Pair(QStringLiteral("Present System:"), "Present_Co2", "Tot_Present_Co2");
    Pair(QStringLiteral("VFD System:"), "Co2_System", "Tot_Co2_System");
    Pair(QStringLiteral("CO2 Saved:"), "Co2_Saved", "Tot_Co2_Saved");
    G->addWidget(PlainLabel(QStringLiteral("Yearly Energy Savings")), Row++, 0, 1, 3);
    Pair(QStringLiteral("Energy Savings:"), "Energy_Saved", "Tot_Energy_Saved");
    Pair(QStringLiteral("Demand Savings:"), "Demand_Saved", "Tot_Demand_Saved");
    Pair(QStringLiteral("Total Savings:"), "Tot_Single", "Tot_Multi");
    G->setColumnStretch(1, 1);
    G->setColumnStretch(2, 1);
    return Operating;
}

QWidget* TSystemCalculationPage::BuildPaybackEstimation() {
    auto* Payback = new QGroupBox(QStringLiteral("Payback Estimation"));
    auto* G = new QGridLayout(Payback);
    QLabel* Selected = PlainLabel(QStringLiteral("Payback Estimation Selected VFD System"));
    Selected->setObjectName(QStringLiteral("lblStp4_SystCalc_PaybEstm"));
    G->addWidget(Selected, 0, 0, 1, 2);
    G->addWidget(
        PlainLabel(QStringLiteral("Note: Includes this system's utility incentive; does not "
                                  "include the project's utility rebate.")),
        1, 0, 1, 2);
    // The four rows start at grid row 2, below the heading at row 0 and the note at row 1, which
    // both span the two columns.
    const std::array<std::pair<const char*, const char*>, 4> Rows = {
        {{"Estimated Payback Time:", "PaybackLabel02"},
         {"Equipment Cost:", "Equipment_Cost"},
         {"Installation Cost:", "Install_Cost"},
         {"Project Utility Rebate:", "Util_Rebate"}}};
    int Row = 2;
    for (const auto& [Caption, Name] : Rows)
        Context.AddResultRow(G, Row++, QLatin1String(Caption), Name, false);
    G->setColumnStretch(1, 1);
    return Payback;
}

QWidget* TSystemCalculationPage::BuildFiveYearTable() {
    auto* FiveYears = new QGroupBox(QStringLiteral("Five-Year Payback Analysis"));
    auto* V = new QVBoxLayout(FiveYears);
    V->addWidget(Context.MakeResultLabel("CmLabel2"));
    auto* G = new QGridLayout;
    const QStringList Heads = {QStringLiteral("Year 1"), QStringLiteral("Year 2"),
                               QStringLiteral("Year 3"), QStringLiteral("Year 4"),
                               QStringLiteral("Year 5"), QStringLiteral("Total")};
    // Heads fill row 0 from column 1: Year 1 to Year 5 are columns 1 to 5, and Total is column 6,
    // above each row's total.
    for (int c = 0; c < Heads.size(); ++c)
        G->addWidget(PlainLabel(Heads[c]), 0, c + 1);
    // RowOf places its names from column 1 onward. Columns 1 to 5 get ", year N" and column 6 gets
    // ", total" in the accessible name. With six names, for example, the sixth lands in column 6
    // as the total; with one name only the year 1 column is filled.
    auto RowOf = [&](int Row, const QString& Caption, const std::vector<std::string_view>& Names) {
        G->addWidget(PlainLabel(Caption), Row, 0);
        int c = 1;
        for (std::string_view Name : Names) {
            const QString Column =
                c <= 5 ? QStringLiteral(", year %1").arg(c) : QStringLiteral(", total");
            G->addWidget(Context.MakeResultLabel(Name, SpokenName(Caption) + Column), Row, c++);
        }
    };
    // Equipment cost has a year 1 value and a total in column 6; columns 2 to 5 of this row stay
    // empty.
    RowOf(1, QStringLiteral("Equipment Cost:"), {"Tot_Equipment_Cost"});
    G->addWidget(Context.MakeResultLabel("Tot_Equipment_Cost_5Years",
                                         QStringLiteral("Equipment Cost, total")),
                 1, 6);
    RowOf(2, QStringLiteral("Installation Cost:"), {"Tot_Install_Cost"});
    G->addWidget(Context.MakeResultLabel("Tot_Install_Cost_5Years",
                                         QStringLiteral("Installation Cost, total")),
                 2, 6);
    // The rebate row has year 1 from RowOf, years 2 to 5 inside LaterRebates, and the total in
    // column 6.
    RowOf(3, QStringLiteral("Utility Rebates:"), {"Tot_Util_Rebate"});
    LaterRebates = new QWidget;
    LaterRebates->setObjectName(QStringLiteral("pnlStp4_SystCalc_UtilRebt"));
    {
        auto* H = new QHBoxLayout(LaterRebates);
        H->setContentsMargins(0, 0, 0, 0);
        // The labels for years 2 to 5 are named Tot_Util_Rebate_Year2 to Tot_Util_Rebate_Year5.
        // Each has stretch 1, so the four share the panel's width evenly.
        for (int y = 2; y <= 5; ++y)
            H->addWidget(Context.MakeResultLabel("Tot_Util_Rebate_Year" + std::to_string(y),
                                                 QStringLiteral("Utility Rebates, year %1").arg(y)),
                         1);
    }
    // The panel starts at column 2 and spans 4 columns (2 to 5), so hiding it leaves only the year
    // 1 value and the total in that row.
    G->addWidget(LaterRebates, 3, 2, 1, 4);
    G->addWidget(
        Context.MakeResultLabel("Tot_Util_Rebate_5Years", QStringLiteral("Utility Rebates, total")),
        3, 6);
    // The sixth name here is the after-five-years figure, and it takes the ", total" accessible
    // name and the Total column.
    RowOf(4, QStringLiteral("Energy Saved:"),
          {"Tot_Energy_Saved_Year1", "Tot_Energy_Saved_Year2", "Tot_Energy_Saved_Year3",
           "Tot_Energy_Saved_Year4", "Tot_Energy_Saved_Year5", "Tot_Energy_Saved_After_5Years"});
    // Demand savings are part of the net cash flow, so they have their own row.
    RowOf(5, QStringLiteral("Demand Savings:"),
          {"Tot_Demand_Saved_Year1", "Tot_Demand_Saved_Year2", "Tot_Demand_Saved_Year3",
           "Tot_Demand_Saved_Year4", "Tot_Demand_Saved_Year5", "Tot_Demand_Saved_5Years"});
    RowOf(6, QStringLiteral("Net Cash Flow:"),
          {"Net_Cash_Flow_Year1", "Net_Cash_Flow_Year2", "Net_Cash_Flow_Year3",
           "Net_Cash_Flow_Year4", "Net_Cash_Flow_Year5", "Net_Cash_Flow_Total_5Year"});
    V->addLayout(G);
    return FiveYears;
}

} // namespace dravent::gui
