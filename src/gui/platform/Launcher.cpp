/*
 * Passes the launcher's calls straight to Qt: the desktop's address handler, a search of the
 * executable path, and a detached process start with an argument list.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace dravent::gui {

bool TDesktopLauncher::OpenUrl(const QUrl& Url) {
    return QDesktopServices::openUrl(Url);
}

QString TDesktopLauncher::FindProgram(const QString& Name) {
    return QStandardPaths::findExecutable(Name);
}

bool TDesktopLauncher::StartDetached(const QString& Program, const QStringList& Arguments) {
    return QProcess::startDetached(Program, Arguments);
}

} // namespace dravent::gui
