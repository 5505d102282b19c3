#pragma once

#include <QString>

namespace dravent::gui {

/// The program's HTML help pages, one per topic name ("HLP_CONTENTS", "Step_1", ...). They
/// lie in "help" next to the program in the build tree and in share/dravent/help when
/// installed.
class THelpPages {
public:
    /// Folder of the help pages; `ProgramFolder` empty means the running program's folder.
    explicit THelpPages(const QString& ProgramFolder = QString());

    /// The page of a topic; empty when it does not exist.
    QString PageOf(const QString& Topic) const;
    const QString& Folder() const { return HelpFolder; }

private:
    QString HelpFolder;
};

} // namespace dravent::gui
