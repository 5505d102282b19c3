#include "recovery/RecoveryFileSystem.h"

#include "recovery/Recovery.h"
#include "util/AtomicFile.h"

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
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* Reason, const std::string& Why) {
    if (Reason)
        *Reason = Why;
    return false;
}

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

} // namespace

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

std::string RecoveryFolderProblem(const std::string& Folder) {
    return FolderProblem(Folder);
}

std::string MakeRecoveryFolder(const std::string& FolderPath) {
    std::error_code Error;
    const fs::path Folder(FolderPath);
    if (Folder.has_parent_path())
        fs::create_directories(Folder.parent_path(), Error);
    // Made private from the start: never open to others, not even for a moment.
    if (::mkdir(FolderPath.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot make the folder " + FolderPath + ": " + std::strerror(errno);
    return FolderProblem(FolderPath);
}

bool WriteRecoveryFile(const std::string& FolderPath, const std::string& OwnFile,
                       const std::string& Bytes, std::string* Reason) {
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

bool IsOwnRecoveryFile(const std::string& File) {
    struct stat Existing {};
    return ::lstat(File.c_str(), &Existing) == 0 && OwnFileProblem(Existing).empty();
}

bool LocalTimeOf(std::time_t Time, std::tm& Local) {
    return ::localtime_r(&Time, &Local) != nullptr;
}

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

std::string RecoveryFolderOfEnvironment() {
    return RecoveryFolderOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

} // namespace dravent
