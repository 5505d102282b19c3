#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

class TParameterCatalogue;
class TUserMessages;

/// One running program: its process id and the time its process started (clock ticks after
/// boot, 0 where the system does not tell). The start time tells a later process that got
/// the same id from the one that wrote a file.
struct TProcessIdentity {
    long long Pid = 0;
    unsigned long long StartTicks = 0;
    bool operator==(const TProcessIdentity&) const = default;
};

/// This program.
TProcessIdentity CurrentProcess();
/// True while the process still runs (the same id with the same start time).
bool IsProcessRunning(const TProcessIdentity& Process);

/// What a recovery file holds: the bytes a save of the open project would write, the file
/// the project came from (UTF-8, empty for a project never saved) and when it was written.
struct TRecoveryRecord {
    std::string ProjectPath;
    std::int64_t SavedAt = 0; // seconds after 1970-01-01 UTC
    std::string ProjectText;
    bool operator==(const TRecoveryRecord&) const = default;
};

/// The bytes of a recovery file: a short header (a first line naming the format, the path,
/// the time and the length of the project text) and an empty line, then the project text.
std::string FormatRecoveryRecord(const TRecoveryRecord& Record);
/// Reads the bytes of a recovery file; false, and with `Reason` why, for anything else (a
/// foreign or cut file).
bool ParseRecoveryRecord(std::string_view Bytes, TRecoveryRecord& Record,
                         std::string* Reason = nullptr);
/// Reads the header at the start of `Bytes` (all but the project text, which need not be
/// there): the record without its text, where the text starts and how long it is.
bool ParseRecoveryHeader(std::string_view Bytes, TRecoveryRecord& Record, std::size_t& TextStart,
                         std::size_t& TextBytes, std::string* Reason = nullptr);

/// The file name of the recovered project, or "a new project" for one never saved.
std::string RecoveredProjectName(const TRecoveryRecord& Record);
/// The time of a recovery as the offer shows it (local time, "2024-05-17 14:03").
std::string RecoveryTimeText(std::int64_t SavedAt);

/// The folder of the recovery files: "dravent/recovery" in the user's state folder
/// (`StateHome`, else "<Home>/.local/state"); empty when neither is known.
std::string RecoveryFolderOf(const char* StateHome, const char* Home);
/// The same from XDG_STATE_HOME and HOME.
std::string RecoveryFolderOfEnvironment();

/// Name of the recovery file of one running program ("dravent-<pid>-<start>.recovery").
std::string RecoveryFileName(const TProcessIdentity& Process);
/// The program that wrote a recovery file, from its name; none for other names.
std::optional<TProcessIdentity> WriterOfRecoveryFile(std::string_view FileName);

/// A recovery file whose program no longer runs.
struct TLeftRecovery {
    std::string Path;
    /// False when the file could not be read or is no recovery file (`Reason` says why).
    bool Readable = false;
    std::string Reason;
    /// The header only: the project text is read by `ReadLeftRecovery`.
    TRecoveryRecord Record;
};

/// Reads the project text of a file `FindLeftBehind` found readable; false, with `Reason` set
/// and `Readable` cleared, when it cannot be read now.
bool ReadLeftRecovery(TLeftRecovery& Left);

/// The recovery files in one folder: this program's own, written and removed as the project
/// changes, and the ones programs that ended without removing theirs left behind.
class TRecoveryFiles {
public:
    using TLiveness = std::function<bool(const TProcessIdentity&)>;

    TRecoveryFiles(std::string Folder, TProcessIdentity Self,
                   TLiveness IsRunning = IsProcessRunning);

    const std::string& Folder() const { return FolderPath; }
    /// Path of this program's own file.
    const std::string& OwnPath() const { return OwnFile; }

    /// Makes the folder (0700) when it is missing and checks it: a folder, not a link, of this
    /// user into which nobody else may write. A folder found otherwise is not used by this object
    /// at all (no file is written, none offered): false, with `Reason` why.
    bool PrepareFolder(std::string* Reason = nullptr);

    /// Replaces this program's file with `Record`, all or nothing: the record is written to
    /// a new file (0600) made under a fresh name in the folder, never through a link, and
    /// renamed to the file's name. Anything at that name but this user's private file (a
    /// link, a file others may read) is refused and left as it is. False, and with `Reason`
    /// why, when it could not be written.
    bool Write(const TRecoveryRecord& Record, std::string* Reason = nullptr);
    /// Removes this program's file (a clean save, close or exit).
    void RemoveOwn();
    /// The files of programs that no longer run, oldest first; this program's own and those
    /// of running programs are left out. Only a bounded header of each is read. None when the
    /// folder is not fit for use.
    std::vector<TLeftRecovery> FindLeftBehind() const;

    /// Removes a file; false when it is still there.
    static bool Discard(const std::string& Path);
    /// Keeps a file that cannot be used out of later searches by renaming it to
    /// "<name>.unreadable" (with a number when that exists; an existing file is never
    /// replaced); answers the new path, or the old one when it cannot be renamed.
    static std::string SetAside(const std::string& Path);

private:
    std::string FolderPath;
    std::string OwnFile;
    /// Why the folder is not used; empty while it is fit.
    std::string FolderRefusal;
    TProcessIdentity Self;
    TLiveness IsRunning;
};

/// Offers the recovery files left behind at start, one after the other until one is taken
/// (a folder not fit for use is named in one warning, and nothing is offered or kept):
/// "Recover unsaved changes of <project> from <time>?". Yes makes the file this program's own
/// and calls `Open` with it; No asks whether to discard the changes for good: yes says they are
/// discarded and removes the file, no keeps it for the next start. A file
/// that cannot be read, or whose project the reader refuses (checked against `Catalogue`), is
/// set aside and named in a warning. Answers true when a project was opened.
bool OfferLeftRecoveries(TRecoveryFiles& Files, TUserMessages& Messages,
                         const TParameterCatalogue& Catalogue,
                         const std::function<bool(const TRecoveryRecord&)>& Open);

} // namespace dravent
