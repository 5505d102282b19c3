#pragma once

// Windows only: what the file tests put in the program's way, made with the system's own
// calls.

#include <windows.h>

#include <sddl.h>

#include <filesystem>
#include <string>

namespace dravent::test {

/// A symbolic link at `Link` to `Target` (a folder's when `Folder`); false where this system
/// or user cannot make links (an unprivileged user without developer mode, or Wine).
inline bool MakeLink(const std::filesystem::path& Target, const std::filesystem::path& Link,
                     bool Folder = false) {
    const DWORD Flags =
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (Folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    if (!CreateSymbolicLinkW(Link.c_str(), Target.c_str(), Flags))
        return false;
    // Wine may answer yes without making a link the system tells apart as one.
    const DWORD Attributes = GetFileAttributesW(Link.c_str());
    return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

/// Security attributes from an SDDL text ("D:(A;OICI;FA;;;WD)": everyone may do anything).
class TSecurityText {
public:
    explicit TSecurityText(const wchar_t* Sddl) {
        if (ConvertStringSecurityDescriptorToSecurityDescriptorW(Sddl, SDDL_REVISION_1, &Descriptor,
                                                                 nullptr)) {
            Attributes.nLength = sizeof Attributes;
            Attributes.lpSecurityDescriptor = Descriptor;
        }
    }
    ~TSecurityText() { LocalFree(Descriptor); }
    TSecurityText(const TSecurityText&) = delete;
    TSecurityText& operator=(const TSecurityText&) = delete;
    SECURITY_ATTRIBUTES* Get() { return Descriptor != nullptr ? &Attributes : nullptr; }

private:
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    SECURITY_ATTRIBUTES Attributes{};
};

/// Everyone may read, write and delete what has this access list.
inline constexpr const wchar_t* OpenToEveryone = L"D:(A;OICI;FA;;;WD)";

/// A folder everyone may write into.
inline bool MakeOpenFolder(const std::filesystem::path& Folder) {
    TSecurityText Open(OpenToEveryone);
    return CreateDirectoryW(Folder.c_str(), Open.Get()) != 0;
}

/// A file with `Bytes` that everyone may read and write.
inline bool MakeOpenFile(const std::filesystem::path& File, const std::string& Bytes) {
    TSecurityText Open(OpenToEveryone);
    const HANDLE Handle = CreateFileW(File.c_str(), GENERIC_WRITE, 0, Open.Get(), CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD Done = 0;
    const bool Written =
        WriteFile(Handle, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Done, nullptr) &&
        Done == Bytes.size();
    CloseHandle(Handle);
    return Written;
}

} // namespace dravent::test
