/*
 * Routes every event through notify, which catches exceptions thrown by handlers and passes their
 * text to ShowError.
 */
#include "mainwindow/DraventApplication.h"

#include <QMessageBox>

#include <exception>

namespace dravent::gui {

TDraventApplication::TDraventApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    // The default box is modal, shows the text as plain text so markup in it is not rendered, and
    // has the active window, if any, as parent.
    ShowError = [](const std::string& Text) {
        QMessageBox Box(QMessageBox::Critical, applicationDisplayName(),
                        QString::fromStdString(Text), QMessageBox::Ok, activeWindow());
        Box.setTextFormat(Qt::PlainText);
        Box.exec();
    };
}

bool TDraventApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        ShowError(std::string("Exception Error: ") + Error.what());
    } catch (...) {
        ShowError("Exception Error: unknown error");
    }
    // After an exception, the event counts as not handled.
    return false;
}

} // namespace dravent::gui
