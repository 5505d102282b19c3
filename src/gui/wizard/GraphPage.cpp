/*
 * Builds a tabbed graph page from a list of tab descriptions, each tab holding a "Show values:"
 * list, an optional "X-axis Max:" list and a chart view. Any change to either list, or the
 * context's GraphsChanged signal, redraws every chart from the context's graph set.
 * StoreChartChoices copies the lists' current choices into the report's choices by picture number.
 * AddGraphButtons puts the results pages' seven graph buttons in a row, each opening one graph
 * tab.
 */
#include "wizard/GraphPage.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/ChartView.h"
#include "wizard/NoSystemNote.h"
#include "wizard/WizardContext.h"

#include "report/ChartPictures.h"
#include "report/EconomicsTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace dravent::gui {

namespace {

// The graph buttons of the results pages: caption and graph tab.
const std::array<std::pair<const char*, int>, 7> GraphButtons = {{{"&Duty Cycle", 0},
                                                                  {"&Payback", 1},
                                                                  {"Power &Required", 2},
                                                                  {"&Annual Energy Usage", 3},
                                                                  {"Annual Sa&vings", 4},
                                                                  {"CO&2 Emissions", 5},
                                                                  {"Cash Flo&w", 6}}};

/// The payback axis starts at five years.
constexpr int DefaultYearsItem = 4;

} // namespace

// The seven system tabs in tab order; each entry names its value list, value items, chart, report
// picture and the TGraphSet member holding its data. Only Payback has a years list, and Cash Flow
// has no report picture, so the report never takes its choices.
std::vector<TGraphTab> TGraphPage::SystemGraphTabs() {
    return {
        {"Duty Cycle",
         "DutyCycleValue",
         {"None", "Duty Cycle"},
         "DutyChart3",
         ChartPicture::DutyCycle,
         &TGraphSet::DutyChart3},
        {"Payback",
         "PaybackValues",
         {"None", "Payback"},
         "PaybackChart1",
         ChartPicture::Payback,
         &TGraphSet::PaybackChart1,
         "YearsCombo"},
        {"Power Required",
         "PowerRequiredValues",
         {"None", "Drive", "Present control"},
         "PowerChart1",
         ChartPicture::PowerRequired,
         &TGraphSet::PowerChart1},
        {"Annual Energy Usage",
         "AnnualEnergyValues",
         {"None", "Drive", "Present control"},
         "PowerChart2",
         ChartPicture::AnnualEnergy,
         &TGraphSet::PowerChart2},
        {"Energy Savings",
         "EnergySavingsValues",
         {"None", "Energy Savings"},
         "SaveChart",
         ChartPicture::EnergySavings,
         &TGraphSet::SaveChart},
        {"Annual CO2 Emissions",
         "AnnualCo2Values",
         {"None", "Drive", "Present control"},
         "Co2Chart",
         ChartPicture::Co2Emissions,
         &TGraphSet::Co2Chart},
        {EconomicsText::CashFlowChartTitle,
         "CashFlowValues",
         {"None", "Cash Flow"},
         "EconomicsChart1",
         NoReportPicture,
         &TGraphSet::EconomicsChart1},
    };
}

// The project page's two tabs: project payback, with its own years list, and cash flow, which has
// no report picture.
std::vector<TGraphTab> TGraphPage::ProjectGraphTabs() {
    return {{"Payback",
             "PaybackVal2",
             {"None", "Payback"},
             "PaybackChart2",
             ChartPicture::ProjectPayback,
             &TGraphSet::PaybackChart2,
             "YearsCombo2"},
            {EconomicsText::CashFlowChartTitle,
             "CashFlowValues2",
             {"None", "Cash Flow"},
             "EconomicsChart2",
             NoReportPicture,
             &TGraphSet::EconomicsChart2}};
}

// Shown is filled in the order of Tabs, so Shown[i] always belongs to Tabs[i]; RefreshCharts,
// StoreChartChoices and PrintChart rely on that pairing.
TGraphPage::TGraphPage(TWizardContext& WizardContext, const TGraphPageNames& Names,
                       std::vector<TGraphTab> GraphTabs, QWidget* Parent)
    : TWizardPage(WizardContext, Parent), Tabs(std::move(GraphTabs)) {
    setObjectName(QLatin1String(Names.Panel));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(MakeNoSystemNote(Context));
    TabWidget = new QTabWidget;
    TabWidget->setObjectName(QLatin1String(Names.Tabs));
    TabWidget->setAccessibleName(QLatin1String(Names.TabsSpokenName));
    for (const TGraphTab& Tab : Tabs) {
        TShownTab S;
        auto* Page = new QWidget;
        auto* V = new QVBoxLayout(Page);
        auto* Row = new QHBoxLayout;
        S.Values = MakeCombo(Tab.ValueList, QStringLiteral("Show values"));
        for (const char* Item : Tab.Items)
            S.Values->addItem(QLatin1String(Item));
        QLabel* Caption = PlainLabel(QStringLiteral("Show values:"));
        Caption->setBuddy(S.Values);
        Row->addWidget(Caption);
        Row->addWidget(S.Values);
        // Years is set only here, so the null checks further down pick out the tabs that have no
        // years list.
        if (Tab.YearsList != nullptr) {
            S.Years = MakeCombo(Tab.YearsList, QStringLiteral("X-axis Max"));
            for (const char* Item : PaybackYearItems)
                S.Years->addItem(QLatin1String(Item));
            QLabel* Years = PlainLabel(QStringLiteral("X-axis Max:"));
            Years->setBuddy(S.Years);
            Row->addWidget(Years);
            Row->addWidget(S.Years);
            connect(S.Years, &QComboBox::currentIndexChanged, this, &TGraphPage::RefreshCharts);
        }
        Row->addStretch(1);
        V->addLayout(Row);
        S.View = CreateChartView(Page);
        S.View->setObjectName(QLatin1String(Tab.ChartName));
        V->addWidget(S.View, 1);
        TabWidget->addTab(Page, QLatin1String(Tab.Caption));
        connect(S.Values, &QComboBox::currentIndexChanged, this, &TGraphPage::RefreshCharts);
        Shown.push_back(S);
    }
    Layout->addWidget(TabWidget, 1);
    QPushButton* Back = MakeButton(Names.GoBack, QStringLiteral("&Go Back"));
    QPushButton* Print = MakeButton(Names.Print, QStringLiteral("&Print Page"));
    Layout->addLayout(ButtonRow({Back, Print}, Qt::AlignRight));
    connect(Back, &QPushButton::clicked, this, &TGraphPage::GoBackRequested);
    connect(Print, &QPushButton::clicked, this, &TGraphPage::PrintChart);
    // Redraws when the shared graph data change, not only when a list on this page changes.
    connect(&Context, &TWizardContext::GraphsChanged, this, &TGraphPage::RefreshCharts);
}

// Puts every years list back on the five-year item; Qt sends currentIndexChanged, and with it a
// redraw, only when the index really moves.
void TGraphPage::ShowProject() {
    for (const TShownTab& S : Shown)
        if (S.Years != nullptr)
            S.Years->setCurrentIndex(DefaultYearsItem);
}

void TGraphPage::ShowTab(int Tab) {
    TabWidget->setCurrentIndex(Tab);
}

// Each chart's data is read through its tab's member pointer into Context.Graphs. A value index of
// -1 (a list with no current item) becomes 0, and -1 is passed as the years index when the tab has
// no years list.
void TGraphPage::RefreshCharts() {
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const TShownTab& S = Shown[i];
        SetChartViewData(S.View, Context.Graphs.*(Tabs[i].Chart),
                         std::max(0, S.Values->currentIndex()),
                         S.Years != nullptr ? S.Years->currentIndex() : -1);
    }
}

// A choice is written to the slot of the tab's picture number, so the project page and the system
// page can fill the same array without overlapping as long as their pictures differ. A tab without
// a years list leaves that slot's BottomMaximum as it was.
void TGraphPage::StoreChartChoices(std::array<TChartViewChoices, 8>& Choices) const {
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].Picture == NoReportPicture)
            continue;
        // The report keeps 8 slots, so picture numbers 1 to 7 fit directly as indexes.
        TChartViewChoices& C = Choices[static_cast<std::size_t>(Tabs[i].Picture)];
        C.ValueChoice = std::max(0, Shown[i].Values->currentIndex());
        if (Shown[i].Years != nullptr)
            C.BottomMaximum = PaybackAxisMaximum(Shown[i].Years->currentIndex());
    }
}

// Prints only the chart of the tab being shown, on a landscape page; cancelling the dialog returns
// before any painting.
void TGraphPage::PrintChart() {
    QWidget* View = Shown[static_cast<std::size_t>(TabWidget->currentIndex())].View;
    QPrinter Printer;
    Printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog Dialog(&Printer, this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    QPainter Painter(&Printer);
    PaintChartView(View, Painter, Painter.viewport());
}

// The button names are NamePrefix followed by 1 to 7 in table order, so a prefix of "Btn" gives
// "Btn1" for Duty Cycle and "Btn7" for Cash Flow. Each button calls ShowTab with the tab from
// GraphButtons, and the connection ends when Context is destroyed.
void AddGraphButtons(QBoxLayout* Row, const char* NamePrefix, QObject* Context,
                     const std::function<void(int Tab)>& ShowTab) {
    for (std::size_t i = 0; i < GraphButtons.size(); ++i) {
        const std::string Name = NamePrefix + std::to_string(i + 1);
        QPushButton* B = MakeButton(Name.c_str(), QLatin1String(GraphButtons[i].first));
        const int Tab = GraphButtons[i].second;
        // Tab and ShowTab are captured by value, so the lambda does not depend on this loop or on
        // the caller's function object still existing.
        QObject::connect(B, &QPushButton::clicked, Context, [ShowTab, Tab] { ShowTab(Tab); });
        Row->addWidget(B);
    }
}

} // namespace dravent::gui
