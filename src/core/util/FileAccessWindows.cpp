/*
 * Windows file helpers: system error codes turned into short texts, a handle that closes itself,
 * opening a name without following links, reading a file's type and size from a handle, and two
 * checks on access rights. OwnedByThisUser and OthersMay compare the file's security information
 * with the process token's user. TPrivateSecurity builds security attributes that give full access
 * only to the current user and the system, and passes that access on to what is created inside.
 * Token lookups return an empty buffer on failure, and every check that depends on one then
 * answers no.
 */
#include "util/FileAccessWindows.h"

#include "util/Utf8Path.h"

#include <aclapi.h>
#include <sddl.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace dravent::windows {

namespace {

/// One piece of the process token's information (TokenUser, TokenOwner).
std::vector<unsigned char> TokenInformation(TOKEN_INFORMATION_CLASS Class) {
    // Any failure gives an empty buffer, and UserSid and DefaultOwnerSid turn that into nullptr.
    HANDLE Token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &Token))
        return {};
    DWORD Size = 0;
    // This first call, with no buffer, is only there to learn the size needed.
    GetTokenInformation(Token, Class, nullptr, 0, &Size);
    std::vector<unsigned char> Data(Size);
    if (Size == 0 || !GetTokenInformation(Token, Class, Data.data(), Size, &Size))
        Data.clear();
    CloseHandle(Token);
    return Data;
}

// The returned SID points into Data, so Data must outlive it.
PSID UserSid(std::vector<unsigned char>& Data) {
    return Data.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(Data.data())->User.Sid;
}

PSID DefaultOwnerSid(std::vector<unsigned char>& Data) {
    return Data.empty() ? nullptr : reinterpret_cast<TOKEN_OWNER*>(Data.data())->Owner;
}

bool IsWellKnown(PSID Sid, WELL_KNOWN_SID_TYPE Type) {
    return IsWellKnownSid(Sid, Type) != FALSE;
}

} // namespace

std::string ErrorText(DWORD Error) {
    // Common codes get the C library's texts, the same ones the POSIX layer shows;
    // ERROR_DISK_FULL, for example, reads like ENOSPC.
    switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::generic_category().message(ENOENT);
    case ERROR_ACCESS_DENIED:
        return std::generic_category().message(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::generic_category().message(ENOSPC);
    case ERROR_WRITE_PROTECT:
        return std::generic_category().message(EROFS);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::generic_category().message(EEXIST);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "the file is in use by another program";
    default:
        break;
    }
    wchar_t* Buffer = nullptr;
    // The system allocates Buffer and LocalFree releases it; Length is 0 when there is no message.
    const DWORD Length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Error, 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
    std::wstring Text = Length > 0 ? std::wstring(Buffer, Length) : std::wstring();
    LocalFree(Buffer);
    // Trailing line ends, spaces and the final period are removed so that the text fits "cannot
    // STEP: TEXT".
    while (!Text.empty() && (Text.back() == L'\n' || Text.back() == L'\r' || Text.back() == L'.' ||
                             Text.back() == L' '))
        Text.pop_back();
    // With no message, the answer is "system error " followed by the decimal code.
    if (Text.empty())
        return "system error " + std::to_string(Error);
    return Utf8FromPath(std::filesystem::path(Text));
}

// Calling Close again is harmless: an invalid handle answers true. The handle is marked invalid
// even when CloseHandle fails, so it is never closed twice.
bool THandle::Close() {
    if (!Valid())
        return true;
    const bool Closed = CloseHandle(Handle) != 0;
    Handle = INVALID_HANDLE_VALUE;
    return Closed;
}

HANDLE OpenWithoutFollowing(const std::wstring& Path) {
    // READ_CONTROL allows the access list to be read from this handle.
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than its target, and
    // FILE_FLAG_BACKUP_SEMANTICS allows a folder to be opened. Full sharing avoids blocking other
    // programs.
    return CreateFileW(Path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

TFileFacts FactsOf(HANDLE Handle) {
    TFileFacts Facts;
    // FILE_TYPE_UNKNOWN is also the answer to a failed call, and GetLastError tells the two apart:
    // NO_ERROR means a real object of unknown type.
    const DWORD Type = GetFileType(Handle);
    Facts.Disk = Type == FILE_TYPE_DISK;
    if (!Facts.Disk) {
        Facts.Exists = Type != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
        return Facts;
    }
    BY_HANDLE_FILE_INFORMATION Info{};
    // On failure Disk is true but Exists is false, so callers refuse the object as "not a regular
    // file".
    if (!GetFileInformationByHandle(Handle, &Info))
        return Facts;
    Facts.Exists = true;
    Facts.Link = (Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    Facts.Folder = (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    Facts.ReadOnly = (Info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    // The size is put together from its high and low 32-bit halves.
    Facts.Size = (static_cast<unsigned long long>(Info.nFileSizeHigh) << 32) | Info.nFileSizeLow;
    return Facts;
}

bool OwnedByThisUser(HANDLE Handle) {
    PSID Owner = nullptr;
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    // Owner points into Descriptor, which is freed only after the comparison.
    if (GetSecurityInfo(Handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &Owner, nullptr,
                        nullptr, nullptr, &Descriptor) != ERROR_SUCCESS)
        return false;
    std::vector<unsigned char> User = TokenInformation(TokenUser);
    std::vector<unsigned char> DefaultOwner = TokenInformation(TokenOwner);
    // The file counts as owned when its owner is the token's user or the token's default owner.
    const bool Own =
        Owner != nullptr && ((UserSid(User) != nullptr && EqualSid(Owner, UserSid(User))) ||
                             (DefaultOwnerSid(DefaultOwner) != nullptr &&
                              EqualSid(Owner, DefaultOwnerSid(DefaultOwner))));
    LocalFree(Descriptor);
    return Own;
}

bool OthersMay(HANDLE Handle, ACCESS_MASK Access) {
    PACL Dacl = nullptr;
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    if (GetSecurityInfo(Handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &Dacl,
                        nullptr, &Descriptor) != ERROR_SUCCESS)
        return true; // what cannot be checked is not trusted
    std::vector<unsigned char> User = TokenInformation(TokenUser);
    // A null access list grants everyone everything, so the object counts as open straight away
    // and the loop is skipped.
    bool Open = Dacl == nullptr;
    for (DWORD Index = 0; !Open && Index < Dacl->AceCount; ++Index) {
        void* Entry = nullptr;
        if (!GetAce(Dacl, Index, &Entry))
            continue;
        const auto* Header = static_cast<ACE_HEADER*>(Entry);
        // Only what this object grants counts; an entry only passed on to what is made
        // inside does not.
        if (Header->AceType != ACCESS_ALLOWED_ACE_TYPE || (Header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* Allowed = static_cast<ACCESS_ALLOWED_ACE*>(Entry);
        PSID Sid = const_cast<DWORD*>(&Allowed->SidStart);
        // Entries that grant none of the requested bits do not matter.
        if ((Allowed->Mask & Access) == 0)
            continue;
        // Grants to this user, LocalSystem, Administrators and CREATOR OWNER are not counted; any
        // other allowed entry makes the object open. Deny entries are never subtracted.
        if ((UserSid(User) != nullptr && EqualSid(Sid, UserSid(User))) ||
            IsWellKnown(Sid, WinLocalSystemSid) || IsWellKnown(Sid, WinBuiltinAdministratorsSid) ||
            IsWellKnown(Sid, WinCreatorOwnerSid))
            continue;
        Open = true;
    }
    LocalFree(Descriptor);
    return Open;
}

TPrivateSecurity::TPrivateSecurity() {
    std::vector<unsigned char> User = TokenInformation(TokenUser);
    LPWSTR UserText = nullptr;
    // When the user's SID cannot be found or converted, the constructor returns without setting
    // Attributes or Descriptor.
    if (UserSid(User) == nullptr || !ConvertSidToStringSidW(UserSid(User), &UserText))
        return;
    // Protected (nothing inherited from above), full access for the user and the system,
    // passed on to files and folders made inside.
    const std::wstring Text = L"D:P(A;OICI;FA;;;" + std::wstring(UserText) + L")(A;OICI;FA;;;SY)";
    LocalFree(UserText);
    // The system allocates the descriptor, and the destructor frees it with LocalFree.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(Text.c_str(), SDDL_REVISION_1,
                                                              &Descriptor, nullptr)) {
        Descriptor = nullptr;
        return;
    }
    Attributes.nLength = sizeof Attributes;
    Attributes.lpSecurityDescriptor = Descriptor;
    // Handles created with these attributes are not inherited by child processes.
    Attributes.bInheritHandle = FALSE;
}

TPrivateSecurity::~TPrivateSecurity() {
    // The descriptor is freed only when the constructor succeeded in creating it.
    if (Descriptor != nullptr)
        LocalFree(Descriptor);
}

} // namespace dravent::windows
