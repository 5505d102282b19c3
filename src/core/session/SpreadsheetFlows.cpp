/*
 * Runs the File menu's spreadsheet import and export on the session state, reaching the user only
 * through the message, file-dialog, preview and wizard interfaces. An import asks where the
 * systems go if a project is open, then reads the picked table and lets the preview prompt confirm
 * it. For a new project it closes the open one through the lifecycle and starts an empty
 * multi-system project; otherwise it keeps undo state. It then appends the systems and shows the
 * wizard modally. An export checks that there is an active project with systems, asks for a
 * target, and writes one CSV sheet or four workbook sheets. Every cancel or failure returns false.
 */
#include "session/SpreadsheetFlows.h"

#include "engine/PartLoadEfficiency.h"
#include "spreadsheet/CashFlowSheet.h"
#include "tables/TableFiles.h"
#include "util/FileFilter.h"
#include "util/Strings.h"
#include "util/Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

// Adds "s" for any count but 1, so 0 gives "0 systems" and 1 gives "1 system".
std::string Plural(int Count, const std::string& Word) {
    return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

} // namespace

// The first entry accepts both extensions, so either kind can be picked without changing the
// filter.
std::string ImportTableFilter() {
    return BuildFileFilter("Spreadsheet Tables", {"csv", "xlsx"}) +
           BuildFileFilter("CSV Files", {"csv"}) + BuildFileFilter("Excel Workbooks", {"xlsx"});
}

std::string ExportTableFilter() {
    return BuildFileFilter("Excel Workbook", {"xlsx"}) + BuildFileFilter("CSV File", {"csv"});
}

TSpreadsheetFlows::TSpreadsheetFlows(TProgramSession& Session, TUserMessages& Messages,
                                     TFileDialogs& Dialogs, TWizardPort& Wizard,
                                     TProjectLifecycle& Lifecycle, TImportPreviewPrompt& Preview)
    : Session(Session), Messages(Messages), Dialogs(Dialogs), Wizard(Wizard), Lifecycle(Lifecycle),
      Preview(Preview) {}

// The folder of the open project's file, so "D/x.ext" gives "D"; DocumentsFolder only while the
// project has no file name.
std::string TSpreadsheetFlows::StartFolder() const {
    const std::string& File = Session.State.ProjectFileName;
    return File.empty() ? DocumentsFolder : Utf8FromPath(PathFromUtf8(File).parent_path());
}

bool TSpreadsheetFlows::ImportSystems() {
    TProjectState& State = Session.State;
    bool Into = false;
    // Without an active project there is no question, Into stays false, and the systems always
    // start a new project.
    if (State.ProjectActive) {
        switch (Messages.ConfirmYesNoCancel(
            "Add the imported systems to the open project?\r\"Yes\" adds them after its "
            "systems; \"No\" starts a new project with them.")) {
        case TConfirmAnswer::Yes:
            Into = true;
            break;
        case TConfirmAnswer::No:
            break;
        // Cancel ends the flow before any dialog, with nothing changed.
        case TConfirmAnswer::Cancel:
            return false;
        }
    }
    TFileDialogRequest Request;
    Request.Title = "Import Systems";
    Request.Filter = ImportTableFilter();
    Request.Folder = StartFolder();
    const std::optional<std::string> Path = Dialogs.OpenFile(Request);
    if (!Path)
        return false;

    TTable Table;
    bool DecimalComma = false;
    // The reader reports whether the file uses decimal commas, and the system table is then parsed
    // the same way.
    const TTableReadResult Read = ReadTableFile(*Path, Table, DecimalComma);
    if (!Read.Ok) {
        Messages.Error(*Path + " cannot be read as a table: " + Read.Error +
                       "\rNothing was imported.");
        return false;
    }
    // A new project takes the program's units and a multi-system project's room.
    const TImportTarget Target =
        Into ? TImportTarget::IntoProject(State) : TImportTarget::NewProject(State, 1);
    const TImportPreview Result = ReadSystemTable(Table, DecimalComma, Target);
    // Result.Ok() is still checked after the prompt, so a confirmed preview with errors imports
    // nothing.
    if (!Preview.ConfirmImport(Result, Table, *Path, Into) || !Result.Ok())
        return false;

    if (!Into) {
        // The open project is given up like on "Close Project" (its changes saved if wanted).
        if (State.ProjectActive) {
            // CloseProject can leave the project open when its save question is cancelled; the
            // import then stops before touching the state.
            Lifecycle.CloseProject();
            if (State.ProjectActive)
                return false;
        }
        // The empty project is started before the append, so the systems go into a blank
        // multi-system project.
        StartImportedProject();
    } else {
        // Called before the append, so the whole import becomes a single undo step.
        Wizard.KeepStateForUndo();
    }
    if (!AppendImportedSystems(State, Result, !Into)) {
        Messages.Error("The systems of " + *Path +
                       " cannot be analysed with their values; nothing was imported.");
        // Only a freshly started project is emptied, deactivated and marked unmodified here, so no
        // half-built new project stays open.
        if (!Into) {
            State.SetSystemCount(0);
            State.ProjectActive = false;
            State.NoteUnmodified();
        }
        return false;
    }
    if (!Into)
        Wizard.ShowProjectInfo(); // the table's utility values on Step 2
    State.NoteChange(TProjectChange::Systems);
    // The wizard opens on its first step rather than the introduction.
    Session.Screen.SkipIntroduction = true;
    Wizard.ShowSystemCount();
    // ProjectType 0 is reached only when importing into an open single-system project, because a
    // new import sets type 1.
    if (State.ProjectType == 0)
        Wizard.ShowSystemInEditor(1);
    Wizard.ShowModal();
    return true;
}

// Resets the state to an active, unnamed multi-system project with the economics defaults, the
// classic savings model and blank info. NewProjectAccepted is cleared so the wizard does not take
// it for a project started from the new-project dialog.
void TSpreadsheetFlows::StartImportedProject() {
    TProjectState& State = Session.State;
    State.ProjectType = 1;
    Session.Screen.NewApplicationType = -1;
    Session.Screen.NewProjectAccepted = false;
    State.ProjectFileName.clear();
    State.ProjectActive = true;
    State.SetSystemCount(0);
    State.Economics.Values = State.Economics.Defaults;
    State.Analysis.SetSavingsModel(SavingsModel::Classic);
    State.Info = TProjectInfo{};
    State.Info.FileProjectType = 1;
}

bool TSpreadsheetFlows::ExportSystemsAndResults(bool DecimalComma) {
    TProjectState& State = Session.State;
    if (!State.ProjectActive) {
        Messages.Info("There is currently no project active. Open a project or start a new one "
                      "to export its systems.");
        return false;
    }
    if (State.GetSystemCount() == 0) {
        Messages.Info("This project does not contain any systems to export.");
        return false;
    }
    TFileDialogRequest Request;
    Request.Title = "Export Systems and Results";
    Request.Filter = ExportTableFilter();
    Request.Folder = StartFolder();
    // The proposal follows the project file's stem, so "Plant.ext" proposes "Plant Systems and
    // Results.xlsx".
    Request.ProposedName = State.ProjectFileName.empty()
                               ? std::string("Systems and Results.xlsx")
                               : Utf8FromPath(PathFromUtf8(State.ProjectFileName).stem()) +
                                     " Systems and Results.xlsx";
    const std::optional<std::string> Chosen = Dialogs.SaveFile(Request);
    if (!Chosen)
        return false;
    fs::path Path = PathFromUtf8(*Chosen);
    // A name without an extension becomes CSV. Only ".xlsx", in any letter case, gives a workbook;
    // any other extension is written as CSV.
    if (Path.extension().empty())
        Path += ".csv";
    const TTableFormat Format = EqualsIgnoreCase(Utf8FromPath(Path.extension()), ".xlsx")
                                    ? TTableFormat::Xlsx
                                    : TTableFormat::Csv;
    const std::string Target = Utf8FromPath(Path);
    std::error_code Error;
    // The error_code overload returns false when the check fails, so an unreadable location asks
    // no replace question.
    if (fs::exists(Path, Error) &&
        !Messages.ConfirmWarning(Target + " already exists!\rDo you want to replace it"))
        return false;

    Wizard.BuildSystemOrder(); // the rows in the order of the systems tree
    // A CSV file holds only the systems sheet; a workbook adds the project, results and cash-flow
    // sheets in that order.
    std::vector<TTable> Sheets{SystemTableOf(State, true)};
    if (Format == TTableFormat::Xlsx) {
        Sheets.push_back(ProjectTableOf(State));
        Sheets.push_back(ResultsTableOf(State));
        Sheets.push_back(CashFlowTableOf(State));
    }
    std::string Reason;
    if (!WriteTableFile(Target, Format, Sheets, DecimalComma, Reason)) {
        Messages.Error("The systems and results could not be exported to " + Target + ": " +
                       Reason);
        return false;
    }
    // The count is taken from the rows of the systems sheet, the first one written.
    Messages.Info(Plural(static_cast<int>(Sheets.front().Rows.size()), "system") +
                  " and their results were exported to " + Target + ".");
    return true;
}

} // namespace dravent
