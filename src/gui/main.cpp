/*
 * Starts the program. Without a display, the GUI toolkit cannot start, so it answers help and
 * version by itself and otherwise exits with a hint. With a display, it sets the application
 * names, reads a project file from the command line and shows the splash. It then builds the
 * settings, messages, file dialogs, launcher, secret store and session on the stack and hands them
 * to the main window, which later closes the splash and opens the file.
 */
#include "dialogs/BrandPicture.h"
#include "mainwindow/DraventApplication.h"
#include "mainwindow/MainWindow.h"
#include "platform/Launcher.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessages.h"
#include "platform/QtSettingsBackend.h"
#include "platform/SystemSecretStore.h"
#include "recovery/Recovery.h"
#include "session/ProgramSession.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace dravent;
using namespace dravent::gui;

namespace {

/// Without a display the toolkit would stop with a platform error; say what to do instead.
bool HaveDisplay() {
#ifdef _WIN32
    // The checks below are compiled on Windows too, but never reached.
    return true; // a Windows session always has its desktop (DISPLAY is no variable there)
#endif
    // An explicit platform choice, such as an offscreen one, needs neither display variable.
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    const char* X = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as unset.
    return (X && *X) || (Wayland && *Wayland);
}

} // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        // Help and version need no display.
        for (int I = 1; I < argc; ++I) {
            const std::string_view A = argv[I];
            // QCommandLineParser needs the application object, which cannot be made here, so these
            // options are matched by hand; the first match decides.
            if (A == "-h" || A == "--help" || A == "--version") {
                std::printf(A == "--version" ? "Dravent %s\n"
                                             : "Usage: dravent [options] [project]\n"
                                               "Opens the project file (.ODVProj or .ODV) when "
                                               "one is given (version %s).\n",
                            ProgramVersionText);
                return 0;
            }
        }
        std::fprintf(stderr,
                     "dravent: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "run it under a virtual one: xvfb-run -a %s\n",
                     argv[0]);
        // Exit status 1 marks the missing display.
        return 1;
    }
    TDraventApplication App(argc, argv);
    // The application and organisation names decide where default QSettings and the program's
    // standard paths go; the desktop file name lets the desktop match the window to its launcher
    // entry.
    QApplication::setApplicationName("Dravent");
    QApplication::setApplicationDisplayName(TProjectLifecycle::ApplicationTitle);
    QApplication::setOrganizationName("ORVENTA");
    QApplication::setApplicationVersion(ProgramVersionText);
    QGuiApplication::setDesktopFileName("com.orventa.Dravent");

    QCommandLineParser Arguments;
    Arguments.setApplicationDescription("Energy, cost and CO2 savings of variable-frequency "
                                        "drives on fans, pumps and cooling towers.");
    Arguments.addHelpOption();
    Arguments.addVersionOption();
    Arguments.addPositionalArgument("project", "The project file to open (.ODVProj or .ODV).",
                                    "[project]");
    // process handles --help and --version by itself, and an unknown option ends the program with
    // an error.
    Arguments.process(App);
    // The arguments joined by blanks name the project file to open (a path with blanks
    // that reached the program unquoted still opens).
    QString StartupFile = Arguments.positionalArguments().join(QLatin1Char(' '));
    // Anything that is not an existing file, including no argument at all, means no project at
    // start-up; the arguments "My" and "Plant.ODVProj" join to "My Plant.ODVProj".
    if (!QFileInfo(StartupFile).isFile())
        StartupFile.clear();

    // The picture is drawn at the primary screen's pixel ratio, or 1.0 when there is no screen, so
    // it stays sharp on scaled displays.
    QSplashScreen* Splash = new QSplashScreen(
        BrandPicture(QSize(513, 340),
                     App.primaryScreen() ? App.primaryScreen()->devicePixelRatio() : 1.0),
        Qt::WindowStaysOnTopHint);
    Splash->setObjectName("Loading");
    // The window closes the splash through its SplashTimer, and closing deletes it, so main keeps
    // no ownership of it.
    Splash->setAttribute(Qt::WA_DeleteOnClose);
    Splash->show();
    // Lets the splash paint before the slower construction below.
    App.processEvents();

    // These objects live in main's frame and are declared before the window, so they are destroyed
    // after it and the references it holds stay valid.
    TQtSettingsBackend Backend;
    TQtMessages Messages;
    TQtFileDialogs Dialogs;
    TDesktopLauncher Launcher;
    TSystemSecretStore Secrets;
    TProgramSession Session(Backend, Messages);
    TMainWindowParts Parts{Session, Messages, Dialogs, Launcher};
    Parts.Secrets = &Secrets;
    Parts.RecoveryFolder = QString::fromStdString(RecoveryFolderOfEnvironment());
    TMainWindow Window(Parts);
    // Only the pointer is handed over; the window closes the splash two seconds after its
    // start-up.
    Window.Splash = Splash;
    Window.SetStartupFile(StartupFile);
    Window.show();
    // For the start-up benchmark: end once the window was shown.
    if (qEnvironmentVariableIsSet("DRAVENT_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &App, &QCoreApplication::quit);
    // Returns the event loop's exit code. The queued quit for DRAVENT_EXIT_WHEN_SHOWN fires only
    // once this loop runs.
    return App.exec();
}
