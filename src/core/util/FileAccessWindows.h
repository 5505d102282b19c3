#pragma once

// Windows only: the access checks and handles the file layer, the output checks and the
// recovery files share.

#include <windows.h>

#include <memory>
#include <string>

namespace dravent::windows {

/// The system's text for an error, in the words the POSIX build uses where there are such
/// ("No such file or directory", "Permission denied").
std::string ErrorText(DWORD Error);

/// A handle closed when it goes out of scope.
class THandle {
public:
    explicit THandle(HANDLE Handle = INVALID_HANDLE_VALUE) : Handle(Handle) {}
    ~THandle() { Close(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return Handle; }
    bool Valid() const { return Handle != INVALID_HANDLE_VALUE && Handle != nullptr; }
    /// Closes now; false when the close failed.
    bool Close();
    /// Closes the handle held and takes `New`.
    void Reset(HANDLE New) {
        Close();
        Handle = New;
    }

private:
    HANDLE Handle;
};

/// Opens what is at `Path` itself (a link or junction is opened, not followed) to look at it:
/// its attributes, owner and access list. A folder opens too.
HANDLE OpenWithoutFollowing(const std::wstring& Path);

/// What an opened file or folder is, by its attributes.
struct TFileFacts {
    bool Exists = false;
    bool Link = false;   // a reparse point: symbolic link, junction, mount point
    bool Folder = false; // a directory
    bool Disk = false;   // a file on a disk (not a device, pipe or console)
    bool ReadOnly = false;
    unsigned long long Size = 0;
};
/// The facts of an opened handle; `Exists` false when they cannot be read.
TFileFacts FactsOf(HANDLE Handle);

/// Whether the object behind `Handle` belongs to this user (the token's user, or the owner
/// the token gives new objects, as for an administrator).
bool OwnedByThisUser(HANDLE Handle);

/// Whether the object's access list gives anyone but this user, the system and the
/// administrators any of `Access` (a missing list gives everyone everything).
bool OthersMay(HANDLE Handle, ACCESS_MASK Access);

/// Write access to a file or a folder's entries, as `OthersMay` takes it.
constexpr ACCESS_MASK AnyWrite = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE |
                                 WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
/// Read access to a file's bytes.
constexpr ACCESS_MASK AnyRead = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;

/// Security attributes that give this user and the system alone full access, passed on to
/// what is made inside a folder; null `Get()` when they cannot be made.
class TPrivateSecurity {
public:
    TPrivateSecurity();
    ~TPrivateSecurity();
    TPrivateSecurity(const TPrivateSecurity&) = delete;
    TPrivateSecurity& operator=(const TPrivateSecurity&) = delete;
    SECURITY_ATTRIBUTES* Get() { return Descriptor != nullptr ? &Attributes : nullptr; }

private:
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    SECURITY_ATTRIBUTES Attributes{};
};

} // namespace dravent::windows
