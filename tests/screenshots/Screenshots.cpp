// Renders the program's windows to PNG files for a look at them: run under a display
// (scripts/screenshots.sh starts a virtual one). Argument: the output folder.
#include "dialogs/AboutBox.h"
#include "dialogs/AutoUpdateSelection.h"
#include "dialogs/GridRegionDialog.h"
#include "dialogs/ImportPreviewDialog.h"
#include "dialogs/LoggedDutyCycleDialog.h"
#include "dialogs/NewProjectDialog.h"
#include "dialogs/ProgramSetupDialog.h"
#include "dialogs/ProjectSummaryDialog.h"
#include "dialogs/ProxyForm.h"
#include "formulas/FormulasDialog.h"
#include "mail/EmailReport.h"
#include "report/ProjectSummary.h"
#include "report/ReportFields.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "spreadsheet/SystemTable.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/WizardStandIn.h"
#include "platform/Launcher.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsKeys.h"
#include <QTabWidget>

#include "../gui/ScriptedFileDialogs.h"
#include "../gui/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <cstdio>

using namespace dravent;
using namespace dravent::gui;

namespace {

// Set by main before the first Shoot.
QString OutDir;

// Each picture is one widget's own contents, saved as Name.png in OutDir.
void Shoot(QWidget& W, const QString& Name) {
    W.show();
    // Ten rounds of events with 20 ms pauses, about 200 ms, let layout and painting settle before
    // the grab.
    for (int I = 0; I < 10; ++I) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const QString Path = QDir(OutDir).filePath(Name + ".png");
    if (!W.grab().save(Path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(Path));
    else
        std::printf("%s\n", qPrintable(Path));
    // Hiding after the grab keeps each window alone on the display for the next shot.
    W.hide();
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationDisplayName("Orventa Dravent");
    // This runs after QApplication is built, so argc no longer counts the Qt options it removed.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    OutDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(OutDir);

    TMemorySettingsBackend Backend;
    // Settings live in memory with FirstRun set to "0", so nothing touches the real settings of
    // the user running this.
    Backend.Write(SettingsSection::Program, ProgramKey::FirstRun, "0");
    test::ScriptedMessages Messages;
    test::ScriptedFileDialogs Dialogs;
    TDesktopLauncher Launcher;
    TProgramSession Session(Backend, Messages);
    // The wizard's own pictures come from its tests; here it only keeps the customer values.
    TWizardStandIn Wizard(Session.State);
    TMainWindowParts Parts{Session, Messages, Dialogs, Launcher};
    Parts.Wizard = &Wizard;
    TMainWindow Form(Parts);
    Form.resize(1000, 700);
    Shoot(Form, "main-window");
    // Loading the example fills Session.State, which the summary, report and import shots below
    // read.
    Form.OpenProjectFile(QStringLiteral(DRAVENT_EXAMPLES "/central-plant.ODVProj"));
    Shoot(Form, "main-window-project");

    TAboutBox About(QStringLiteral("https://example.org/dravent"), Launcher);
    Shoot(About, "about");
    TNewProjectDialog AppSel(Form);
    Shoot(AppSel, "project-type");
    TAutoUpdateSelection Updates;
    Shoot(Updates, "automatic-updates");
    TProgramSetupDialog& Setup = Form.SetupDialog();
    // The setup dialog is reloaded before its pages are shown, so they show the current settings.
    Setup.ReloadSettings();
    for (const char* Page : {"ctsPreferences", "ctsEfficiencySetup", "ctsCustomEfficiency",
                             "ctsCarbonFootprint", "ctsReportLayout", "ctsEconomics"}) {
        Setup.ShowPage(Page);
        Shoot(Setup, QStringLiteral("setup-") + Page);
    }
    Shoot(Setup.ProxyForm(), "proxy");
    gui::TGridRegionDialog Regions(
        Setup.GridRegions(), false, Setup.LocaleSeparators(),
        [&Setup] { return Setup.ZipRegions(); }, &Setup);
    // Filtering and selecting before the shot gives a short list with one region highlighted.
    Regions.Filter(QStringLiteral("S"));
    Regions.SelectRegion(QStringLiteral("SRSO"), TGridBasis::NonBaseload);
    Shoot(Regions, "grid-regions");
    TReportFieldSource::BuildOpenedSystemOrder(Session.State);
    TProjectSummaryDialog Info(TProjectSummary::Of(Session.State, {}), Form);
    Shoot(Info, "project-information");

    gui::TEnglishFormulasDialog English(Messages, Form);
    Shoot(English, "formulas-english");
    gui::TMetricFormulasDialog Metric(Messages, Form);
    Shoot(Metric, "formulas-metric");
    gui::TEmailReport Mail(Messages, Dialogs, [](const std::string&) { return false; });
    Shoot(Mail, "email");
    gui::TReportOutput Report(Session.State, Session.Reg, Session.Settings, Messages, Dialogs);
    // The preview hook is replaced so the preview runs in this process and is photographed before
    // it closes.
    Report.ShowProgress = false;
    Report.ShowPreview = [](gui::TReportBuilder& Builder) {
        // At the size it opens with, and the whole screen with it, so a picture shows
        // whether Export and Close are on the screen.
        gui::TReportPreview Preview(Builder);
        Preview.show();
        for (int I = 0; I < 10; ++I) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        const QString Screen = QDir(OutDir).filePath("report-preview-screen.png");
        // grabWindow(0) captures the whole primary screen, not just the preview, and its path is
        // printed only when the save succeeds.
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(Screen))
            std::printf("%s\n", qPrintable(Screen));
        Shoot(Preview, "report-preview");
    };
    Report.ViewReport();

    // The import preview of the example's own table, and of the table with a word for a
    // number, an unknown type and a column that is no input.
    const TImportTarget Target = TImportTarget::IntoProject(Session.State);
    TTable Table = SystemTableOf(Session.State, false);
    const TImportPreview Good = ReadSystemTable(Table, false, Target);
    TImportPreviewDialog GoodPreview(Good, Table, "/home/user/plant survey.csv", true, &Form);
    Shoot(GoodPreview, "import-preview");
    Table.Header.push_back("Comments");
    // The edits assume the example's table has at least two rows and four columns.
    Table.Rows[0][3] = TTableCell::OfText("abc");
    Table.Rows[1][1] = TTableCell::OfText("Blower");
    const TImportPreview Bad = ReadSystemTable(Table, false, Target);
    TImportPreviewDialog BadPreview(Bad, Table, "/home/user/plant survey.csv", true, &Form);
    Shoot(BadPreview, "import-preview-errors");

    // A month of a pump's speed every quarter hour, as a building system exports it, with a
    // weekend off and a day missing; and a log without numbers.
    const QString LogPath = QDir(OutDir).filePath("chwp-2-speed.csv");
    {
        std::string Text = "Trend export: CHWP-2 speed\r\nTimestamp,Trend Flags,Status,Value\r\n";
        // 31 days of 96 quarter hours give 2976 samples.
        for (int q = 0; q < 31 * 96; ++q) {
            // For example q = 1000 gives Day 10 and slot 40, so Minute 600 is written as 10:00.
            const int Day = q / 96, Minute = q % 96 * 15;
            // Day index 17 is left out entirely, which makes the missing day.
            if (Day == 17)
                continue;
            // Day indexes 0, 6, 7, 13 and so on give two days off in every seven.
            const bool Weekend = Day % 7 == 6 || Day % 7 == 0;
            const double Hour = Minute / 60.0;
            // The daily wave peaks at hour 12, since (12 − 6) / 24 · 2π = π/2, giving 85 ± 5; at
            // midnight it bottoms out at 25 ± 5.
            const double Speed = Weekend ? 0
                                         : 55 + 30 * std::sin((Hour - 6) / 24 * 2 * 3.14159) +
                                               5 * std::sin(q * 0.37);
            // 96 bytes hold the longest line, about 46 characters, with room to spare.
            char Line[96];
            std::snprintf(Line, sizeof Line,
                          "2026-03-%02dT%02d:%02d:00.000-05:00,{ },{ok},%.1f\r\n", Day + 1,
                          Minute / 60, Minute % 60, Speed < 20 ? 0.0 : Speed);
            Text += Line;
        }
        QFile File(LogPath);
        // When the file cannot be written, nothing is reported and the dialog opens a missing log.
        if (File.open(QIODevice::WriteOnly))
            File.write(Text.data(), static_cast<qint64>(Text.size()));
    }
    const std::array<int, DutyPointCount> Points{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    TLoggedDutyCycleDialog Logged(Points, TDateOrder::MonthFirst, nullptr, &Form);
    Logged.OpenLog(LogPath.toStdString());
    Shoot(Logged, "logged-duty-cycle");
    const QString BadLog = QDir(OutDir).filePath("notes.csv");
    {
        QFile File(BadLog);
        if (File.open(QIODevice::WriteOnly))
            File.write("Time,State\r\n2026-03-01 00:00,on\r\n2026-03-01 00:15,off\r\n");
    }
    TLoggedDutyCycleDialog LoggedBad(Points, TDateOrder::MonthFirst, nullptr, &Form);
    LoggedBad.OpenLog(BadLog.toStdString());
    Shoot(LoggedBad, "logged-duty-cycle-error");
    // Returns 0 even when some pictures could not be saved; those are only reported on stderr.
    return 0;
}
