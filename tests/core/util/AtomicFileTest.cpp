/*
 * Tests WriteFileAtomically and ReadRegularFile. For each save, FailingCalls swaps the low-level
 * open, write, fchmod, fsync, close and rename calls, installed through TScopedFileCalls, for
 * wrappers that fail one chosen step with a chosen errno. The wrappers share the globals Failing,
 * FailError and HalfWritten, which FailingCalls sets, and hand every other call to
 * SystemFileCalls. The tests check that a failure before the rename keeps the old bytes and leaves
 * no temporary file, and that a failed folder sync after the rename is still a failed save. They
 * also check that the temporary name avoids existing files, that symbolic links are refused, and
 * that access rights are kept. ReadRegularFile is checked for its size limit and the kinds of file
 * it accepts.
 */
#include "util/AtomicFile.h"

#include "support/PrivateFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
}

// Counts the entries in the folder. A count of 1 means only the target is there, so no temporary
// file was left behind.
std::size_t Entries(const fs::path& Folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
}

// The same fsync and close calls serve both the file and its folder, so the wrappers ask fstat
// which one a descriptor is.
bool IsFolder(int Fd) {
    struct stat Info {};
    return ::fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode);
}

// The step of a save that fails, and how.
enum class TStep {
    CreateTemporary,
    FirstWrite,
    SecondWrite, // after half the bytes went out
    WriteNothing,
    KeepRights,
    SyncFile,
    Close,
    Rename,
    OpenFolder,
    SyncFolder,
};

TStep Failing;
int FailError;
bool HalfWritten;

// O_DIRECTORY tells opening the folder for its sync apart from creating the temporary file.
int FailOpen(const char* Path, int Flags, mode_t Mode) {
    const bool Folder = (Flags & O_DIRECTORY) != 0;
    if ((Failing == TStep::CreateTemporary && !Folder) ||
        (Failing == TStep::OpenFolder && Folder)) {
        errno = FailError;
        return -1;
    }
    return SystemFileCalls().Open(Path, Flags, Mode);
}

// SecondWrite lets the first call write half the requested bytes and then fails every later call.
// WriteNothing returns 0 without setting errno, a write that makes no progress, which the save
// still reports as a failure.
ssize_t FailWrite(int Fd, const void* Data, std::size_t Size) {
    switch (Failing) {
    case TStep::FirstWrite:
        errno = FailError;
        return -1;
    case TStep::SecondWrite:
        if (!HalfWritten) {
            HalfWritten = true;
            return SystemFileCalls().Write(Fd, Data, Size / 2);
        }
        errno = FailError;
        return -1;
    case TStep::WriteNothing:
        return 0;
    default:
        return SystemFileCalls().Write(Fd, Data, Size);
    }
}

int FailFchmod(int Fd, mode_t Mode) {
    if (Failing == TStep::KeepRights) {
        errno = FailError;
        return -1;
    }
    return SystemFileCalls().Fchmod(Fd, Mode);
}

int FailFsync(int Fd) {
    if ((Failing == TStep::SyncFile && !IsFolder(Fd)) ||
        (Failing == TStep::SyncFolder && IsFolder(Fd))) {
        errno = FailError;
        return -1;
    }
    return SystemFileCalls().Fsync(Fd);
}

// The descriptor is really closed before the failure is reported, so none stays open. Closing a
// folder never fails here.
int FailClose(int Fd) {
    const bool Folder = IsFolder(Fd);
    SystemFileCalls().Close(Fd); // the descriptor is gone either way
    if (Failing == TStep::Close && !Folder) {
        errno = FailError;
        return -1;
    }
    return 0;
}

int FailRename(const char* From, const char* To) {
    if (Failing == TStep::Rename) {
        errno = FailError;
        return -1;
    }
    return SystemFileCalls().Rename(From, To);
}

// Resets the globals, HalfWritten included, so each case starts fresh.
TFileCalls FailingCalls(TStep Step, int Error) {
    Failing = Step;
    FailError = Error;
    HalfWritten = false;
    TFileCalls Calls = SystemFileCalls();
    Calls.Open = FailOpen;
    Calls.Write = FailWrite;
    Calls.Fchmod = FailFchmod;
    Calls.Fsync = FailFsync;
    Calls.Close = FailClose;
    Calls.Rename = FailRename;
    return Calls;
}

const std::string OldBytes = "old project\r\n\x80\xff\r\n";
const std::string NewBytes(200000, 'n'); // more than one write's worth for the half write

} // namespace

TEST(AtomicFile, AFailedStepBeforeTheRenameLeavesTheOldFileByteForByte) {
    const struct {
        const char* What;
        TStep Step;
        int Error;
        const char* Reason; // start of the reason given
    } Cases[] = {
        {"temporary file cannot be created", TStep::CreateTemporary, EACCES,
         "cannot create a temporary file: "},
        {"first write fails", TStep::FirstWrite, ENOSPC, "cannot write: "},
        {"write fails halfway (disk full)", TStep::SecondWrite, ENOSPC, "cannot write: "},
        {"write makes no progress", TStep::WriteNothing, 0, "cannot write: "},
        {"access rights cannot be kept", TStep::KeepRights, EPERM,
         "cannot keep the file's access rights: "},
        {"sync to disk fails", TStep::SyncFile, EIO, "cannot sync the file to disk: "},
        {"close fails", TStep::Close, EIO, "cannot close: "},
        {"rename fails", TStep::Rename, EXDEV, "cannot replace the file: "},
    };
    // Each case starts with its own private folder holding the old file.
    for (const auto& C : Cases) {
        TPrivateFolder Folder;
        const fs::path Target = Folder / "plant.ODVProj";
        WriteBytes(Target, OldBytes);
        std::string Reason;
        {
            // The failing calls are in place only inside this block, so the checks below run on
            // the real file system.
            TScopedFileCalls Calls(FailingCalls(C.Step, C.Error));
            EXPECT_FALSE(WriteFileAtomically(Target.string(), NewBytes, &Reason)) << C.What;
        }
        EXPECT_EQ(ReadBytes(Target), OldBytes) << C.What;
        EXPECT_EQ(Entries(Folder.Path), 1u) << C.What << ": the temporary file is left";
        EXPECT_EQ(Reason.rfind(C.Reason, 0), 0u) << C.What << ": " << Reason;
        // The no-progress write sets no errno, so there is no system message to look for.
        if (C.Error != 0) {
            EXPECT_NE(Reason.find(std::strerror(C.Error)), std::string::npos) << Reason;
        }
    }
}

TEST(AtomicFile, TheFolderIsSyncedAfterTheRename) {
    // Once renamed the old file is gone; a folder that cannot be synced is still a failed
    // save, since the new name may not be on disk. A file system that cannot sync folders
    // at all (EINVAL) is no failure.
    const struct {
        TStep Step;
        int Error;
        bool Saved;
    } Cases[] = {
        {TStep::OpenFolder, EACCES, false},
        {TStep::SyncFolder, EIO, false},
        {TStep::SyncFolder, EINVAL, true},
    };
    for (const auto& C : Cases) {
        TPrivateFolder Folder;
        const fs::path Target = Folder / "plant.ODVProj";
        WriteBytes(Target, OldBytes);
        std::string Reason;
        // Here the calls stay replaced until the end of the iteration. The old file is gone by
        // then, so every case must find the new bytes and a single entry, whatever the save
        // returned.
        TScopedFileCalls Calls(FailingCalls(C.Step, C.Error));
        EXPECT_EQ(WriteFileAtomically(Target.string(), NewBytes, &Reason), C.Saved) << Reason;
        EXPECT_EQ(ReadBytes(Target), NewBytes);
        EXPECT_EQ(Entries(Folder.Path), 1u);
    }
}

namespace {
std::string Squatter;
// On the first open that creates a file, this writes a file at that exact path and then lets the
// real open run. Squatter records the path, so this happens once.
int SquattingOpen(const char* Path, int Flags, mode_t Mode) {
    // Another program takes the first temporary name just before it is opened.
    if ((Flags & O_CREAT) != 0 && Squatter.empty()) {
        Squatter = Path;
        WriteBytes(Path, "someone else's file");
    }
    return SystemFileCalls().Open(Path, Flags, Mode);
}
} // namespace

TEST(AtomicFile, TheTemporaryFileIsNeverOneThatExists) {
    TPrivateFolder Folder;
    const fs::path Target = Folder / "plant.ODVProj";
    WriteBytes(Target, OldBytes);
    Squatter.clear();
    TFileCalls Calls = SystemFileCalls();
    Calls.Open = SquattingOpen;
    {
        TScopedFileCalls Scoped(Calls);
        ASSERT_TRUE(WriteFileAtomically(Target.string(), NewBytes));
    }
    // The squatted file keeps its bytes and the target still gets the new ones, so the save moved
    // on to another temporary name.
    ASSERT_FALSE(Squatter.empty());
    EXPECT_EQ(ReadBytes(Squatter), "someone else's file");
    EXPECT_EQ(ReadBytes(Target), NewBytes);
}

// A link at the name is neither followed (the file it points to keeps its bytes, a missing
// one is not made) nor replaced.
TEST(AtomicFile, ALinkIsNeitherFollowedNorReplaced) {
    // Tried with a link to an existing file and with a link to a missing one.
    for (const bool Dangling : {false, true}) {
        TPrivateFolder Folder;
        const fs::path Target = Folder / "plant.ODVProj";
        if (!Dangling)
            WriteBytes(Folder / "elsewhere", OldBytes);
        fs::create_symlink("elsewhere", Target);
        std::string Reason;
        EXPECT_FALSE(WriteFileAtomically(Target.string(), NewBytes, &Reason));
        EXPECT_EQ(Reason, "a symbolic link, not a regular file");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Target)));
        EXPECT_EQ(fs::exists(Folder / "elsewhere"), !Dangling);
        if (!Dangling) {
            EXPECT_EQ(ReadBytes(Folder / "elsewhere"), OldBytes);
        }
        // The folder holds the link and the file it points to, or only the link when that file is
        // missing.
        EXPECT_EQ(Entries(Folder.Path), Dangling ? 1u : 2u);
    }
}

TEST(AtomicFile, AReplacedFileKeepsItsAccessRights) {
    TPrivateFolder Folder;
    const fs::path Target = Folder / "plant.ODVProj";
    WriteBytes(Target, OldBytes);
    // Owner read/write and group read are set on the old file, and the replacement must end up
    // with the same bits.
    fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(Target.string(), NewBytes));
    EXPECT_EQ(fs::status(Target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(Target), NewBytes);
}

TEST(AtomicFile, OnlyRegularFilesWithinTheLimitAreRead) {
    TPrivateFolder Folder;
    WriteBytes(Folder / "ten", "0123456789");
    WriteBytes(Folder / "eleven", "0123456789A");
    // Opening a pipe for reading would wait for a writer, so it must be refused before it is read.
    ASSERT_EQ(::mkfifo((Folder / "pipe").c_str(), 0600), 0);
    std::string Bytes;
    // The limit is inclusive: 10 bytes pass at a limit of 10, and 11 are refused.
    EXPECT_TRUE(ReadRegularFile((Folder / "ten").string(), 10, Bytes));
    EXPECT_EQ(Bytes, "0123456789");

    const struct {
        fs::path File;
        const char* Reason;
    } Refused[] = {
        {Folder / "eleven", "too large: 11 bytes, at most 10 bytes"},
        {Folder / "pipe", "not a regular file"}, // refused without waiting for a writer
        {"/dev/zero", "not a regular file"},
        {Folder.Path, "a folder, not a file"},
        {Folder / "missing", "No such file or directory"},
    };
    for (const auto& C : Refused) {
        std::string Reason;
        Bytes = "unchanged";
        EXPECT_FALSE(ReadRegularFile(C.File.string(), 10, Bytes, &Reason)) << C.File;
        EXPECT_EQ(Reason, C.Reason) << C.File;
        // A refused read leaves the output string as it was.
        EXPECT_EQ(Bytes, "unchanged");
    }
}
