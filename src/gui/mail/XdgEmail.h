#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace dravent::gui {

/// A message for the user's mail program, shown to the user before it is sent.
struct TMailMessage {
    QString Subject;
    QString Body;
    QString AttachmentPath;
    QString Recipient; // empty for none
};

/// How handing a message to the mail program ended.
struct TMailHandOff {
    enum class TKind {
        Started,      // the mail program shows the message
        NotAvailable, // no mail program could be started
        Failed,       // it was started and reported a failure
    };
    TKind Kind = TKind::NotAvailable;
    int ExitCode = -1;
    QString ResultName; // the mail result name of a failure ("ATTACHMENT NOT FOUND", ...)
    QString Note{};     // what the user still has to do by hand; empty for nothing
};

/// Hands a message with one attachment to the user's mail program through `xdg-email`, run
/// with an argument list (no shell). The recipient travels only inside a percent-encoded
/// "mailto:" address, so no recipient can be read as an option or add header fields.
class TXdgEmail : public QObject {
    Q_OBJECT
public:
    explicit TXdgEmail(QObject* Parent = nullptr);

    /// "xdg-email" as found on the PATH; empty when it is not there.
    static QString Program();

    /// The arguments for a message: "--utf8", subject, body, attachment and, for a recipient,
    /// its "mailto:" address last.
    static QStringList Arguments(const TMailMessage& Message);

    /// "mailto:" and the address with every character but letters, digits, "-._~" and "@"
    /// percent-encoded; empty for an address that is empty or blank.
    static QString MailtoAddress(const QString& Recipient);

    /// The name of a mail result code as the error message shows it ("SUCCESS", "USER_ABORT",
    /// ..., "UNKNOWN").
    static QString ResultName(int Result);

    /// What an exit code of xdg-email means.
    static TMailHandOff FromExitCode(int ExitCode);

    /// Starts xdg-email; `Finished` follows once it has ended (at once when it is missing).
    void Send(const TMailMessage& Message);
    bool Running() const { return Process.state() != QProcess::NotRunning; }

signals:
    void Finished(const dravent::gui::TMailHandOff& Result);

private:
    void Done(const TMailHandOff& Result);

    QProcess Process;
};

} // namespace dravent::gui
