#include "platform/HelpPages.h"

#include "util/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace dravent::gui {

THelpPages::THelpPages(const QString& ProgramFolder) {
    // A folder given by the caller holds the pages itself; otherwise they are looked for
    // where the program is installed or was built.
    if (!ProgramFolder.isEmpty()) {
        const QString Own = QDir(ProgramFolder).filePath(QStringLiteral("help"));
        if (QFileInfo(Own).isDir())
            HelpFolder = QDir::cleanPath(Own);
        return;
    }
    if (const auto Found = TDataPaths::ForThisProgram().HelpFolder())
        HelpFolder = QString::fromStdString(Found->string());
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
