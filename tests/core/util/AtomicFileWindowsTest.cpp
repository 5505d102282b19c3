// The Windows file layer against the real file system: wide names, replacement in one step,
// and failures that leave the old file as it was.
#include "util/AtomicFile.h"
#include "util/FileAccessWindows.h"
#include "util/Utf8Path.h"

#include "support/PrivateFolder.h"
#include "support/WindowsFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// The CR LF ending is compared byte for byte, so any line-end translation on the way in or out
// would show as a mismatch.
const std::string OldBytes = "old contents\r\n";
// Non-ASCII bytes and 100000 filler characters make the new contents differ from the old in bytes
// and far exceed them in length, so a partial or cut-short write cannot pass the comparisons.
const std::string NewBytes = std::string("new \xC4\xDC contents\r\n") + std::string(100000, 'x');

// Reads in binary mode so the bytes come back untranslated; a file that cannot be opened gives an
// empty string.
std::string ReadBytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
}

// Counts every entry in the folder, files and subfolders alike, without descending into them.
std::size_t Entries(const fs::path& Folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
}

} // namespace

// Each name is first created and then replaced, and the result is read back both through
// std::ifstream and through ReadWholeFile, so the UTF-8 name must reach the same file by every
// route.
TEST(AtomicFileWindows, WritesAndReplacesFilesWhateverTheirNames) {
    TPrivateFolder Folder;
    // Latin-1 letters, and letters no ANSI code page holds together with them.
    for (const char* Name : {"Kühlturm Süd.ODVProj", "Ψύξη 冷却塔 Süd.ODVProj", "plain.ODVProj"}) {
        const fs::path Target = Folder.Path / PathFromUtf8(Name);
        // The UTF-8 text made back from the path is what the file layer takes, and it must name
        // the same file as Target.
        const std::string Utf8 = Utf8FromPath(Target);
        ASSERT_TRUE(WriteFileAtomically(Utf8, OldBytes)) << Name;
        std::string Reason;
        ASSERT_TRUE(WriteFileAtomically(Utf8, NewBytes, &Reason)) << Name << ": " << Reason;
        // EXPECT_TRUE on == keeps a failure from printing both 100000-byte strings.
        EXPECT_TRUE(ReadBytes(Target) == NewBytes) << Name;
        std::string Read;
        ASSERT_TRUE(ReadWholeFile(Utf8, Read)) << Name;
        EXPECT_TRUE(Read == NewBytes) << Name;
    }
    EXPECT_EQ(Entries(Folder.Path), 3u); // no temporary file is left
}

TEST(AtomicFileWindows, AFailedSaveLeavesTheOldFileByteForByte) {
    TPrivateFolder Folder;
    const fs::path Target = Folder / "plant.ODVProj";
    const fs::path InTheWay = Folder / "folder.ODVProj";
    fs::create_directory(InTheWay);
    // Each case fails for a different reason, and only the start of each reason is compared.
    const struct {
        fs::path File;
        const char* Reason;
    } Cases[] = {
        {Target, "cannot replace the file: "},
        {InTheWay, "not a regular file"},
        {Folder / "missing" / "plant.ODVProj", "the folder does not exist"},
    };
    // The target is held open by another program that lets nobody delete or rename it.
    WriteBytes(Target, OldBytes);
    // Sharing only reading means the system refuses any other open that asks to write, delete or
    // rename the target until the handle is closed after the loop.
    const HANDLE Held = CreateFileW(Target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    for (const auto& C : Cases) {
        std::string Reason;
        EXPECT_FALSE(WriteFileAtomically(Utf8FromPath(C.File), NewBytes, &Reason)) << C.File;
        // substr of the expected length compares a prefix; a Reason shorter than that comes back
        // whole and so fails the comparison.
        EXPECT_EQ(Reason.substr(0, std::string(C.Reason).size()), C.Reason) << Reason;
    }
    CloseHandle(Held);
    // With the handle closed, the old bytes must still be there after all three failed saves.
    EXPECT_EQ(ReadBytes(Target), OldBytes);
    // Only the target and the folder in its way may remain: no temporary file from the failed
    // saves, and no "missing" folder made for the third case.
    for (const auto& Entry : fs::directory_iterator(Folder.Path))
        EXPECT_TRUE(Entry.path() == Target || Entry.path() == InTheWay) << Entry.path();
    // Once the other program lets go, the save goes through.
    EXPECT_TRUE(WriteFileAtomically(Utf8FromPath(Target), NewBytes));
    EXPECT_TRUE(ReadBytes(Target) == NewBytes);
}

// The limit is inclusive: exactly ten bytes are read, eleven are refused.
TEST(AtomicFileWindows, OnlyRegularFilesWithinTheLimitAreRead) {
    TPrivateFolder Folder;
    WriteBytes(Folder / "ten", "0123456789");
    WriteBytes(Folder / "eleven", "0123456789A");
    std::string Bytes;
    EXPECT_TRUE(ReadRegularFile(Utf8FromPath(Folder / "ten"), 10, Bytes));
    EXPECT_EQ(Bytes, "0123456789");
    const struct {
        fs::path File;
        const char* Reason;
    } Refused[] = {
        {Folder / "eleven", "too large: 11 bytes, at most 10 bytes"},
        {Folder.Path, "a folder, not a file"},
        {Folder / "missing", "No such file or directory"},
        {Folder / "NUL", "not a regular file"}, // a device in every folder
    };
    for (const auto& C : Refused) {
        std::string Reason;
        // Bytes is filled before each refusal to show that a failed read leaves the caller's
        // string untouched.
        Bytes = "unchanged";
        EXPECT_FALSE(ReadRegularFile(Utf8FromPath(C.File), 10, Bytes, &Reason)) << C.File;
        // Reasons are compared whole here, so each text must match exactly, including the figures
        // in the size refusal.
        EXPECT_EQ(Reason, C.Reason) << C.File;
        EXPECT_EQ(Bytes, "unchanged");
    }
}

TEST(AtomicFileWindows, LinksAreNeitherFollowedNorReplacedAndAReplacedFileKeepsItsAccessList) {
    TPrivateFolder Folder;
    // A file others may read and write keeps its access list when it is replaced.
    const fs::path Open = Folder / "open.ODVProj";
    ASSERT_TRUE(MakeOpenFile(Open, OldBytes));
    ASSERT_TRUE(WriteFileAtomically(Utf8FromPath(Open), NewBytes));
    EXPECT_TRUE(ReadBytes(Open) == NewBytes);
    // Opens the file without following links and asks whether users other than its owner may write
    // data to it.
    const auto EveryoneMayWrite = [](const fs::path& File) {
        const windows::THandle Handle(windows::OpenWithoutFollowing(File.wstring()));
        return windows::OthersMay(Handle.Get(), FILE_WRITE_DATA);
    };
    EXPECT_TRUE(EveryoneMayWrite(Open));

    WriteBytes(Folder / "victim.ODVProj", OldBytes);
    // The dangling link points at a name that does not exist yet; if either link cannot be made,
    // the rest is skipped, while the access-list checks above still count.
    if (!MakeLink(Folder / "victim.ODVProj", Folder / "link.ODVProj") ||
        !MakeLink(Folder / "nothing-yet.ODVProj", Folder / "dangling.ODVProj"))
        GTEST_SKIP() << "this system makes no symbolic links here";
    // A link to a file and a link to nothing are refused with the same reason.
    for (const char* Name : {"link.ODVProj", "dangling.ODVProj"}) {
        std::string Reason;
        EXPECT_FALSE(WriteFileAtomically(Utf8FromPath(Folder / Name), NewBytes, &Reason)) << Name;
        EXPECT_EQ(Reason, "a link (a reparse point), not a regular file");
    }
    // The file the link pointed at is unchanged and the missing target was not created, so the
    // write never went through a link.
    EXPECT_EQ(ReadBytes(Folder / "victim.ODVProj"), OldBytes);
    EXPECT_FALSE(fs::exists(Folder / "nothing-yet.ODVProj"));
}
