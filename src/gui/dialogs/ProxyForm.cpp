/*
 * Builds the proxy dialog and moves the proxy between its controls and the session's program
 * settings, the password going through the optional secret store by way of the session's loader.
 * Each showing refills the controls from memory. LoadProxySettings first reads the stored proxy,
 * SaveProxySettings writes the controls back, and both emit ProxySettingsChanged. "&Accept"
 * normalises the port, saves and closes, while "&Cancel" only rejects, leaving memory as it was.
 */
#include "dialogs/ProxyForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// Maximum lengths of the text edits and of the port edit; five digits hold any port number.
constexpr int TextLength = 60;
constexpr int PortLength = 5;

QLineEdit* NewEdit(QWidget* Parent, const char* Name, int MaxLength) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->setMaxLength(MaxLength);
    return Edit;
}

} // namespace

TProxyForm::TProxyForm(TProgramSession& S, TUserMessages& M, TSecretStore* Store, QWidget* Parent)
    : QDialog(Parent), Session(S), Messages(M), Secrets(Store) {
    setObjectName(QStringLiteral("ProxyForm"));
    setWindowTitle(QStringLiteral("Automatic Update: Proxy Server Configuration"));

    UseProxy = new QCheckBox(QStringLiteral("Use Proxy Server"), this);
    UseProxy->setObjectName(QStringLiteral("UseProxy"));
    ProxyAddress = NewEdit(this, "ProxyAddress", TextLength);
    ProxyAddress->setMinimumWidth(ProxyAddress->fontMetrics().averageCharWidth() * 40);
    ProxyPortNumber = NewEdit(this, "ProxyPortNumber", PortLength);
    // The validator lets only digits be typed; an empty field passes it and is left to
    // ProxyPortFromText.
    ProxyPortNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // This text is only what the field holds before the first showing, which replaces it from the
    // settings.
    ProxyPortNumber->setText(QStringLiteral("8100"));
    ProxyUsername = NewEdit(this, "ProxyUsername", TextLength);
    ProxyPassword = NewEdit(this, "ProxyPassword", TextLength);
    ProxyPassword->setEchoMode(QLineEdit::Password);

    PasswordNote = new QLabel(
        QStringLiteral("No system keychain is available: the password is kept for this run "
                       "only and must be typed again after a restart."),
        this);
    PasswordNote->setObjectName(QStringLiteral("PasswordNote"));
    PasswordNote->setTextFormat(Qt::PlainText);
    PasswordNote->setWordWrap(true);

    auto* Form = new QFormLayout;
    Form->addRow(UseProxy);
    Form->addRow(QStringLiteral("Proxy a&ddress:"), ProxyAddress);
    Form->addRow(QStringLiteral("&Port:"), ProxyPortNumber);
    Form->addRow(QStringLiteral("User &name:"), ProxyUsername);
    Form->addRow(QStringLiteral("Pass&word:"), ProxyPassword);
    Form->addRow(PasswordNote);

    auto* Ok = new QPushButton(QStringLiteral("&Accept"), this);
    Ok->setObjectName(QStringLiteral("CtrlOK"));
    Ok->setDefault(true);
    auto* Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(Ok);
    Buttons->addWidget(Cancel);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addLayout(Buttons);

    connect(Ok, &QPushButton::clicked, this, &TProxyForm::CtrlOKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ProxyPortNumber, &QLineEdit::editingFinished, this, &TProxyForm::ProxyPortNumberExit);
}

void TProxyForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // skipping them keeps what the user has typed since the dialog was opened.
    if (Event->spontaneous())
        return;
    // What memory holds: a cancelled edit is not shown again.
    ShowSettings();
    // The note appears when there is no store or the store does not keep the password across runs.
    PasswordNote->setVisible(Secrets == nullptr || !Secrets->Persistent());
}

void TProxyForm::ShowSettings() {
    const TProgramSettings& P = Session.Settings;
    UseProxy->setChecked(P.ProxyUse);
    ProxyAddress->setText(QString::fromStdString(P.ProxyAddress));
    ProxyPortNumber->setText(QString::number(P.ProxyPort));
    ProxyUsername->setText(QString::fromStdString(P.ProxyUser));
    ProxyPassword->setText(QString::fromStdString(P.ProxyPassword));
}

void TProxyForm::LoadProxySettings() {
    Session.Loader.LoadProxySettings(Secrets);
    ShowSettings();
    emit ProxySettingsChanged();
}

void TProxyForm::SaveProxySettings() {
    TProgramSettings& P = Session.Settings;
    P.ProxyUse = UseProxy->isChecked();
    P.ProxyAddress = ProxyAddress->text().toStdString();
    // ProxyPortFromText turns the text into the stored port number; the field is then set to that
    // number so that it shows what was stored.
    P.ProxyPort = TProgramSettings::ProxyPortFromText(ProxyPortNumber->text().toStdString());
    P.ProxyUser = ProxyUsername->text().toStdString();
    P.ProxyPassword = ProxyPassword->text().toStdString();
    Session.Loader.SaveProxySettings(Secrets);
    ProxyPortNumber->setText(QString::number(P.ProxyPort));
    emit ProxySettingsChanged();
}

void TProxyForm::ProxyPortNumberExit() {
    bool Clamped = false;
    const int Port =
        TProgramSettings::ProxyPortFromText(ProxyPortNumber->text().toStdString(), &Clamped);
    ProxyPortNumber->setText(QString::number(Port));
    if (Clamped)
        Messages.Beep();
}

void TProxyForm::CtrlOKClick() {
    // The port is normalised before saving so the stored port and the field agree; a port already
    // normalised on leaving the field parses unchanged and does not beep again.
    ProxyPortNumberExit();
    SaveProxySettings();
    accept();
}

} // namespace dravent::gui
