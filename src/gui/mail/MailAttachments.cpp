/*
 * Gives each report PDF handed to a mail program a freshly made folder of its own under a root in
 * the user's cache folder, and clears folders left there by earlier runs. NewPdfPath first makes
 * the root's parent and the root private, then creates a new, uniquely named folder, checks it the
 * same way and returns the PDF path inside it. RemoveOld works on its own and only deletes entries
 * of the root older than KeepRecent. Folder names draw on one counter shared by the whole process.
 */
#include "mail/MailAttachments.h"

#include <QStandardPaths>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <system_error>

namespace dravent::gui {

namespace fs = std::filesystem;

namespace {

// Read, write and search for the owner only (0700); because MakePrivateFolder uses `replace`,
// every group and other bit is cleared.
constexpr auto PrivateFolder = fs::perms::owner_all;

// Drops slashes, backslashes, control characters and DEL, then leading dots and blanks and
// trailing blanks, so the name can neither leave the folder nor be hidden: "../Plant 7/ " becomes
// "..Plant 7 " and then "Plant 7".
std::string SafeFileName(const std::string& Name) {
    std::string Result;
    for (const char C : Name)
        if (C != '/' && C != '\\' && static_cast<unsigned char>(C) >= 0x20 && C != 0x7f)
            Result += C;
    // Neither hidden nor "." / "..".
    const auto First = Result.find_first_not_of(". ");
    // npos means only dots and blanks were left; the result is then empty and turns into the
    // default name below.
    Result = First == std::string::npos ? std::string() : Result.substr(First);
    while (!Result.empty() && Result.back() == ' ')
        Result.pop_back();
    return Result.empty() ? "Energy Project" : Result;
}

} // namespace

TMailAttachments::TMailAttachments(fs::path Root) : FRoot(std::move(Root)) {}

// Falls back to the temporary folder when the platform reports no cache location; the wide string
// on Windows keeps characters that the ANSI code page lacks.
fs::path TMailAttachments::DefaultRoot() {
    QString Cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (Cache.isEmpty())
        Cache = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#ifdef _WIN32
    return fs::path(Cache.toStdWString()) / "dravent" / "mail";
#else
    return fs::path(Cache.toStdString()) / "dravent" / "mail";
#endif
}

bool TMailAttachments::MakePrivateFolder(const fs::path& Folder) const {
    std::error_code Error;
    // The error is not checked here: a folder that already exists, or one that could not be made,
    // is judged only by the checks below.
    fs::create_directories(Folder, Error);
#ifdef _WIN32
    // Only a real folder, never a link or junction to somewhere else; under the user's own
    // local application data it inherits a folder list that only the user may read.
    const DWORD Attributes = GetFileAttributesW(Folder.c_str());
    return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(Attributes & FILE_ATTRIBUTE_REPARSE_POINT);
#else
    // Only a real folder of this user, never a link to somewhere else.
    struct stat Info {};
    // lstat does not follow links, so a link named like the folder fails S_ISDIR; a folder owned
    // by another user is refused too.
    if (::lstat(Folder.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode) || Info.st_uid != ::getuid())
        return false;
    // The permissions are set only after the checks, so they are not applied through a link.
    fs::permissions(Folder, PrivateFolder, fs::perm_options::replace, Error);
    return !Error;
#endif
}

void TMailAttachments::RemoveOld() const {
    std::error_code Error;
    // symlink_status keeps a root that is a link from being followed into another folder; a
    // missing root means there is nothing to remove.
    if (!fs::is_directory(fs::symlink_status(FRoot, Error)))
        return;
    const auto Now = fs::file_time_type::clock::now();
    // An error while listing ends the loop; whatever was removed before it stays removed.
    for (fs::directory_iterator It(FRoot, Error), End; !Error && It != End; It.increment(Error)) {
        std::error_code TimeError;
        const auto Written = fs::last_write_time(It->path(), TimeError);
        // An entry whose time cannot be read is kept. With KeepRecent at 10 minutes, an entry
        // written 15 minutes ago is removed and one written 5 minutes ago stays.
        if (TimeError || Now - Written < KeepRecent)
            continue;
        std::error_code RemoveError;
        // Errors are ignored one entry at a time, so a folder that cannot be removed does not stop
        // the others and nothing throws.
        fs::remove_all(It->path(), RemoveError);
    }
}

std::optional<fs::path> TMailAttachments::NewPdfPath(const std::string& ReportName) const {
    // The parent is checked too, so a link or a foreign folder just above the root also stops the
    // PDF.
    if (!MakePrivateFolder(FRoot.parent_path()) || !MakePrivateFolder(FRoot))
        return std::nullopt;
    // The counter is shared by every TMailAttachments in the process and is atomic, so two calls
    // in the same millisecond still get different names.
    static std::atomic<unsigned> Counter{0};
    // Up to 100 names are tried. Each try takes a fresh time stamp and a fresh counter value, so a
    // name already taken by another process moves on to the next.
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const auto Stamp =
            std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
#ifdef _WIN32
        const fs::path Folder =
            FRoot / (std::to_string(Stamp) + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                     std::to_string(Counter++));
        std::error_code Taken;
        // create_directory reports false when the name exists, so the folder of an earlier mail is
        // never reused.
        if (!fs::create_directory(Folder, Taken))
            continue; // taken; try the next name
#else
        const fs::path Folder = FRoot / (std::to_string(Stamp) + "-" + std::to_string(::getpid()) +
                                         "-" + std::to_string(Counter++));
        // mkdir with 0700 makes the folder private from the start, and it fails when the name
        // already exists.
        if (::mkdir(Folder.c_str(), 0700) != 0)
            continue; // taken; try the next name
#endif
        // The new folder is checked like the root; if that check fails, the search ends instead of
        // trying another name.
        if (!MakePrivateFolder(Folder))
            return std::nullopt;
        // For example ROOT/STAMP-PID-0/Energy Project.pdf when the report name holds only
        // characters that are dropped.
        return Folder / (SafeFileName(ReportName) + ".pdf");
    }
    // All 100 names were taken.
    return std::nullopt;
}

} // namespace dravent::gui
