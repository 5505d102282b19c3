/*
 * Builds the estimation overview of step 4. It shows the project name, the All Systems totals as
 * result rows, the carbon footprint and a project-wide economics group. Result labels are made
 * through the context by name and filled there. The defined-systems combo is rebuilt on every
 * SystemsListed signal, and its current system goes out with the Edit/View, Calculation and
 * picking signals. One row of graph buttons is always present, and ShowProjectButtons shows or
 * hides the project payback button's row.
 */
#include "wizard/EstimationOverviewPage.h"

#include "ShellServices.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/EconomicsGroup.h"
#include "wizard/GraphPage.h"
#include "wizard/GridRegionNote.h"
#include "wizard/NoSystemNote.h"
#include "wizard/WizardContext.h"

#include "session/ProgramSession.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <string_view>
#include <utility>

namespace dravent::gui {

TEstimationOverviewPage::TEstimationOverviewPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    QVBoxLayout* Layout = PanelLayout("pnlStp4_Over");
    Layout->addWidget(MakeNoSystemNote(Context));
    auto* Ident = new QGridLayout;
    Ident->addWidget(PlainLabel(QStringLiteral("Project:")), 0, 0);
    ProjectName = PlainLabel(QString());
    ProjectName->setObjectName(QStringLiteral("ProjectNameLabel"));
    Ident->addWidget(ProjectName, 0, 1);
    Ident->setColumnStretch(1, 1);
    Layout->addLayout(Ident);
    Layout->addWidget(BuildTotals());
    Layout->addWidget(BuildCarbonFootprint());
    // Passes true, so this group shows the project's economics.
    Layout->addWidget(new TEconomicsGroup(Context, true));

    auto* Defined = new QHBoxLayout;
    DefinedSystems = MakeCombo("cboDefinedSystems", QStringLiteral("Defined Systems"));
    QLabel* DefinedCaption = PlainLabel(QStringLiteral("Defined Systems"));
    DefinedCaption->setBuddy(DefinedSystems);
    QPushButton* EditView =
        MakeButton("btnStp4_Over_EditSyst", QStringLiteral("&Edit/View System"));
    QPushButton* Calc = MakeButton("btnStp4_Over_SystCalc", QStringLiteral("&System Calculation"));
    Defined->addWidget(DefinedCaption);
    Defined->addWidget(DefinedSystems, 1);
    Defined->addWidget(EditView);
    Defined->addWidget(Calc);
    QPushButton* CopyTable = MakeButton("btnStp4_Over_CopyTable", QStringLiteral("Cop&y Table"));
    CopyTable->setToolTip(QStringLiteral("Copies the results table for a spreadsheet or a word "
                                         "processor"));
    connect(CopyTable, &QPushButton::clicked, this, &TEstimationOverviewPage::CopyTableRequested);
    Defined->addWidget(CopyTable);
    Layout->addLayout(Defined);
    // Each item's data is the system number, so the signal carries that number, not the combo
    // index.
    connect(DefinedSystems, &QComboBox::activated, this,
            [this](int Index) { emit SystemPicked(DefinedSystems->itemData(Index).toInt()); });
    // Both buttons send the combo's current system, or 0 when the combo is empty.
    connect(EditView, &QPushButton::clicked, this,
            [this] { emit EditSystemRequested(PickedSystem()); });
    connect(Calc, &QPushButton::clicked, this,
            [this] { emit CalculationRequested(PickedSystem()); });

    auto* Single = new QWidget;
    Single->setObjectName(QStringLiteral("pnlStp4_Over_Btns_Sngl"));
    auto* SingleRow = new QHBoxLayout(Single);
    SingleRow->setContentsMargins(0, 0, 0, 0);
    // Each graph button hands its tab number to GraphRequested.
    AddGraphButtons(SingleRow, "btnStp4_Over_Graph", this,
                    [this](int Tab) { emit GraphRequested(Tab); });
    SingleRow->addStretch(1);
    Layout->addWidget(Single);
    // Hidden or shown only through ShowProjectButtons.
    ProjectButtons = new QWidget;
    ProjectButtons->setObjectName(QStringLiteral("pnlStp4_Over_Btns_Mult"));
    auto* MultRow = new QHBoxLayout(ProjectButtons);
    MultRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* Total = MakeButton("BitBtn14", QStringLiteral("Payback Graph &Total Project"));
    connect(Total, &QPushButton::clicked, this, &TEstimationOverviewPage::ProjectGraphRequested);
    MultRow->addWidget(Total);
    MultRow->addStretch(1);
    Layout->addWidget(ProjectButtons);

    // The blocker keeps clearing and refilling the combo from emitting its signals. The combo
    // stays empty and hidden when the project has no system.
    connect(&Context, &TWizardContext::SystemsListed, this,
            [this](const std::vector<TSystemListEntry>& Systems, int Current) {
                const QSignalBlocker Block(DefinedSystems);
                DefinedSystems->clear();
                DefinedSystems->hide();
                if (Context.State.GetSystemCount() < 1)
                    return;
                // Selects the position of Current, or the first item when Current is absent; with
                // numbers 2, 5, 7 and Current 5 it selects index 1.
                int Selected = 0;
                for (const TSystemListEntry& System : Systems) {
                    if (System.Number == Current)
                        Selected = DefinedSystems->count();
                    DefinedSystems->addItem(System.Name, System.Number);
                }
                DefinedSystems->setCurrentIndex(Selected);
                DefinedSystems->show();
            });
}

QWidget* TEstimationOverviewPage::BuildTotals() {
    auto* Totals = new QGroupBox(QStringLiteral("All Systems"));
    auto* G = new QGridLayout(Totals);
    int Row = 0;
    // Headings (no result) and the lines under them.
    const std::array<std::pair<const char*, const char*>, 18> Lines = {{
        {"Energy Usage", nullptr},
        {"Present System:", "Tot_Present_Kw3"},
        {"VFD System:", "Tot_Kw_System3"},
        {"Energy Saved:", "Tot_Kw_Saved3"},
        {"Estimated Carbon Footprint", nullptr},
        {"Present System CO2:", "Tot_Present_Co23"},
        {"VFD System CO2:", "Tot_Co2_System3"},
        {"CO2 Saved:", "Tot_Co2_Saved3"},
        {"Project Cost and Rebates", nullptr},
        {"Equipment Cost:", "Tot_Equipment_Cost3"},
        {"Installation Cost:", "Tot_Install_Cost3"},
        {"Utility Rebates:", "Tot_Util_Rebate3"},
        {"Yearly Savings", nullptr},
        {"Energy Saved/Year:", "Tot_Energy_Saved3"},
        {"Demand Savings/Year:", "Tot_Demand_Saved3"},
        {"Total Savings/Year:", "Tot_Multi3"},
        {"Project Payback", nullptr},
        {"Estimated Payback Time:", "PaybackLabel023"},
    }};
    // Every line takes its own grid row. A heading spans both columns, and a result row gets a
    // caption and a named value label from the context.
    for (const auto& [Caption, Name] : Lines) {
        if (Name == nullptr)
            G->addWidget(PlainLabel(QLatin1String(Caption)), Row++, 0, 1, 2);
        else
            Context.AddResultRow(G, Row++, QLatin1String(Caption), Name);
    }
    // The cumulative/non-cumulative caption belongs to a payback table; the totals have none,
    // so it is shown only with the table of System Calculation.
    G->setColumnStretch(1, 1);
    return Totals;
}

QWidget* TEstimationOverviewPage::BuildCarbonFootprint() {
    auto* Co2 = new QGroupBox(QStringLiteral("Carbon Footprint"));
    auto* V = new QVBoxLayout(Co2);
    // Filled by name, like the totals' rows.
    QLabel* Description = Context.MakeResultLabel("Co2LabelMain");
    Description->setWordWrap(true);
    V->addWidget(Description);
    V->addWidget(Context.MakeResultLabel("WeightLabelMain"));
    V->addWidget(new TGridRegionNote(Context));
    QPushButton* Setup =
        MakeButton("btnStp4_Over_Co2", QStringLiteral("Carbon Footprint Settings"));
    // Opens the program setup at its carbon footprint page.
    connect(Setup, &QPushButton::clicked, this,
            [this] { Context.Shell.ShowProgramSetup("ctsCarbonFootprint"); });
    V->addWidget(Setup, 0, Qt::AlignLeft);
    return Co2;
}

// 0 when the combo has no item.
int TEstimationOverviewPage::PickedSystem() const {
    return SelectedCode(DefinedSystems, 0);
}

void TEstimationOverviewPage::ShowProjectName(const QString& Name) {
    ProjectName->setText(Name);
}

void TEstimationOverviewPage::ShowProjectButtons(bool Multi) {
    ProjectButtons->setVisible(Multi);
}

} // namespace dravent::gui
