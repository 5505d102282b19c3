// Recovery files on Windows: the folder under %LOCALAPPDATA%, which programs still run, and
// the files of a program that was ended kept under a folder name beyond the ANSI code page.
#include "recovery/Recovery.h"
#include "util/AtomicFile.h"
#include "util/FileAccessWindows.h"
#include "util/Utf8Path.h"

#include "support/PrivateFolder.h"
#include "support/WindowsFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dravent {
namespace {

namespace fs = std::filesystem;
using test::MakeLink;
using test::MakeOpenFile;
using test::MakeOpenFolder;
using test::TPrivateFolder;

/// A copy of this test program, started but held before it runs a line, and its identity.
struct TSuspendedChild {
    PROCESS_INFORMATION Process{};
    TProcessIdentity Identity;
    // Starts this same executable suspended, with "child" as argv[0] and --gtest_list_tests as its
    // only option. The process exists and holds its pid but runs no code.
    TSuspendedChild() {
        wchar_t Self[MAX_PATH];
        GetModuleFileNameW(nullptr, Self, MAX_PATH);
        STARTUPINFOW Startup{};
        Startup.cb = sizeof Startup;
        std::wstring CommandLine = L"child --gtest_list_tests";
        EXPECT_TRUE(CreateProcessW(Self, CommandLine.data(), nullptr, nullptr, FALSE,
                                   CREATE_SUSPENDED, nullptr, nullptr, &Startup, &Process));
        // The creation FILETIME is packed into one 64-bit start-ticks value, with the high word
        // shifted left by 32, to form the identity together with the pid.
        FILETIME Created{}, Exited{}, Kernel{}, User{};
        GetProcessTimes(Process.hProcess, &Created, &Exited, &Kernel, &User);
        Identity = {static_cast<long long>(Process.dwProcessId),
                    (static_cast<unsigned long long>(Created.dwHighDateTime) << 32) |
                        Created.dwLowDateTime};
    }
    void Kill() {
        // Waiting on the handle ensures the process has ended before any liveness check. The
        // destructor calls Kill again, so a second call meets an ended process, and neither result
        // is checked.
        TerminateProcess(Process.hProcess, 9);
        WaitForSingleObject(Process.hProcess, INFINITE);
    }
    // Handles are closed only after the process has been ended and waited for.
    ~TSuspendedChild() {
        Kill();
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
};

TEST(RecoveryWindows, TheFolderIsTheUsersLocalApplicationData) {
    TPrivateFolder Home;
    // A folder name with letters outside ASCII checks that the path survives from the wide
    // environment to the UTF-8 result.
    const fs::path Local = Home.Path / PathFromUtf8("Jürgen Ψ\\AppData\\Local");
    // LOCALAPPDATA is process-wide, so its value is saved and restored. A variable that was unset
    // comes back as empty.
    const std::wstring Saved = _wgetenv(L"LOCALAPPDATA") ? _wgetenv(L"LOCALAPPDATA") : L"";
    _wputenv_s(L"LOCALAPPDATA", Local.c_str());
    const std::string Folder = RecoveryFolderOfEnvironment();
    _wputenv_s(L"LOCALAPPDATA", L"");
    // An empty variable yields an empty folder, meaning no recovery folder.
    const std::string Empty = RecoveryFolderOfEnvironment();
    _wputenv_s(L"LOCALAPPDATA", Saved.c_str());
    EXPECT_EQ(PathFromUtf8(Folder), Local / "Dravent" / "recovery");
    EXPECT_EQ(Empty, "");
}

TEST(RecoveryWindows, AProgramRunsUntilItIsEnded) {
    const TProcessIdentity Self = CurrentProcess();
    EXPECT_NE(Self.StartTicks, 0U);
    EXPECT_TRUE(IsProcessRunning(Self));
    EXPECT_FALSE(IsProcessRunning({Self.Pid, Self.StartTicks + 1})); // the id taken again
    TSuspendedChild Child;
    // A suspended child exists and so counts as running.
    EXPECT_TRUE(IsProcessRunning(Child.Identity));
    Child.Kill();
    EXPECT_FALSE(IsProcessRunning(Child.Identity));
}

TEST(RecoveryWindows, TheFileOfAnEndedProgramIsFoundAndRead) {
    TPrivateFolder Home;
    // Paths travel as UTF-8 strings and are converted at each use with PathFromUtf8 or
    // Utf8FromPath.
    const std::string Folder = Utf8FromPath(Home.Path / PathFromUtf8("Jürgen 冷却塔") / "recovery");
    const TRecoveryRecord Record{"C:\\Users\\Jürgen\\Kühlturm Süd.ODVProj", 100, "project\r\n"};
    TSuspendedChild Child;
    // This process writes the file, but under the child's identity, so the file belongs to the
    // child's pid and start ticks.
    TRecoveryFiles Writer(Folder, Child.Identity);
    ASSERT_TRUE(Writer.Write(Record));
    TRecoveryFiles Files(Folder, CurrentProcess());
    EXPECT_TRUE(Files.FindLeftBehind().empty()); // its program still runs
    Child.Kill();
    std::vector<TLeftRecovery> Left = Files.FindLeftBehind();
    ASSERT_EQ(Left.size(), 1U);
    // && stops at an unreadable header, so ReadLeftRecovery runs only on a readable entry.
    EXPECT_TRUE(Left[0].Readable && ReadLeftRecovery(Left[0])) << Left[0].Reason;
    EXPECT_EQ(Left[0].Record, Record);
    // Only the last component of the Windows path is the name shown.
    EXPECT_EQ(RecoveredProjectName(Left[0].Record), "Kühlturm Süd.ODVProj");
    // Discard removes the file, after which nothing is left behind.
    EXPECT_TRUE(TRecoveryFiles::Discard(Left[0].Path));
    EXPECT_TRUE(Files.FindLeftBehind().empty());
}

// The folder is made private, and a folder or file others may use (or a link in its place) is
// refused and left as it was.
TEST(RecoveryWindows, FoldersAndFilesOthersMayUseAreRefusedAndLeftAsTheyWere) {
    TPrivateFolder Home;
    const TProcessIdentity Self = CurrentProcess();
    const TRecoveryRecord Record{"C:\\plant.ODVProj", 100, "project\r\n"};
    {
        TRecoveryFiles Files(Utf8FromPath(Home / "made" / "recovery"), Self);
        ASSERT_TRUE(Files.Write(Record));
        // Both the created folder and the file are opened without following links and must grant
        // others neither read nor write.
        for (const fs::path& Made : {Home / "made" / "recovery", PathFromUtf8(Files.OwnPath())}) {
            const windows::THandle Handle(windows::OpenWithoutFollowing(Made.wstring()));
            EXPECT_FALSE(windows::OthersMay(Handle.Get(), windows::AnyRead | windows::AnyWrite))
                << Made;
        }
    }
    {
        ASSERT_TRUE(MakeOpenFolder(Home / "open"));
        TRecoveryFiles Files(Utf8FromPath(Home / "open"), Self);
        std::string Reason;
        // PrepareFolder refuses a folder open to others and gives the reason. Write then puts
        // nothing into that folder.
        EXPECT_FALSE(Files.PrepareFolder(&Reason));
        EXPECT_EQ(Reason,
                  "the folder " + Files.Folder() + " is open to others, who may write into it");
        EXPECT_FALSE(Files.Write(Record));
        EXPECT_TRUE(fs::is_empty(Home / "open"));
    }
    {
        TRecoveryFiles Files(Utf8FromPath(Home / "private"), Self);
        // The folder is prepared first, so only the planted file is at fault. RemoveOwn then
        // leaves that file and its bytes in place.
        ASSERT_TRUE(Files.PrepareFolder());
        ASSERT_TRUE(MakeOpenFile(PathFromUtf8(Files.OwnPath()), "someone else's"));
        std::string Reason;
        EXPECT_FALSE(Files.Write(Record, &Reason));
        EXPECT_EQ(Reason, Files.OwnPath() + " may be read by others; it is left as it is");
        Files.RemoveOwn();
        std::string Bytes;
        EXPECT_TRUE(ReadWholeFile(Files.OwnPath(), Bytes));
        EXPECT_EQ(Bytes, "someone else's");
    }
    // Making a link may need rights the user lacks. In that case only this last check is skipped,
    // after the earlier ones have run.
    if (!MakeLink(Home / "made", Home / "link", true))
        GTEST_SKIP() << "this system makes no symbolic links here";
    TRecoveryFiles Files(Utf8FromPath(Home / "link"), Self);
    std::string Reason;
    EXPECT_FALSE(Files.PrepareFolder(&Reason));
    // A link in place of the folder is reported as a reparse point.
    EXPECT_EQ(Reason, "the folder " + Files.Folder() + " is a link (a reparse point)");
}

} // namespace
} // namespace dravent
