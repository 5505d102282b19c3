#pragma once

#include "mail/XdgEmail.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace dravent::gui {

/// A message as Simple MAPI takes it: texts in the ANSI code page, the recipient as an
/// "SMTP:" address, the attachment by its path (its short form where the path holds letters
/// the code page lacks) and the name the message shows for it.
struct TMapiMessage {
    std::string Subject;
    std::string Body;
    std::string Recipient; // "SMTP:ann@example.com"; empty for none
    std::string AttachmentPath;
    std::string AttachmentName;
};

/// Hands a message with one attachment to the user's mail program through Simple MAPI:
/// MAPISendMail from MAPI32.DLL, looked up when a message is sent, with the program's dialog
/// so the user edits and sends it. The call waits for the user, so it runs on a thread of its
/// own and `Finished` follows on the program's thread. Where no MAPI mail program is
/// installed the message goes to the "mailto:" handler without its attachment, and the
/// result's note tells the user to attach the report by hand.
class TMapiEmail : public QObject {
    Q_OBJECT
public:
    /// Sends a prepared message and answers the MAPI result code.
    using TSend = std::function<unsigned long(const TMapiMessage&)>;
    /// Opens a "mailto:" address; false when nothing could.
    using TOpenUrl = std::function<bool(const QString&)>;

    explicit TMapiEmail(QObject* Parent = nullptr);

    static TMapiMessage Prepare(const TMailMessage& Message);
    /// "mailto:" with the recipient, subject and text percent-encoded.
    static QString MailtoUrl(const TMailMessage& Message);
    /// MAPISendMail from MAPI32.DLL; empty when there is none.
    static TSend SystemSend();

    void Send(const TMailMessage& Message);
    bool Running() const { return Busy; }

    /// For tests: the MAPI call and the "mailto:" handler used instead of the system's.
    void UseForTests(TSend Send, TOpenUrl OpenUrl);

signals:
    void Finished(const dravent::gui::TMailHandOff& Result);

private:
    void Done(const TMailHandOff& Result);

    bool Busy = false;
    bool Replaced = false;
    TSend TestSend;
    TOpenUrl TestOpenUrl;
};

} // namespace dravent::gui
