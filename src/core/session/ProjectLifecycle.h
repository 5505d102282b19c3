#pragma once

#include "session/FileDialogs.h"
#include "session/ProgramSession.h"
#include "session/WizardPort.h"
#include "util/UserMessages.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace dravent {

/// The project-type dialog as the lifecycle sees it.
class TProjectTypeDialog {
public:
    virtual ~TProjectTypeDialog() = default;
    /// Shows the dialog; true when a "&Start" was pressed. `ProjectType` is then 0 or 1 and
    /// `ApplicationType` the chosen application (-1 for a multi-system project).
    virtual bool AskProjectType(int& ProjectType, int& ApplicationType) = 0;
};

/// What the main window does after start-up: ask the first-run question, start the silent
/// update check, or hide the update panel.
enum class TStartupNext { AskFirstRun, StartUpdateCheck, HideUpdatePanel };

/// The project lifecycle of the main window: new, open (dialog, recent file, command line),
/// save, save as, close and exit, with the recent files and the status texts. Windows stay
/// out of it: the wizard, the project-type dialog, the file dialogs and the messages are
/// reached through interfaces, so every flow runs in a test.
///
/// A flow that does not finish leaves the open project as it was: a project is replaced only
/// once the new one is really there, and a save counts only when the file was written.
class TProjectLifecycle {
public:
    static constexpr char ApplicationTitle[] = "Orventa Dravent";
    /// The caption's name of a new project that has no file yet.
    static constexpr char UntitledProject[] = "Untitled";

    TProjectLifecycle(TProgramSession& Session, TUserMessages& Messages, TFileDialogs& Dialogs,
                      TWizardPort& Wizard, TProjectTypeDialog& ProjectTypeDialog);

    /// Start-up once the main window is shown: reads the first-run flag and the recent files,
    /// writes the program folder, version and report counter, and opens `StartupFile` (on the
    /// first run once the first-run question was answered). The settings themselves are
    /// loaded by the session.
    TStartupNext Startup(const std::string& ProgramFolder, const std::string& StartupFile);
    /// After the first-run question: stores the answer, clears the first-run flag and opens
    /// the file named at start-up.
    TStartupNext FirstRunAnswered(bool AutoUpdate);

    /// True when the caller may go on (nothing to save, saved, or not wanted).
    bool QuerySaveActiveProject();
    void NewProject();
    void ShowActiveProject();
    void OpenProject();
    /// Opens a recent file or the command-line file by its path.
    void OpenProjectFile(const std::string& Path);
    /// Opens a project from the bytes of a recovery file as if read from `OriginalPath`
    /// (empty: a project never saved), marked modified so a save writes it there. False (the
    /// reader's message shown) when the bytes are no valid project.
    bool OpenRecoveredProject(const std::string& Bytes, const std::string& OriginalPath);
    /// Recent file item 1..4.
    void OpenRecentFile(int Slot);
    /// True when the project was written.
    bool SaveProject();
    bool SaveProjectAs();
    void CloseProject();
    /// The window's close query: true when the program may end.
    bool CanExit() { return QuerySaveActiveProject(); }

    void AddRecentFile(const std::string& Path);
    /// The recent files the menu shows (slot order; empty for a hidden item): duplicates,
    /// missing files and names beginning with "*" are left out.
    std::array<std::string, 4> VisibleRecentFiles() const;

    const std::string& Caption() const { return CaptionText; }
    /// Texts of the status panels 1 to 3; `StatusPanel3Active` tells its colour (red).
    std::string StatusPanel1() const;
    std::string StatusPanel2() const;
    std::string StatusPanel3() const;
    bool StatusPanel3Active() const { return Session.State.ProjectActive; }

    /// Called whenever the project that is open changes, before the wizard shows it, so the
    /// window's caption and status panels name it while the wizard is open.
    std::function<void()> ProjectChanged;

    /// Folder the save dialog starts in when the project has no file yet.
    std::string DocumentsFolder;

private:
    bool Save(const std::string& Path);
    bool CheckSaveable();
    void AfterLoad(const std::string& Path, bool FromDialog, bool Recovered = false);
    void CloseAfterFailedLoad();
    void ResetCaption() { CaptionText = ApplicationTitle; }
    /// Tells the window and shows the wizard.
    void ShowWizard();

    TProgramSession& Session;
    TUserMessages& Messages;
    TFileDialogs& Dialogs;
    TWizardPort& Wizard;
    TProjectTypeDialog& TypeDialog;
    std::string CaptionText = ApplicationTitle;
    int ReportNumber = 0;
    std::string PendingStartupFile;
};

} // namespace dravent
