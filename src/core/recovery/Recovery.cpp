#include "recovery/Recovery.h"

#include "fileformat/ProjectFileData.h"
#include "fileformat/ProjectFileReader.h"
#include "session/UserMessages.h"
#include "util/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FormatLine = "Dravent recovery 1";
constexpr std::string_view FilePrefix = "dravent-";
constexpr std::string_view FileSuffix = ".recovery";
/// A recovery file holds one project; anything much larger is not one.
constexpr std::uintmax_t MaxRecoveryBytes = 32 * 1024 * 1024;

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

} // namespace

TProcessIdentity CurrentProcess() {
    TProcessIdentity Self;
    Self.Pid = static_cast<long long>(::getpid());
    Self.StartTicks = StartTicksOf(Self.Pid).value_or(0);
    return Self;
}

bool IsProcessRunning(const TProcessIdentity& Process) {
    if (Process.Pid <= 0)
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

bool ParseRecoveryRecord(std::string_view Bytes, TRecoveryRecord& Record, std::string* Reason) {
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
    if (Bytes.size() - Pos != Size)
        return Fail(Reason, "the project holds " + std::to_string(Bytes.size() - Pos) +
                                " bytes instead of " + std::to_string(Size) + " (cut short)");
    Read.ProjectText = std::string(Bytes.substr(Pos));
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
    if (Dash == std::string_view::npos || !ParseWhole(Middle.substr(0, Dash), Writer.Pid) ||
        !ParseWhole(Middle.substr(Dash + 1), Writer.StartTicks) || Writer.Pid <= 0)
        return std::nullopt;
    return Writer;
}

TRecoveryFiles::TRecoveryFiles(std::string Folder, TProcessIdentity Self, TLiveness IsRunning)
    : FolderPath(std::move(Folder)), Self(Self), IsRunning(std::move(IsRunning)) {
    OwnFile = (fs::path(FolderPath) / RecoveryFileName(Self)).string();
}

bool TRecoveryFiles::Write(const TRecoveryRecord& Record, std::string* Reason) {
    std::error_code Error;
    if (!fs::is_directory(FolderPath, Error)) {
        fs::create_directories(FolderPath, Error);
        if (Error)
            return Fail(Reason, "cannot make the folder " + FolderPath + ": " + Error.message());
        fs::permissions(FolderPath, fs::perms::owner_all, Error);
    }
    // The file is made empty and private first: the atomic write keeps the rights of the
    // file it replaces, so the project never lies in a file others may read.
    const int Fd = ::open(OwnFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0)
        return Fail(Reason, "cannot create " + OwnFile + ": " + std::strerror(errno));
    ::fchmod(Fd, 0600);
    ::close(Fd);
    return WriteFileAtomically(OwnFile, FormatRecoveryRecord(Record), Reason);
}

void TRecoveryFiles::RemoveOwn() {
    Discard(OwnFile);
}

std::vector<TLeftRecovery> TRecoveryFiles::FindLeftBehind() const {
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
        std::string Bytes;
        Item.Readable = ReadRegularFile(Path, MaxRecoveryBytes, Bytes, &Item.Reason) &&
                        ParseRecoveryRecord(Bytes, Item.Record, &Item.Reason);
        Left.push_back(std::move(Item));
    }
    return Left;
}

bool TRecoveryFiles::Discard(const std::string& Path) {
    std::error_code Error;
    fs::remove(Path, Error);
    return !fs::exists(Path, Error);
}

std::string TRecoveryFiles::SetAside(const std::string& Path) {
    std::error_code Error;
    for (int N = 0; N < 100; ++N) {
        const std::string Target =
            Path + (N == 0 ? std::string() : "." + std::to_string(N)) + ".unreadable";
        if (fs::exists(Target, Error))
            continue;
        fs::rename(Path, Target, Error);
        return Error ? Path : Target;
    }
    return Path;
}

bool OfferLeftRecoveries(TRecoveryFiles& Files, TUserMessages& Messages,
                         const TParameterCatalogue& Catalogue,
                         const std::function<bool(const TRecoveryRecord&)>& Open) {
    for (TLeftRecovery& Left : Files.FindLeftBehind()) {
        if (Left.Readable) {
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
            Messages.Info("The unsaved changes of " + Name + " from " + Time + " are discarded.");
            TRecoveryFiles::Discard(Left.Path);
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
