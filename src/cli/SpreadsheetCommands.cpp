/*
 * Carries out the export, import and template commands. Export opens a project and writes its
 * system table, adding project, results and cash-flow sheets for xlsx. Import reads a table file,
 * checks it into a new or an opened project, makes sure the project file reads back, and saves it.
 * Template writes the table built from a fresh session's units, adding a notes sheet for xlsx.
 * Output paths are checked before anything is written.
 */
#include "Commands.h"

#include "CliSession.h"
#include "OutputOptions.h"

#include "fileformat/ProjectFileData.h"
#include "fileformat/ProjectFileReader.h"
#include "spreadsheet/CashFlowSheet.h"
#include "spreadsheet/SystemTable.h"
#include "tables/TableFiles.h"
#include "util/ControlCharacters.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace dravent::cli {

namespace {

// Prints a failure naming What, for example "The table cannot be written to out.csv: " followed by
// the reason.
bool WriteSheets(const std::string& Out, TTableFormat Format, const std::vector<TTable>& Sheets,
                 bool DecimalComma, const char* What) {
    std::string Reason;
    if (WriteTableFile(Out, Format, Sheets, DecimalComma, Reason))
        return true;
    std::fprintf(stderr, "The %s cannot be written to %s: %s\n", What, Out.c_str(), Reason.c_str());
    return false;
}

} // namespace

int ExportCommand(const TArguments& Args) {
    std::string Path;
    TOutputOptions Output;
    bool DecimalComma = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        // Read takes --format, --out and --force with their values and moves i past them.
        if (Output.Read(Args, i))
            continue;
        if (A == "--locale-decimal")
            DecimalComma = true;
        else if (Path.empty() && !A.starts_with("--"))
            Path = A;
        else
            return Usage();
    }
    // An empty or unknown format name gives no format and so the usage.
    const std::optional<TTableFormat> Format = TableFormatNamed(Output.Format);
    if (Path.empty() || Output.Out.empty() || !Format)
        return Usage();
    TCliSession Session;
    if (!Session.Open(Path))
        return ExitFailed;
    // The project is opened before the output check, so an unreadable project is reported first.
    if (!Output.MayWrite())
        return ExitFailed;
    const std::string& Out = Output.Out;
    // Every format gets the system table; only xlsx adds three more sheets.
    std::vector<TTable> Sheets{SystemTableOf(Session.State, true)};
    if (*Format == TTableFormat::Xlsx) {
        Sheets.push_back(ProjectTableOf(Session.State));
        Sheets.push_back(ResultsTableOf(Session.State));
        Sheets.push_back(CashFlowTableOf(Session.State));
    }
    return WriteSheets(Out, *Format, Sheets, DecimalComma, "table") ? ExitOk : ExitFailed;
}

int ImportCommand(const TArguments& Args) {
    std::string Path, Out, Into, Type;
    bool Force = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        if (A == "--out" && i + 1 < Args.size())
            Out = Args[++i];
        else if (A == "--into" && i + 1 < Args.size())
            Into = Args[++i];
        else if (A == "--project-type" && i + 1 < Args.size())
            Type = Args[++i];
        else if (A == "--force")
            Force = true;
        else if (Path.empty() && !A.starts_with("--"))
            Path = A;
        else
            return Usage();
    }
    // --project-type accepts only "single" or "multi", or may be left out.
    if (Path.empty() || Out.empty() || (!Type.empty() && Type != "single" && Type != "multi"))
        return Usage();
    // This conflict exits with the usage code, but prints its own message instead of the usage
    // text.
    if (!Into.empty() && !Type.empty()) {
        std::fputs("--project-type applies to a new project; the project of --into keeps its "
                   "type.\n",
                   stderr);
        return ExitUsage;
    }
    TTable Table;
    bool DecimalComma = false;
    // DecimalComma is filled by the read and then passed to ReadSystemTable.
    const TTableReadResult Read = ReadTableFile(Path, Table, DecimalComma);
    if (!Read.Ok) {
        // The reason may quote the file (a sheet's name): nothing of it acts on the terminal.
        std::fprintf(stderr, "%s: %s\nNothing was imported.\n", Path.c_str(),
                     WithoutControlCharacters(Read.Error).c_str());
        return ExitFailed;
    }
    TCliSession Session;
    const bool NewProject = Into.empty();
    if (!NewProject && !Session.Open(Into))
        return ExitFailed;
    if (NewProject) {
        // "single" gives 0 and anything else, including no --project-type, gives 1; so a new
        // project without the option is type 1.
        Session.State.ProjectType = Type == "single" ? 0 : 1;
        Session.State.Info.FileProjectType = Session.State.ProjectType;
    }
    const TImportTarget Target =
        NewProject ? TImportTarget::NewProject(Session.State, Session.State.ProjectType)
                   : TImportTarget::IntoProject(Session.State);
    // Its messages quote the file, so each is printed without control characters.
    const TImportPreview Preview = ReadSystemTable(Table, DecimalComma, Target);
    for (const std::string& Column : Preview.IgnoredColumns)
        std::fprintf(stderr, "%s: column ignored: %s\n", Path.c_str(),
                     WithoutControlCharacters(Column).c_str());
    for (const TImportError& W : Preview.Warnings)
        std::fprintf(stderr, "%s: warning: %s\n", Path.c_str(),
                     WithoutControlCharacters(W.Text()).c_str());
    if (!Preview.Ok()) {
        // MoreErrors counts the errors that are not listed, so 20 listed errors and 5 more print
        // as "25 errors".
        const int Count = static_cast<int>(Preview.Errors.size()) + Preview.MoreErrors;
        std::fprintf(stderr, "%s: %d error%s; nothing was imported.\n%s", Path.c_str(), Count,
                     Count == 1 ? "" : "s", Preview.ErrorText().c_str());
        return ExitFailed;
    }
    // The output check runs only after the table has passed, and before any system is appended.
    if (!TOutputOptions{"", Out, Force}.MayWrite())
        return ExitFailed;
    if (!AppendImportedSystems(Session.State, Preview, NewProject)) {
        std::fprintf(stderr, "%s: the systems cannot be analysed; nothing was imported.\n",
                     Path.c_str());
        return ExitFailed;
    }
    // What is written must read back: the file's own checks run on it first.
    {
        TProjectFileData Data;
        // Builds the project file text and parses it with the same catalogue. If that parse fails,
        // nothing is written.
        const TFileReadResult Check = TProjectFileReader::ParseProjectFile(
            Session.Writer.BuildProjectFile(), Session.State.Catalogue, Data);
        if (!Check.Ok) {
            std::fprintf(stderr, "%s: the project would not read back (%s); nothing was written.\n",
                         Path.c_str(), Check.Message.c_str());
            return ExitFailed;
        }
    }
    if (!Session.Writer.SaveProjectFile(Out))
        return ExitFailed;
    std::printf("%d system%s imported into %s.\n", static_cast<int>(Preview.Systems.size()),
                Preview.Systems.size() == 1 ? "" : "s", Out.c_str());
    // A failed flush of the summary line makes the command fail.
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
}

// Only the output options are accepted, and --out and a known --format are required.
int TemplateCommand(const TArguments& Args) {
    TOutputOptions Output;
    for (std::size_t i = 0; i < Args.size(); ++i)
        if (!Output.Read(Args, i))
            return Usage();
    const std::optional<TTableFormat> Format = TableFormatNamed(Output.Format);
    if (Output.Out.empty() || !Format)
        return Usage();
    if (!Output.MayWrite())
        return ExitFailed;
    const std::string& Out = Output.Out;
    // A session with no project opened supplies the units for the template.
    TCliSession Session;
    const TTableUnits Units = UnitsOf(Session.State);
    std::vector<TTable> Sheets{TemplateTable(Units)};
    if (*Format == TTableFormat::Xlsx)
        Sheets.push_back(NotesTable(Units));
    // The template is always written with a decimal point.
    return WriteSheets(Out, *Format, Sheets, false, "template") ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
