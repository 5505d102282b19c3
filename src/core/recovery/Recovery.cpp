/*
 * Keeps crash recovery files for unsaved project changes. Each running program writes one file in
 * a per-user folder, named after its process id and start ticks, holding a text header (format
 * line, escaped project path, save time, byte count) followed by the project text. At start,
 * OfferLeftRecoveries lists files whose writer is neither this process nor still running, checks
 * each header, then the whole file and the project, sets unreadable ones aside and offers the rest
 * one at a time. A recovered project is written as this program's own file before the old one is
 * removed, and only then opened.
 */
#include "recovery/Recovery.h"

#include "fileformat/ProjectFileData.h"
#include "fileformat/ProjectFileReader.h"
#include "recovery/RecoveryFileSystem.h"
#include "util/RenameNoReplace.h"
#include "util/UserMessages.h"
#include "util/Utf8Path.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FormatLine = "Dravent recovery 1";
constexpr std::string_view FilePrefix = "dravent-";
constexpr std::string_view FileSuffix = ".recovery";
/// The header of a recovery file: the format line, a path (escaped), the time and the length.
constexpr std::size_t MaxHeaderBytes = 16 * 1024;

// True only when the whole non-empty text is one number within T's range: "12" passes, while "12 "
// and "" do not.
template <typename T> bool ParseWhole(std::string_view Text, T& Value) {
    if (Text.empty())
        return false;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

/// A path on one header line: "\" and line ends escaped.
std::string EscapeLine(const std::string& Text) {
    std::string Out;
    // Escaping the backslash itself keeps the mapping reversible: a path that holds a backslash
    // and n becomes \\n, which UnescapeLine reads back as those two characters.
    for (char C : Text) {
        if (C == '\\')
            Out += "\\\\";
        else if (C == '\n')
            Out += "\\n";
        else if (C == '\r')
            Out += "\\r";
        else
            Out += C;
    }
    return Out;
}

// A lone trailing backslash or any escape other than \\, \n and \r makes the line invalid, so a
// damaged path is refused, not guessed at.
bool UnescapeLine(std::string_view Text, std::string& Out) {
    Out.clear();
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '\\') {
            Out += Text[I];
            continue;
        }
        if (++I == Text.size())
            return false;
        switch (Text[I]) {
        case '\\':
            Out += '\\';
            break;
        case 'n':
            Out += '\n';
            break;
        case 'r':
            Out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

bool Fail(std::string* Reason, const std::string& Why) {
    if (Reason)
        *Reason = Why;
    return false;
}

} // namespace

// BYTES counts the project text exactly, which lets a reader detect a file cut short: a 5-byte
// text gives "BYTES=5", and the file ends 5 bytes after the blank line.
std::string FormatRecoveryRecord(const TRecoveryRecord& Record) {
    std::string Out(FormatLine);
    Out += "\nPATH=" + EscapeLine(Record.ProjectPath);
    Out += "\nTIME=" + std::to_string(Record.SavedAt);
    Out += "\nBYTES=" + std::to_string(Record.ProjectText.size());
    Out += "\n\n";
    Out += Record.ProjectText;
    return Out;
}

// Parses only the header, so a file can be checked from its first bytes alone. The fields must
// come in the order PATH, TIME, BYTES, followed by an empty line. On success TextStart is the
// offset just past that line and TextBytes is the declared length; Record is replaced only then.
bool ParseRecoveryHeader(std::string_view Bytes, TRecoveryRecord& Record, std::size_t& TextStart,
                         std::size_t& TextBytes, std::string* Reason) {
    TRecoveryRecord Read;
    std::size_t Pos = 0;
    const auto NextLine = [&](std::string_view& Line) {
        const std::size_t End = Bytes.find('\n', Pos);
        if (End == std::string_view::npos)
            return false;
        Line = Bytes.substr(Pos, End - Pos);
        Pos = End + 1;
        return true;
    };
    std::string_view Line;
    if (!NextLine(Line) || Line != FormatLine)
        return Fail(Reason, "not a recovery file");
    const auto Field = [&](std::string_view Key, std::string_view& Value) {
        if (!NextLine(Line) || Line.substr(0, Key.size()) != Key)
            return false;
        Value = Line.substr(Key.size());
        return true;
    };
    std::string_view PathText, TimeText, SizeText;
    std::size_t Size = 0;
    if (!Field("PATH=", PathText) || !UnescapeLine(PathText, Read.ProjectPath))
        return Fail(Reason, "the project's file name is missing or damaged");
    if (!Field("TIME=", TimeText) || !ParseWhole(TimeText, Read.SavedAt))
        return Fail(Reason, "the time is missing or damaged");
    if (!Field("BYTES=", SizeText) || !ParseWhole(SizeText, Size) || !NextLine(Line) ||
        !Line.empty())
        return Fail(Reason, "the length of the project is missing or damaged");
    Record = std::move(Read);
    TextStart = Pos;
    TextBytes = Size;
    return true;
}

bool ParseRecoveryRecord(std::string_view Bytes, TRecoveryRecord& Record, std::string* Reason) {
    TRecoveryRecord Read;
    std::size_t Start = 0, Size = 0;
    if (!ParseRecoveryHeader(Bytes, Read, Start, Size, Reason))
        return false;
    // Start points just past a newline found in Bytes, so the subtraction cannot wrap; any text
    // that is longer or shorter is refused.
    if (Bytes.size() - Start != Size)
        return Fail(Reason, "the project holds " + std::to_string(Bytes.size() - Start) +
                                " bytes instead of " + std::to_string(Size) + " (cut short)");
    Read.ProjectText = std::string(Bytes.substr(Start));
    Record = std::move(Read);
    return true;
}

// Only the last path component is shown; a path without a file name gives "a new project".
std::string RecoveredProjectName(const TRecoveryRecord& Record) {
    const std::string Name = Utf8FromPath(PathFromUtf8(Record.ProjectPath).filename());
    return Name.empty() ? std::string("a new project") : Name;
}

// The raw number is shown when local time or formatting fails.
std::string RecoveryTimeText(std::int64_t SavedAt) {
    const std::time_t Time = static_cast<std::time_t>(SavedAt);
    std::tm Local{};
    if (!LocalTimeOf(Time, Local))
        return std::to_string(SavedAt);
    char Text[32];
    return std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M", &Local) ? std::string(Text)
                                                                      : std::to_string(SavedAt);
}

// Example: no StateHome and Home "/home/u" give "/home/u/.local/state/dravent/recovery"; an empty
// result means no folder is available.
std::string RecoveryFolderOf(const char* StateHome, const char* Home) {
    fs::path Base;
    // Only an absolute state folder counts; a relative one is to be ignored.
    if (StateHome && *StateHome == '/')
        Base = StateHome;
    else if (Home && *Home)
        Base = fs::path(Home) / ".local" / "state";
    else
        return {};
    return (Base / "dravent" / "recovery").string();
}

std::string RecoveryFileName(const TProcessIdentity& Process) {
    return std::string(FilePrefix) + std::to_string(Process.Pid) + "-" +
           std::to_string(Process.StartTicks) + std::string(FileSuffix);
}

// Reverses RecoveryFileName: "dravent-4321-987.recovery" gives pid 4321 and start ticks 987. Names
// with nothing between prefix and suffix, without a dash, or with extra text after the ticks fail.
std::optional<TProcessIdentity> WriterOfRecoveryFile(std::string_view FileName) {
    if (FileName.size() <= FilePrefix.size() + FileSuffix.size() ||
        FileName.substr(0, FilePrefix.size()) != FilePrefix ||
        FileName.substr(FileName.size() - FileSuffix.size()) != FileSuffix)
        return std::nullopt;
    const std::string_view Middle =
        FileName.substr(FilePrefix.size(), FileName.size() - FilePrefix.size() - FileSuffix.size());
    const std::size_t Dash = Middle.find('-');
    TProcessIdentity Writer;
    // A process id the system cannot have is no program's: it is never cut to one it can.
    if (Dash == std::string_view::npos || !ParseWhole(Middle.substr(0, Dash), Writer.Pid) ||
        !ParseWhole(Middle.substr(Dash + 1), Writer.StartTicks) || Writer.Pid <= 0 ||
        Writer.Pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return Writer;
}

TRecoveryFiles::TRecoveryFiles(std::string Folder, TProcessIdentity Self, TLiveness IsRunning)
    : FolderPath(std::move(Folder)), Self(Self), IsRunning(std::move(IsRunning)) {
    OwnFile = Utf8FromPath(PathFromUtf8(FolderPath) / RecoveryFileName(Self));
}

// A refusal is remembered: after the first failure the folder is not tried again, and each later
// call reports the same reason.
bool TRecoveryFiles::PrepareFolder(std::string* Reason) {
    if (FolderRefusal.empty()) {
        FolderRefusal = MakeRecoveryFolder(FolderPath);
        if (FolderRefusal.empty())
            return true;
    }
    return Fail(Reason, FolderRefusal);
}

bool TRecoveryFiles::Write(const TRecoveryRecord& Record, std::string* Reason) {
    if (!PrepareFolder(Reason))
        return false;
    return WriteRecoveryFile(FolderPath, OwnFile, FormatRecoveryRecord(Record), Reason);
}

void TRecoveryFiles::RemoveOwn() {
    // Only the file this program made goes; whatever else is at its name stays.
    if (IsOwnRecoveryFile(OwnFile))
        Discard(OwnFile);
}

// Files not named like recovery files, this process's own file and files whose writer still runs
// are skipped. The rest are sorted by last write time, oldest first, with the path breaking ties;
// a time that cannot be read sorts first.
std::vector<TLeftRecovery> TRecoveryFiles::FindLeftBehind() const {
    if (!FolderRefusal.empty() || !RecoveryFolderProblem(FolderPath).empty())
        return {};
    std::vector<std::pair<fs::file_time_type, std::string>> Found;
    std::error_code Error;
    for (fs::directory_iterator It(PathFromUtf8(FolderPath), Error), End; !Error && It != End;
         It.increment(Error)) {
        const std::string Name = Utf8FromPath(It->path().filename());
        const auto Writer = WriterOfRecoveryFile(Name);
        if (!Writer || *Writer == Self || IsRunning(*Writer))
            continue;
        std::error_code TimeError;
        Found.emplace_back(fs::last_write_time(It->path(), TimeError), Utf8FromPath(It->path()));
    }
    std::sort(Found.begin(), Found.end());
    std::vector<TLeftRecovery> Left;
    for (const auto& [Time, Path] : Found) {
        TLeftRecovery Item;
        Item.Path = Path;
        std::string Head;
        std::uintmax_t Size = 0;
        std::size_t Start = 0, TextBytes = 0;
        // Only the header is read here, and Size is compared with the header's length below; a
        // file found too large is refused before its text is loaded.
        Item.Readable = ReadPrivateFile(Path, MaxHeaderBytes, true, Head, Size, Item.Reason) &&
                        ParseRecoveryHeader(Head, Item.Record, Start, TextBytes, &Item.Reason);
        if (Item.Readable && Size - Start != TextBytes)
            Item.Readable = Fail(&Item.Reason, "the project holds " + std::to_string(Size - Start) +
                                                   " bytes instead of " +
                                                   std::to_string(TextBytes) + " (cut short)");
        if (Item.Readable && TextBytes > TProjectFileReader::MaxFileBytes)
            Item.Readable = Fail(&Item.Reason, "the project is larger than a project file may be");
        Left.push_back(std::move(Item));
    }
    return Left;
}

// Reads the whole file, bounded by the largest project plus a header, and replaces the header-only
// record with the full one.
bool ReadLeftRecovery(TLeftRecovery& Left) {
    std::string Bytes;
    std::uintmax_t Size = 0;
    Left.Readable = ReadPrivateFile(Left.Path, TProjectFileReader::MaxFileBytes + MaxHeaderBytes,
                                    false, Bytes, Size, Left.Reason) &&
                    ParseRecoveryRecord(Bytes, Left.Record, &Left.Reason);
    return Left.Readable;
}

// Answers whether nothing is left at the path, so a file that is already gone counts as discarded;
// symlink_status checks a link itself, not its target.
bool TRecoveryFiles::Discard(const std::string& Path) {
    std::error_code Error;
    fs::remove(PathFromUtf8(Path), Error);
    return !fs::exists(fs::symlink_status(PathFromUtf8(Path), Error));
}

// Renames without replacing: "x" becomes "x.unreadable", then "x.1.unreadable" and so on while
// those names are taken. Any other rename error, or 100 taken names, leaves the file in place and
// answers its own path.
std::string TRecoveryFiles::SetAside(const std::string& Path) {
    for (int N = 0; N < 100; ++N) {
        const std::string Target =
            Path + (N == 0 ? std::string() : "." + std::to_string(N)) + ".unreadable";
        if (RenameNoReplace(Path.c_str(), Target.c_str()) == 0)
            return Target;
        if (errno != EEXIST)
            return Path;
    }
    return Path;
}

// Answers what Open answers for the first project the user agrees to recover. It answers false
// when the folder cannot be used or nothing is recovered, and files after the accepted one wait
// for a later start.
bool OfferLeftRecoveries(TRecoveryFiles& Files, TUserMessages& Messages,
                         const TParameterCatalogue& Catalogue,
                         const std::function<bool(const TRecoveryRecord&)>& Open) {
    std::string Refusal;
    if (!Files.PrepareFolder(&Refusal)) {
        Messages.Warning("Unsaved changes are not kept for recovery in this session: " + Refusal +
                         ".");
        return false;
    }
    for (TLeftRecovery& Left : Files.FindLeftBehind()) {
        // One project at a time is held: the one about to be offered.
        if (Left.Readable && ReadLeftRecovery(Left)) {
            TProjectFileData Data;
            const TFileReadResult Check =
                TProjectFileReader::ParseProjectFile(Left.Record.ProjectText, Catalogue, Data);
            if (!Check.Ok) {
                Left.Readable = false;
                Left.Reason = "the project in it is not valid: " + Check.Message;
            }
        }
        if (!Left.Readable) {
            // The new name no longer ends in the recovery suffix, so later searches skip the file
            // while it stays on disk.
            const std::string Kept = TRecoveryFiles::SetAside(Left.Path);
            Messages.Warning("The recovery file " + Left.Path + " cannot be read (" + Left.Reason +
                             "). It was kept as " + Kept + ".");
            continue;
        }
        const std::string Name = RecoveredProjectName(Left.Record);
        const std::string Time = RecoveryTimeText(Left.Record.SavedAt);
        if (!Messages.Confirm("Recover unsaved changes of " + Name + " from " + Time + "?")) {
            // Not now is not never: the changes are offered again at the next start unless
            // the user discards them.
            if (Messages.ConfirmWarning("Discard the unsaved changes of " + Name + " from " + Time +
                                        " for good? No keeps them for the next start.")) {
                Messages.Info("The unsaved changes of " + Name + " from " + Time +
                              " are discarded.");
                TRecoveryFiles::Discard(Left.Path);
            }
            Left.Record.ProjectText = std::string();
            continue;
        }
        // The changes are this program's own before the old file goes: a crash in between
        // leaves one of the two behind.
        std::string Reason;
        // The project is opened even when it cannot be written; in that case the old recovery file
        // stays, so the changes survive another crash.
        if (!Files.Write(Left.Record, &Reason)) {
            Messages.Warning("The recovered changes cannot be kept safe (" + Reason +
                             "); the recovery file " + Left.Path + " stays.");
        } else {
            TRecoveryFiles::Discard(Left.Path);
        }
        return Open(Left.Record);
    }
    return false;
}

} // namespace dravent
