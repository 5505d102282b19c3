#pragma once

#include "charts/ChartPainter.h"
#include "wizard/WizardPage.h"

#include "report/Graphs.h"

#include <array>
#include <functional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QTabWidget;

namespace dravent::gui {

/// The picture number of a graph the report draws itself, not from the graph page's choices.
inline constexpr int NoReportPicture = -1;

/// One tab of a graph page: its chart with the "Show values:" list (and "X-axis Max:" for the
/// payback charts).
struct TGraphTab {
    const char* Caption;
    const char* ValueList;
    std::vector<const char*> Items;
    const char* ChartName;
    /// The graph's picture number in the report.
    int Picture;
    TChartData TGraphSet::*Chart;
    /// The name of the "X-axis Max:" list; null where the graph has none.
    const char* YearsList = nullptr;
};

/// The object names of a graph page's widgets.
struct TGraphPageNames {
    const char* Panel;
    const char* Tabs;
    const char* TabsSpokenName;
    const char* GoBack;
    const char* Print;
};

/// A page of graphs that replaces the steps while it is shown: tabs of charts of the
/// calculated system or project, Go Back and Print. The wizard has two: the system graphs
/// and the project graphs (payback and cumulative discounted cash flow).
class TGraphPage : public TWizardPage {
    Q_OBJECT
public:
    TGraphPage(TWizardContext& Context, const TGraphPageNames& Names, std::vector<TGraphTab> Tabs,
               QWidget* Parent = nullptr);

    /// The six system graphs in the order of their tabs.
    static std::vector<TGraphTab> SystemGraphTabs();
    /// The project's payback graph.
    static std::vector<TGraphTab> ProjectGraphTabs();

    /// The payback axes start at their default length.
    void ShowProject() override;
    void ShowTab(int Tab);
    /// The "Show values:" and "X-axis Max:" choices of this page's graphs by picture number,
    /// so the report draws each graph as it is shown.
    void StoreChartChoices(std::array<TChartViewChoices, 8>& Choices) const;

signals:
    void GoBackRequested();

private:
    void RefreshCharts();
    void PrintChart();

    struct TShownTab {
        QWidget* View = nullptr;
        QComboBox* Values = nullptr;
        QComboBox* Years = nullptr;
    };
    std::vector<TGraphTab> Tabs;
    std::vector<TShownTab> Shown;
    QTabWidget* TabWidget = nullptr;
};

/// The graph buttons of the results pages, each showing its tab of the system graphs; the
/// buttons are named `NamePrefix` 1 to 7.
void AddGraphButtons(QBoxLayout* Row, const char* NamePrefix, QObject* Context,
                     const std::function<void(int Tab)>& ShowTab);

} // namespace dravent::gui
