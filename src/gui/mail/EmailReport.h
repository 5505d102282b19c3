#pragma once

#include "mail/MailProgram.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dravent {
class TFileDialogs;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TMailAttachments;

/// "E-mail Report": recipient, subject and message text; "Create &E-Mail" has the report
/// written as a PDF into a fresh private folder and hands a message with it as attachment to
/// the user's mail program, which shows it for editing and sending. When no mail program can
/// be started, or it reports a failure, the user is told so and may save the PDF instead.
class TEmailReport : public QDialog {
    Q_OBJECT
public:
    /// Writes the report as a PDF file to the given path; true when it did.
    using TCreatePdf = std::function<bool(const std::string& Path)>;

    /// The folders of earlier runs' attachments are removed here, as the dialog is made once
    /// when the program starts.
    TEmailReport(TUserMessages& Messages, TFileDialogs& FileDialogs, TCreatePdf CreatePdf,
                 QWidget* Parent = nullptr);
    ~TEmailReport() override;

    /// Fills recipient and subject before the dialog is shown.
    void Prepare(const QString& Recipient, const QString& Subject);
    /// The name of the attached file, without ".pdf" ("Energy Project" by default).
    void SetReportName(const QString& Name) { ReportName = Name; }

    /// True from "Create &E-Mail" until the mail program has answered.
    bool Busy() const { return Sending; }
    /// The attachment of the last mail; empty when none was written.
    const QString& LastAttachment() const { return Attachment; }

    void FormShow();
    void CreateMailClick();
    void GoBackButtonClick();

signals:
    /// The mail flow of "Create &E-Mail" has ended, however it ended.
    void MailFinished();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void MailProgramAnswered(const TMailHandOff& Result);
    void OfferToSavePdf();
    void Finish();

    TUserMessages& Messages;
    TFileDialogs& FileDialogs;
    TCreatePdf CreatePdf;
    std::unique_ptr<TMailAttachments> Attachments;
    TMailProgram* Mailer;
    QString ReportName = "Energy Project";
    QString Attachment;
    bool Sending = false;

    QLineEdit* Addr = nullptr;
    QLineEdit* Subject = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* MailStat = nullptr;
    QPushButton* CreateMail = nullptr;
};

} // namespace dravent::gui
