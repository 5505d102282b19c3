/*
 * Writes the report as a PDF into a new attachment folder through the CreatePdf callback. It then
 * hands that file to a mail program together with the subject, message and recipient. The mail
 * program answers later through its Finished signal. MailProgramAnswered shows the outcome and, if
 * mail was unavailable or failed, offers to save the PDF elsewhere. Every run ends in Finish,
 * which clears the Sending guard, re-enables the button, accepts the dialog and emits
 * MailFinished.
 */
#include "mail/EmailReport.h"

#include "mail/MailAttachments.h"
#include "mail/XdgEmail.h"
#include "session/FileDialogs.h"
#include "util/FileFilter.h"
#include "util/UserMessages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace dravent::gui {

namespace fs = std::filesystem;

namespace {

const char* const ErrorText = "An error occurred during the e-mail / export process..";
const char* const NotAvailableText = "E-Mail function [MAPI] is not available.";
const char* const SaveInsteadText = "Save the report as a PDF file instead?";

// file_size returns -1 on error, which is above zero, so the error code must also be checked.
bool IsWrittenFile(const fs::path& Path) {
    std::error_code Error;
    return fs::is_regular_file(Path, Error) && fs::file_size(Path, Error) > 0 && !Error;
}

} // namespace

TEmailReport::TEmailReport(TUserMessages& Messages, TFileDialogs& FileDialogs, TCreatePdf CreatePdf,
                           QWidget* Parent)
    : QDialog(Parent), Messages(Messages), FileDialogs(FileDialogs),
      CreatePdf(std::move(CreatePdf)), Attachments(std::make_unique<TMailAttachments>()),
      Mailer(new TMailProgram(this)) {
    setObjectName("EmailReport");
    setWindowTitle(tr("E-mail Report"));
    setModal(true);
    // RemoveOld runs on the attachment store at every construction, before any new PDF is written.
    Attachments->RemoveOld();

    auto* Grid = new QGridLayout;
    auto AddRow = [&](int Row, const QString& Caption, QWidget* Field, const char* Name) {
        auto* Label = new QLabel(Caption, this);
        Label->setBuddy(Field);
        Field->setObjectName(Name);
        QString Spoken = Caption;
        // "To:" becomes the spoken name "To".
        Spoken.chop(1); // the colon
        Field->setAccessibleName(Spoken);
        Grid->addWidget(Label, Row, 0, Qt::AlignTop);
        Grid->addWidget(Field, Row, 1);
    };
    Addr = new QLineEdit(this);
    AddRow(0, tr("To:"), Addr, "Addr");
    Subject = new QLineEdit(this);
    AddRow(1, tr("Subject:"), Subject, "SUBJECT");
    Memo1 = new QPlainTextEdit(this);
    // Tab moves on from the message box instead of typing a tab character.
    Memo1->setTabChangesFocus(true);
    AddRow(2, tr("Message:"), Memo1, "Memo1");
    MailStat = new QLabel(this);
    MailStat->setTextFormat(Qt::PlainText);
    AddRow(3, tr("Status:"), MailStat, "MAILSTAT");
    Grid->setRowStretch(2, 1);
    Grid->setColumnStretch(1, 1);

    CreateMail = new QPushButton(tr("Create &E-Mail"), this);
    CreateMail->setObjectName("CreateMail");
    CreateMail->setAutoDefault(false);
    auto* GoBack = new QPushButton(tr("&Close"), this);
    GoBack->setObjectName("Go_Back_Button");
    GoBack->setAutoDefault(false);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(CreateMail);
    Buttons->addWidget(GoBack);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Grid);
    Layout->addLayout(Buttons);

    connect(CreateMail, &QPushButton::clicked, this, &TEmailReport::CreateMailClick);
    connect(GoBack, &QPushButton::clicked, this, &TEmailReport::GoBackButtonClick);
    connect(Mailer, &TMailProgram::Finished, this, &TEmailReport::MailProgramAnswered);
}

TEmailReport::~TEmailReport() = default;

void TEmailReport::Prepare(const QString& Recipient, const QString& SubjectText) {
    Addr->setText(Recipient);
    Subject->setText(SubjectText);
}

void TEmailReport::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

void TEmailReport::FormShow() {
    MailStat->clear();
}

void TEmailReport::CreateMailClick() {
    // Sending blocks a second run until the mail program answers or the run fails.
    if (Sending)
        return;
    Sending = true;
    CreateMail->setEnabled(false);
    MailStat->setText(tr("Preparing Attachement..."));
    // repaint draws the status at once, because the PDF is written synchronously right after.
    MailStat->repaint(); // writing the report takes a while
    // Clears the last path, so a failed run cannot leave an earlier file for OfferToSavePdf to
    // copy.
    Attachment.clear();

    // Only a PDF written now, into a folder of its own, is ever attached.
    bool Written = false;
    // No path, an empty callback, a false return, an exception or an empty or missing file all
    // count as failure.
    const auto Path = Attachments->NewPdfPath(ReportName.toStdString());
    if (Path) {
        try {
            Written = CreatePdf && CreatePdf(Path->string()) && IsWrittenFile(*Path);
        } catch (...) {
            Written = false;
        }
    }
    if (!Written) {
        MailStat->setText(ErrorText);
        Messages.Warning(ErrorText);
        // On failure the dialog still closes through Finish.
        Finish();
        return;
    }
    Attachment = QString::fromStdString(Path->string());
    MailStat->setText(tr("Opening mail program..."));
    // Send only starts the hand-off; the result arrives later in MailProgramAnswered.
    Mailer->Send({Subject->text(), Memo1->toPlainText(), Attachment, Addr->text()});
}

void TEmailReport::MailProgramAnswered(const TMailHandOff& Result) {
    switch (Result.Kind) {
    case TMailHandOff::TKind::Started:
        MailStat->setText("OK");
        if (!Result.Note.isEmpty())
            Messages.Info(Result.Note.toStdString());
        break;
    case TMailHandOff::TKind::NotAvailable:
        MailStat->setText(NotAvailableText);
        Messages.Info(NotAvailableText);
        OfferToSavePdf();
        break;
    case TMailHandOff::TKind::Failed: {
        // The mail program's result name goes into both the status and the error box.
        const QString Text = "Error detected while sending mail [" + Result.ResultName + "]";
        MailStat->setText(Text);
        Messages.Error(Text.toStdString());
        OfferToSavePdf();
        break;
    }
    }
    // Every kind of answer closes the dialog and ends the run.
    Finish();
}

void TEmailReport::OfferToSavePdf() {
    // The user may decline; the PDF then stays only in the attachment folder.
    if (!Messages.Confirm(SaveInsteadText))
        return;
    TFileDialogRequest Request;
    Request.Title = tr("Save Report").toStdString();
    Request.Filter = BuildFileFilter("PDF Files", {"pdf"});
    Request.ProposedName = ReportName.toStdString() + ".pdf";
    const auto Target = FileDialogs.SaveFile(Request);
    if (!Target)
        return;
    std::error_code Error;
    // Copies the PDF written in this run over any file already at the chosen target.
    fs::copy_file(Attachment.toStdString(), *Target, fs::copy_options::overwrite_existing, Error);
    if (Error)
        Messages.Error("The report could not be saved as " + *Target + ".");
}

void TEmailReport::Finish() {
    Sending = false;
    CreateMail->setEnabled(true);
    // The dialog is accepted before MailFinished is emitted, even after an error.
    accept();
    emit MailFinished();
}

void TEmailReport::GoBackButtonClick() {
    // Closes without sending; nothing else is cleared.
    reject();
}

} // namespace dravent::gui
