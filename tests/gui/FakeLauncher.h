#pragma once

#include "platform/Launcher.h"

#include <QSet>

namespace dravent::test {

/// Records what would have been opened or started; finds only the programs it was told of.
struct FakeLauncher : gui::TLauncher {
    QList<QUrl> Opened;
    QList<QStringList> Started; // program, then its arguments
    QSet<QString> Installed;
    bool OpenSucceeds = true;

    bool OpenUrl(const QUrl& Url) override {
        Opened << Url;
        return OpenSucceeds;
    }
    QString FindProgram(const QString& Name) override {
        return Installed.contains(Name) ? "/usr/bin/" + Name : QString();
    }
    bool StartDetached(const QString& Program, const QStringList& Arguments) override {
        Started << (QStringList{Program} + Arguments);
        return true;
    }
};

} // namespace dravent::test
