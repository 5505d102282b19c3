// The recovery files on Windows: a folder under the user's local application data made with
// an access list of this user (and the system) alone, links and junctions never followed, and
// each file made under a fresh name and moved into place in one step.
#include "recovery/RecoveryFileSystem.h"

#include "recovery/Recovery.h"
#include "util/FileAccessWindows.h"
#include "util/Utf8Path.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;
using windows::ErrorText;
using windows::THandle;

namespace {

bool Fail(std::string* Reason, const std::string& Why) {
    if (Reason)
        *Reason = Why;
    return false;
}

// Goes through PathFromUtf8, so the UTF-8 path text becomes the wide string that the ...W calls
// and OpenWithoutFollowing take.
std::wstring Wide(const std::string& Utf8) {
    return PathFromUtf8(Utf8).wstring();
}

/// Why what is at the own file's name is not this program's file; empty when it is.
std::string OwnFileProblem(HANDLE File) {
    // The checks run in order, so a link is reported as a link before its type or owner is looked
    // at. Only a disk file that is no folder, owned by this user and unreadable by others passes.
    const windows::TFileFacts Facts = windows::FactsOf(File);
    if (Facts.Link)
        return "is a link (a reparse point)";
    if (!Facts.Disk || Facts.Folder)
        return "is not a regular file";
    if (!windows::OwnedByThisUser(File))
        return "belongs to another user";
    if (windows::OthersMay(File, windows::AnyRead))
        return "may be read by others";
    return {};
}

// The value stays below 1000000000, so a temporary name gets at most nine digits. Each thread
// seeds its own generator once from std::random_device.
unsigned long long RandomNumber() {
    thread_local std::mt19937_64 Random{std::random_device{}()};
    return Random() % 1000000000ULL;
}

bool WriteWhole(HANDLE File, std::string_view Bytes, DWORD& Error) {
    while (!Bytes.empty()) {
        // WriteFile takes a DWORD count, so more than 1 GiB (1u << 30) is sent in pieces; 3 GiB
        // goes out as at least three calls.
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), 1u << 30));
        DWORD Done = 0;
        if (!WriteFile(File, Bytes.data(), Chunk, &Done, nullptr)) {
            Error = GetLastError();
            return false;
        }
        // A call that succeeds but writes nothing would loop forever, so it is taken as a full
        // disk.
        if (Done == 0) {
            Error = ERROR_DISK_FULL;
            return false;
        }
        Bytes.remove_prefix(Done);
    }
    return true;
}

/// When a process started (100 ns steps after 1601); none for a process that ended.
std::optional<unsigned long long> StartTimeOf(HANDLE Process) {
    FILETIME Created{}, Exited{}, Kernel{}, User{};
    if (!GetProcessTimes(Process, &Created, &Exited, &Kernel, &User))
        return std::nullopt;
    DWORD Code = 0;
    // A handle still answers GetProcessTimes after its process ended, so the exit code is checked
    // and an ended process gives no start time.
    if (GetExitCodeProcess(Process, &Code) && Code != STILL_ACTIVE)
        return std::nullopt;
    // The two 32-bit halves of the creation FILETIME form one 64-bit count, the value stored as
    // StartTicks and compared in IsProcessRunning.
    return (static_cast<unsigned long long>(Created.dwHighDateTime) << 32) | Created.dwLowDateTime;
}

} // namespace

std::string RecoveryFolderProblem(const std::string& Folder) {
    // Opened without following links, so the checks below judge the folder entry itself, not what
    // a link or junction points to.
    const THandle Handle(windows::OpenWithoutFollowing(Wide(Folder)));
    if (!Handle.Valid())
        return "cannot use the folder " + Folder + ": " + ErrorText(GetLastError());
    const windows::TFileFacts Facts = windows::FactsOf(Handle.Get());
    if (Facts.Link)
        return "the folder " + Folder + " is a link (a reparse point)";
    if (!Facts.Folder)
        return Folder + " is not a folder";
    if (!windows::OwnedByThisUser(Handle.Get()))
        return "the folder " + Folder + " belongs to another user";
    // Only others' write access is refused for the folder; the files in it are made private on
    // their own.
    if (windows::OthersMay(Handle.Get(), windows::AnyWrite))
        return "the folder " + Folder + " is open to others, who may write into it";
    return {};
}

std::string MakeRecoveryFolder(const std::string& FolderPath) {
    std::error_code Error;
    const fs::path Folder = PathFromUtf8(FolderPath);
    // Parent folders get ordinary rights and their errors go unchecked; RecoveryFolderProblem
    // judges only the last folder.
    if (Folder.has_parent_path())
        fs::create_directories(Folder.parent_path(), Error);
    // Made private from the start: never open to others, not even for a moment.
    windows::TPrivateSecurity Private;
    if (Private.Get() == nullptr)
        return "cannot make the folder " + FolderPath + " private: " + ErrorText(GetLastError());
    // An existing folder is accepted here because it is checked below like a new one; the private
    // access list applies only when this call makes it.
    if (!CreateDirectoryW(Folder.c_str(), Private.Get()) && GetLastError() != ERROR_ALREADY_EXISTS)
        return "cannot make the folder " + FolderPath + ": " + ErrorText(GetLastError());
    return RecoveryFolderProblem(FolderPath);
}

bool WriteRecoveryFile(const std::string& FolderPath, const std::string& OwnFile,
                       const std::string& Bytes, std::string* Reason) {
    const fs::path Target = PathFromUtf8(OwnFile);
    {
        // The handle lives in a block so it is closed before the move onto this name. A missing
        // file leaves it invalid, which is no problem.
        const THandle Existing(windows::OpenWithoutFollowing(Target.wstring()));
        if (Existing.Valid()) {
            if (const std::string Problem = OwnFileProblem(Existing.Get()); !Problem.empty())
                return Fail(Reason, OwnFile + " " + Problem + "; it is left as it is");
        }
    }
    // A fresh name that nothing had (not even a link), private from the start; then the file
    // takes the place of the old one in one step.
    windows::TPrivateSecurity Private;
    if (Private.Get() == nullptr)
        return Fail(Reason, "cannot create a private file in " + FolderPath + ": " +
                                ErrorText(GetLastError()));
    fs::path Temporary;
    THandle File;
    // Starts as ERROR_FILE_EXISTS, so a message still names an error when all 100 names were
    // taken.
    DWORD Error = ERROR_FILE_EXISTS;
    for (int Attempt = 0; Attempt < 100 && !File.Valid(); ++Attempt) {
        Temporary = Target;
        Temporary += "." + std::to_string(RandomNumber()) + ".tmp";
        // CREATE_NEW fails on any existing name, and FILE_FLAG_OPEN_REPARSE_POINT keeps a link
        // there from being followed. Share mode 0 lets no one else open the file while it is
        // written.
        File.Reset(CreateFileW(Temporary.c_str(), GENERIC_WRITE, 0, Private.Get(), CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (File.Valid())
            break;
        Error = GetLastError();
        // Only a taken name is tried again; any other error ends the attempts at once.
        if (Error != ERROR_FILE_EXISTS && Error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (!File.Valid())
        return Fail(Reason, "cannot create a file in " + FolderPath + ": " + ErrorText(Error));
    const char* Step = nullptr;
    // Each step runs only when those before it worked, and Error keeps the code of the first step
    // that failed.
    if (!WriteWhole(File.Get(), Bytes, Error))
        Step = "write";
    else if (!FlushFileBuffers(File.Get()))
        Step = "sync", Error = GetLastError();
    // The handle is closed in every case before the move or delete below. A close error counts
    // only when nothing failed before it.
    if (!File.Close() && Step == nullptr)
        Step = "close", Error = GetLastError();
    // The new file replaces the old one in one move, and MOVEFILE_WRITE_THROUGH returns only once
    // the move is on disk.
    if (Step == nullptr && !MoveFileExW(Temporary.c_str(), Target.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Step = "rename", Error = GetLastError();
    if (Step != nullptr) {
        // Any failure removes the temporary file, and the file at the target name stays as it was.
        DeleteFileW(Temporary.c_str());
        return Fail(Reason,
                    "cannot " + std::string(Step) + " " + OwnFile + ": " + ErrorText(Error));
    }
    return true;
}

bool IsOwnRecoveryFile(const std::string& File) {
    const THandle Handle(windows::OpenWithoutFollowing(Wide(File)));
    return Handle.Valid() && OwnFileProblem(Handle.Get()).empty();
}

bool ReadPrivateFile(const std::string& Path, std::size_t MaxBytes, bool Prefix, std::string& Bytes,
                     std::uintmax_t& Size, std::string& Reason) {
    // The sharing flags let the read go on while another program writes, renames or deletes the
    // file. READ_CONTROL allows reading the security data for the owner check.
    const THandle File(CreateFileW(Wide(Path).c_str(), GENERIC_READ | READ_CONTROL,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!File.Valid())
        return Fail(&Reason, ErrorText(GetLastError()));
    const windows::TFileFacts Facts = windows::FactsOf(File.Get());
    // Size is set before the checks, so the caller learns the whole size even of a refused file.
    Size = Facts.Size;
    if (Facts.Link)
        return Fail(&Reason, "it is a link (a reparse point)");
    if (!Facts.Disk || Facts.Folder)
        return Fail(&Reason, "not a regular file");
    if (!windows::OwnedByThisUser(File.Get()))
        return Fail(&Reason, "it belongs to another user");
    if (!Prefix && Size > MaxBytes)
        return Fail(&Reason, "it is larger than a recovery file may be");
    // With Prefix, a 10000-byte file and MaxBytes 4096 give 4096 bytes, while Size stays 10000.
    Bytes.assign(static_cast<std::size_t>(std::min<std::uintmax_t>(MaxBytes, Size)), '\0');
    std::size_t Got = 0;
    while (Got < Bytes.size()) {
        DWORD Read = 0;
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Bytes.size() - Got, 1u << 30));
        // A read error or an early end stops the loop, and the resize keeps only the bytes
        // actually read.
        if (!ReadFile(File.Get(), Bytes.data() + Got, Chunk, &Read, nullptr) || Read == 0)
            break;
        Got += Read;
    }
    Bytes.resize(Got);
    return true;
}

bool LocalTimeOf(std::time_t Time, std::tm& Local) {
    // localtime_s takes its arguments in the reverse order of localtime_r and answers zero on
    // success.
    return ::localtime_s(&Local, &Time) == 0;
}

TProcessIdentity CurrentProcess() {
    TProcessIdentity Self;
    Self.Pid = static_cast<long long>(GetCurrentProcessId());
    // GetCurrentProcess gives a pseudo handle, which needs no closing.
    Self.StartTicks = StartTimeOf(GetCurrentProcess()).value_or(0);
    return Self;
}

bool IsProcessRunning(const TProcessIdentity& Process) {
    // Windows process ids are DWORDs, so a larger id cannot name a process and would be cut by the
    // cast.
    if (Process.Pid <= 0 || Process.Pid > static_cast<long long>(MAXDWORD))
        return false;
    const HANDLE Handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(Process.Pid));
    if (Handle == nullptr) // gone, or another user's (which cannot be this user's program)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const auto Started = StartTimeOf(Handle);
    CloseHandle(Handle);
    // A stored start of 0 matches any process with that id. Otherwise a process that reused the id
    // has another start time and does not count.
    return Started && (Process.StartTicks == 0 || *Started == Process.StartTicks);
}

std::string RecoveryFolderOfEnvironment() {
    // %LOCALAPPDATA%\Dravent\recovery: the user's own, not roaming with the profile.
    const wchar_t* LocalAppData = _wgetenv(L"LOCALAPPDATA");
    // An unset or empty variable gives an empty path, meaning no folder is known.
    if (LocalAppData == nullptr || *LocalAppData == L'\0')
        return {};
    return Utf8FromPath(fs::path(LocalAppData) / "Dravent" / "recovery");
}

} // namespace dravent
