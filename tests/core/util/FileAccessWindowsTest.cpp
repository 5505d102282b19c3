// What the Windows file layer finds at a path and the folders it makes, against the real file
// system: output targets told apart without following links, and a private temporary folder.
#include "util/FileAccessWindows.h"
#include "util/OutputTarget.h"
#include "util/TemporaryFolder.h"
#include "util/Utf8Path.h"

#include "support/PrivateFolder.h"
#include "support/WindowsFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
}

/// Whether anyone but this user (and the system) may read or write the file or folder.
bool OpenToOthers(const fs::path& Path) {
    const windows::THandle Handle(windows::OpenWithoutFollowing(Path.wstring()));
    return !Handle.Valid() ||
           windows::OthersMay(Handle.Get(), windows::AnyRead | windows::AnyWrite);
}

} // namespace

TEST(OutputTargetWindows, OnlyFreeNamesAndFilesTheUserMayReplaceAreWritten) {
    TPrivateFolder Folder;
    WriteBytes(Folder / "victim.pdf", "victim's bytes");
    const bool Links = MakeLink(Folder / "victim.pdf", Folder / "link.pdf");
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
        TOutputTarget Kind;
        const char* Refusal; // with --force; none when the file may be written
    } Cases[] = {
        {"free.pdf", [](const fs::path&) {}, TOutputTarget::Free, nullptr},
        {"Kühlturm Süd 冷却塔.pdf", [](const fs::path& T) { WriteBytes(T, "old"); },
         TOutputTarget::File, nullptr},
        {"read-only.pdf",
         [](const fs::path& T) {
             WriteBytes(T, "old");
             SetFileAttributesW(T.c_str(), FILE_ATTRIBUTE_READONLY);
         },
         TOutputTarget::ReadOnlyFile, " is read-only; it is not replaced."},
        {"folder.pdf", [](const fs::path& T) { fs::create_directory(T); },
         TOutputTarget::NotRegularFile, " is a folder, not a regular file; it is not replaced."},
        {"NUL", [](const fs::path&) {}, TOutputTarget::NotRegularFile,
         " is a device, not a regular file; it is not replaced."},
        {"missing\\", [](const fs::path&) {}, TOutputTarget::Unreachable, " cannot be written: "},
        {"link.pdf", [](const fs::path&) {}, TOutputTarget::Link,
         " is a link (a reparse point); it is neither followed nor replaced."},
    };
    for (const auto& C : Cases) {
        if (C.Kind == TOutputTarget::Link && !Links) {
            std::printf("[ SKIPPED  ] %s: this system makes no symbolic links here\n", C.Name);
            continue;
        }
        const fs::path Target = Folder.Path / PathFromUtf8(C.Name);
        C.Make(Target);
        const std::string Path = Utf8FromPath(Target);
        EXPECT_EQ(ProbeOutputTarget(Path), C.Kind) << C.Name;
        std::string Reason;
        EXPECT_EQ(MayPutOutputAt(Path, true, Reason), C.Refusal == nullptr) << C.Name;
        if (C.Refusal != nullptr)
            EXPECT_EQ(Reason.substr(0, Path.size() + std::string(C.Refusal).size()),
                      Path + C.Refusal)
                << Reason;
        // Without --force an existing file stays too.
        if (C.Kind == TOutputTarget::File) {
            EXPECT_FALSE(MayPutOutputAt(Path, false, Reason));
            EXPECT_EQ(Reason, Path + " exists; use --force to replace it.");
        }
    }
}

TEST(PrivateTemporaryFolderWindows, IsTheUsersAloneOpensByANarrowNameAndGoesAtTheEnd) {
    fs::path Made;
    {
        const TPrivateTemporaryFolder Folder("dravent-test");
        ASSERT_TRUE(Folder.Made()) << Folder.Reason();
        Made = PathFromUtf8(Folder.Path());
        EXPECT_TRUE(fs::is_directory(Made));
        EXPECT_NE(Made.filename().string().find("dravent-test-"), std::string::npos);
        EXPECT_FALSE(OpenToOthers(Made));
        // A C library's file functions reach the folder by its narrow name.
        std::FILE* File = std::fopen((Folder.LibraryPath() + "/scratch").c_str(), "wb");
        ASSERT_NE(File, nullptr) << Folder.LibraryPath();
        std::fputs("scratch", File);
        std::fclose(File);
        EXPECT_TRUE(fs::exists(Made / "scratch"));
        // A second folder is another one.
        const TPrivateTemporaryFolder Other("dravent-test");
        EXPECT_NE(Other.Path(), Folder.Path());
    }
    EXPECT_FALSE(fs::exists(Made));
}
