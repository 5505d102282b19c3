#pragma once

#include "ShellServices.h"
#include "platform/UpdateChecker.h"
#include "session/ProjectLifecycle.h"
#include "util/LocaleSeparators.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QMenu;

namespace dravent {
class TSecretStore;
class TRecoveryFiles;
class TSpreadsheetFlows;
} // namespace dravent

namespace dravent::gui {

class TNewProjectDialog;
class TEmailReport;
class TImportPreviewWindow;
class TProjectWizard;
class TReportOutput;
class TEnglishFormulasDialog;
class TMetricFormulasDialog;
class TProgramSetupDialog;
class TLauncher;
class THelpPages;
class TReportActions;
class TStatusPanel;
class TWizardStandIn;

/// What the main window works with. The optional parts replace the window's own windows
/// (tests answer them in order).
struct TMainWindowParts {
    TProgramSession& Session;
    TUserMessages& Messages;
    TFileDialogs& Dialogs;
    TLauncher& Launcher;
    TSecretStore* Secrets = nullptr;
    TWizardPort* Wizard = nullptr;
    TProjectTypeDialog* TypeDialog = nullptr;
    /// Folder of the help pages; empty: next to the program.
    QString ProgramFolder = {};
    /// Folder of the crash recovery files; empty: no recovery (the program passes the one in
    /// the user's state folder).
    QString RecoveryFolder = {};
};

/// The main window: menus, tool bar and status panels over the project lifecycle, the
/// start-up sequence with its timers, and the update check.
class TMainWindow : public QMainWindow, public TShellServices {
    Q_OBJECT
public:
    explicit TMainWindow(const TMainWindowParts& Parts, QWidget* Parent = nullptr);
    ~TMainWindow() override;

    /// The project file named on the command line (opened at start-up unless first run).
    void SetStartupFile(const QString& Path) { StartupFile = Path; }
    /// What happens when the window is first shown; runs once.
    void StartUp();

    TProjectLifecycle& Lifecycle() { return *Flows; }
    TUpdateChecker& UpdateChecker() { return Checker; }

    // The menu handlers.
    void NewProject();
    void ShowActiveProject();
    void OpenProject();
    void OpenRecentFile(int Slot);
    void CloseProject();
    void OpenProgramSetup();
    void ShowProjectInformation();
    void ShowHelpContents() { GetHelp("HLP_CONTENTS"); }
    void OpenHomePage();
    /// Formulas in English and in metric units.
    void ShowEnglishFormulas();
    void ShowMetricFormulas();
    void ShowAbout();
    void UpdatePanelClicked();
    void OpenProjectFile(const QString& Path);
    /// "Import Systems..." and "Export Systems and Results..." of the File menu.
    void ImportSystems();
    void ExportSystemsAndResults();
    /// The preview the import shows (tests answer it).
    TImportPreviewWindow& ImportPreview() { return *PreviewWindow; }

    // TShellServices
    void SaveProject() override;
    void SaveProjectAs() override;
    void OpenCalculator() override;
    void GetHelp(const std::string& Topic) override;
    void ShowProgramSetup(const std::string& PageName) override;

    void UpdateStatusPanels();
    void RebuildRecentFilesMenu();

    /// Desktop calculators tried in this order.
    static const QStringList& Calculators();

    TProgramSetupDialog& SetupDialog() { return *Setup; }
    /// The wizard window; null when a stand-in was given.
    TProjectWizard* WizardWindow() { return ProjectWizard; }

    /// Writes the open project's recovery file now when it changed since the last one, or
    /// removes it when nothing is unsaved (also runs by itself a few seconds after a change).
    void UpdateRecoveryFile();
    /// The crash recovery files; null when recovery is off.
    TRecoveryFiles* Recovery() { return RecoveryFiles.get(); }

    /// Hook for the first-run question (tests answer it).
    std::function<bool()> AskAutoUpdate;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    /// The wizard with the report's outputs and the e-mail dialog.
    TWizardPort* MakeWizard();
    /// Caption, recent files and status panels after a flow.
    void AfterFlow();
    void BuildMenus();
    void BuildStatusBar();
    void Timer1Timer();
    void CheckUpdateStartTimerTimer();
    void FlashTimerTimer();
    void UpdateFinished(TUpdateChecker::TOutcome Outcome, const QString& Detail);
    void StartNext(TStartupNext Next);
    void ShowUpdatePanel(const QString& Text, const QColor& Colour);
    void ConfigureUpdateChecker();
    QString WebSite() const;
    void StartRecovery(const QString& Folder);
    void OfferRecovery();

    TProgramSession& Session;
    TLocaleSeparators Separators;
    TUserMessages& Messages;
    TFileDialogs& Dialogs;
    TLauncher& Launcher;
    TSecretStore* Secrets;
    std::unique_ptr<THelpPages> Help;
    std::unique_ptr<TWizardStandIn> StandIn;
    TNewProjectDialog* AppSel = nullptr;
    TProgramSetupDialog* Setup = nullptr;
    std::unique_ptr<TReportOutput> Report;
    TProjectWizard* ProjectWizard = nullptr;
    TEmailReport* Mail = nullptr;
    TEnglishFormulasDialog* FormulasEnglish = nullptr;
    TMetricFormulasDialog* FormulasMetric = nullptr;
    TWizardPort* Wizard = nullptr;
    TProjectTypeDialog* TypeDialog = nullptr;
    std::unique_ptr<TProjectLifecycle> Flows;
    std::unique_ptr<TImportPreviewWindow> PreviewWindow;
    std::unique_ptr<TSpreadsheetFlows> Spreadsheets;
    TUpdateChecker Checker;

    QTimer Timer1;
    QTimer SplashTimer;
    QTimer FlashTimer;
    QTimer CheckUpdateStartTimer;
    // Crash recovery: every change notice of the project restarts the wait, and the file is
    // written once the changes have settled for a moment.
    std::unique_ptr<TRecoveryFiles> RecoveryFiles;
    QTimer RecoveryDebounce;
    std::string RecoveryWritten;
    TChangeSubscription RecoveryWatch;
    bool Shown = false;
    bool InteractiveUpdateCheck = false;
    bool UpdateAvailable = false;
    bool FlashOn = false;
    QString StartupFile;

    std::array<QAction*, 4> His{};
    QAction* CheckForUpdate = nullptr;
    QAction* Calculator = nullptr;
    QAction* HomePage = nullptr;
    TStatusPanel* StatusPanel1 = nullptr;
    TStatusPanel* StatusPanel2 = nullptr;
    TStatusPanel* StatusPanel3 = nullptr;
    TStatusPanel* STATUSPANEL4 = nullptr;

public:
    /// Splash screen to close with the splash timer (may be null).
    QWidget* Splash = nullptr;
};

} // namespace dravent::gui
