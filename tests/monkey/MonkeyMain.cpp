// dravent_monkey SEED EVENTS [--seconds S]: sends EVENTS random mouse and key events to the
// desktop program's windows (offscreen), seeded by SEED, over both examples and a new project.
// Exit code 0 when nothing went wrong; on a failure it prints the seed and the last events.
#include "gui/FakeLauncher.h"
#include "mainwindow/DraventApplication.h"
#include "mainwindow/MainWindow.h"
#include "monkey/Monkey.h"
#include "monkey/MonkeyStandIns.h"
#include "report/ReportOutput.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace dravent;

namespace {

/// Toolkit messages go to the event log; those of the offscreen platform about what it cannot
/// do (raise, grab) are dropped, the others printed as well.
void ToolkitMessage(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Text.startsWith(QLatin1String("This plugin does not support")) ||
        Text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    monkey::LogLine("  toolkit: " + Text.toStdString());
    std::fprintf(stderr, "%s\n", qPrintable(Text));
    if (Type == QtFatalMsg)
        monkey::Fail("toolkit fatal error: " + Text.toStdString());
}

int Usage() {
    std::fprintf(stderr, "usage: dravent_monkey SEED EVENTS [--seconds S]\n");
    return 2;
}

void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile F(Path);
    if (!F.open(QIODevice::WriteOnly) || F.write(Bytes) != Bytes.size())
        monkey::Fail("cannot prepare " + Path.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    monkey::TMonkeyRun Run;
    Run.Seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    Run.Events = std::strtol(argv[2], nullptr, 10);
    for (int I = 3; I + 1 < argc; I += 2)
        if (std::string(argv[I]) == "--seconds")
            Run.Seconds = std::strtod(argv[I + 1], nullptr);
    if (Run.Events <= 0)
        return Usage();
    monkey::InstallCrashReports(Run.Seed, Run.Events, 240);

    // Everything the program reads or writes outside the work folder stays in a private one:
    // settings, state, temporary files, the documents folder.
    QTemporaryDir Root(QDir::tempPath() + "/dravent-monkey-XXXXXX");
    const QDir R(Root.path());
    for (const char* Sub : {"work", "tmp", "config", "data", "state", "cache", "home", "bin"})
        R.mkpath(Sub);
    qputenv("TMPDIR", R.filePath("tmp").toUtf8());
    qputenv("XDG_CONFIG_HOME", R.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", R.filePath("data").toUtf8());
    qputenv("XDG_STATE_HOME", R.filePath("state").toUtf8());
    qputenv("XDG_CACHE_HOME", R.filePath("cache").toUtf8());
    qputenv("HOME", R.filePath("home").toUtf8());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The mail program: a stand-in that takes the message and ends.
    const QString Mailer = R.filePath("bin/xdg-email");
    WriteFile(Mailer, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(Mailer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", R.filePath("bin").toUtf8() + ":" + qgetenv("PATH"));
    QDir::setCurrent(R.filePath("home"));

    Run.WorkFolder = R.filePath("work");
    const QDir Work(Run.WorkFolder);
    Run.FirstExample = Work.filePath("central-plant.ODVProj");
    Run.SecondExample = Work.filePath("single-fan.ODVProj");
    Run.Cli = QStringLiteral(DRAVENT_CLI);
    for (const QString& Example : {Run.FirstExample, Run.SecondExample})
        if (!QFile::copy(QStringLiteral(DRAVENT_EXAMPLES "/") + QFileInfo(Example).fileName(),
                         Example))
            monkey::Fail("cannot copy the example " + Example.toStdString());
    WriteFile(Work.filePath("damaged.ODVProj"), "[PROJECT]\r\nURT=abc\r\n\x01\x02\xff garbage");
    WriteFile(Work.filePath("notes.txt"), "not a project\n");

    qInstallMessageHandler(ToolkitMessage);
    gui::TDraventApplication App(argc, argv);
    App.setQuitOnLastWindowClosed(false);
    App.ShowError = [](const std::string& Text) {
        monkey::Fail("an exception reached the event loop: " + Text);
    };
    QImage Logo(64, 32, QImage::Format_RGB32);
    Logo.fill(Qt::darkCyan);
    Logo.save(Work.filePath("logo.png"));

    std::mt19937 Random(Run.Seed);
    monkey::TMonkeyMessages Messages(Random, monkey::LogLine);
    monkey::TMonkeyFileDialogs Dialogs(Random, monkey::LogLine, Run.WorkFolder);
    test::FakeLauncher Launcher;
    TMemorySettingsBackend Backend;
    Backend.Write(SettingsSection::Program, ProgramKey::FirstRun, "0");
    TProgramSession Session(Backend, Messages);
    gui::TMainWindow Window(gui::TMainWindowParts{Session, Messages, Dialogs, Launcher});
    Window.AskAutoUpdate = [] { return false; };

    // Printing goes to PDF files in the work folder; a written document is not opened.
    if (auto* Report = Window.findChild<gui::TReportOutput*>()) {
        Report->AskPrinter = [&Random, &Dialogs, Work](QPrinter& Printer) {
            static int Printed = 0;
            const bool Print = Random() % 2 == 0;
            monkey::LogLine(std::string("  print dialog -> ") + (Print ? "Print" : "Cancel"));
            const QString Path = Work.filePath(QStringLiteral("printed-%1.pdf").arg(++Printed));
            Dialogs.SaveTargets.insert(Path);
            Printer.setOutputFormat(QPrinter::PdfFormat);
            Printer.setOutputFileName(Path);
            return Print;
        };
        Report->OpenDocument = [](const QString& Path) {
            monkey::LogLine("  open document " + Path.toStdString());
        };
    }

    Window.show();
    monkey::TMonkey Monkey(Run, Random, Window, Session.State, Dialogs);
    Messages.Checkpoint = Dialogs.Checkpoint = [&Monkey] { Monkey.CheckFiles(true); };
    Monkey.Start();
    const int Code = App.exec();
    return Code;
}
