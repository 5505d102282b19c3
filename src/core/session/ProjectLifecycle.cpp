/*
 * Runs the project's lifetime for the main window: start-up and the first-run answer, new, open,
 * recovered projects, save, save as and close, plus the recent-file list and the status-bar texts.
 * Every step works on the shared TProgramSession state and talks to the user through the messages,
 * file dialogs, wizard port and project-type dialog. New, open, recent file and close first ask to
 * save through QuerySaveActiveProject. Every successful load ends in AfterLoad, and a load that
 * lost the project ends in CloseAfterFailedLoad.
 */
#include "session/ProjectLifecycle.h"

#include "engine/PartLoadEfficiency.h"
#include "settings/SettingsKeys.h"
#include "util/FileFilter.h"
#include "util/Strings.h"
#include "util/Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace dravent {

namespace fs = std::filesystem;

namespace {

// The extension is compared ignoring case, so ".odvproj" counts as the project format.
constexpr char ProjectExtension[] = ".ODVProj";

// An empty path answers false without touching the file system; the error_code turns a failing
// check into false instead of an exception.
bool FileExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_regular_file(PathFromUtf8(Path), Error);
}

/// The first `Count` characters of a UTF-8 text (never cuts inside a character).
std::string FirstCharacters(const std::string& Text, std::size_t Count, bool& Cut) {
    // Counts only lead bytes, skipping continuation bytes (10xxxxxx), and cuts at the lead byte of
    // character Count + 1. For example, "héllo" with Count 2 returns "hé" (three bytes) and sets
    // Cut; a text of exactly Count characters returns whole with Cut false.
    std::size_t Characters = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80)
            continue;
        if (Characters == Count) {
            Cut = true;
            return Text.substr(0, I);
        }
        ++Characters;
    }
    Cut = false;
    return Text;
}

} // namespace

TProjectLifecycle::TProjectLifecycle(TProgramSession& Session, TUserMessages& Messages,
                                     TFileDialogs& Dialogs, TWizardPort& Wizard,
                                     TProjectTypeDialog& ProjectTypeDialog)
    : Session(Session), Messages(Messages), Dialogs(Dialogs), Wizard(Wizard),
      TypeDialog(ProjectTypeDialog) {}

TStartupNext TProjectLifecycle::Startup(const std::string& ProgramFolder,
                                        const std::string& StartupFile) {
    TSettingsStore& Reg = Session.Reg;
    TProgramSettings& Settings = Session.Settings;
    // A project recovered before start-up keeps its caption.
    if (!Session.State.ProjectActive)
        ResetCaption();
    // When no stored value exists yet, the run counts as the first.
    Settings.FirstRun = Reg.ReadBool(SettingsSection::Program, ProgramKey::FirstRun, true);
    Reg.WriteString(SettingsSection::Program, ProgramKey::ProgramPath, ProgramFolder);
    Reg.WriteString(SettingsSection::Program, ProgramKey::ProgramVersion, ProgramVersionText);
    // The four recent slots are read into the screen state; a missing key gives an empty slot.
    for (std::size_t I = 0; I < 4; ++I)
        Session.Screen.RecentFiles[I] =
            Reg.ReadString(SettingsSection::FileHistory, FileHistoryKey::Recent[I], "");
    // The report counter starts at 0 in every run, so each start stores 1.
    ReportNumber = ReportNumber >= 99999 ? 0 : ReportNumber + 1;
    Reg.WriteString(SettingsSection::ReportNumber, ReportNumberKey::Counter,
                    std::to_string(ReportNumber));

    // The caller must answer AskFirstRun through FirstRunAnswered, which opens the pending file.
    if (Settings.FirstRun) {
        // The file the user asked for is opened once the first-run question was answered.
        PendingStartupFile = StartupFile;
        return TStartupNext::AskFirstRun;
    }
    // A missing or empty start-up path is skipped silently here, unlike OpenProjectFile, which
    // reports it.
    if (FileExists(StartupFile))
        OpenProjectFile(StartupFile);
    return Settings.AutoUpdateEnabled ? TStartupNext::StartUpdateCheck
                                      : TStartupNext::HideUpdatePanel;
}

// Stores the answer under three keys and clears the first-run flag, so the next start skips the
// question.
TStartupNext TProjectLifecycle::FirstRunAnswered(bool AutoUpdate) {
    TSettingsStore& Reg = Session.Reg;
    Session.Settings.FirstRun = false;
    Session.Settings.AutoUpdateEnabled = AutoUpdate;
    Reg.WriteBool(SettingsSection::Program, ProgramKey::FirstRun, false);
    Reg.WriteBool(SettingsSection::ReportChoices, ReportChoiceKey::AutoUpdateAnswer, AutoUpdate);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::AutoUpdate, AutoUpdate);
    // exchange empties the pending file, so a second call opens nothing.
    const std::string File = std::exchange(PendingStartupFile, std::string());
    if (FileExists(File))
        OpenProjectFile(File);
    return AutoUpdate ? TStartupNext::StartUpdateCheck : TStartupNext::HideUpdatePanel;
}

// True means the caller may drop the project. Yes answers with SaveProject's result, so a
// cancelled Save As or a failed write stops the caller just as Cancel does.
bool TProjectLifecycle::QuerySaveActiveProject() {
    const TProjectState& State = Session.State;
    if (!State.ProjectActive || !State.ProjectModified)
        return true;
    switch (Messages.ConfirmYesNoCancel("Save active project?")) {
    case TConfirmAnswer::Yes:
        // Only a project that really reached its file may be given up.
        return SaveProject();
    case TConfirmAnswer::No:
        return true;
    case TConfirmAnswer::Cancel:
        break;
    }
    return false;
}

void TProjectLifecycle::NewProject() {
    if (!QuerySaveActiveProject())
        return;
    // Preset before the dialog fills them; Application -1 stands until the dialog sets it.
    int Type = 0;
    int Application = -1;
    // The open project stays as it is until a new one was really started.
    if (!TypeDialog.AskProjectType(Type, Application))
        return;
    TProjectState& State = Session.State;
    State.ProjectType = Type;
    Session.Screen.NewApplicationType = Application;
    Session.Screen.NewProjectAccepted = true;
    State.ProjectFileName.clear();
    CaptionText = std::string(ApplicationTitle) + ": " + UntitledProject;
    Session.Screen.SkipIntroduction = false;
    State.ProjectActive = true;
    // The reset runs in this order before NoteUnmodified, so the fresh project starts with no
    // changes to save.
    State.SetSystemCount(0);
    State.Economics.Values = State.Economics.Defaults;
    State.Analysis.SetSavingsModel(SavingsModel::Classic);
    State.NoteUnmodified();
    Wizard.ClearCustomerInformation();
    Wizard.StartEditorFromDefaults(true);
    ShowWizard();
}

// The optional ProjectChanged callback runs before the modal wizard opens.
void TProjectLifecycle::ShowWizard() {
    if (ProjectChanged)
        ProjectChanged();
    Wizard.ShowModal();
}

// An active project opens without the introduction; with none, the user is offered a new one.
void TProjectLifecycle::ShowActiveProject() {
    TProjectState& State = Session.State;
    if (State.ProjectActive) {
        Session.Screen.SkipIntroduction = true;
        ShowWizard();
        return;
    }
    if (Messages.Confirm("There is currently no project active. Would you like to start a new "
                         "project?"))
        NewProject();
}

void TProjectLifecycle::OpenProject() {
    if (!QuerySaveActiveProject())
        return;
    TFileDialogRequest Request;
    Request.Title = "Open Orventa Dravent File";
    Request.Filter = OpenProjectFilter();
    // The dialog starts in the current project's folder, or in the documents folder when no file
    // is open.
    Request.Folder = Session.State.ProjectFileName.empty()
                         ? DocumentsFolder
                         : Utf8FromPath(PathFromUtf8(Session.State.ProjectFileName).parent_path());
    const std::optional<std::string> Path = Dialogs.OpenFile(Request);
    if (!Path)
        return;
    TProjectFileReader& Reader = Session.Reader;
    // CheckMode first: a file rejected there returns with the open project untouched. Only a file
    // that passes is loaded for real.
    if (!Reader.LoadProjectFile(*Path, TProjectFileReader::CheckMode))
        return;
    if (!Reader.LoadProjectFile(*Path, TProjectFileReader::LoadMode)) {
        if (Reader.LastResult().ProjectLost)
            CloseAfterFailedLoad();
        return;
    }
    AfterLoad(*Path, true);
}

void TProjectLifecycle::OpenProjectFile(const std::string& Path) {
    // Unlike Startup, a missing file is reported to the user.
    if (!FileExists(Path)) {
        Messages.Error("File does not exist!");
        return;
    }
    if (!Session.Reader.LoadProjectFile(Path, TProjectFileReader::LoadMode)) {
        // A rejected file changes nothing; one that failed while being applied leaves no
        // usable project behind.
        if (Session.Reader.LastResult().ProjectLost)
            CloseAfterFailedLoad();
        return;
    }
    AfterLoad(Path, false);
}

void TProjectLifecycle::OpenRecentFile(int Slot) {
    if (Slot < 1 || Slot > 4)
        return;
    // The file the user clicked: a save through the question below may shift the slots.
    const std::string Path = Session.Screen.RecentFiles[static_cast<std::size_t>(Slot - 1)];
    if (QuerySaveActiveProject())
        OpenProjectFile(Path);
}

// The recovered bytes are parsed against the catalogue and grid regions. A parse failure only
// warns and leaves the open project, while a failed apply closes it.
bool TProjectLifecycle::OpenRecoveredProject(const std::string& Bytes,
                                             const std::string& OriginalPath) {
    TProjectFileReader& Reader = Session.Reader;
    TProjectFileData Data;
    const TFileReadResult Read = TProjectFileReader::ParseProjectFile(
        Bytes, Session.State.Catalogue, Data, Reader.GridRegions);
    if (!Read.Ok) {
        Messages.Warning("The recovered project is not valid: " + Read.Message);
        return false;
    }
    if (!Reader.ApplyProjectFile(Data)) {
        Messages.Error("SYSTEM ANALYSIS ERROR !");
        CloseAfterFailedLoad();
        return false;
    }
    // Recovered loads reload the settings, mark the project changed and do not enter the recent
    // list; the return reads ProjectActive because AfterLoad can still close an unknown project
    // type.
    AfterLoad(OriginalPath, false, true);
    return Session.State.ProjectActive;
}

// Activates the loaded project and sets up the caption, editor and wizard. The project type comes
// from Info.FileProjectType, and only types 0 and 1 survive.
void TProjectLifecycle::AfterLoad(const std::string& Path, bool FromDialog, bool Recovered) {
    TProjectState& State = Session.State;
    State.ProjectActive = true;
    State.ProjectFileName = Path;
    Session.Screen.SkipIntroduction = true;
    Wizard.ShowProjectInfo();
    State.ProjectType = State.Info.FileProjectType;
    // Settings are reloaded only for loads not chosen in the open dialog.
    if (!FromDialog)
        Session.Loader.ReloadSettings();
    const std::string FileName = Utf8FromPath(PathFromUtf8(Path).filename());
    if (State.ProjectType != 0 && State.ProjectType != 1) {
        Messages.Error("The file you are trying to open does not contain valid information");
        // Not left half-open: a project of no known type cannot be shown or saved.
        CloseAfterFailedLoad();
        return;
    }
    // Worked: a single-system file (type 0) holding 3 systems keeps 1, and a multi-system file is
    // capped at MaxSystems.
    const int Limit = State.ProjectType == 0 ? 1 : TProjectState::MaxSystems;
    if (State.GetSystemCount() > Limit)
        State.SetSystemCount(Limit);
    // An empty file name leaves the bare application title.
    CaptionText = std::string(ApplicationTitle) + (FileName.empty() ? "" : ": " + FileName);
    // The editor shows nothing of the project open before: what the file does not hold (a
    // multi-system project's editor, its name and choices) starts from the defaults.
    Wizard.StartEditorFromDefaults(false);
    Wizard.ShowSystemCount();
    // A single-system project shows its only system, number 1, in the editor.
    if (State.ProjectType == 0)
        Wizard.ShowSystemInEditor(1);
    // Recovered changes are not in any file yet.
    State.NoteRestored(Recovered);
    // Only dialog opens reorder the recent list; a recent-slot or start-up open leaves it as it
    // is.
    if (FromDialog)
        AddRecentFile(Path);
    ShowWizard();
}

// Marks the project unmodified so no save question follows, and drops its file name and caption.
void TProjectLifecycle::CloseAfterFailedLoad() {
    TProjectState& State = Session.State;
    State.ProjectActive = false;
    State.NoteUnmodified();
    State.ProjectFileName.clear();
    ResetCaption();
}

bool TProjectLifecycle::CheckSaveable() {
    const TProjectState& State = Session.State;
    if (!State.ProjectActive) {
        Messages.Info("There is currently no project active. Start a new project by clicking on "
                      "the \"New Project\" button.");
        return false;
    }
    // A multi-system project needs at least one system; a single-system project is not checked
    // here.
    if (State.ProjectType == 1 && State.GetSystemCount() == 0) {
        Messages.ConfirmOk("This project does not contain any systems!");
        return false;
    }
    return true;
}

bool TProjectLifecycle::Save(const std::string& Path) {
    // The wizard's system order is built before writing, so the file stores that order.
    Wizard.BuildSystemOrder();
    if (!Session.Writer.SaveProjectFile(Path))
        return false; // the writer has shown "FILE ERROR !"
    Messages.Info("Project Saved!");
    // The project counts as saved only after the writer succeeded.
    Session.State.NoteUnmodified();
    return true;
}

bool TProjectLifecycle::SaveProject() {
    if (!CheckSaveable())
        return false;
    // Save leaves ProjectFileName as it is; only Save As changes it.
    const std::string& Path = Session.State.ProjectFileName;
    // An older file (.ODV) is never overwritten in the new format: Save As proposes a new name.
    if (Path.empty() ||
        !EqualsIgnoreCase(Utf8FromPath(PathFromUtf8(Path).extension()), ProjectExtension))
        return SaveProjectAs();
    return Save(Path);
}

bool TProjectLifecycle::SaveProjectAs() {
    if (!CheckSaveable())
        return false;
    TProjectState& State = Session.State;
    TFileDialogRequest Request;
    Request.Title = "Save Dravent File";
    Request.Filter = SaveProjectFilter();
    // Worked: no file proposes "Energy Project" in the documents folder; "a.ODV" proposes
    // "a.ODVProj"; "b.ODVProj" proposes "b".
    if (State.ProjectFileName.empty()) {
        Request.ProposedName = "Energy Project";
        Request.Folder = DocumentsFolder;
    } else {
        const fs::path Current = PathFromUtf8(State.ProjectFileName);
        Request.ProposedName = Utf8FromPath(Current.stem());
        if (!EqualsIgnoreCase(Utf8FromPath(Current.extension()), ProjectExtension))
            Request.ProposedName += ProjectExtension;
        Request.Folder = Utf8FromPath(Current.parent_path());
    }
    const std::optional<std::string> Chosen = Dialogs.SaveFile(Request);
    if (!Chosen)
        return false;
    // An empty extension gets ".ODVProj" without a warning; ".txt" warns first. Either way the
    // file becomes "name.ODVProj".
    fs::path Path = PathFromUtf8(*Chosen);
    const std::string Extension = Utf8FromPath(Path.extension());
    if (!Extension.empty() && !EqualsIgnoreCase(Extension, ProjectExtension))
        Messages.Warning("The Extension specified does not match the program's file extension, "
                         "the program will automatically update the specified extension to the "
                         "correct extension.");
    Path.replace_extension(ProjectExtension);
    const std::string Target = Utf8FromPath(Path);
    std::error_code Error;
    // Checked after the extension was replaced, so the question names the file really written;
    // declining stops here.
    if (fs::exists(Path, Error) &&
        !Messages.ConfirmWarning(Target + " already exists!\rDo you want to replace it"))
        return false;
    // The recent list, file name and caption change only after a successful save.
    if (!Save(Target))
        return false;
    AddRecentFile(Target);
    State.ProjectFileName = Target;
    CaptionText = std::string(ApplicationTitle) + ": " + Utf8FromPath(Path.filename());
    return true;
}

// A cancelled save question leaves the project open and unchanged.
void TProjectLifecycle::CloseProject() {
    if (!QuerySaveActiveProject())
        return;
    TProjectState& State = Session.State;
    State.ProjectFileName.clear();
    ResetCaption();
    State.ProjectActive = false;
    State.NoteUnmodified();
}

// Puts Path first in the four recent slots and writes all four back to the settings.
void TProjectLifecycle::AddRecentFile(const std::string& Path) {
    auto& Recent = Session.Screen.RecentFiles;
    // A file already in the list moves to the top instead of standing there twice.
    const auto Known = std::find(Recent.begin(), Recent.end(), Path);
    // An unknown path rotates the last slot to the front, where it is overwritten, dropping the
    // oldest: [A,B,C,D] plus E gives [E,A,B,C]. A known C rotates [A..C] into [C,A,B,D].
    std::rotate(Recent.begin(), Known == Recent.end() ? Recent.end() - 1 : Known,
                Known == Recent.end() ? Recent.end() : Known + 1);
    Recent[0] = Path;
    for (std::size_t I = 0; I < 4; ++I)
        Session.Reg.WriteString(SettingsSection::FileHistory, FileHistoryKey::Recent[I], Recent[I]);
}

// Works on a copy: duplicates, entries starting with '*' and files that no longer exist are
// blanked for display only.
std::array<std::string, 4> TProjectLifecycle::VisibleRecentFiles() const {
    std::array<std::string, 4> Slots = Session.Screen.RecentFiles;
    // The lower of two equal slots survives.
    for (std::size_t A = 0; A < 4; ++A)
        for (std::size_t B = 0; B < 4; ++B)
            if (A != B && !Slots[A].empty() && Slots[B] == Slots[A])
                Slots[B].clear();
    for (std::string& Slot : Slots)
        if (Slot.empty() || Slot.front() == '*' || !FileExists(Slot))
            Slot.clear();
    return Slots;
}

// Shows at most 32 characters of the project name: a 40-character name shows its first 32 followed
// by "...".
std::string TProjectLifecycle::StatusPanel1() const {
    // A closed project is named nowhere.
    const std::string Name =
        Session.State.ProjectActive ? Session.State.Info.Customer.ProjectName : "";
    if (Name.empty())
        return "Project Name: <No Name>";
    bool Cut = false;
    const std::string Shown = FirstCharacters(Name, 32, Cut);
    return "Project Name: " + Shown + (Cut ? "..." : "");
}

// Types other than 0 and 1, or no active project, read "<Not Defined>".
std::string TProjectLifecycle::StatusPanel2() const {
    const TProjectState& State = Session.State;
    if (State.ProjectActive && State.ProjectType == 0)
        return "Project Type: Single System Project";
    if (State.ProjectActive && State.ProjectType == 1)
        return "Project Type: Multi System Project";
    return "Project Type: <Not Defined>";
}

std::string TProjectLifecycle::StatusPanel3() const {
    return Session.State.ProjectActive ? "Active" : "Not Active";
}

} // namespace dravent
