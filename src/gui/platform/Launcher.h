#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace dravent::gui {

/// Starts what lies outside the program: web pages and help pages in the user's browser,
/// desktop programs by name. Tests record the calls instead.
class TLauncher {
public:
    virtual ~TLauncher() = default;
    /// Opens an address with the desktop's handler; false when none took it.
    virtual bool OpenUrl(const QUrl& Url) = 0;
    /// Full path of a program found on PATH; empty when there is none.
    virtual QString FindProgram(const QString& Name) = 0;
    /// Starts a program detached with an argument list (never through a shell).
    virtual bool StartDetached(const QString& Program, const QStringList& Arguments) = 0;
};

/// The desktop's own handlers.
class TDesktopLauncher : public TLauncher {
public:
    bool OpenUrl(const QUrl& Url) override;
    QString FindProgram(const QString& Name) override;
    bool StartDetached(const QString& Program, const QStringList& Arguments) override;
};

} // namespace dravent::gui
