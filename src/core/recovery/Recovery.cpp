#include "recovery/Recovery.h"

#include "fileformat/ProjectFileData.h"
#include "fileformat/ProjectFileReader.h"
#include "util/AtomicFile.h"
#include "util/RenameNoReplace.h"
#include "util/UserMessages.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FormatLine = "Dravent recovery 1";
constexpr std::string_view FilePrefix = "dravent-";
constexpr std::string_view FileSuffix = ".recovery";
/// The header of a recovery file: the format line, a path (escaped), the time and the length.
constexpr std::size_t MaxHeaderBytes = 16 * 1024;

template <typename T> bool ParseWhole(std::string_view Text, T& Value) {
    if (Text.empty())
        return false;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

/// Field 22 of /proc/<pid>/stat: the start time in clock ticks after boot. The command name
/// before it may hold blanks and brackets, so the fields are counted after its last ")".
std::optional<unsigned long long> StartTicksOf(long long Pid) {
    std::string Stat;
    if (!ReadWholeFile("/proc/" + std::to_string(Pid) + "/stat", Stat))
        return std::nullopt;
    const std::size_t Close = Stat.rfind(')');
    if (Close == std::string::npos)
        return std::nullopt;
    std::size_t Pos = Close + 1;
    // Fields after the name start with field 3 (the state); the start time is field 22.
    for (int Field = 3; Field <= 22; ++Field) {
        while (Pos < Stat.size() && Stat[Pos] == ' ')
            ++Pos;
        const std::size_t End = std::min(Stat.find(' ', Pos), Stat.size());
        if (Field == 22) {
            unsigned long long Ticks = 0;
            if (!ParseWhole(std::string_view(Stat).substr(Pos, End - Pos), Ticks))
                return std::nullopt;
            return Ticks;
        }
        Pos = End;
    }
    return std::nullopt;
}

/// A path on one header line: "\" and line ends escaped.
std::string EscapeLine(const std::string& Text) {
    std::string Out;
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

/// Why a folder is not fit to hold recovery files (they hold the user's unsaved work); empty
/// when it is: a folder, not a link, of this user into which nobody else may write (nobody
/// else can then put or replace a file there; the files themselves are private).
std::string FolderProblem(const std::string& Folder) {
    struct stat Info {};
    if (::lstat(Folder.c_str(), &Info) != 0)
        return "cannot use the folder " + Folder + ": " + std::strerror(errno);
    if (S_ISLNK(Info.st_mode))
        return "the folder " + Folder + " is a symbolic link";
    if (!S_ISDIR(Info.st_mode))
        return Folder + " is not a folder";
    if (Info.st_uid != ::geteuid())
        return "the folder " + Folder + " belongs to another user";
    if ((Info.st_mode & 022) != 0) {
        char Mode[8];
        std::snprintf(Mode, sizeof Mode, "%04o", static_cast<unsigned>(Info.st_mode & 07777));
        return "the folder " + Folder + " is open to others, who may write into it (mode " + Mode +
               ")";
    }
    return {};
}

/// Why what is at the own file's name is not this program's file; empty when it is.
std::string OwnFileProblem(const struct stat& Info) {
    if (S_ISLNK(Info.st_mode))
        return "is a symbolic link";
    if (!S_ISREG(Info.st_mode))
        return "is not a regular file";
    if (Info.st_uid != ::geteuid())
        return "belongs to another user";
    if ((Info.st_mode & 077) != 0)
        return "may be read by others";
    return {};
}

/// An open folder, closed at the end.
struct TFolder {
    explicit TFolder(const std::string& Path)
        : Fd(::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    ~TFolder() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;
    int Fd;
};

unsigned long long RandomNumber() {
    thread_local std::mt19937_64 Random{std::random_device{}()};
    return Random() % 1000000000ULL;
}

bool WriteWhole(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t Done = ::write(Fd, Bytes.data(), Bytes.size());
        if (Done < 0 && errno == EINTR)
            continue;
        if (Done <= 0) {
            if (Done == 0)
                errno = ENOSPC;
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

/// Reads at most `MaxBytes` of a regular file of this user, never through a link and never
/// waiting on a pipe; `Size` is the whole file's. With `Prefix` a longer file is read in part,
/// else it is refused.
bool ReadPrivateFile(const std::string& Path, std::size_t MaxBytes, bool Prefix, std::string& Bytes,
                     std::uintmax_t& Size, std::string& Reason) {
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0)
        return Fail(&Reason, std::strerror(errno));
    struct stat Info {};
    bool Ok = true;
    if (::fstat(Fd, &Info) != 0)
        Ok = Fail(&Reason, std::strerror(errno));
    else if (!S_ISREG(Info.st_mode))
        Ok = Fail(&Reason, "not a regular file");
    else if (Info.st_uid != ::geteuid())
        Ok = Fail(&Reason, "it belongs to another user");
    else if (!Prefix && static_cast<std::uintmax_t>(Info.st_size) > MaxBytes)
        Ok = Fail(&Reason, "it is larger than a recovery file may be");
    Size = static_cast<std::uintmax_t>(Info.st_size);
    if (Ok) {
        Bytes.assign(std::min<std::size_t>(MaxBytes, static_cast<std::size_t>(Size)), '\0');
        std::size_t Got = 0;
        while (Got < Bytes.size()) {
            const ssize_t Read = ::read(Fd, Bytes.data() + Got, Bytes.size() - Got);
            if (Read < 0 && errno == EINTR)
                continue;
            if (Read <= 0)
                break;
            Got += static_cast<std::size_t>(Read);
        }
        Bytes.resize(Got);
    }
    ::close(Fd);
    return Ok;
}

} // namespace

TProcessIdentity CurrentProcess() {
    TProcessIdentity Self;
    Self.Pid = static_cast<long long>(::getpid());
    Self.StartTicks = StartTicksOf(Self.Pid).value_or(0);
    return Self;
}

bool IsProcessRunning(const TProcessIdentity& Process) {
    if (Process.Pid <= 0 || Process.Pid > std::numeric_limits<pid_t>::max())
        return false;
    if (const auto Ticks = StartTicksOf(Process.Pid))
        return Process.StartTicks == 0 || *Ticks == Process.StartTicks;
    // Without /proc: the id alone (a process of another user answers EPERM).
    return ::kill(static_cast<pid_t>(Process.Pid), 0) == 0 || errno == EPERM;
}

std::string FormatRecoveryRecord(const TRecoveryRecord& Record) {
    std::string Out(FormatLine);
    Out += "\nPATH=" + EscapeLine(Record.ProjectPath);
    Out += "\nTIME=" + std::to_string(Record.SavedAt);
    Out += "\nBYTES=" + std::to_string(Record.ProjectText.size());
    Out += "\n\n";
    Out += Record.ProjectText;
    return Out;
}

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
    if (Bytes.size() - Start != Size)
        return Fail(Reason, "the project holds " + std::to_string(Bytes.size() - Start) +
                                " bytes instead of " + std::to_string(Size) + " (cut short)");
    Read.ProjectText = std::string(Bytes.substr(Start));
    Record = std::move(Read);
    return true;
}

std::string RecoveredProjectName(const TRecoveryRecord& Record) {
    const std::string Name = fs::path(Record.ProjectPath).filename().string();
    return Name.empty() ? std::string("a new project") : Name;
}

std::string RecoveryTimeText(std::int64_t SavedAt) {
    const std::time_t Time = static_cast<std::time_t>(SavedAt);
    std::tm Local{};
    if (::localtime_r(&Time, &Local) == nullptr)
        return std::to_string(SavedAt);
    char Text[32];
    return std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M", &Local) ? std::string(Text)
                                                                      : std::to_string(SavedAt);
}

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

std::string RecoveryFolderOfEnvironment() {
    return RecoveryFolderOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string RecoveryFileName(const TProcessIdentity& Process) {
    return std::string(FilePrefix) + std::to_string(Process.Pid) + "-" +
           std::to_string(Process.StartTicks) + std::string(FileSuffix);
}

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
    OwnFile = (fs::path(FolderPath) / RecoveryFileName(Self)).string();
}

bool TRecoveryFiles::PrepareFolder(std::string* Reason) {
    if (FolderRefusal.empty()) {
        std::error_code Error;
        const fs::path Folder(FolderPath);
        if (Folder.has_parent_path())
            fs::create_directories(Folder.parent_path(), Error);
        // Made private from the start: never open to others, not even for a moment.
        if (::mkdir(FolderPath.c_str(), 0700) != 0 && errno != EEXIST)
            FolderRefusal = "cannot make the folder " + FolderPath + ": " + std::strerror(errno);
        else
            FolderRefusal = FolderProblem(FolderPath);
        if (FolderRefusal.empty())
            return true;
    }
    return Fail(Reason, FolderRefusal);
}

bool TRecoveryFiles::Write(const TRecoveryRecord& Record, std::string* Reason) {
    if (!PrepareFolder(Reason))
        return false;
    const TFolder Folder(FolderPath);
    if (Folder.Fd < 0)
        return Fail(Reason, "cannot open the folder " + FolderPath + ": " + std::strerror(errno));
    const std::string Name = fs::path(OwnFile).filename().string();
    struct stat Existing {};
    if (::fstatat(Folder.Fd, Name.c_str(), &Existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (const std::string Problem = OwnFileProblem(Existing); !Problem.empty())
            return Fail(Reason, OwnFile + " " + Problem + "; it is left as it is");
    }
    // A fresh name that nothing had, made without following a link; then the file takes the
    // place of the old one in one step.
    std::string Temporary;
    int Fd = -1;
    for (int Attempt = 0; Attempt < 100 && Fd < 0; ++Attempt) {
        Temporary = Name + "." + std::to_string(RandomNumber()) + ".tmp";
        Fd = ::openat(Folder.Fd, Temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (Fd < 0 && errno != EEXIST)
            break;
    }
    if (Fd < 0)
        return Fail(Reason, "cannot create a file in " + FolderPath + ": " + std::strerror(errno));
    const std::string Bytes = FormatRecoveryRecord(Record);
    const char* Step = nullptr;
    if (::fchmod(Fd, 0600) != 0)
        Step = "make it private";
    else if (!WriteWhole(Fd, Bytes))
        Step = "write";
    else if (::fsync(Fd) != 0)
        Step = "sync";
    const int StepError = errno;
    if (::close(Fd) != 0 && Step == nullptr)
        Step = "close";
    if (Step == nullptr && ::renameat(Folder.Fd, Temporary.c_str(), Folder.Fd, Name.c_str()) != 0)
        Step = "rename";
    if (Step != nullptr) {
        const int Error = Step == std::string_view("close") || Step == std::string_view("rename")
                              ? errno
                              : StepError;
        ::unlinkat(Folder.Fd, Temporary.c_str(), 0);
        return Fail(Reason,
                    "cannot " + std::string(Step) + " " + OwnFile + ": " + std::strerror(Error));
    }
    ::fsync(Folder.Fd);
    return true;
}

void TRecoveryFiles::RemoveOwn() {
    // Only the file this program made goes; whatever else is at its name stays.
    struct stat Existing {};
    if (::lstat(OwnFile.c_str(), &Existing) == 0 && OwnFileProblem(Existing).empty())
        Discard(OwnFile);
}

std::vector<TLeftRecovery> TRecoveryFiles::FindLeftBehind() const {
    if (!FolderRefusal.empty() || !FolderProblem(FolderPath).empty())
        return {};
    std::vector<std::pair<fs::file_time_type, std::string>> Found;
    std::error_code Error;
    for (fs::directory_iterator It(FolderPath, Error), End; !Error && It != End;
         It.increment(Error)) {
        const std::string Name = It->path().filename().string();
        const auto Writer = WriterOfRecoveryFile(Name);
        if (!Writer || *Writer == Self || IsRunning(*Writer))
            continue;
        std::error_code TimeError;
        Found.emplace_back(fs::last_write_time(It->path(), TimeError), It->path().string());
    }
    std::sort(Found.begin(), Found.end());
    std::vector<TLeftRecovery> Left;
    for (const auto& [Time, Path] : Found) {
        TLeftRecovery Item;
        Item.Path = Path;
        std::string Head;
        std::uintmax_t Size = 0;
        std::size_t Start = 0, TextBytes = 0;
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

bool ReadLeftRecovery(TLeftRecovery& Left) {
    std::string Bytes;
    std::uintmax_t Size = 0;
    Left.Readable = ReadPrivateFile(Left.Path, TProjectFileReader::MaxFileBytes + MaxHeaderBytes,
                                    false, Bytes, Size, Left.Reason) &&
                    ParseRecoveryRecord(Bytes, Left.Record, &Left.Reason);
    return Left.Readable;
}

bool TRecoveryFiles::Discard(const std::string& Path) {
    std::error_code Error;
    fs::remove(Path, Error);
    return !fs::exists(fs::symlink_status(Path, Error));
}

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
