// The project wizard with a full project: (a) opening a 250-system project into the wizard
// (tree filled, a system shown with its results and graphs), goal under 150 ms; (b) changing
// one input of the shown system, storing it and showing its results and redrawn graphs, goal
// under 16 ms (one frame). Runs offscreen.

#include "ReportActions.h"
#include "ShellServices.h"
#include "charts/ChartWidget.h"
#include "wizard/ProjectWizard.h"
#include "wizard/SystemsTree.h"

#include "project/InputNumbers.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "util/UserMessages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace dravent;

namespace {

struct TNoShell : gui::TShellServices {
    void SaveProject() override {}
    void SaveProjectAs() override {}
    void OpenCalculator() override {}
    void GetHelp(const std::string&) override {}
    void ShowProgramSetup(const std::string&) override {}
};

struct TNoReport : gui::TReportActions {
    void ViewReport() override {}
    void PrintReport() override {}
    void ExportReport(int) override {}
    void EmailReport() override {}
};

/// The example plant copied up to 250 systems, written once as a project file.
const std::string& FullProject() {
    static QTemporaryDir Folder;
    static const std::string Path = [] {
        const std::string File = QDir(Folder.path()).filePath("full.ODVProj").toStdString();
        TMemorySettingsBackend Backend;
        TSilentMessages Messages;
        TProgramSession Session(Backend, Messages);
        if (!Session.Open(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"))
            std::abort();
        const int Given = Session.State.GetSystemCount();
        Session.State.SetSystemCount(TProjectState::MaxSystems);
        for (int n = Given + 1; n <= TProjectState::MaxSystems; ++n) {
            Session.State.Analysis.System(n)->Assign(Session.State.Analysis.System(1 + n % Given));
            Session.State.Analysis.System(n)->SetSystemName("System " + std::to_string(n));
        }
        Session.State.SetNaturalSystemOrder();
        if (!Session.Writer.SaveProjectFile(File))
            std::abort();
        return File;
    }();
    return Path;
}

struct TWizard {
    TMemorySettingsBackend Backend;
    TSilentMessages Messages;
    TProgramSession Session{Backend, Messages};
    TNoShell Shell;
    TNoReport Report;
    gui::TProjectWizard Form{Session, Messages, Shell, Report};

    /// What the main window does to open a project.
    void Open(const std::string& Path) {
        if (!Session.Open(Path))
            std::abort();
        Form.ShowProjectInfo();
        Form.ShowSystemCount();
        Session.Screen.SkipIntroduction = true;
        Form.PrepareToShow();
    }
};

void BM_OpenFullProjectIntoWizard(benchmark::State& St) {
    const std::string& Path = FullProject();
    TWizard W;
    W.Form.resize(1200, 900);
    W.Form.show();
    for (auto _ : St) {
        W.Open(Path);
        W.Form.SelectSystem(1);
        // The window as it appears: the systems tree of Step 3 drawn.
        W.Form.Steps()->setCurrentIndex(2);
        benchmark::DoNotOptimize(W.Form.grab());
    }
    St.counters["Systems"] =
        static_cast<double>(W.Form.SystemsTree()->SystemsInDisplayOrder().size());
}
BENCHMARK(BM_OpenFullProjectIntoWizard)->Unit(benchmark::kMillisecond);

void BM_ChangeOneInputAndRedraw(benchmark::State& St) {
    TWizard W;
    W.Open(FullProject());
    W.Form.SelectSystem(1);
    W.Form.EditSelectedSystem(true);
    // Every graph of the system and the project, each drawn at a typical window size.
    const QList<gui::TChartWidget*> Charts = W.Form.findChildren<gui::TChartWidget*>();
    for (gui::TChartWidget* Chart : Charts)
        Chart->resize(800, 500);
    QPixmap Canvas(800, 500);
    int Cost = 4000;
    for (auto _ : St) {
        Cost = Cost == 4000 ? 4100 : 4000;
        W.Form.EnterNumberEdit(InputNumber::InstallCost);
        W.Form.NumberEdit(InputNumber::InstallCost)->setText(QString::number(Cost));
        W.Form.ExitNumberEdit(InputNumber::InstallCost);
        W.Form.Editor().StoreEditorIntoSystem(1);
        W.Form.ShowSystemResults(1, 3);
        for (gui::TChartWidget* Chart : Charts)
            Chart->render(&Canvas);
    }
    St.counters["Charts"] = static_cast<double>(Charts.size());
}
BENCHMARK(BM_ChangeOneInputAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
