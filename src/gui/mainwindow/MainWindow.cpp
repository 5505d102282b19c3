/*
 * Implements the main window. It builds the menus, toolbar and status panels and forwards each
 * command to TProjectLifecycle or TSpreadsheetFlows. Each command then calls AfterFlow, so the
 * caption, the recent files, the status panels and the recovery file follow the project. Start-up
 * waits for the first show; it then loads the settings, configures the update checker, offers left
 * recovery files and lets the lifecycle choose the next step. Update checks run silently three
 * seconds after start-up or on request, and their result drives the flashing fourth panel.
 */
#include "mainwindow/MainWindow.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetHelpers.h"

#include "dialogs/AboutBox.h"
#include "dialogs/AutoUpdateSelection.h"
#include "dialogs/ImportPreviewDialog.h"
#include "dialogs/NewProjectDialog.h"
#include "dialogs/ProgramSetupDialog.h"
#include "dialogs/ProjectSummaryDialog.h"
#include "dialogs/ProxyForm.h"
#include "formulas/FormulasDialog.h"
#include "mail/EmailReport.h"
#include "mainwindow/Background.h"
#include "mainwindow/StatusPanel.h"
#include "mainwindow/WizardStandIn.h"
#include "platform/HelpPages.h"
#include "platform/Launcher.h"
#include "platform/QtLocaleSeparators.h"
#include "recovery/Recovery.h"
#include "report/ProjectSummary.h"
#include "report/ReportOutput.h"
#include "session/SpreadsheetFlows.h"
#include "settings/SettingsKeys.h"
#include "wizard/ProjectWizard.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include <ctime>

namespace dravent::gui {

namespace {

// UpdatePanelClicked also compares the panel's text with CheckingText to tell that a silent check
// is still running.
constexpr char CheckingText[] = "Checking for updates...";
constexpr char AvailableText[] = "Update Available";
constexpr char NoAddressText[] = "No update address is set";

} // namespace

// The order matters: the wizard and the type dialog must exist before TProjectLifecycle, which
// takes references to them, and the lifecycle must exist before TSpreadsheetFlows. Parts may
// supply the wizard and the dialog instead of having them made here.
TMainWindow::TMainWindow(const TMainWindowParts& Parts, QWidget* Parent)
    : QMainWindow(Parent), Session(Parts.Session), Messages(Parts.Messages), Dialogs(Parts.Dialogs),
      Launcher(Parts.Launcher), Secrets(Parts.Secrets),
      Help(std::make_unique<THelpPages>(Parts.ProgramFolder)) {
    setObjectName("Form1");
    setWindowTitle(TProjectLifecycle::ApplicationTitle);
    StandIn = std::make_unique<TWizardStandIn>(Session.State);
    Separators = SeparatorsOfLocale(QLocale());
    // MakeWizard also creates the report, the e-mail dialog and ProjectWizard, which the
    // connections below rely on.
    Wizard = Parts.Wizard ? Parts.Wizard : MakeWizard();
    if (Parts.TypeDialog) {
        TypeDialog = Parts.TypeDialog;
    } else {
        AppSel = new TNewProjectDialog(*this, this);
        TypeDialog = AppSel;
    }
    Flows = std::make_unique<TProjectLifecycle>(Session, Messages, Dialogs, *Wizard, *TypeDialog);
    // The caption and the status panels name the project while the wizard shows it.
    Flows->ProjectChanged = [this] { AfterFlow(); };
    Flows->DocumentsFolder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    PreviewWindow = std::make_unique<TImportPreviewWindow>(this);
    Spreadsheets = std::make_unique<TSpreadsheetFlows>(Session, Messages, Dialogs, *Wizard, *Flows,
                                                       *PreviewWindow);
    Spreadsheets->DocumentsFolder = Flows->DocumentsFolder;

    Setup = new TProgramSetupDialog(Session, Messages, Secrets, Dialogs, this);
    Setup->SetLocaleSeparators(Separators);
    // A proxy change re-reads the update address and the proxy at once.
    connect(&Setup->ProxyForm(), &TProxyForm::ProxySettingsChanged, this,
            &TMainWindow::ConfigureUpdateChecker);
    if (ProjectWizard) // titles changed while the wizard is open reach its lists at once
        connect(Setup, &TProgramSetupDialog::SettingsSaved, ProjectWizard,
                &TProjectWizard::FillSettingsLists);
    setCentralWidget(new TBackground(this));
    BuildMenus();
    BuildStatusBar();

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(10);
    SplashTimer.setObjectName("SplashTimer");
    SplashTimer.setInterval(2000);
    FlashTimer.setObjectName("FlashTimer");
    FlashTimer.setInterval(500);
    CheckUpdateStartTimer.setObjectName("CheckUpdateStartTimer");
    CheckUpdateStartTimer.setInterval(3000);
    // All timers but FlashTimer fire once; FlashTimer repeats every 500 ms to blink the update
    // panel.
    for (QTimer* T : {&Timer1, &SplashTimer, &CheckUpdateStartTimer})
        T->setSingleShot(true);
    for (QTimer* T : {&Timer1, &SplashTimer, &FlashTimer, &CheckUpdateStartTimer})
        T->setParent(this);
    connect(&Timer1, &QTimer::timeout, this, &TMainWindow::Timer1Timer);
    // Splash is cleared after closing, so a later timeout does not touch the deleted splash.
    connect(&SplashTimer, &QTimer::timeout, this, [this] {
        if (Splash)
            Splash->close();
        Splash = nullptr;
    });
    connect(&FlashTimer, &QTimer::timeout, this, &TMainWindow::FlashTimerTimer);
    connect(&CheckUpdateStartTimer, &QTimer::timeout, this,
            &TMainWindow::CheckUpdateStartTimerTimer);
    connect(&Checker, &TUpdateChecker::Finished, this, &TMainWindow::UpdateFinished);
    Checker.SetCurrentVersion(ProgramVersionText);
    // This comes after MakeWizard so the wizard's steps can be watched; an empty folder leaves
    // recovery off.
    StartRecovery(Parts.RecoveryFolder);

    QSettings Layout(QStringLiteral("ORVENTA"), QStringLiteral("ODV"));
    restoreGeometry(Layout.value(QStringLiteral("MENU/Geometry")).toByteArray());
    restoreState(Layout.value(QStringLiteral("MENU/State")).toByteArray());
    // Without a saved layout, the window opens at 1000 by 700, centred on the available area of
    // its screen.
    if (!Layout.contains(QStringLiteral("MENU/Geometry"))) {
        resize(1000, 700);
        if (const QScreen* Screen = screen()) {
            QRect Frame = frameGeometry();
            Frame.moveCenter(Screen->availableGeometry().center());
            move(Frame.topLeft());
        }
    }
}

TMainWindow::~TMainWindow() = default;

// Report is made first because the wizard takes it; its callbacks ask ProjectWizard, which exists
// by the time a report runs.
TWizardPort* TMainWindow::MakeWizard() {
    Report = std::make_unique<TReportOutput>(Session.State, Session.Reg, Session.Settings, Messages,
                                             Dialogs, this);
    ProjectWizard = new TProjectWizard(Session, Messages, *this, *Report, this);
    Report->BuildSystemOrder = [this] { ProjectWizard->BuildReportSystemOrder(); };
    Report->ChartChoices = [this] { return ProjectWizard->ChartChoices(); };
    Report->Options = [this] { return ProjectWizard->ReportOptions(); };
    // The e-mail dialog is built once, here, and leaves the writing of the PDF to the report.
    Mail = new TEmailReport(
        Messages, Dialogs,
        [this](const std::string& Path) {
            return Report->CreateReportPdf(QString::fromStdString(Path));
        },
        this);
    // The report name is set before each showing, since the project's default file name may have
    // changed.
    Report->OpenEmailDialog = [this] {
        Mail->SetReportName(Report->DefaultReportFileName());
        Mail->exec();
    };
    connect(ProjectWizard, &TProjectWizard::ProjectNameEdited, this,
            &TMainWindow::UpdateStatusPanels);
    return ProjectWizard;
}

void TMainWindow::BuildMenus() {
    // Add gives each action its object name, an optional shortcut and its slot on this window.
    auto Add = [this](QMenu* Menu, const char* Name, const QString& Caption,
                      const QKeySequence& Key, auto Slot) {
        QAction* A = Menu->addAction(Caption);
        A->setObjectName(Name);
        if (!Key.isEmpty())
            A->setShortcut(Key);
        connect(A, &QAction::triggered, this, Slot);
        return A;
    };
    QMenu* File = menuBar()->addMenu("&File");
    File->setObjectName("File");
    QAction* New =
        Add(File, "NewProject", "&New Project", QKeySequence("Ctrl+N"), &TMainWindow::NewProject);
    QAction* Active = Add(File, "NewButton", "A&ctive Project", QKeySequence("Ctrl+A"),
                          &TMainWindow::ShowActiveProject);
    QAction* Open =
        Add(File, "btnOpen", "&Open Project", QKeySequence("Ctrl+O"), &TMainWindow::OpenProject);
    Add(File, "dxBarButton2", "Save Project &As...", QKeySequence(Qt::Key_F3),
        &TMainWindow::SaveProjectAs);
    Add(File, "btnSave", "&Save Project", QKeySequence(Qt::Key_F2), &TMainWindow::SaveProject);
    Add(File, "CloseProject", "C&lose Project", QKeySequence(), &TMainWindow::CloseProject);
    Add(File, "ProjectInfo", "Project &Information...", QKeySequence("Ctrl+I"),
        &TMainWindow::ShowProjectInformation);
    File->addSeparator();
    Add(File, "ImportSystems", "I&mport Systems...", QKeySequence(), &TMainWindow::ImportSystems);
    Add(File, "ExportSystems", "&Export Systems and Results...", QKeySequence(),
        &TMainWindow::ExportSystemsAndResults);
    File->addSeparator();
    Add(File, "dxBarButton1", "&Program Setup", QKeySequence(Qt::Key_F5),
        &TMainWindow::OpenProgramSetup);
    File->addSeparator();
    for (int I = 0; I < 4; ++I) {
        His[I] = File->addAction(QString());
        His[I]->setObjectName(QStringLiteral("HIS%1").arg(I + 1));
        His[I]->setToolTip(I == 0 ? "Report 1" : "Reopen quote");
        His[I]->setVisible(false);
        connect(His[I], &QAction::triggered, this, [this, I] { OpenRecentFile(I + 1); });
    }
    File->addSeparator();
    Add(File, "dxBarButton7", "E&xit Program", QKeySequence("Alt+X"), &QWidget::close);

    QMenu* Tools = menuBar()->addMenu("&Tools");
    Tools->setObjectName("Tools");
    Calculator = Add(Tools, "BtnCalc", "&Calculator", QKeySequence(), &TMainWindow::OpenCalculator);
    // The calculator command is enabled only when any listed calculator is found; otherwise its
    // tooltip lists the ones looked for.
    bool HaveCalculator = false;
    for (const QString& Name : Calculators())
        HaveCalculator = HaveCalculator || !Launcher.FindProgram(Name).isEmpty();
    Calculator->setEnabled(HaveCalculator);
    if (!HaveCalculator)
        Calculator->setToolTip(QStringLiteral("No desktop calculator was found (%1).")
                                   .arg(Calculators().join(QStringLiteral(", "))));
    Add(Tools, "dxBarButton15", "Formulas (&English Units)", QKeySequence(),
        &TMainWindow::ShowEnglishFormulas);
    Add(Tools, "dxBarButton16", "Formulas (&Metric Units)", QKeySequence(),
        &TMainWindow::ShowMetricFormulas);

    QMenu* HelpMenu = menuBar()->addMenu("&Help");
    HelpMenu->setObjectName("Help");
    Add(HelpMenu, "dxBarButton11", "&Contents and Index", QKeySequence(Qt::Key_F1),
        &TMainWindow::ShowHelpContents);
    HomePage = Add(HelpMenu, "btnHomePage", "&Visit us on the Web", QKeySequence(),
                   &TMainWindow::OpenHomePage);
    CheckForUpdate = Add(HelpMenu, "dxBarButton3", "Check for &Update", QKeySequence(),
                         &TMainWindow::UpdatePanelClicked);
    HelpMenu->addSeparator();
    Add(HelpMenu, "btnAboutUs", "&About", QKeySequence(), &TMainWindow::ShowAbout);

    QToolBar* Bar = addToolBar("Dravent");
    Bar->setObjectName("BarManagerBar2");
    Bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Bar->setIconSize(QSize(32, 32));
    // Toolbar buttons trigger the menu actions, so each command keeps a single slot and shortcut.
    auto Large = [&](const char* Name, const QString& Caption, QStyle::StandardPixmap Icon,
                     QAction* Like) {
        QAction* A = Bar->addAction(style()->standardIcon(Icon), Caption);
        A->setObjectName(Name);
        connect(A, &QAction::triggered, Like, &QAction::trigger);
    };
    Large("dxBarLargeButton2", "New Project", QStyle::SP_FileIcon, New);
    Large("dxBarLargeButton1", "Open Project", QStyle::SP_DialogOpenButton, Open);
    Large("dxBarLargeButton3", "Active Project", QStyle::SP_FileDialogDetailedView, Active);
}

void TMainWindow::BuildStatusBar() {
    StatusPanel1 = new TStatusPanel("StatusPanel1", false, this);
    StatusPanel2 = new TStatusPanel("StatusPanel2", false, this);
    StatusPanel3 = new TStatusPanel("StatusPanel3", true, this);
    STATUSPANEL4 = new TStatusPanel("STATUSPANEL4", true, this);
    STATUSPANEL4->setToolTip("Click here to update software");
    STATUSPANEL4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A stretch of 4:3:1 shares the bar's width between the three project panels; the update panel
    // sits permanently on the right and stays hidden until a check shows it.
    statusBar()->addWidget(StatusPanel1, 4);
    statusBar()->addWidget(StatusPanel2, 3);
    statusBar()->addWidget(StatusPanel3, 1);
    statusBar()->addPermanentWidget(STATUSPANEL4);
    STATUSPANEL4->setVisible(false);
    connect(StatusPanel3, &TStatusPanel::clicked, this, &TMainWindow::ShowActiveProject);
    connect(STATUSPANEL4, &TStatusPanel::clicked, this, &TMainWindow::UpdatePanelClicked);
    // Fills the panels now that the lifecycle exists.
    UpdateStatusPanels();
}

void TMainWindow::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    FitToScreen(this); // a size or place kept from a larger screen or scaling
    // Once the window is on the screen: the start-up may open a project, and so the wizard.
    if (!Shown)
        QTimer::singleShot(0, this, &TMainWindow::StartUp);
}

void TMainWindow::StartUp() {
    // Several show events can queue this before it runs; only the first one proceeds.
    if (Shown)
        return;
    Shown = true;
    SplashTimer.start();
    const QString Folder = QCoreApplication::applicationDirPath();
    // The settings and the proxy are loaded before the checker reads its address and proxy from
    // them.
    Setup->LoadAtStartUp();
    Setup->ProxyForm().LoadProxySettings();
    ConfigureUpdateChecker();
    // Recovery is offered before the lifecycle starts, because accepting a recovery clears
    // StartupFile, so the command line's project does not replace it.
    OfferRecovery();
    // The lifecycle gets the program folder with native separators and answers which start-up step
    // follows.
    const TStartupNext Next =
        Flows->Startup(QDir::toNativeSeparators(Folder).toStdString(), StartupFile.toStdString());
    StartNext(Next);
    AfterFlow();
}

void TMainWindow::StartNext(TStartupNext Next) {
    switch (Next) {
    case TStartupNext::AskFirstRun:
        // The first-run question waits 10 ms, so it opens after start-up has returned to the event
        // loop.
        Timer1.start();
        break;
    case TStartupNext::StartUpdateCheck:
        // With no address, the panel says so and no check is scheduled; otherwise the check starts
        // 3 seconds later.
        if (Checker.Address().isEmpty()) {
            ShowUpdatePanel(NoAddressText, palette().color(QPalette::WindowText));
        } else {
            ShowUpdatePanel(CheckingText, palette().color(QPalette::WindowText));
            CheckUpdateStartTimer.start();
        }
        break;
    case TStartupNext::HideUpdatePanel:
        STATUSPANEL4->setVisible(false);
        break;
    }
}

void TMainWindow::Timer1Timer() {
    bool AutoUpdate = false;
    // When AskAutoUpdate is set, it replaces the dialog.
    if (AskAutoUpdate) {
        AutoUpdate = AskAutoUpdate();
    } else {
        TAutoUpdateSelection Question(this);
        Question.SetUpdateAddressSet(!Checker.Address().isEmpty());
        connect(&Question, &TAutoUpdateSelection::ProxyRequested, this,
                [this] { ShowProgramSetup("ProxyForm"); });
        // Only "&Close" gives an answer; leaving otherwise keeps update checks off.
        AutoUpdate = Question.exec() == QDialog::Accepted && Question.AutoUpdateChosen();
    }
    // The lifecycle takes the answer and returns the next step, which may be the update check.
    StartNext(Flows->FirstRunAnswered(AutoUpdate));
    AfterFlow();
}

void TMainWindow::ConfigureUpdateChecker() {
    // The address is read from the settings each time, so an address changed in setup applies to
    // the next check; StrictMode marks loosely written addresses invalid.
    Checker.SetAddress(
        QUrl(Q(Session.Reg.ReadString(SettingsSection::Program, ProgramKey::UpdateAddress, "")),
             QUrl::StrictMode));
    Checker.ApplyProxy(Session.Settings);
    // Without an address, the menu command is disabled and its tooltip says why.
    CheckForUpdate->setEnabled(!Checker.Address().isEmpty());
    CheckForUpdate->setToolTip(Checker.Address().isEmpty() ? NoAddressText : QString());
}

void TMainWindow::CheckUpdateStartTimerTimer() {
    // A scheduled check is silent; when it cannot start, the checking text is hidden.
    InteractiveUpdateCheck = false;
    if (!Checker.Check())
        STATUSPANEL4->setVisible(false);
}

void TMainWindow::UpdateFinished(TUpdateChecker::TOutcome Outcome, const QString& Detail) {
    // The flag is read and cleared first, so it applies to this result only.
    const bool Interactive = InteractiveUpdateCheck;
    InteractiveUpdateCheck = false;
    if (Outcome == TUpdateChecker::TOutcome::UpdateAvailable) {
        UpdateAvailable = true;
        // An available update turns the panel red and starts the blinking; only a check the user
        // asked for offers to open the page.
        ShowUpdatePanel(AvailableText, QColor(Qt::red));
        STATUSPANEL4->setToolTip("Click here to download update.");
        FlashTimer.start();
        if (Interactive && Messages.Confirm("Version " + Detail.toStdString() +
                                            " is available. Open its web page?"))
            UpdatePanelClicked();
        return;
    }
    STATUSPANEL4->setVisible(false);
    if (!Interactive)
        return; // a silent check says nothing
    if (Outcome == TUpdateChecker::TOutcome::UpToDate)
        Messages.Info("Orventa Dravent is up to date.");
    else
        Messages.Warning("The update check failed: " + Detail.toStdString());
}

void TMainWindow::FlashTimerTimer() {
    // Alternates every 500 ms between blank and the update text.
    FlashOn = !FlashOn;
    STATUSPANEL4->setText(FlashOn ? QString() : QString(AvailableText));
}

void TMainWindow::ShowUpdatePanel(const QString& Text, const QColor& Colour) {
    STATUSPANEL4->SetText(Text, Colour, true);
    STATUSPANEL4->setVisible(true);
}

void TMainWindow::UpdatePanelClicked() {
    // A click stops the blinking, and the text is set back so the panel does not stay blank.
    FlashTimer.stop();
    if (UpdateAvailable) {
        STATUSPANEL4->setText(AvailableText);
        // The checker's download page is preferred, and the configured web site is used otherwise;
        // with neither, nothing opens.
        const QUrl Page =
            Checker.DownloadPage().isEmpty() ? QUrl(WebSite()) : Checker.DownloadPage();
        if (!Page.isEmpty())
            Launcher.OpenUrl(Page);
        return;
    }
    // While a silent check runs, a second check is not started.
    if (STATUSPANEL4->isVisible() && STATUSPANEL4->text() == CheckingText) {
        Messages.Info("Automatic Update is currently running.");
        return;
    }
    // The settings are read again first, since the address may have changed since start-up.
    ConfigureUpdateChecker();
    if (Checker.Address().isEmpty()) {
        Messages.Info("No update address is set, so the program cannot look for updates.");
        return;
    }
    InteractiveUpdateCheck = true;
    // Check returns false for an address that is not http or https, and then no result follows, so
    // the flag is reset here.
    if (!Checker.Check()) {
        InteractiveUpdateCheck = false;
        Messages.Warning("The update address \"" + Checker.Address().toString().toStdString() +
                         "\" is not an http or https address.");
    }
}

QString TMainWindow::WebSite() const {
    return Q(Session.Reg.ReadString(SettingsSection::Program, ProgramKey::WebSite, ""));
}

void TMainWindow::ShowEnglishFormulas() {
    // Each formulas dialog is made on first use and kept for later showings.
    if (!FormulasEnglish)
        FormulasEnglish = new TEnglishFormulasDialog(Messages, *this, this);
    FormulasEnglish->exec();
}

void TMainWindow::ShowMetricFormulas() {
    if (!FormulasMetric)
        FormulasMetric = new TMetricFormulasDialog(Messages, *this, this);
    FormulasMetric->exec();
}

void TMainWindow::OpenHomePage() {
    const QString Site = WebSite();
    if (Site.isEmpty())
        Messages.Info("No web site address is set.");
    else
        Launcher.OpenUrl(QUrl::fromUserInput(Site));
}

void TMainWindow::ShowAbout() {
    TAboutBox About(WebSite(), Launcher, this);
    About.exec();
}

void TMainWindow::AfterFlow() {
    // Any flow may change the project, so the recovery file, caption, recent files and panels are
    // all refreshed.
    UpdateRecoveryFile();
    setWindowTitle(Q(Flows->Caption()));
    RebuildRecentFilesMenu();
    UpdateStatusPanels();
}

void TMainWindow::NewProject() {
    Flows->NewProject();
    AfterFlow();
}

void TMainWindow::ShowActiveProject() {
    Flows->ShowActiveProject();
    AfterFlow();
}

void TMainWindow::OpenProject() {
    Flows->OpenProject();
    AfterFlow();
}

void TMainWindow::OpenProjectFile(const QString& Path) {
    Flows->OpenProjectFile(Path.toStdString());
    AfterFlow();
}

void TMainWindow::ImportSystems() {
    Spreadsheets->ImportSystems();
    AfterFlow();
}

void TMainWindow::ExportSystemsAndResults() {
    // Numbers as the user's locale writes them: a decimal comma goes with ";" separators.
    Spreadsheets->ExportSystemsAndResults(Separators.Decimal == ',');
    AfterFlow();
}

void TMainWindow::OpenRecentFile(int Slot) {
    Flows->OpenRecentFile(Slot);
    AfterFlow();
}

void TMainWindow::SaveProject() {
    Flows->SaveProject();
    AfterFlow();
}

void TMainWindow::SaveProjectAs() {
    Flows->SaveProjectAs();
    AfterFlow();
}

void TMainWindow::CloseProject() {
    Flows->CloseProject();
    // A closed project's systems must not stay on screen.
    if (!Session.State.ProjectActive && ProjectWizard != nullptr && ProjectWizard->isVisible())
        ProjectWizard->reject();
    AfterFlow();
}

void TMainWindow::OpenProgramSetup() {
    ShowProgramSetup("ctsPreferences");
    UpdateStatusPanels();
}

void TMainWindow::ShowProgramSetup(const std::string& PageName) {
    // The proxy page opens as a dialog of its own, without reloading the other settings.
    if (PageName == "ProxyForm") {
        Setup->ProxyForm().exec();
        return;
    }
    // The settings are reloaded before each showing, so the dialog starts from the stored values.
    Setup->ReloadSettings();
    Setup->ShowPage(QString::fromStdString(PageName));
    Setup->exec();
    UpdateStatusPanels();
}

void TMainWindow::ShowProjectInformation() {
    if (!Session.State.ProjectActive) {
        Messages.Info("There is currently no project active.");
    } else {
        TResultTextOptions Options;
        Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
        Options.Separators = Separators;
        TProjectSummaryDialog Info(TProjectSummary::Of(Session.State, Options), *this, this);
        Info.exec();
    }
    UpdateStatusPanels();
}

const QStringList& TMainWindow::Calculators() {
    // The list order is the search order in OpenCalculator and the order shown in the messages.
    static const QStringList Names = {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator",
                                      "xcalc"};
    return Names;
}

void TMainWindow::OpenCalculator() {
    for (const QString& Name : Calculators()) {
        const QString Program = Launcher.FindProgram(Name);
        if (!Program.isEmpty()) {
            // Only the first calculator found is tried; if it fails to start, no other is.
            if (!Launcher.StartDetached(Program, {}))
                Messages.Warning("The calculator " + Name.toStdString() + " could not be started.");
            return;
        }
    }
    Messages.Info("No desktop calculator was found. Install one of: " +
                  Calculators().join(", ").toStdString() + ".");
}

void TMainWindow::GetHelp(const std::string& Topic) {
    const QString Page = Help->PageOf(Q(Topic));
    // The warning names the help folder, or says the folder is missing when its path is empty.
    if (Page.isEmpty()) {
        Messages.Warning(
            "The help page \"" + Topic + "\" was not found" +
            (Help->Folder().isEmpty()
                 ? std::string(": the help folder is missing.")
                 : " in " + QDir::toNativeSeparators(Help->Folder()).toStdString() + "."));
        return;
    }
    if (!Launcher.OpenUrl(QUrl::fromLocalFile(Page)))
        Messages.Warning("No program could show the help page " +
                         QDir::toNativeSeparators(Page).toStdString() + ".");
}

void TMainWindow::UpdateStatusPanels() {
    StatusPanel1->SetText(Q(Flows->StatusPanel1()), palette().color(QPalette::WindowText));
    StatusPanel2->SetText(Q(Flows->StatusPanel2()), palette().color(QPalette::WindowText));
    // The third panel is red while the lifecycle reports it active, and black otherwise.
    StatusPanel3->SetText(Q(Flows->StatusPanel3()),
                          Flows->StatusPanel3Active() ? QColor(Qt::red) : QColor(Qt::black));
}

void TMainWindow::RebuildRecentFilesMenu() {
    // Visible is read at indexes 0 to 3, one for each slot.
    const auto Visible = Flows->VisibleRecentFiles();
    // The entries shown are numbered 1..n, whichever slots they come from.
    int Shown = 0;
    for (std::size_t I = 0; I < 4; ++I) {
        // With slots 1 and 3 filled, the captions are "&1 PATH" and "&2 PATH" and slot 2 is
        // hidden; a path "R&D.ODV" is written as "R&&D.ODV", which displays a single "&".
        His[I]->setVisible(!Visible[I].empty());
        if (Visible[I].empty())
            continue;
        // "&" in a path must not turn into a mnemonic.
        His[I]->setText(QStringLiteral("&%1 ").arg(++Shown) +
                        Q(Visible[I]).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
    // When the lifecycle refuses to exit, the window stays open and is refreshed.
    if (!Flows->CanExit()) {
        Event->ignore();
        AfterFlow();
        return;
    }
    // Geometry and toolbar state go to the same settings the constructor restores.
    QSettings Layout(QStringLiteral("ORVENTA"), QStringLiteral("ODV"));
    Layout.setValue(QStringLiteral("MENU/Geometry"), saveGeometry());
    Layout.setValue(QStringLiteral("MENU/State"), saveState());
    if (RecoveryFiles) {
        // The watch and the timer are stopped before the window's own file is removed, so no later
        // change writes it again.
        RecoveryWatch.Cancel();
        RecoveryDebounce.stop();
        RecoveryFiles->RemoveOwn();
    }
    Event->accept();
}

// ---------------------------------------------------------------------------------------------
// Crash recovery.

void TMainWindow::StartRecovery(const QString& Folder) {
    // Without a folder, RecoveryFiles stays null and every recovery method returns at once.
    if (Folder.isEmpty())
        return;
    RecoveryFiles = std::make_unique<TRecoveryFiles>(Folder.toStdString(), CurrentProcess());
    RecoveryDebounce.setObjectName("RecoveryDebounce");
    // Each change restarts the 2-second timer, so edits at 0, 1 and 2.5 s lead to a single write
    // at 4.5 s.
    RecoveryDebounce.setInterval(2000);
    RecoveryDebounce.setSingleShot(true);
    RecoveryDebounce.setParent(this);
    connect(&RecoveryDebounce, &QTimer::timeout, this, &TMainWindow::UpdateRecoveryFile);
    // RecoveryWatch holds the subscription, and closeEvent cancels it.
    RecoveryWatch = Session.State.Changes.Subscribe([this](TProjectChange What) {
        // Nothing unsaved any more: the file goes at once. A change waits for the next ones.
        if (What == TProjectChange::Unmodified) {
            RecoveryDebounce.stop();
            UpdateRecoveryFile();
        } else {
            RecoveryDebounce.start();
        }
    });
    // Every step change keeps the project at once.
    if (ProjectWizard)
        connect(ProjectWizard->Steps(), &QTabWidget::currentChanged, this,
                &TMainWindow::UpdateRecoveryFile);
}

namespace {

/// The bytes a save would write now; empty when nothing is unsaved.
std::string UnsavedProjectText(TProgramSession& Session, TWizardPort& Wizard) {
    TProjectState& State = Session.State;
    // With no project, or nothing changed since the last save, the text is empty.
    if (!State.ProjectActive || !State.ProjectModified)
        return {};
    // The order is put back: a report waiting in a dialog may hold its own order there.
    const auto Order = State.SystemOrder;
    // BuildSystemOrder fills State.SystemOrder from the wizard before the file text is built.
    Wizard.BuildSystemOrder();
    std::string Text = Session.Writer.BuildProjectFile();
    State.SystemOrder = Order;
    return Text;
}

} // namespace

void TMainWindow::UpdateRecoveryFile() {
    if (!RecoveryFiles)
        return;
    std::string Text = UnsavedProjectText(Session, *Wizard);
    if (Text.empty()) {
        // The own file is removed only if one was written, and is then forgotten.
        if (!RecoveryWritten.empty())
            RecoveryFiles->RemoveOwn();
        RecoveryWritten.clear();
        return;
    }
    // The same text as the last one written is not written again.
    if (Text == RecoveryWritten)
        return;
    TRecoveryRecord Record;
    // The path must lead to the file whatever folder a later start runs in.
    const QString Saved = QString::fromStdString(Session.State.ProjectFileName);
    Record.ProjectPath =
        Saved.isEmpty() ? std::string() : QFileInfo(Saved).absoluteFilePath().toStdString();
    // Seconds since the epoch.
    Record.SavedAt = static_cast<std::int64_t>(std::time(nullptr));
    Record.ProjectText = Text;
    // A failed write leaves the last good file; the next change tries again.
    if (RecoveryFiles->Write(Record))
        RecoveryWritten = std::move(Text);
}

void TMainWindow::OfferRecovery() {
    if (!RecoveryFiles)
        return;
    const bool Opened = OfferLeftRecoveries(
        *RecoveryFiles, Messages, Session.State.Catalogue, [this](const TRecoveryRecord& Record) {
            // The file the recovery came from is the project now; the command line's is
            // not opened over it.
            StartupFile.clear();
            // The recovered text is remembered as written, so it is not written again until it
            // changes.
            RecoveryWritten = Record.ProjectText;
            return Flows->OpenRecoveredProject(Record.ProjectText, Record.ProjectPath);
        });
    // Only a recovery that was opened refreshes the window.
    if (Opened)
        AfterFlow();
}

} // namespace dravent::gui
