#pragma once

#include <QString>

namespace dravent::gui {

/// The program's HTML help pages, one per topic name ("HLP_CONTENTS", "Step_1", ...), found
/// where the program is installed or built (`TDataPaths`).
class THelpPages {
public:
    /// `ProgramFolder` empty: the pages of the running program; otherwise that folder's "help".
    explicit THelpPages(const QString& ProgramFolder = QString());

    /// The page of a topic; empty when it does not exist.
    QString PageOf(const QString& Topic) const;
    const QString& Folder() const { return HelpFolder; }

private:
    QString HelpFolder;
};

} // namespace dravent::gui
