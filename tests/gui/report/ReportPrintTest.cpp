/*
 * Prints the central-plant report through a real CUPS path and checks the PDF that comes out of
 * it. PrivateCups starts its own cupsd in a temporary folder with one cups-pdf queue and points
 * CUPS_SERVER at its socket. At the first missing piece it stops early and sets Why, so the test
 * can skip. The test prints with TReportOutput::PrintTo on a QPrinter bound to that queue, waits
 * until lpstat shows the queue empty, and takes the newest PDF written since printing began. It
 * then checks the page count, the Letter size and that the first page has drawing on it.
 */
#include "../ScriptedFileDialogs.h"
#include "../ScriptedMessages.h"
#include "ReportToolsFixture.h"

#include "report/ReportOutput.h"

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dravent;
using namespace dravent::gui;

namespace {

// The same queue name is used by lpadmin, QPrinter and lpstat.
const char* const Queue = "DraventTestPdf";

/// A CUPS scheduler of its own: configuration, spool, logs and socket in a private folder, one
/// cups-pdf queue. Stopped (by its process id) at the end.
class PrivateCups {
public:
    PrivateCups() {
        // Each failed check sets Why and returns. When that happens before the start, the
        // destructor finds Daemon not running and only unsets the variable.
        if (!test::HaveTool("cupsd") && !QFileInfo::exists("/usr/sbin/cupsd")) {
            Why = "cupsd is not installed (package cups)";
            return;
        }
        if (!QFileInfo::exists("/usr/lib/cups/backend/cups-pdf")) {
            Why = "the cups-pdf backend is not installed (package printer-driver-cups-pdf)";
            return;
        }
        const QString D = Dir.path();
        for (const char* Sub : {"spool/tmp", "cache", "state", "log"})
            QDir().mkpath(D + '/' + Sub);
        // Mode 0755: the owner has full rights, while group and others may only read and enter the
        // folder.
        QFile::setPermissions(D, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                     QFile::ExeOther);
        // Every directory the scheduler writes to is placed in the private folder, while its
        // programs and data come from the system installation.
        Put("cups-files.conf", QStringLiteral("RequestRoot %1/spool\nCacheDir %1/cache\n"
                                              "StateDir %1/state\nTempDir %1/spool/tmp\n"
                                              "ErrorLog %1/log/error_log\nAccessLog "
                                              "%1/log/access_log\nPageLog %1/log/page_log\n"
                                              "ServerRoot %1\nServerBin /usr/lib/cups\n"
                                              "DataDir /usr/share/cups\n")
                                   .arg(D));
        // The scheduler listens only on a socket file in the folder, with no web interface or
        // browsing, and allows every client, /admin included.
        Put("cupsd.conf", QStringLiteral("Listen %1/cups.sock\nWebInterface No\nBrowsing Off\n"
                                         "<Location />\nOrder allow,deny\nAllow all\n"
                                         "</Location>\n<Location /admin>\nOrder allow,deny\n"
                                         "Allow all\n</Location>\n")
                              .arg(D));
        // -f keeps cupsd in the foreground as Daemon's child, so the destructor can stop it; -c
        // and -s name the two files written above.
        Daemon.start(QStringLiteral("/usr/sbin/cupsd"),
                     {"-f", "-c", D + "/cupsd.conf", "-s", D + "/cups-files.conf"});
        if (!Daemon.waitForStarted(5000)) {
            Why = "cupsd cannot start";
            return;
        }
        Socket = D + "/cups.sock";
        // Polls up to 50 times at 100 ms, five seconds in all, for the socket to appear.
        for (int i = 0; i < 50 && !QFileInfo::exists(Socket); ++i)
            QThread::msleep(100);
        if (!QFileInfo::exists(Socket)) {
            Why = "cupsd did not open its socket: " + Daemon.readAllStandardError().toStdString();
            return;
        }
        // Set in this process so that Qt's printing reaches the private scheduler; the destructor
        // unsets it.
        qputenv("CUPS_SERVER", Socket.toUtf8());
        // -E enables the queue and lets it accept jobs, -v sends jobs to the cups-pdf backend, and
        // -P gives the queue the cups-pdf PPD.
        const auto Admin = Lp("lpadmin", {"-p", Queue, "-E", "-v", "cups-pdf:/", "-P",
                                          "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"});
        if (Admin.Code != 0)
            Why = "the cups-pdf queue cannot be added: " + Admin.Err.toStdString();
    }
    ~PrivateCups() {
        // Waits up to five seconds for cupsd to exit after the terminate request.
        if (Daemon.state() != QProcess::NotRunning) {
            Daemon.terminate();
            Daemon.waitForFinished(5000);
        }
        qunsetenv("CUPS_SERVER");
    }
    test::TRun Lp(const char* Tool, const QStringList& Args) const {
        QProcess P;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // The child is given the private socket explicitly, whatever the inherited environment
        // holds.
        Env.insert("CUPS_SERVER", Socket);
        P.setProcessEnvironment(Env);
        P.start(QString::fromLatin1(Tool), Args);
        test::TRun R;
        // Code is set only when the tool starts within 5 s and exits within 30 s; its output is
        // read either way.
        if (P.waitForStarted(5000) && P.waitForFinished(30000))
            R.Code = P.exitCode();
        R.Out = P.readAllStandardOutput();
        R.Err = P.readAllStandardError();
        return R;
    }
    std::string Why; // empty when the scheduler runs with its queue

private:
    void Put(const char* Name, const QString& Text) {
        QFile F(Dir.filePath(QString::fromLatin1(Name)));
        F.open(QIODevice::WriteOnly);
        F.write(Text.toUtf8());
    }
    QTemporaryDir Dir;
    QProcess Daemon;
    QString Socket;
};

/// Where cups-pdf puts the files of the current user ("Out" of its configuration).
QString CupsPdfFolder() {
    // ~/PDF is used when the configuration cannot be read or has no Out line; when there are
    // several Out lines, the last one wins.
    QString Out = QDir::homePath() + "/PDF";
    QFile Conf("/etc/cups/cups-pdf.conf");
    if (Conf.open(QIODevice::ReadOnly))
        for (const QByteArray& Line : Conf.readAll().split('\n'))
            if (Line.startsWith("Out "))
                Out = QString::fromUtf8(Line.mid(4).trimmed())
                          .replace(QStringLiteral("${HOME}"), QDir::homePath())
                          .replace(QStringLiteral("${USER}"), qEnvironmentVariable("USER"));
    return Out;
}

TEST(ReportPrintTest, PrintsToACupsPdfQueue) {
    PrivateCups Cups;
    if (!Cups.Why.empty())
        GTEST_SKIP() << Cups.Why;

    TMemorySettingsBackend Backend;
    Backend.Write("PRG", "PR2C", "0"); // six pages
    test::ScriptedMessages Messages;
    TProgramSession Session(Backend, Messages);
    ASSERT_TRUE(Session.Open(DRAVENT_EXAMPLES "/central-plant.ODVProj"));
    Session.State.ProjectActive = true;
    test::ScriptedFileDialogs Dialogs;
    TReportOutput Output(Session.State, Session.Reg, Session.Settings, Messages, Dialogs);
    Output.ShowProgress = false;

    // Taken one second early, so a PDF stamped within the same second still counts as new.
    const QDateTime Started = QDateTime::currentDateTime().addSecs(-1);
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setPrinterName(QString::fromLatin1(Queue));
    Printer.setPageSize(QPageSize(QPageSize::Letter)); // as the print path proposes it
    ASSERT_TRUE(Printer.isValid()) << "Qt does not see the private queue";
    ASSERT_EQ(Printer.printerName(), QString::fromLatin1(Queue));
    ASSERT_TRUE(Output.PrintTo(Printer));
    EXPECT_TRUE(Messages.Shown.empty());

    // Wait for the job to leave the queue, then find the PDF cups-pdf made of it.
    for (int i = 0; i < 120; ++i) {
        // Polls up to 120 times at 250 ms, 30 seconds in all, until lpstat lists no job left on
        // the queue.
        if (Cups.Lp("lpstat", {"-o", Queue}).Out.trimmed().isEmpty())
            break;
        QThread::msleep(250);
    }
    QString Produced;
    // Up to 40 more polls at 250 ms. QDir::Time lists the newest files first, so the first one
    // modified since Started is taken.
    for (int i = 0; i < 40 && Produced.isEmpty(); ++i) {
        for (const QFileInfo& F :
             QDir(CupsPdfFolder()).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time))
            if (F.lastModified() >= Started) {
                Produced = F.filePath();
                break;
            }
        if (Produced.isEmpty())
            QThread::msleep(250);
    }
    ASSERT_FALSE(Produced.isEmpty()) << "no PDF in " << CupsPdfFolder().toStdString();
    EXPECT_EQ(test::PdfPages(Produced), 6);
    // 612 x 792 points is 8.5 x 11 inches at 72 points per inch.
    EXPECT_TRUE(test::PdfInfo(Produced).contains("612 x 792 pts")) << "US Letter";
    // cups-pdf distils the job again with its fonts as drawings, so its text cannot be read
    // back; the first page must carry the drawn report all the same.
    const test::TRun Png =
        test::RunProgram("pdftoppm", {"-r", "20", "-f", "1", "-l", "1", "-png", "-singlefile",
                                      Produced, Produced + "-page"});
    // pdftoppm renders only page 1 at 20 dpi, about 170 x 220 pixels for Letter, and -singlefile
    // names the output Produced plus "-page.png".
    QImage First(Produced + "-page.png");
    ASSERT_FALSE(First.isNull()) << Png.Err.toStdString();
    // Pixels with a gray level below 128 count as dark, and more than 1% must be dark, about 374
    // on a 170 x 220 image.
    int Dark = 0;
    for (int y = 0; y < First.height(); ++y)
        for (int x = 0; x < First.width(); ++x)
            Dark += qGray(First.pixel(x, y)) < 128;
    EXPECT_GT(Dark, First.width() * First.height() / 100);
    QFile::remove(Produced + "-page.png");
    // The produced PDF is kept when any check has failed, so it can be inspected.
    if (!::testing::Test::HasFailure())
        QFile::remove(Produced);
}

} // namespace
