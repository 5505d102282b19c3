// The file layer on Windows: wide-character file functions, the new file flushed to disk and
// put in the old one's place in one step by MoveFileExW.
#include "util/AtomicFile.h"

#include "util/FileAccessWindows.h"
#include "util/PlainNumber.h"
#include "util/Utf8Path.h"

#include <aclapi.h>
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

namespace dravent {

namespace fs = std::filesystem;
using windows::ErrorText;
using windows::THandle;

namespace {

/// Sets `Reason` (when asked for) and answers false.
bool Refuse(std::string* Reason, std::string Why) {
    if (Reason != nullptr)
        *Reason = std::move(Why);
    return false;
}

/// A failed step with the system's error text: "cannot write: No space left on device".
bool StepFailed(std::string* Reason, const char* Step, DWORD Error) {
    return Refuse(Reason, std::string("cannot ") + Step + ": " + ErrorText(Error));
}

/// Creates a file next to `Target` that did not exist before; an invalid handle with the
/// error in `Error` otherwise.
HANDLE CreateTemporary(const fs::path& Target, fs::path& Temp, DWORD& Error) {
    thread_local std::mt19937_64 Random{std::random_device{}()};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        fs::path Candidate = Target;
        Candidate += "." + std::to_string(Random() % 1000000000ULL) + ".tmp";
        // Nothing may have the name, not even a link.
        const HANDLE File =
            CreateFileW(Candidate.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (File != INVALID_HANDLE_VALUE) {
            Temp = std::move(Candidate);
            return File;
        }
        Error = GetLastError();
        if (Error != ERROR_FILE_EXISTS && Error != ERROR_ALREADY_EXISTS)
            return INVALID_HANDLE_VALUE;
    }
    Error = ERROR_FILE_EXISTS;
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE File, const std::string& Bytes, DWORD& Error) {
    const char* Next = Bytes.data();
    std::size_t Left = Bytes.size();
    while (Left > 0) {
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Left, 1u << 30));
        DWORD Done = 0;
        if (!WriteFile(File, Next, Chunk, &Done, nullptr)) {
            Error = GetLastError();
            return false;
        }
        if (Done == 0) {
            Error = ERROR_DISK_FULL;
            return false;
        }
        Next += Done;
        Left -= Done;
    }
    return true;
}

/// Gives the new file the access list of the file it replaces (a file made in the folder
/// would get the folder's).
bool KeepAccessRights(HANDLE Old, HANDLE New, DWORD& Error) {
    PACL Dacl = nullptr;
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    Error = GetSecurityInfo(Old, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &Dacl,
                            nullptr, &Descriptor);
    if (Error != ERROR_SUCCESS)
        return false;
    SECURITY_DESCRIPTOR_CONTROL Control = 0;
    DWORD Revision = 0;
    GetSecurityDescriptorControl(Descriptor, &Control, &Revision);
    const SECURITY_INFORMATION What =
        DACL_SECURITY_INFORMATION |
        ((Control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION
                                            : UNPROTECTED_DACL_SECURITY_INFORMATION);
    Error = SetSecurityInfo(New, SE_FILE_OBJECT, What, nullptr, nullptr, Dacl, nullptr);
    LocalFree(Descriptor);
    return Error == ERROR_SUCCESS;
}

/// Puts `Temp` in the place of `Target` in one step, through to the disk; on failure
/// `Target` is as it was. A new file takes the name only while it is free. (ReplaceFileW would
/// carry the old file's access list over too, but a failed ReplaceFileW can leave a file of
/// its own behind.) A replacing file takes the old one's attributes (hidden, archive...).
bool PutInPlace(const fs::path& Temp, const fs::path& Target, bool Replaces, DWORD& Error) {
    if (Replaces) {
        const DWORD Attributes = GetFileAttributesW(Target.c_str());
        if (Attributes != INVALID_FILE_ATTRIBUTES)
            SetFileAttributesW(Temp.c_str(), Attributes & ~(FILE_ATTRIBUTE_READONLY |
                                                            FILE_ATTRIBUTE_REPARSE_POINT));
    }
    if (MoveFileExW(Temp.c_str(), Target.c_str(),
                    MOVEFILE_WRITE_THROUGH | (Replaces ? MOVEFILE_REPLACE_EXISTING : 0)))
        return true;
    Error = GetLastError();
    return false;
}

} // namespace

bool WriteFileAtomically(const std::string& Path, const std::string& Bytes, std::string* Reason) {
    std::error_code Ec;
    const fs::path Target = PathFromUtf8(Path);
    if (Target.filename().empty())
        return Refuse(Reason, "no file name");
    const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    if (!fs::is_directory(Folder, Ec))
        return Refuse(Reason, "the folder does not exist");
    // What is at the name is looked at itself: a link or junction is neither followed (its
    // target is not replaced) nor replaced itself; a folder or device is never replaced.
    THandle Existing(windows::OpenWithoutFollowing(Target.wstring()));
    const DWORD LookError = Existing.Valid() ? ERROR_SUCCESS : GetLastError();
    if (Existing.Valid()) {
        const windows::TFileFacts Facts = windows::FactsOf(Existing.Get());
        if (Facts.Link)
            return Refuse(Reason, "a link (a reparse point), not a regular file");
        if (!Facts.Disk || Facts.Folder)
            return Refuse(Reason, "not a regular file");
    }
    // A file another program holds cannot be looked at, but is there: the replacement says why
    // it cannot take its place.
    const bool Replaces = LookError != ERROR_FILE_NOT_FOUND;

    fs::path Temp;
    DWORD Error = 0;
    THandle File(CreateTemporary(Target, Temp, Error));
    if (!File.Valid())
        return StepFailed(Reason, "create a temporary file", Error);
    auto Discard = [&](const char* Step, DWORD StepError) {
        File.Close();
        DeleteFileW(Temp.c_str());
        return StepFailed(Reason, Step, StepError);
    };
    if (!WriteAll(File.Get(), Bytes, Error))
        return Discard("write", Error);
    if (Existing.Valid() && !KeepAccessRights(Existing.Get(), File.Get(), Error))
        return Discard("keep the file's access rights", Error);
    Existing.Close();
    if (!FlushFileBuffers(File.Get()))
        return Discard("sync the file to disk", GetLastError());
    if (!File.Close())
        return Discard("close", GetLastError());
    if (!PutInPlace(Temp, Target, Replaces, Error))
        return Discard("replace the file", Error);
    return true;
}

bool ReadRegularFile(const std::string& Path, std::uintmax_t MaxBytes, std::string& Bytes,
                     std::string* Reason) {
    const fs::path File = PathFromUtf8(Path);
    // Look before opening for reading (a device's name, such as NUL or COM1, is in every
    // folder, and reading a device can do something), and again at what was opened.
    const auto Acceptable = [&](const windows::TFileFacts& Facts) {
        if (Facts.Folder)
            return Refuse(Reason, "a folder, not a file");
        if (!Facts.Exists || !Facts.Disk)
            return Refuse(Reason, "not a regular file");
        if (Facts.Size > MaxBytes)
            return Refuse(Reason, "too large: " + ByteSizeText(Facts.Size) + ", at most " +
                                      ByteSizeText(MaxBytes));
        return true;
    };
    {
        const THandle Look(CreateFileW(File.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                       nullptr));
        if (!Look.Valid())
            return Refuse(Reason, ErrorText(GetLastError()));
        if (!Acceptable(windows::FactsOf(Look.Get())))
            return false;
    }
    THandle Handle(CreateFileW(File.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Handle.Valid())
        return Refuse(Reason, ErrorText(GetLastError()));
    const windows::TFileFacts Facts = windows::FactsOf(Handle.Get());
    if (!Acceptable(Facts))
        return false;
    const std::uintmax_t Size = Facts.Size;
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Size));
    // The file may grow while it is read: stop one byte past the limit.
    char Buffer[1 << 16];
    for (;;) {
        DWORD Got = 0;
        if (!ReadFile(Handle.Get(), Buffer, sizeof Buffer, &Got, nullptr))
            return Refuse(Reason, ErrorText(GetLastError()));
        if (Got == 0)
            break;
        Text.append(Buffer, Got);
        if (Text.size() > MaxBytes)
            return Refuse(Reason, "too large: more than " + ByteSizeText(MaxBytes));
    }
    Bytes = std::move(Text);
    return true;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
    return ReadRegularFile(Path, std::numeric_limits<std::uintmax_t>::max(), Bytes);
}

} // namespace dravent
