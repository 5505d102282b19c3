/*
 * Shows the program's user messages as modal Qt message boxes over the active window, titled with
 * the application's display name. Every method goes through Show, which normalises line ends,
 * keeps the text plain and returns the button pressed; the confirming methods turn that button
 * into their answer.
 */
#include "platform/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace dravent::gui {

namespace {

QMessageBox::StandardButton Show(QMessageBox::Icon Icon, const std::string& Text,
                                 QMessageBox::StandardButtons Buttons,
                                 QMessageBox::StandardButton Default) {
    // A lone carriage return starts a new line, as it does in the program's messages.
    QString Shown = QString::fromStdString(Text);
    // Replacing "\r\n" first keeps a Windows line end from turning into two newlines in the next
    // step.
    Shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox Box(Icon, QApplication::applicationDisplayName(), Shown, Buttons,
                    QApplication::activeWindow());
    // Plain text keeps markup-like characters in a message from being read as rich text.
    Box.setTextFormat(Qt::PlainText);
    // The default button is the one Enter presses.
    Box.setDefaultButton(Default);
    return static_cast<QMessageBox::StandardButton>(Box.exec());
}

} // namespace

void TQtMessages::Info(const std::string& Text) {
    Show(QMessageBox::Information, Text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtMessages::Warning(const std::string& Text) {
    Show(QMessageBox::Warning, Text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtMessages::Error(const std::string& Text) {
    Show(QMessageBox::Critical, Text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtMessages::ConfirmOk(const std::string& Text) {
    Show(QMessageBox::Question, Text, QMessageBox::Ok, QMessageBox::Ok);
}

bool TQtMessages::Confirm(const std::string& Text) {
    return Show(QMessageBox::Question, Text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes) == QMessageBox::Yes;
}

bool TQtMessages::ConfirmWarning(const std::string& Text) {
    // Defaults to No, so pressing Enter does not accept the action the warning is about.
    return Show(QMessageBox::Warning, Text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

TConfirmAnswer TQtMessages::ConfirmYesNoCancel(const std::string& Text) {
    switch (Show(QMessageBox::Question, Text,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TConfirmAnswer::Yes;
    case QMessageBox::No:
        return TConfirmAnswer::No;
    // Any result other than Yes or No, such as a box closed with Escape, counts as Cancel.
    default:
        return TConfirmAnswer::Cancel;
    }
}

void TQtMessages::Beep() {
    QApplication::beep();
}

} // namespace dravent::gui
