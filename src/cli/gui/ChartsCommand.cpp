#include "Commands.h"

#include "CliSession.h"
#include "GuiRuntime.h"
#include "ReportCommandSupport.h"

#include "charts/ChartPictureFiles.h"
#include "report/ResultTexts.h"
#include "report/SystemGraphs.h"

#include <cstdio>

namespace dravent::cli {

int ChartsCommand(const TArguments& Args) {
    std::string Path, Dir;
    int System = 0;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (Args[i] == "--system" && i + 1 < Args.size()) {
            if (!ParseSystemNumber(Args[++i], System))
                return Usage();
        } else if (Args[i] == "--dir" && i + 1 < Args.size()) {
            Dir = Args[++i];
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
    const auto Graphs = BuildSystemGraphs(
        Session.State, Texts, ProjectGraphOptions(Session.State, Session.Settings.AutoPowerUnit),
        Session.Wizard().ProjectName, System);
    if (!Graphs) {
        std::fprintf(stderr, "System %d cannot be calculated.\n", System);
        return ExitFailed;
    }
    TGuiRuntime Runtime;
    if (!gui::WriteAllChartPictures(*Graphs, QString::fromStdString(Dir))) {
        std::fprintf(stderr, "The chart pictures cannot be written to %s.\n", Dir.c_str());
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace dravent::cli
