#include "mail/EmailReport.h"
#include "gui/ScriptedFileDialogs.h"
#include "gui/ScriptedMessages.h"
#include "mail/MailAttachments.h"
#include "mail/XdgEmail.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

using namespace dravent;
using gui::TEmailReport;
namespace fs = std::filesystem;

namespace {

// A small report: one page that says "Dravent Report".
bool WriteTestPdf(const std::string& Path) {
    QPdfWriter Writer(QString::fromStdString(Path));
    QPainter Painter(&Writer);
    // A painter that could not begin on the writer, such as for an unwritable path, means no PDF
    // was made, so the caller gets false.
    if (!Painter.isActive())
        return false;
    QFont Font = Painter.font();
    Font.setPointSize(24);
    Painter.setFont(Font);
    Painter.drawText(QPointF(500, 1000), "Dravent Report");
    // end() finishes the page and the file, and its result is the function's result.
    return Painter.end();
}

// Writes the text to standard output ("-") and waits up to 30 seconds; if the tool is missing or
// still running, the output is empty and the contains check fails.
QString PdfText(const QString& Path) {
    QProcess Text;
    Text.start("pdftotext", {Path, "-"});
    Text.waitForFinished(30000);
    return QString::fromUtf8(Text.readAllStandardOutput());
}

// Keeps the permission bits, so a folder made with 0700 gives 0700; a failed stat gives -1, which
// never equals an expected mode.
int Mode(const QString& Path) {
    struct stat Info {};
    return ::stat(Path.toLocal8Bit().constData(), &Info) == 0 ? int(Info.st_mode & 07777) : -1;
}

// A private cache folder, and a stand-in xdg-email first on the PATH that records its
// arguments (NUL-separated) and exits with $STANDIN_EXIT.
class EmailReportTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    // Saved before SetUp changes them so that TearDown can put them back.
    QByteArray SavedPath = qgetenv("PATH");
    // qgetenv returns a null array when the variable is unset, and TearDown then unsets it instead
    // of setting it to empty.
    QByteArray SavedCache = qgetenv("XDG_CACHE_HOME");
    test::ScriptedMessages Messages;
    test::ScriptedFileDialogs FileDialogs;
    // Tests may replace this before calling Open, which hands the current value to the new dialog.
    TEmailReport::TCreatePdf CreatePdf = WriteTestPdf;
    std::unique_ptr<TEmailReport> Dialog;

    QString Record() const { return Dir.filePath("arguments"); }
    // Matches XDG_CACHE_HOME as set in SetUp, so the dialog's attachments are expected below this
    // folder.
    QString CacheRoot() const { return Dir.filePath("cache/dravent/mail"); }

    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        QDir(Dir.path()).mkpath("bin");
        QDir(Dir.path()).mkpath("empty");
        QFile Script(Dir.filePath("bin/xdg-email"));
        ASSERT_TRUE(Script.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so every argument ends in a NUL; the exit
        // code falls back to 0 when STANDIN_EXIT is unset or empty.
        Script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$STANDIN_RECORD\"\n"
                     "exit \"${STANDIN_EXIT:-0}\"\n");
        Script.close();
        Script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", Dir.filePath("bin").toLocal8Bit() + ":" + SavedPath);
        qputenv("XDG_CACHE_HOME", Dir.filePath("cache").toLocal8Bit());
        qputenv("STANDIN_RECORD", Record().toLocal8Bit());
        qputenv("STANDIN_EXIT", "0");
    }
    void TearDown() override {
        // The dialog is destroyed before the environment it ran under is restored.
        Dialog.reset();
        qputenv("PATH", SavedPath);
        if (SavedCache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", SavedCache);
        qunsetenv("STANDIN_RECORD");
        qunsetenv("STANDIN_EXIT");
    }

    // Each call builds a fresh dialog and replaces the previous one; the subject is always "Energy
    // Savings Report", and the memo is set after Prepare.
    TEmailReport& Open(const QString& To, const QString& Text = "See the attached report.") {
        Dialog = std::make_unique<TEmailReport>(Messages, FileDialogs, CreatePdf);
        Dialog->Prepare(To, "Energy Savings Report");
        Dialog->findChild<QPlainTextEdit*>("Memo1")->setPlainText(Text);
        Dialog->show();
        return *Dialog;
    }

    // Presses "Create &E-Mail" and waits until the mail program has answered.
    void CreateMail() {
        Dialog->findChild<QPushButton*>("CreateMail")->click();
        QElapsedTimer Waited;
        Waited.start();
        // Polls in 50 ms slices for up to 20 seconds, keeping events flowing so the dialog can see
        // the mail program finish; the assertion fails the test if it is still busy.
        while (Dialog->Busy() && Waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(Dialog->Busy());
    }

    QString Status() const { return Dialog->findChild<QLabel*>("MAILSTAT")->text(); }

    // The arguments the stand-in received; empty when it did not run.
    QStringList Recorded() const {
        QFile File(Record());
        if (!File.open(QIODevice::ReadOnly))
            return {};
        // Every argument ends in a NUL, so the split leaves one empty piece at the end: "a\0b\0"
        // gives a, b and "", and removing the last piece leaves a and b.
        QStringList Arguments = QString::fromUtf8(File.readAll()).split(QChar(0));
        Arguments.removeLast(); // after the last NUL
        return Arguments;
    }
};

TEST_F(EmailReportTest, MailCarriesAFreshPrivatePdfOfTheReport) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Open("customer@example.com", "Dear customer,\nthe report.");
    EXPECT_EQ(Status(), "");
    CreateMail();

    const QStringList Arguments = Recorded();
    // Eight arguments are --utf8, three option-value pairs and the mailto address.
    ASSERT_EQ(Arguments.size(), 8) << Arguments.join(' ').toStdString();
    const QString Pdf = Dialog->LastAttachment();
    EXPECT_EQ(Arguments, (QStringList{"--utf8", "--subject", "Energy Savings Report", "--body",
                                      "Dear customer,\nthe report.", "--attach", Pdf,
                                      "mailto:customer@example.com"}));
    // The attachment lies in its own subfolder of the cache root, and both folders must be
    // readable by the owner only.
    EXPECT_TRUE(Pdf.startsWith(CacheRoot() + "/")) << Pdf.toStdString();
    EXPECT_TRUE(Pdf.endsWith("/Energy Project.pdf"));
    EXPECT_TRUE(PdfText(Pdf).contains("Dravent Report"));
    EXPECT_EQ(Mode(CacheRoot()), 0700);
    EXPECT_EQ(Mode(QFileInfo(Pdf).path()), 0700);
    EXPECT_EQ(Status(), "OK");
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_TRUE(Messages.Shown.empty());

    // The next mail gets a new file; the first one stays for its mail program.
    Dialog->SetReportName("Plant/../North");
    Dialog->show();
    EXPECT_EQ(Status(), "");
    CreateMail();
    EXPECT_NE(Dialog->LastAttachment(), Pdf);
    // "Plant/../North" loses its slashes and becomes "Plant..North", so the name cannot lead out
    // of the folder.
    EXPECT_TRUE(Dialog->LastAttachment().endsWith("/Plant..North.pdf"));
    // The earlier attachment must survive, since its mail program may still read it.
    EXPECT_TRUE(QFile::exists(Pdf));
}

struct RecipientRow {
    const char* Name;
    const char* To;
    const char* Mailto; // the last argument; nullptr for no recipient
};

// Lets gtest name the row in failure output instead of dumping its bytes.
void PrintTo(const RecipientRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

class RecipientTest : public EmailReportTest, public ::testing::WithParamInterface<RecipientRow> {};

TEST_P(RecipientTest, RecipientTravelsOnlyInsideTheMailtoAddress) {
    const RecipientRow& Row = GetParam();
    Open(QString::fromUtf8(Row.To));
    CreateMail();
    const QStringList Arguments = Recorded();
    ASSERT_GE(Arguments.size(), 7);
    // A recipient that is empty or only spaces adds no mailto argument, which leaves seven.
    if (!Row.Mailto) {
        EXPECT_EQ(Arguments.size(), 7) << Arguments.last().toStdString();
    } else {
        EXPECT_EQ(Arguments.size(), 8);
        EXPECT_EQ(Arguments.last().toStdString(), Row.Mailto);
    }
    // Subject, body and attachment only as the values of our options.
    EXPECT_EQ(Arguments.mid(0, 7),
              (QStringList{"--utf8", "--subject", "Energy Savings Report", "--body",
                           "See the attached report.", "--attach", Dialog->LastAttachment()}));
    EXPECT_EQ(Status(), "OK");
}

// Surrounding spaces are trimmed; '=', '?', '&', space, '<', '>' and non-ASCII bytes (C3 B6
// becomes %C3%B6) are percent-encoded; text that looks like an option stays harmless because it
// follows "mailto:".
INSTANTIATE_TEST_SUITE_P(
    Table, RecipientTest,
    ::testing::Values(RecipientRow{"Empty", "", nullptr}, RecipientRow{"Blank", "   ", nullptr},
                      RecipientRow{"Plain", " a.b@c.org ", "mailto:a.b@c.org"},
                      RecipientRow{"Option", "-oProxyCommand=x@y", "mailto:-oProxyCommand%3Dx@y"},
                      RecipientRow{"DoubleDash", "--attach", "mailto:--attach"},
                      RecipientRow{"HeaderFields", "a@b.c?bcc=e@x&subject=y",
                                   "mailto:a@b.c%3Fbcc%3De@x%26subject%3Dy"},
                      RecipientRow{"NameAndSpaces", "J\xc3\xb6rg <j@x.de>",
                                   "mailto:J%C3%B6rg%20%3Cj@x.de%3E"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EmailReportTest, NoMailProgramSaysSoAndOffersToSaveThePdf) {
    // A PATH holding only the empty folder means no xdg-email is found.
    qputenv("PATH", Dir.filePath("empty").toLocal8Bit());
    // Yes to saving instead, after which the scripted file dialog returns Saved.
    Messages.Answers = {TConfirmAnswer::Yes};
    const QString Saved = Dir.filePath("saved.pdf");
    FileDialogs.Answers = {Saved.toStdString()};
    Open("customer@example.com");
    CreateMail();

    EXPECT_EQ(Messages.Shown,
              (std::vector<std::string>{"info: E-Mail function [MAPI] is not available.",
                                        "confirm: Save the report as a PDF file instead?"}));
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(FileDialogs.Requests[0].ProposedName, "Energy Project.pdf");
    EXPECT_TRUE(QFile::exists(Saved));
    EXPECT_NE(Status(), "OK");
    EXPECT_EQ(Status(), "E-Mail function [MAPI] is not available.");
    // The button is enabled again so the user can try once more.
    EXPECT_TRUE(Dialog->findChild<QPushButton*>("CreateMail")->isEnabled());
    EXPECT_TRUE(Recorded().isEmpty());
}

struct ExitRow {
    const char* Name;
    const char* ExitCode;
    const char* Message;
};

void PrintTo(const ExitRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

class MailProgramExitTest : public EmailReportTest,
                            public ::testing::WithParamInterface<ExitRow> {};

TEST_P(MailProgramExitTest, FailuresAreNamedAndNeverOk) {
    // The script reads this variable as its exit code.
    qputenv("STANDIN_EXIT", GetParam().ExitCode);
    // Answering No means no file dialog may be requested.
    Messages.Answers = {TConfirmAnswer::No};
    Open("customer@example.com");
    CreateMail();
    EXPECT_EQ(Messages.Shown,
              (std::vector<std::string>{GetParam().Message,
                                        "confirm: Save the report as a PDF file instead?"}));
    EXPECT_NE(Status(), "OK");
    EXPECT_TRUE(FileDialogs.Requests.empty());
}

// Exit codes 1 to 5 each have their own text, and 3 alone is reported as info; any other code,
// such as 9, falls back to UNKNOWN.
INSTANTIATE_TEST_SUITE_P(
    Table, MailProgramExitTest,
    ::testing::Values(
        ExitRow{"Syntax", "1", "error: Error detected while sending mail [INVALID MESSAGE]"},
        ExitRow{"FileMissing", "2",
                "error: Error detected while sending mail [ATTACHMENT NOT FOUND]"},
        ExitRow{"NoTool", "3", "info: E-Mail function [MAPI] is not available."},
        ExitRow{"ActionFailed", "4", "error: Error detected while sending mail [EMAIL FAILURE]"},
        ExitRow{"NoPermission", "5",
                "error: Error detected while sending mail [ATTACHMENT OPEN FAILURE]"},
        ExitRow{"Other", "9", "error: Error detected while sending mail [UNKNOWN]"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EmailReportTest, NoMailWithoutTheReportOfThisRun) {
    // Returning false, returning true without writing a file, throwing and having no writer at all
    // must each give the same single warning and no mail.
    const std::vector<std::pair<const char*, TEmailReport::TCreatePdf>> Failures = {
        {"fails", [](const std::string&) { return false; }},
        {"writes nothing", [](const std::string&) { return true; }},
        {"throws", [](const std::string&) -> bool { throw std::runtime_error("no printer"); }},
        {"missing", nullptr},
    };
    for (const auto& [Name, Fake] : Failures) {
        SCOPED_TRACE(Name);
        // The fixture is shared by all cases, so earlier messages and records are cleared; Open
        // reads the CreatePdf set just below.
        Messages.Shown.clear();
        QFile::remove(Record());
        CreatePdf = Fake;
        Open("customer@example.com");
        CreateMail();
        EXPECT_EQ(Messages.Shown,
                  (std::vector<std::string>{
                      "warning: An error occurred during the e-mail / export process.."}));
        EXPECT_TRUE(Recorded().isEmpty());
        EXPECT_TRUE(Dialog->LastAttachment().isEmpty());
        EXPECT_NE(Status(), "OK");
        // The dialog closes even when the export failed.
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->findChild<QPushButton*>("CreateMail")->isEnabled());
    }
}

TEST_F(EmailReportTest, AttachmentsOfEarlierRunsAreRemovedAtStart) {
    const fs::path Root = CacheRoot().toStdString();
    fs::create_directories(Root / "old");
    std::ofstream(Root / "old" / "Energy Project.pdf") << "%PDF";
    // The old folder is backdated by 24 hours while the recent one keeps the current time, so
    // opening the dialog removes only the old one.
    fs::last_write_time(Root / "old", fs::file_time_type::clock::now() - std::chrono::hours(24));
    fs::create_directories(Root / "recent");
    Open("customer@example.com");
    EXPECT_FALSE(fs::exists(Root / "old"));
    EXPECT_TRUE(fs::exists(Root / "recent"));
}

TEST_F(EmailReportTest, ControlsAreNamedAndResultNamesFollowTheTable) {
    Open("");
    for (const char* Name : {"Addr", "SUBJECT", "Memo1", "MAILSTAT"}) {
        QWidget* W = Dialog->findChild<QWidget*>(Name);
        ASSERT_NE(W, nullptr) << Name;
        // Each control must carry a non-empty accessible name.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name).isEmpty());
    }
    EXPECT_EQ(Dialog->windowTitle(), "E-mail Report");
    EXPECT_EQ(Dialog->findChild<QPushButton*>("CreateMail")->text(), "Create &E-Mail");
    Dialog->findChild<QPushButton*>("Go_Back_Button")->click();
    EXPECT_FALSE(Dialog->isVisible());

    using gui::TXdgEmail;
    EXPECT_EQ(TXdgEmail::ResultName(20), "MAIL TYPE NOT SUPPORTED");
    // Codes without an entry, such as 7, and negative codes both give "UNKNOWN".
    EXPECT_EQ(TXdgEmail::ResultName(7), "UNKNOWN");
    EXPECT_EQ(TXdgEmail::ResultName(16), "NO MESSAGES / BAD RECIPIENT");
    EXPECT_EQ(TXdgEmail::ResultName(-1), "UNKNOWN");
}

} // namespace
