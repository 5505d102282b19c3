/*
 * Writes a project's report in one of the formats that ReportFormatFromName accepts. The report
 * options loaded through the session are the base, and the flags only change them. The grid region
 * is resolved before the project opens. After opening, the region, the savings model and the
 * economics overrides are applied. Every file the exporter will write is checked before the Qt
 * runtime builds and writes the pages.
 */
#include "Commands.h"

#include "CliSession.h"
#include "EconomicsJson.h"
#include "GuiRuntime.h"
#include "OutputOptions.h"

#include "engine/PartLoadEfficiency.h"
#include "project/ProjectGridRegion.h"
#include "report/ReportBuilder.h"
#include "report/ReportExporter.h"
#include "report/ReportFields.h"
#include "report/ReportPlan.h"
#include "util/SystemLocale.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace dravent::cli {

namespace {

/// "1,3,6" as chart choices G1..G6; an empty list chooses none.
bool ParseChartList(const std::string& List, std::array<bool, 6>& Charts) {
    // The list replaces the saved chart choice instead of adding to it.
    Charts.fill(false);
    if (List.empty())
        return true;
    std::size_t Start = 0;
    // Using <= lets a trailing comma yield a final empty item, which then fails the size check.
    // "1,,3" fails the same way. "1,3,6" sets Charts[0], Charts[2] and Charts[5].
    while (Start <= List.size()) {
        const std::size_t Comma = List.find(',', Start);
        const std::string Item =
            List.substr(Start, Comma == std::string::npos ? std::string::npos : Comma - Start);
        if (Item.size() != 1 || Item[0] < '1' || Item[0] > '6')
            return false;
        Charts[static_cast<std::size_t>(Item[0] - '1')] = true;
        if (Comma == std::string::npos)
            break;
        Start = Comma + 1;
    }
    return true;
}

} // namespace

int ReportCommand(const TArguments& Args) {
    std::string Path, Format, Out, ChartList;
    std::optional<std::string> GridRegion;
    TEconomicsOverrides Overrides;
    // With no --model, the project keeps its own savings model.
    std::optional<std::uint8_t> Model;
    bool Summary = false, NoSystemData = false, NoCharts = false, HasCharts = false, Force = false,
         Economics = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        if (A == "--format" && i + 1 < Args.size())
            Format = Args[++i];
        else if (A == "--out" && i + 1 < Args.size())
            Out = Args[++i];
        else if (A == "--charts" && i + 1 < Args.size()) {
            ChartList = Args[++i];
            HasCharts = true;
        } else if (A == "--grid-region" && i + 1 < Args.size() && !GridRegion)
            GridRegion = Args[++i];
        else if (A == "--model" && i + 1 < Args.size()) {
            std::uint8_t Chosen = 0;
            if (!SavingsModelOfName(Args[++i], Chosen))
                return Usage();
            Model = Chosen;
        } else if (const int Option = ReadEconomicsOption(Args, i, Overrides); Option != 0) {
            if (Option < 0)
                return Usage();
        } else if (A == "--summary")
            Summary = true;
        else if (A == "--no-system-data")
            NoSystemData = true;
        else if (A == "--no-charts")
            NoCharts = true;
        else if (A == "--force")
            Force = true;
        else if (A == "--economics")
            Economics = true;
        else if (Path.empty() && !A.starts_with("--"))
            Path = A;
        else
            return Usage();
    }
    // An unknown or missing --format gives no value and so a usage error.
    const auto ReportFormat = gui::ReportFormatFromName(QString::fromStdString(Format));
    if (Path.empty() || Out.empty() || !ReportFormat)
        return Usage();

    TCliSession Session;
    TReportOptions Options = TReportOptions::Load(Session.Reg);
    // The chart list is parsed only after the saved options are loaded, so --charts overrides the
    // saved choice. --no-charts is applied separately.
    if (HasCharts && !ParseChartList(ChartList, Options.Charts))
        return Usage();
    if (Summary)
        Options.SummaryOnly = true;
    if (NoSystemData)
        Options.SystemData = false;
    if (NoCharts)
        Options.ChartPages = false;
    if (Economics)
        Options.Economics = true;

    std::optional<TGridRegionArgument> Region;
    // A region that cannot be resolved ends the command with ExitFailed, not with usage, before
    // the project is even opened.
    if (GridRegion && !(Region = ParseGridRegionArgument(*GridRegion, Session.GridRegions)))
        return ExitFailed;
    if (!Session.Open(Path))
        return ExitFailed;
    // Applied after opening, so the command-line region and model override the ones stored in the
    // file.
    if (Region)
        ApplyGridRegion(Session.State, *Region->Region, Region->Basis, Region->Zip);
    if (Model)
        Session.State.Analysis.SetSavingsModel(*Model);
    Session.State.Economics.Values = Overrides.Apply(Session.State.Economics.Values);
    if (Session.State.GetSystemCount() == 0) {
        std::fputs("Project does not contain any systems.\n", stderr);
        return ExitFailed;
    }
    TReportFieldSource::BuildOpenedSystemOrder(Session.State);

    // Started only after all checks that need no drawing and before the builder makes pages, so a
    // bad project fails without starting Qt.
    TGuiRuntime Runtime;
    gui::TReportSources Sources;
    Sources.Settings = Session.Settings;
    Sources.Options = Options;
    Sources.Separators = ReadSystemLocaleSeparators();
    // The report date is today's date in the system locale's short format.
    Sources.DateText = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    gui::TReportBuilder Builder(Session.State, std::move(Sources));

    const QString OutPath = QString::fromStdString(Out);
    // An existing file is replaced only with --force; a link, pipe, device or read-only file
    // never.
    const TOutputOptions Output{"", Out, Force};
    // The exporter lists the files from the format, the path and the page count, so every one of
    // them is checked before the first is written.
    for (const QString& File :
         gui::TReportExporter::OutputFiles(*ReportFormat, OutPath, Builder.PageCount()))
        if (!Output.MayWrite(File.toStdString()))
            return ExitFailed;
    QString Error;
    if (gui::TReportExporter::Write(Builder, *ReportFormat, OutPath, {}, &Error) !=
        gui::TReportExporter::TResult::Written) {
        std::fprintf(stderr, "The report cannot be written to %s: %s\n", Out.c_str(),
                     Error.toLocal8Bit().constData());
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace dravent::cli
