#pragma once

// Windows only: what the file tests put in the program's way, made with the system's own
// calls.

#include <windows.h>

#include <aclapi.h>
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

/// Gives everyone full access to `Path` (made before with the usual rights), as a user who
/// opens a folder or file to others does.
inline bool OpenToEveryone(const std::filesystem::path& Path) {
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:(A;OICI;FA;;;WD)", SDDL_REVISION_1, &Descriptor, nullptr))
        return false;
    PACL Dacl = nullptr;
    BOOL Present = FALSE, Defaulted = FALSE;
    GetSecurityDescriptorDacl(Descriptor, &Present, &Dacl, &Defaulted);
    const DWORD Error =
        SetNamedSecurityInfoW(const_cast<wchar_t*>(Path.c_str()), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION, nullptr, nullptr, Dacl, nullptr);
    LocalFree(Descriptor);
    return Error == ERROR_SUCCESS;
}

/// A folder everyone may write into.
inline bool MakeOpenFolder(const std::filesystem::path& Folder) {
    return CreateDirectoryW(Folder.c_str(), nullptr) && OpenToEveryone(Folder);
}

/// A file with `Bytes` that everyone may read and write.
inline bool MakeOpenFile(const std::filesystem::path& File, const std::string& Bytes) {
    const HANDLE Handle = CreateFileW(File.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD Done = 0;
    const bool Written =
        WriteFile(Handle, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Done, nullptr) &&
        Done == Bytes.size();
    CloseHandle(Handle);
    return Written && OpenToEveryone(File);
}

} // namespace dravent::test
