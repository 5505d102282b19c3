/*
 * Implements TMapiEmail on Windows. It turns a TMailMessage into the ANSI strings Simple MAPI
 * takes, looks up MAPISendMail on each Send, and runs it on a detached thread, because the mail
 * program's dialog holds the call until the user closes it. The result is posted back to the main
 * thread and reported through Done, which clears Busy before it emits Finished. Without
 * MAPISendMail, the message goes to the "mailto:" handler without its attachment. UseForTests
 * replaces both the MAPI call and the URL opener.
 */
#include "mail/MapiEmail.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <windows.h>

#include <mapi.h> // after windows.h, whose types it uses

#include <thread>

namespace dravent::gui {

namespace {

constexpr unsigned long MapiSuccess = 0;

// Calls WideCharToMultiByte twice: the first call, with no buffer, returns the byte count, and the
// second fills a string of that size. Because the length is given explicitly, no terminating zero
// is counted or written.
std::string Ansi(const QString& Text) {
    const std::wstring Wide = Text.toStdWString();
    if (Wide.empty())
        return {};
    const int Length = WideCharToMultiByte(CP_ACP, 0, Wide.data(), static_cast<int>(Wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(Length), '\0');
    WideCharToMultiByte(CP_ACP, 0, Wide.data(), static_cast<int>(Wide.size()), Out.data(), Length,
                        nullptr, nullptr);
    return Out;
}

/// The path as the ANSI functions can open it: itself when the code page holds it, else its
/// short (8.3) form.
std::string AnsiPath(const QString& Path) {
    // Backslashes are used, as the Windows file functions and GetShortPathNameW expect.
    const std::wstring Wide = QDir::toNativeSeparators(Path).toStdWString();
    BOOL Lossy = FALSE;
    // A length of -1 converts up to and including the terminator. WC_NO_BEST_FIT_CHARS stops
    // look-alike replacements, so any character outside the code page sets Lossy.
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.c_str(), -1, nullptr, 0, nullptr,
                        &Lossy);
    if (Lossy) {
        wchar_t Short[MAX_PATH];
        const DWORD Length = GetShortPathNameW(Wide.c_str(), Short, MAX_PATH);
        // Zero means there is no short form or the call failed; MAX_PATH or more means the short
        // form did not fit. Both cases fall back to converting the long path.
        if (Length > 0 && Length < MAX_PATH)
            return Ansi(QString::fromWCharArray(Short, static_cast<int>(Length)));
    }
    return Ansi(QString::fromStdWString(Wide));
}

} // namespace

TMapiEmail::TMapiEmail(QObject* Parent) : QObject(Parent) {}

TMapiMessage TMapiEmail::Prepare(const TMailMessage& Message) {
    TMapiMessage Out;
    Out.Subject = Ansi(Message.Subject);
    // Simple MAPI wants CR LF line ends in the text.
    QString Body = Message.Body;
    // CR LF pairs are first made single LF so they do not turn into CR CR LF: "a\r\nb\nc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc".
    Body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Out.Body = Ansi(Body);
    const QString Address = Message.Recipient.trimmed();
    // A blank recipient leaves Recipient empty, and the send lambda then attaches no recipient.
    if (!Address.isEmpty())
        Out.Recipient = "SMTP:" + Ansi(Address);
    if (!Message.AttachmentPath.isEmpty()) {
        Out.AttachmentPath = AnsiPath(Message.AttachmentPath);
        // The shown name is taken from the original path, so it keeps the long file name even when
        // MAPI is given the short form of the path.
        Out.AttachmentName = Ansi(QFileInfo(Message.AttachmentPath).fileName());
    }
    return Out;
}

QString TMapiEmail::MailtoUrl(const TMailMessage& Message) {
    // Reuses the address encoding of TXdgEmail; with no recipient, the URL starts with a bare
    // "mailto:".
    QString Url = TXdgEmail::MailtoAddress(Message.Recipient);
    if (Url.isEmpty())
        Url = QStringLiteral("mailto:");
    // Subject and body are fully percent-encoded, so an "&" or "=" in them cannot start another
    // query field; the attachment has no place in the URL.
    Url += "?subject=" + QString::fromLatin1(QUrl::toPercentEncoding(Message.Subject)) +
           "&body=" + QString::fromLatin1(QUrl::toPercentEncoding(Message.Body));
    return Url;
}

// Send calls this each time unless test functions are set, so a mail program installed while the
// program runs is found with the next message.
TMapiEmail::TSend TMapiEmail::SystemSend() {
    HMODULE Library = LoadLibraryW(L"MAPI32.DLL");
    if (Library == nullptr)
        return {};
    const auto SendMail = reinterpret_cast<LPMAPISENDMAIL>(
        reinterpret_cast<void*>(GetProcAddress(Library, "MAPISendMail")));
    // A library without MAPISendMail is released at once; a library that has it is kept loaded.
    if (SendMail == nullptr) {
        FreeLibrary(Library);
        return {};
    }
    // The library stays loaded for the program's run: a later message uses it again.
    return [SendMail](const TMapiMessage& M) -> unsigned long {
        // Works on copies because the MAPI structures take non-const char pointers while the
        // argument is const; the copies live until SendMail returns.
        std::string Subject = M.Subject, Body = M.Body, Recipient = M.Recipient;
        std::string Path = M.AttachmentPath, Name = M.AttachmentName;
        MapiRecipDesc To{};
        To.ulRecipClass = MAPI_TO;
        To.lpszName = Recipient.data() + 5; // without "SMTP:"
        To.lpszAddress = Recipient.data();
        MapiFileDesc File{};
        File.nPosition = static_cast<ULONG>(-1);
        File.lpszPathName = Path.data();
        File.lpszFileName = Name.data();
        MapiMessage Message{};
        Message.lpszSubject = Subject.data();
        Message.lpszNoteText = Body.data();
        if (!Recipient.empty()) {
            Message.nRecipCount = 1;
            Message.lpRecips = &To;
        }
        if (!Path.empty()) {
            Message.nFileCount = 1;
            Message.lpFiles = &File;
        }
        // MAPI_DIALOG shows the compose window in which the user edits and sends; MAPI_LOGON_UI
        // lets the mail program ask for a logon; no session handle is passed.
        return SendMail(0, 0, &Message, MAPI_DIALOG | MAPI_LOGON_UI, 0);
    };
}

void TMapiEmail::UseForTests(TSend Send, TOpenUrl OpenUrl) {
    // Once Replaced is set, Send uses only these functions; an empty Send function leads to the
    // "mailto:" path.
    Replaced = true;
    TestSend = std::move(Send);
    TestOpenUrl = std::move(OpenUrl);
}

void TMapiEmail::Send(const TMailMessage& Message) {
    // A Send that comes while another is running is dropped without emitting Finished; the running
    // one still answers.
    if (Busy)
        return;
    Busy = true;
    // Without test functions, MAPI32.DLL is looked up again for every message.
    const TSend Sender = Replaced ? TestSend : SystemSend();
    if (!Sender) {
        const QString Url = MailtoUrl(Message);
        // With test functions set but no TestOpenUrl, nothing is opened and the result is
        // NotAvailable.
        const bool Opened =
            Replaced ? TestOpenUrl && TestOpenUrl(Url) : QDesktopServices::openUrl(QUrl(Url));
        if (!Opened) {
            Done({TMailHandOff::TKind::NotAvailable, -1, {}});
            return;
        }
        // Reports Started with code 0 and "SUCCESS", plus a note naming the file the user must
        // attach by hand.
        TMailHandOff Result{TMailHandOff::TKind::Started, 0, TXdgEmail::ResultName(0)};
        Result.Note = "No MAPI mail program is installed: the message was handed to the "
                      "e-mail program without its attachment. Please attach " +
                      QDir::toNativeSeparators(Message.AttachmentPath) + " to it.";
        Done(Result);
        return;
    }
    // Prepared and Sender are copied into the thread, so the thread needs neither Message nor this
    // object's members.
    const TMapiMessage Prepared = Prepare(Message);
    // The QPointer becomes null if this object is deleted while the dialog is still open; the
    // result is then dropped.
    QPointer<TMapiEmail> Self(this);
    // The mail program's dialog keeps the call until the user closes it.
    std::thread([Self, Sender, Prepared] {
        const unsigned long Code = Sender(Prepared);
        TMailHandOff Result;
        // Any nonzero MAPI code counts as Failed and carries its name; for example, code 1 gives
        // "USER_ABORT".
        Result.Kind =
            Code == MapiSuccess ? TMailHandOff::TKind::Started : TMailHandOff::TKind::Failed;
        Result.ExitCode = static_cast<int>(Code);
        Result.ResultName = TXdgEmail::ResultName(static_cast<int>(Code));
        // The call is queued to the application object, so Done runs on the main thread; Self is
        // checked there, not on the worker thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [Self, Result] {
                if (Self)
                    Self->Done(Result);
            },
            Qt::QueuedConnection);
    }).detach();
}

void TMapiEmail::Done(const TMailHandOff& Result) {
    // Busy is cleared before the signal, so a Finished handler may call Send again.
    Busy = false;
    emit Finished(Result);
}

} // namespace dravent::gui
