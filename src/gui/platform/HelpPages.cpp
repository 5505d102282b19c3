#include "platform/HelpPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace dravent::gui {

THelpPages::THelpPages(const QString& ProgramFolder) {
    const QString Base =
        ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    const QDir Dir(Base);
    for (const QString& Candidate : {Dir.filePath(QStringLiteral("help")),
                                     Dir.filePath(QStringLiteral("../share/dravent/help"))}) {
        if (QFileInfo(Candidate).isDir()) {
            HelpFolder = QDir::cleanPath(Candidate);
            return;
        }
    }
}

QString THelpPages::PageOf(const QString& Topic) const {
    // Topic names are the program's own; anything else never reaches outside the folder.
    static const QRegularExpression Name(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (HelpFolder.isEmpty() || !Name.match(Topic).hasMatch())
        return {};
    const QString Page = QDir(HelpFolder).filePath(Topic + QStringLiteral(".html"));
    return QFileInfo(Page).isFile() ? Page : QString();
}

} // namespace dravent::gui
