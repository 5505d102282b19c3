/*
 * Answers the program's file dialogs at random with paths in the work folder, drawing every choice
 * from the shared seeded generator, so a seed replays the same answers as long as the dialogs come
 * in the same order. FirstExtension reads the extension a dialog's filter asks for. OpenFile and
 * SaveFile use it to pick a path or Cancel, and both hand their choice to Answer, which runs the
 * checkpoint, records save paths and logs the result.
 */
#include "monkey/MonkeyStandIns.h"

#include <QDir>
#include <QFileInfo>

#include <string_view>

namespace dravent::monkey {

// The filter is pairs separated by '|'. For example "Projects|*.ODVProj;*.bak|All|*.*" is cut
// after the first bar, then at the next bar and the first ';', which leaves "*.ODVProj" and
// returns ".ODVProj"; a filter without '|' gives an empty extension.
QString TMonkeyFileDialogs::FirstExtension(const std::string& Filter) {
    const QString F = QString::fromStdString(Filter);
    const qsizetype Bar = F.indexOf(QLatin1Char('|'));
    if (Bar < 0)
        return {};
    QString Pattern =
        F.mid(Bar + 1).section(QLatin1Char('|'), 0, 0).section(QLatin1Char(';'), 0, 0);
    Pattern = Pattern.trimmed();
    // A pattern that is not of the form "*.x", or that is the catch-all "*.*", gives an empty
    // extension, so callers fall back to any file.
    if (!Pattern.startsWith(QLatin1String("*.")) || Pattern == QLatin1String("*.*"))
        return {};
    return Pattern.mid(1);
}

std::optional<std::string> TMonkeyFileDialogs::Answer(const char* Kind, const TFileDialogRequest& R,
                                                      std::optional<std::string> Path) {
    // The file check runs before this answer's path joins SaveTargets, so it judges the files as
    // the flow left them before the dialog.
    Checkpoint();
    // Only a save that was not cancelled is recorded; open answers never widen the set of files
    // the program may write.
    if (Path && std::string_view(Kind) == "save")
        SaveTargets.insert(LastSaveTarget = QString::fromStdString(*Path));
    Log(std::string("  ") + Kind + " dialog '" + R.Title + "' -> " +
        (Path ? *Path : std::string("Cancel")));
    return Path;
}

std::optional<std::string> TMonkeyFileDialogs::OpenFile(const TFileDialogRequest& R) {
    const QDir Folder(Work);
    const QString Extension = FirstExtension(R.Filter);
    // Files of the asked kind first, then every file (of the asked kind more often).
    const QStringList OfKind = Extension.isEmpty()
                                   ? QStringList()
                                   : Folder.entryList({"*" + Extension}, QDir::Files, QDir::Name);
    const QStringList Any = Folder.entryList(QDir::Files, QDir::Name);
    // Pick 0 to 2 cancels, 3 names a missing file, 4 to 7 prefer files of the asked kind, and 8 or
    // 9 take any file; an empty folder always cancels.
    const unsigned Pick = Random() % 10;
    if (Pick < 3 || Any.isEmpty())
        return Answer("open", R, std::nullopt);
    // With an empty extension the answer is just "missing" in the work folder.
    if (Pick == 3)
        return Answer("open", R, Folder.filePath("missing" + Extension).toStdString());
    // When no file of the kind exists, Any is used; it is known to be non-empty here, so the
    // random index is in range.
    const QStringList& From = Pick < 8 && !OfKind.isEmpty() ? OfKind : Any;
    return Answer("open", R,
                  Folder.filePath(From.at(static_cast<int>(Random() % From.size()))).toStdString());
}

std::optional<std::string> TMonkeyFileDialogs::SaveFile(const TFileDialogRequest& R) {
    const QDir Folder(Work);
    const QString Extension = FirstExtension(R.Filter);
    // Pick 0 to 2 cancels, and 3 or 4 tries to write over an existing file; when none matches or
    // the extension is empty, it falls through to a new name.
    const unsigned Pick = Random() % 10;
    if (Pick < 3)
        return Answer("save", R, std::nullopt);
    if (Pick < 5) {
        // Over a file that is there (a project over a project: Save As onto another file).
        const QStringList There = Folder.entryList({"*" + Extension}, QDir::Files, QDir::Name);
        if (!There.isEmpty() && !Extension.isEmpty())
            return Answer(
                "save", R,
                Folder.filePath(There.at(static_cast<int>(Random() % There.size()))).toStdString());
    }
    // Saves only grows, so new names never repeat within a run: saved-1.pdf, saved-2.pdf, or plain
    // "saved-3" when the filter gave no extension.
    const QString Name = QStringLiteral("saved-%1%2").arg(++Saves).arg(Extension);
    return Answer("save", R, Folder.filePath(Name).toStdString());
}

} // namespace dravent::monkey
