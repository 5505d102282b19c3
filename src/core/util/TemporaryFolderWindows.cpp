// A private temporary folder on Windows: made under the user's temporary folder with an
// access list of this user (and the system) alone, under a name nothing had.
#include "util/TemporaryFolder.h"

#include "util/FileAccessWindows.h"
#include "util/Utf8Path.h"

#include <windows.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace dravent {

namespace {

/// `Wide` in the ANSI code page; empty when the code page cannot hold every character.
std::string InCodePage(const std::wstring& Wide) {
    BOOL UsedDefault = FALSE;
    const int Length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.c_str(), -1, nullptr,
                                           0, nullptr, &UsedDefault);
    if (Length <= 1 || UsedDefault)
        return {};
    std::string Text(static_cast<std::size_t>(Length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.c_str(), -1, Text.data(), Length,
                        nullptr, &UsedDefault);
    Text.resize(static_cast<std::size_t>(Length - 1));
    return UsedDefault ? std::string() : Text;
}

} // namespace

TPrivateTemporaryFolder::TPrivateTemporaryFolder(const std::string& Prefix) {
    wchar_t Buffer[MAX_PATH + 1];
    const DWORD Length = GetTempPathW(MAX_PATH + 1, Buffer);
    const std::filesystem::path Base =
        Length > 0 && Length <= MAX_PATH ? std::filesystem::path(Buffer) : std::filesystem::path();
    const std::string BaseText = Utf8FromPath(Base);
    if (Base.empty()) {
        Why = "cannot make a private temporary folder: the system names no temporary folder";
        return;
    }
    windows::TPrivateSecurity Private;
    if (Private.Get() == nullptr) {
        Why = "cannot make a private temporary folder in " + BaseText + ": " +
              windows::ErrorText(GetLastError());
        return;
    }
    std::random_device Random;
    std::filesystem::path Folder;
    DWORD Error = ERROR_ALREADY_EXISTS;
    for (int Attempt = 0; Attempt < 100 && Folder.empty(); ++Attempt) {
        const std::filesystem::path Candidate =
            Base / (Prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                    std::to_string(Random() % 1000000U));
        if (CreateDirectoryW(Candidate.c_str(), Private.Get()))
            Folder = Candidate;
        else if ((Error = GetLastError()) != ERROR_ALREADY_EXISTS)
            break;
    }
    if (Folder.empty()) {
        Why = "cannot make a private temporary folder in " + BaseText + ": " +
              windows::ErrorText(Error);
        return;
    }
    // A C library opens names in the ANSI code page; a name it cannot hold may have a short
    // form it can.
    std::string Narrow = InCodePage(Folder.wstring());
    if (Narrow.empty()) {
        wchar_t Short[MAX_PATH + 1];
        const DWORD ShortLength = GetShortPathNameW(Folder.c_str(), Short, MAX_PATH + 1);
        if (ShortLength > 0 && ShortLength <= MAX_PATH)
            Narrow = InCodePage(Short);
    }
    if (Narrow.empty()) {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
        Why = "cannot use a temporary folder in " + BaseText +
              ": its name cannot be written in the system's code page";
        return;
    }
    FolderPath = Utf8FromPath(Folder);
    NarrowPath = std::move(Narrow);
}

TPrivateTemporaryFolder::~TPrivateTemporaryFolder() {
    std::error_code Error;
    if (Made())
        std::filesystem::remove_all(PathFromUtf8(FolderPath), Error);
}

} // namespace dravent
