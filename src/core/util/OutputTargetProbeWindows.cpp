// What is at an output's path on Windows, looked at without following a link or junction.
#include "util/OutputTarget.h"

#include "util/FileAccessWindows.h"
#include "util/Utf8Path.h"

#include <windows.h>

namespace dravent {

TOutputTarget ProbeOutputTarget(const std::string& Path, std::string* What) {
    const auto Say = [&](std::string Text, TOutputTarget Kind) {
        if (What != nullptr)
            *What = std::move(Text);
        return Kind;
    };
    const bool FolderName = Path.empty() || Path.back() == '/' || Path.back() == '\\';
    const std::wstring Wide = PathFromUtf8(Path).wstring();
    windows::THandle Handle(windows::OpenWithoutFollowing(Wide));
    if (!Handle.Valid()) {
        const DWORD Error = GetLastError();
        if ((Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND) && !FolderName)
            return TOutputTarget::Free;
        // A file another program holds without sharing it is there all the same.
        if (Error == ERROR_SHARING_VIOLATION)
            return TOutputTarget::File;
        return Say(windows::ErrorText(Error), TOutputTarget::Unreachable);
    }
    const windows::TFileFacts Facts = windows::FactsOf(Handle.Get());
    if (Facts.Link)
        return Say("a link (a reparse point)", TOutputTarget::Link);
    if (!Facts.Disk) {
        const DWORD Type = GetFileType(Handle.Get());
        return Say(Type == FILE_TYPE_PIPE ? "a pipe" : "a device", TOutputTarget::NotRegularFile);
    }
    if (Facts.Folder)
        return Say("a folder", TOutputTarget::NotRegularFile);
    Handle.Close();
    // Marked read-only, or this user may not write it (an open for writing changes nothing).
    if (Facts.ReadOnly)
        return Say("read-only", TOutputTarget::ReadOnlyFile);
    windows::THandle Writable(CreateFileW(
        Wide.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!Writable.Valid() && GetLastError() == ERROR_ACCESS_DENIED)
        return Say("read-only", TOutputTarget::ReadOnlyFile);
    return TOutputTarget::File;
}

} // namespace dravent
