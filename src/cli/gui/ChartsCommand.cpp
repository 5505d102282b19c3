/*
 * Writes the pictures of one project system into a folder: the seven numbered pictures from the
 * system graphs, plus SVG charts of the cumulative discounted cash flow of the system and of the
 * whole project. The order is: parse the arguments, open the project, show the system's results,
 * then build the graphs and the economics. Every target name is checked before anything is drawn.
 * Only then is the Qt runtime started and the files written. --system and --dir are both required.
 */
#include "Commands.h"

#include "CliSession.h"
#include "GuiRuntime.h"
#include "OutputOptions.h"
#include "ReportCommandSupport.h"

#include "charts/ChartPictureFiles.h"
#include "engine/ProjectEconomics.h"
#include "project/ProjectState.h"
#include "report/ChartPictures.h"
#include "report/EconomicsCharts.h"
#include "report/ResultTexts.h"
#include "report/SystemGraphs.h"
#include "util/Utf8Path.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace dravent::cli {

int ChartsCommand(const TArguments& Args) {
    std::string Path, Dir;
    // 0 stands for no --system given, which the check after the loop rejects.
    int System = 0;
    bool Force = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (Args[i] == "--system" && i + 1 < Args.size()) {
            if (!ParseSystemNumber(Args[++i], System))
                return Usage();
        } else if (Args[i] == "--dir" && i + 1 < Args.size()) {
            Dir = Args[++i];
        } else if (Args[i] == "--force") {
            Force = true;
        } else if (Path.empty() && !Args[i].starts_with("--")) {
            Path = Args[i];
        } else {
            return Usage();
        }
    }
    if (Path.empty() || Dir.empty() || System == 0)
        return Usage();

    TCliSession Session;
    if (!Session.Open(Path))
        return ExitFailed;
    TResultTexts Texts;
    if (!ShowResultsOfSystem(Session, Texts, System))
        return ExitFailed;
    // The result is empty when the system cannot be calculated.
    const auto Graphs = BuildSystemGraphs(
        Session.State, Texts, ProjectGraphOptions(Session.State, Session.Settings.AutoPowerUnit),
        Session.State.Info.Customer.ProjectName, System);
    if (!Graphs) {
        std::fprintf(stderr, "System %d cannot be calculated.\n", System);
        return ExitFailed;
    }
    // The cumulative discounted cash flow of the system and of the project, beside the seven
    // pictures as the project payback is.
    const TProjectEconomicsResult Economics =
        EvaluateProjectEconomics(Session.State.Analysis, Session.State.Economics.Values);
    const std::string& Currency = Session.State.CurrencySymbol;
    // Economics.Systems is indexed from 0 while system numbers start at 1, so --system 2 reads
    // Systems[1].
    const TChartData SystemFlow =
        CumulativeCashFlowChart(Economics.Systems[static_cast<std::size_t>(System - 1)], false,
                                Session.State.Analysis.System(System)->GetSystemName(), Currency);
    const TChartData ProjectFlow = CumulativeCashFlowChart(
        Economics.Project, true, Session.State.Info.Customer.ProjectName, Currency);
    // Every picture's name is looked at first: an existing picture is replaced only with
    // --force, anything else there (a link, a pipe, a device) never.
    std::vector<std::string> Files;
    // These names must be the ones that WriteAllChartPictures writes into Folder, or the check
    // would look at other files.
    for (int Number = 1; Number <= 7; ++Number)
        Files.push_back(Utf8FromPath(ChartPicturePath(PathFromUtf8(Dir), Number)));
    for (const char* Name : {"CashFlow-System.svg", "CashFlow-Project.svg"})
        Files.push_back(Utf8FromPath(PathFromUtf8(Dir) / Name));
    // Only Force matters for MayWrite(File) here; the other two fields stay empty.
    const TOutputOptions Output{"", "", Force};
    for (const std::string& File : Files)
        if (!Output.MayWrite(File))
            return ExitFailed;
    // The Qt runtime is created only after every check has passed, and it must exist before
    // anything is drawn.
    TGuiRuntime Runtime;
    const QString Folder = QString::fromStdString(Dir);
    // The numbered pictures are written first. Any failure stops the rest, and files already
    // written stay in the folder.
    if (!gui::WriteAllChartPictures(*Graphs, Folder) ||
        !gui::WriteChartSvgFile(SystemFlow, Folder + QStringLiteral("/CashFlow-System.svg")) ||
        !gui::WriteChartSvgFile(ProjectFlow, Folder + QStringLiteral("/CashFlow-Project.svg"))) {
        std::fprintf(stderr, "The chart pictures cannot be written to %s.\n", Dir.c_str());
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace dravent::cli
