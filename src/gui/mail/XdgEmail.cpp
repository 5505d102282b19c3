/*
 * Implements TXdgEmail. Send runs xdg-email with an argument list built from the message. The
 * process's finished or errorOccurred signal then turns the outcome into one TMailHandOff, which
 * Done emits as Finished. FromExitCode and ResultName map exit codes to mail result names. Running
 * depends only on the QProcess state, so no flag has to be reset.
 */
#include "mail/XdgEmail.h"

#include <QStandardPaths>
#include <QUrl>

namespace dravent::gui {

namespace {

// Mail result codes (the numbering of the classic mail interface the names come from).
constexpr int MailSuccess = 0;
// These codes are only passed to ResultName to name an outcome.
constexpr int MailFailure = 2;
constexpr int AttachmentNotFound = 11;
constexpr int AttachmentOpenFailure = 12;
constexpr int InvalidMessage = 17;
constexpr int MessageInUse = 22;
constexpr int Unknown = 7;

} // namespace

TXdgEmail::TXdgEmail(QObject* Parent) : QObject(Parent) {
    // The tool's output goes straight to this program's stdout and stderr instead of piling up
    // unread in the process buffers.
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&Process, &QProcess::finished, this, [this](int ExitCode, QProcess::ExitStatus Status) {
        // A crash is reported as Failed with "EMAIL FAILURE", whatever its exit code.
        if (Status == QProcess::CrashExit) {
            Done({TMailHandOff::TKind::Failed, ExitCode, ResultName(MailFailure)});
            return;
        }
        Done(FromExitCode(ExitCode));
    });
    // A process that never started emits no finished, so FailedToStart is answered here; every
    // other error is left to finished, so one run ends in one Finished.
    connect(&Process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        // A crash is also reported by `finished`.
        if (Error == QProcess::FailedToStart)
            Done({TMailHandOff::TKind::NotAvailable, -1, {}});
    });
}

QString TXdgEmail::Program() {
    return QStandardPaths::findExecutable("xdg-email");
}

QString TXdgEmail::MailtoAddress(const QString& Recipient) {
    const QString Address = Recipient.trimmed();
    if (Address.isEmpty())
        return {};
    return "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(Address, "@"));
}

QStringList TXdgEmail::Arguments(const TMailMessage& Message) {
    // --utf8 declares the subject and body texts as UTF-8.
    QStringList Arguments{"--utf8",     "--subject", Message.Subject,       "--body",
                          Message.Body, "--attach",  Message.AttachmentPath};
    const QString Mailto = MailtoAddress(Message.Recipient);
    // The address comes last, after all options.
    if (!Mailto.isEmpty())
        Arguments << Mailto;
    return Arguments;
}

// Codes 15 and 16 share one name; 7, any number above 26 and negative numbers give "UNKNOWN".
QString TXdgEmail::ResultName(int Result) {
    switch (Result) {
    case 0:
        return "SUCCESS";
    case 1:
        return "USER_ABORT";
    case 2:
        return "EMAIL FAILURE";
    case 3:
        return "LOGON FAILURE";
    case 4:
        return "DISK FULL";
    case 5:
        return "INSUFFICIENT MEMORY";
    case 6:
        return "ACCESS DENIED";
    case 8:
        return "TOO MANY SESSIONS";
    case 9:
        return "TOO MANY FILES";
    case 10:
        return "TOO MANY RECIPIENTS";
    case 11:
        return "ATTACHMENT NOT FOUND";
    case 12:
        return "ATTACHMENT OPEN FAILURE";
    case 13:
        return "ATTACHMENT WRITE FAILURE";
    case 14:
        return "UNKNOWN RECIPIENT";
    case 15:
    case 16:
        return "NO MESSAGES / BAD RECIPIENT";
    case 17:
        return "INVALID MESSAGE";
    case 18:
        return "MESSAGE TOO BIG";
    case 19:
        return "INVALID SESSION";
    case 20:
        return "MAIL TYPE NOT SUPPORTED";
    case 21:
        return "AMBIGUOUS RECIPIENT";
    case 22:
        return "MESSAGE IN USE";
    case 23:
        return "NETWORK FAILURE";
    case 24:
        return "INVALID EDIT FIELDS";
    case 25:
        return "INVALID RECIPIENTS";
    case 26:
        return "NO SUPPORTED";
    default:
        return "UNKNOWN";
    }
}

// Each exit code maps to the nearest mail result name; for example, exit 2 gives Failed with
// "ATTACHMENT NOT FOUND". Only 3, a missing required tool, counts as NotAvailable, like a tool
// that is not on the PATH.
TMailHandOff TXdgEmail::FromExitCode(int ExitCode) {
    using K = TMailHandOff::TKind;
    // xdg-email: 0 success, 1 syntax error, 2 a file does not exist, 3 a required tool is
    // missing, 4 the action failed, 5 no permission to read a file.
    switch (ExitCode) {
    case 0:
        return {K::Started, ExitCode, ResultName(MailSuccess)};
    case 1:
        return {K::Failed, ExitCode, ResultName(InvalidMessage)};
    case 2:
        return {K::Failed, ExitCode, ResultName(AttachmentNotFound)};
    case 3:
        return {K::NotAvailable, ExitCode, {}};
    case 4:
        return {K::Failed, ExitCode, ResultName(MailFailure)};
    case 5:
        return {K::Failed, ExitCode, ResultName(AttachmentOpenFailure)};
    default:
        return {K::Failed, ExitCode, ResultName(Unknown)};
    }
}

void TXdgEmail::Send(const TMailMessage& Message) {
    const QString Path = Program();
    // While xdg-email is still running, a new Send answers at once with Failed and "MESSAGE IN
    // USE"; the running process still finishes on its own.
    if (Running()) {
        Done({TMailHandOff::TKind::Failed, -1, ResultName(MessageInUse)});
        return;
    }
    if (Path.isEmpty()) {
        // Finished is emitted before Send returns, so the caller must be connected before it calls
        // Send.
        Done({TMailHandOff::TKind::NotAvailable, -1, {}});
        return;
    }
    Process.start(Path, Arguments(Message));
}

// Only emits: nothing needs resetting, because Running reads the process state.
void TXdgEmail::Done(const TMailHandOff& Result) {
    emit Finished(Result);
}

} // namespace dravent::gui
