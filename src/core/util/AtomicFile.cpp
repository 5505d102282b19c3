#include "util/AtomicFile.h"

#include "util/PlainNumber.h"
#include "util/RenameNoReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& Utf8) {
    return fs::path(std::u8string(Utf8.begin(), Utf8.end()));
}

std::string ErrorText(int Error) {
    return std::generic_category().message(Error);
}

/// Sets `Reason` (when asked for) and answers false.
bool Refuse(std::string* Reason, std::string Why) {
    if (Reason != nullptr)
        *Reason = std::move(Why);
    return false;
}

/// A failed step with the system's error text: "cannot write: No space left on device".
bool StepFailed(std::string* Reason, const char* Step, int Error) {
    return Refuse(Reason, std::string("cannot ") + Step + ": " + ErrorText(Error));
}

/// Writes all of `Bytes`; false with errno set when a write fails or makes no progress.
bool WriteAll(const TFileCalls& Calls, int Fd, const std::string& Bytes) {
    const char* Next = Bytes.data();
    std::size_t Left = Bytes.size();
    while (Left > 0) {
        const ssize_t Done = Calls.Write(Fd, Next, Left);
        if (Done < 0 && errno == EINTR)
            continue;
        if (Done < 0)
            return false;
        if (Done == 0) {
            errno = ENOSPC;
            return false;
        }
        Next += Done;
        Left -= static_cast<std::size_t>(Done);
    }
    return true;
}

/// Creates a file next to `Target` that did not exist before; -1 with errno set otherwise.
int CreateTemporary(const TFileCalls& Calls, const fs::path& Target, mode_t Mode, fs::path& Temp) {
    thread_local std::mt19937_64 Random{std::random_device{}()};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        fs::path Candidate = Target;
        Candidate += "." + std::to_string(Random() % 1000000000ULL) + ".tmp";
        const int Fd = Calls.Open(Candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (Fd >= 0) {
            Temp = std::move(Candidate);
            return Fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

/// Puts the folder's entries (the new name) on disk. A file system that cannot sync a
/// folder answers EINVAL; there is nothing more to do there.
bool SyncFolder(const TFileCalls& Calls, const fs::path& Folder, std::string* Reason) {
    const int Fd = Calls.Open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (Fd < 0)
        return StepFailed(Reason, "open the folder to sync it", errno);
    const bool Synced = Calls.Fsync(Fd) == 0 || errno == EINVAL;
    const int SyncError = errno;
    Calls.Close(Fd);
    return Synced || StepFailed(Reason, "sync the folder", SyncError);
}

} // namespace

const TFileCalls& SystemFileCalls() {
    static const TFileCalls Calls{
        [](const char* Path, int Flags, mode_t Mode) { return ::open(Path, Flags, Mode); },
        ::write,
        ::read,
        ::fchmod,
        ::fsync,
        ::close,
        ::rename,
        ::unlink,
    };
    return Calls;
}

TFileCalls& FileCalls() {
    static TFileCalls Calls = SystemFileCalls();
    return Calls;
}

bool WriteFileAtomically(const std::string& Path, const std::string& Bytes, std::string* Reason) {
    const TFileCalls& Calls = FileCalls();
    std::error_code Ec;
    const fs::path Target = PathOf(Path);
    if (Target.filename().empty())
        return Refuse(Reason, "no file name");
    const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    if (!fs::is_directory(Folder, Ec))
        return Refuse(Reason, "the folder does not exist");
    // A link is neither followed (its target is not replaced) nor replaced itself.
    const fs::file_status Existing = fs::symlink_status(Target, Ec);
    if (fs::is_symlink(Existing))
        return Refuse(Reason, "a symbolic link, not a regular file");
    if (fs::exists(Existing) && !fs::is_regular_file(Existing))
        return Refuse(Reason, "not a regular file"); // a folder or device in the way
    // A new file gets the usual rights (less the user's mask), a replaced one keeps its own.
    const bool Replaces = fs::is_regular_file(Existing);
    const auto Rights = static_cast<mode_t>(Existing.permissions() & fs::perms::mask);

    fs::path Temp;
    const int Fd = CreateTemporary(Calls, Target, Replaces ? Rights : 0666, Temp);
    if (Fd < 0)
        return StepFailed(Reason, "create a temporary file", errno);
    auto Discard = [&](const char* Step, int Error, bool Open) {
        if (Open)
            Calls.Close(Fd);
        Calls.Unlink(Temp.c_str());
        return StepFailed(Reason, Step, Error);
    };
    if (!WriteAll(Calls, Fd, Bytes))
        return Discard("write", errno, true);
    if (Replaces && Calls.Fchmod(Fd, Rights) != 0)
        return Discard("keep the file's access rights", errno, true);
    if (Calls.Fsync(Fd) != 0)
        return Discard("sync the file to disk", errno, true);
    if (Calls.Close(Fd) != 0)
        return Discard("close", errno, false);
    // A new file takes a free name only: whatever appeared there meanwhile stays.
    if ((Replaces ? Calls.Rename(Temp.c_str(), Target.c_str())
                  : RenameNoReplace(Temp.c_str(), Target.c_str())) != 0)
        return Discard("replace the file", errno, false);
    return SyncFolder(Calls, Folder, Reason);
}

bool ReadRegularFile(const std::string& Path, std::uintmax_t MaxBytes, std::string& Bytes,
                     std::string* Reason) {
    const TFileCalls& Calls = FileCalls();
    const fs::path File = PathOf(Path);
    // Look before opening (opening a device can do something), and again at what was opened.
    struct stat Info {};
    if (::stat(File.c_str(), &Info) != 0)
        return Refuse(Reason, ErrorText(errno));
    auto Acceptable = [&](const struct stat& S) {
        if (S_ISDIR(S.st_mode))
            return Refuse(Reason, "a folder, not a file");
        if (!S_ISREG(S.st_mode))
            return Refuse(Reason, "not a regular file");
        if (static_cast<std::uintmax_t>(S.st_size) > MaxBytes)
            return Refuse(Reason,
                          "too large: " + ByteSizeText(static_cast<std::uintmax_t>(S.st_size)) +
                              ", at most " + ByteSizeText(MaxBytes));
        return true;
    };
    if (!Acceptable(Info))
        return false;
    const int Fd = Calls.Open(File.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (Fd < 0)
        return Refuse(Reason, ErrorText(errno));
    bool Ok = ::fstat(Fd, &Info) == 0 ? Acceptable(Info) : Refuse(Reason, ErrorText(errno));
    std::string Text;
    if (Ok) {
        Text.reserve(static_cast<std::size_t>(Info.st_size));
        // The file may grow while it is read: stop one byte past the limit.
        char Buffer[1 << 16];
        for (;;) {
            const ssize_t Got = Calls.Read(Fd, Buffer, sizeof Buffer);
            if (Got < 0 && errno == EINTR)
                continue;
            if (Got < 0) {
                Ok = Refuse(Reason, ErrorText(errno));
                break;
            }
            if (Got == 0)
                break;
            Text.append(Buffer, static_cast<std::size_t>(Got));
            if (Text.size() > MaxBytes) {
                Ok = Refuse(Reason, "too large: more than " + ByteSizeText(MaxBytes));
                break;
            }
        }
    }
    Calls.Close(Fd);
    if (Ok)
        Bytes = std::move(Text);
    return Ok;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
    return ReadRegularFile(Path, std::numeric_limits<std::uintmax_t>::max(), Bytes);
}

} // namespace dravent
