/*
 * Exercises the recovery files that keep a project's unsaved text so a later start can offer it
 * back after the program was killed. A record (project path, save time, project bytes) is
 * formatted and parsed back, and file names carry the writer's process id and start ticks, which
 * lets FindLeftBehind skip files whose writer still runs. TRecoveryFiles writes its own file
 * privately and whole, and OfferLeftRecoveries asks through a TRecordedMessages double. Files or
 * folders that others control are refused and left untouched. Some tests fork child processes that
 * write their file and then wait, so the parent must kill and reap each one.
 */
#include "../project/ProjectFileFixture.h"

#include "project/ParameterCatalogue.h"
#include "recovery/Recovery.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <deque>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dravent {
namespace {

namespace fs = std::filesystem;
using test::TPrivateFolder;

// Reads the example project to use as a realistic payload. A failed read records a non-fatal
// failure, and the caller still gets Bytes as ReadWholeFile left them.
std::string ExampleText() {
    std::string Bytes;
    EXPECT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj", Bytes));
    return Bytes;
}

// Keeps only the permission and special bits (07777) and drops the file-type bits of st_mode, so
// results compare directly with 0700 or 0600. A failed stat is reported with its path and yields
// the zeroed mode.
mode_t RightsOf(const fs::path& Path) {
    struct stat S {};
    EXPECT_EQ(::stat(Path.c_str(), &S), 0) << Path;
    return S.st_mode & 07777;
}

TEST(RecoveryRecord, ReadsBackWhatWasWrittenWhateverThePathOrBytes) {
    // The three records cover a path with a space plus a real project; every field empty or zero;
    // and a path holding a backslash, newline and carriage return, with a negative time and bytes
    // holding CR LF, a NUL and a high byte. The length 8 takes the seven written characters plus
    // the literal's terminating NUL, so the bytes also end in a NUL.
    const std::vector<TRecoveryRecord> Records = {
        {"/home/ann/Plant A.ODVProj", 1715688000, ExampleText()},
        {"", 0, ""},
        {"/tmp/odd\\name\nwith\rbreaks.ODVProj", -5, std::string("a\r\nb\0c\xe9", 8)},
    };
    for (const TRecoveryRecord& Record : Records) {
        TRecoveryRecord Read;
        std::string Reason;
        // The round trip must hold for every record, so line breaks and backslashes in the path,
        // and NULs in the bytes, have to survive the text format. Reason explains any refusal.
        ASSERT_TRUE(ParseRecoveryRecord(FormatRecoveryRecord(Record), Read, &Reason)) << Reason;
        EXPECT_EQ(Read, Record);
    }
}

TEST(RecoveryRecord, RefusesForeignDamagedAndCutFilesSayingWhy) {
    // Good is a valid record whose 12 project bytes ("project text") follow the header. Cutting 3
    // bytes off leaves 9, and appending "more" gives 16. Both are reported against the 12 that
    // BYTES declares, and both are called cut short.
    const std::string Good = FormatRecoveryRecord({"/p.ODVProj", 12, "project text"});
    // Input without the recovery header, whether empty or a plain project file, is foreign. A TIME
    // that is not a number, a PATH with a lone backslash, and a header lacking the blank line
    // after BYTES each name their own damaged field.
    const struct {
        std::string Bytes;
        std::string Reason;
    } Cases[] = {
        {"", "not a recovery file"},
        {ExampleText(), "not a recovery file"},
        {Good.substr(0, Good.size() - 3), "the project holds 9 bytes instead of 12 (cut short)"},
        {Good + "more", "the project holds 16 bytes instead of 12 (cut short)"},
        {"Dravent recovery 1\nPATH=/p\nTIME=x\nBYTES=0\n\n", "the time is missing or damaged"},
        {"Dravent recovery 1\nPATH=/p\\q\nTIME=1\nBYTES=0\n\n",
         "the project's file name is missing or damaged"},
        {"Dravent recovery 1\nPATH=/p\nTIME=1\nBYTES=0\n",
         "the length of the project is missing or damaged"},
    };
    for (const auto& Case : Cases) {
        TRecoveryRecord Read;
        std::string Reason;
        EXPECT_FALSE(ParseRecoveryRecord(Case.Bytes, Read, &Reason)) << Case.Reason;
        // The whole reason text must match exactly; the streamed case reason only labels a
        // failure.
        EXPECT_EQ(Reason, Case.Reason);
    }
}

TEST(RecoveryFileNames, NameTheProgramAndItsFolderTheUsersStateFolder) {
    // The name has the form dravent-<pid>-<start ticks>.recovery, and WriterOfRecoveryFile must
    // invert it exactly.
    const TProcessIdentity Writer{4242, 987654321ULL};
    EXPECT_EQ(RecoveryFileName(Writer), "dravent-4242-987654321.recovery");
    EXPECT_EQ(WriterOfRecoveryFile(RecoveryFileName(Writer)), Writer);
    // Each foreign name breaks one rule: an extra suffix, a missing field, a negative or zero pid,
    // another prefix, trailing letters after the ticks, an empty stem, a pid of 4294967297 (beyond
    // 32 bits), and a number too large for 64 bits.
    for (const char* Foreign :
         {"dravent-4242-1.recovery.unreadable", "dravent-4242.recovery", "dravent--1-2.recovery",
          "dravent-0-2.recovery", "other-1-2.recovery", "dravent-1-2x.recovery", ".recovery",
          "dravent-4294967297-2.recovery", "dravent-99999999999999999999-2.recovery"})
        EXPECT_FALSE(WriterOfRecoveryFile(Foreign)) << Foreign;

    // The folder is <base>/dravent/recovery. Base is the first argument when it is an absolute
    // path, and <home>/.local/state otherwise. With neither usable the result is empty, meaning no
    // folder.
    EXPECT_EQ(RecoveryFolderOf("/s", "/home/ann"), "/s/dravent/recovery");
    EXPECT_EQ(RecoveryFolderOf(nullptr, "/home/ann"), "/home/ann/.local/state/dravent/recovery");
    EXPECT_EQ(RecoveryFolderOf("relative", "/home/ann"), "/home/ann/.local/state/dravent/recovery");
    EXPECT_EQ(RecoveryFolderOf("", ""), "");

    // Two running programs never share a file; this one is running.
    const TProcessIdentity Self = CurrentProcess();
    EXPECT_NE(Self.StartTicks, 0U);
    EXPECT_TRUE(IsProcessRunning(Self));
    // The same pid with other start ticks counts as a different process that is not running, so a
    // reused pid never protects a dead writer's file.
    EXPECT_FALSE(IsProcessRunning({Self.Pid, Self.StartTicks + 1}));
}

TEST(RecoveryFiles, OwnFileIsPrivateReplacedWholeAndRemoved) {
    TPrivateFolder Home;
    const fs::path Folder = Home / "state/dravent/recovery";
    // The liveness callback reports every writer as running, so nothing here is treated as left
    // behind.
    TRecoveryFiles Files(Folder.string(), {77, 5}, [](const TProcessIdentity&) { return true; });
    EXPECT_EQ(Files.OwnPath(), (Folder / "dravent-77-5.recovery").string());
    ::umask(022);
    // Under the umask of 022 set just above, default creation would give 0755 folders and 0644
    // files. The checks show that Write creates the missing folders and the file as 0700 and 0600
    // regardless. The umask stays changed for the rest of this test process.
    ASSERT_TRUE(Files.Write({"/a.ODVProj", 1, "first"}));
    EXPECT_EQ(RightsOf(Folder), 0700U);
    EXPECT_EQ(RightsOf(Files.OwnPath()), 0600U);
    // A second write replaces the file whole and keeps 0600. The folder then holds only that
    // single entry.
    ASSERT_TRUE(Files.Write({"/a.ODVProj", 2, "second"}));
    EXPECT_EQ(RightsOf(Files.OwnPath()), 0600U);
    std::string Bytes;
    ASSERT_TRUE(ReadWholeFile(Files.OwnPath(), Bytes));
    EXPECT_EQ(Bytes, FormatRecoveryRecord({"/a.ODVProj", 2, "second"}));
    // Nothing but the file itself is left in the folder (no temporary files).
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
    Files.RemoveOwn();
    EXPECT_FALSE(fs::exists(Files.OwnPath()));
}

/// A child process that writes its recovery file, tells the parent, and waits to be killed.
pid_t StartWriter(const fs::path& Folder, const TRecoveryRecord& Record) {
    // The pipe makes the parent wait until the child's file is on disk. The child sends one byte:
    // '1' if Write succeeded, '0' otherwise.
    int Pipe[2];
    EXPECT_EQ(::pipe(Pipe), 0);
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::close(Pipe[0]);
        // The child's TRecoveryFiles uses the child's own identity, so the file name carries the
        // child's pid and start ticks.
        TRecoveryFiles Files(Folder.string(), CurrentProcess());
        const char Ok = Files.Write(Record) ? '1' : '0';
        (void)!::write(Pipe[1], &Ok, 1);
        // pause returns after any handled signal, so the loop keeps the child alive, and never
        // back in test code, until the SIGKILL from Kill, which cannot be caught.
        for (;;)
            ::pause();
    }
    ::close(Pipe[1]);
    char Ok = 0;
    // The parent closed its write end first. A child that dies before writing therefore makes read
    // return 0 instead of blocking forever.
    EXPECT_EQ(::read(Pipe[0], &Ok, 1), 1);
    EXPECT_EQ(Ok, '1');
    ::close(Pipe[0]);
    // The caller owns the child and must Kill it; nothing is reaped here.
    return Child;
}

// SIGKILL ends the child at once. waitpid then reaps it, so no zombie is left holding the pid.
void Kill(pid_t Child) {
    ::kill(Child, SIGKILL);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
}

TEST(RecoveryFiles, AFileIsLeftBehindOnlyOnceItsProgramWasKilled) {
    TPrivateFolder Home;
    const TRecoveryRecord First{"/p/first.ODVProj", 100, "first project"};
    const TRecoveryRecord Second{"", 200, "second project"};
    // Both children write into the same folder. The second record has an empty project path.
    const pid_t A = StartWriter(Home.Path, First);
    const pid_t B = StartWriter(Home.Path, Second);
    // No callback is given, so the outcome below depends on whether the children's real processes
    // still exist.
    TRecoveryFiles Files(Home.Path.string(), CurrentProcess());
    // Two running copies keep two files, and neither is offered while they run.
    EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path), fs::directory_iterator()), 2);
    EXPECT_TRUE(Files.FindLeftBehind().empty());

    Kill(A);
    // With A killed and reaped, only A's file is left behind; B still runs.
    std::vector<TLeftRecovery> Left = Files.FindLeftBehind();
    ASSERT_EQ(Left.size(), 1U);
    EXPECT_TRUE(Left[0].Readable) << Left[0].Reason;
    // Only the header is read until the file is offered.
    EXPECT_EQ(Left[0].Record, (TRecoveryRecord{First.ProjectPath, First.SavedAt, ""}));
    // ReadLeftRecovery loads the project bytes into the entry in place, which completes the
    // record.
    ASSERT_TRUE(ReadLeftRecovery(Left[0])) << Left[0].Reason;
    EXPECT_EQ(Left[0].Record, First);
    // The file's name still decodes to A's pid, which ties the entry to the killed writer.
    EXPECT_EQ(WriterOfRecoveryFile(fs::path(Left[0].Path).filename().string())->Pid, A);
    Kill(B);
    // Both files are now offered, which shows that ReadLeftRecovery only read A's file and did not
    // remove it.
    EXPECT_EQ(Files.FindLeftBehind().size(), 2U);
}

/// Answers the questions with `Answers` in turn, then every one with `Answer`, and records
/// what `Open` was given.
struct TOffer : test::TRecordedMessages {
    // Returned for every question once Answers is used up.
    bool Answer = false;
    std::deque<bool> Answers;
    std::vector<TRecoveryRecord> Opened;
    // Each question goes into Shown with a "confirm: " prefix, alongside the "info: " and
    // "warning: " messages, so a test can compare the whole sequence.
    bool Confirm(const std::string& Text) override {
        Shown.push_back("confirm: " + Text);
        if (Answers.empty())
            return Answer;
        const bool Next = Answers.front();
        Answers.pop_front();
        return Next;
    }
    // Runs the offer with a fresh catalogue. The open callback only records what it is given and
    // reports success. Below, the result is true only when a record was opened.
    bool Run(TRecoveryFiles& Files) {
        TParameterCatalogue Catalogue;
        return OfferLeftRecoveries(Files, *this, Catalogue, [this](const TRecoveryRecord& R) {
            Opened.push_back(R);
            return true;
        });
    }
};

// Dead writes as pid 11. Self is pid 12 and treats only pid 12 as running, so from Self's view
// Dead's file is left behind.
struct RecoveryOffer : testing::Test {
    TPrivateFolder Home;
    TRecoveryFiles Dead{Home.Path.string(), {11, 1}};
    TRecoveryFiles Self{
        Home.Path.string(), {12, 1}, [](const TProcessIdentity& P) { return P.Pid == 12; }};
    const TRecoveryRecord Record{"/home/ann/Plant.ODVProj", 1715688000, ExampleText()};
    // The expected prompts embed the time exactly as RecoveryTimeText formats it, so these tests
    // do not depend on that format.
    const std::string Time = RecoveryTimeText(1715688000);
};

TEST_F(RecoveryOffer, YesOpensTheProjectAndKeepsItAsThisProgramsOwn) {
    // Yes opens the record, removes the dead writer's file and writes the same record as Self's
    // own file.
    ASSERT_TRUE(Dead.Write(Record));
    TOffer Offer;
    Offer.Answer = true;
    EXPECT_TRUE(Offer.Run(Self));
    // The prompt names only the last component of the project path.
    EXPECT_EQ(Offer.Shown, std::vector<std::string>{"confirm: Recover unsaved changes of "
                                                    "Plant.ODVProj from " +
                                                    Time + "?"});
    ASSERT_EQ(Offer.Opened.size(), 1U);
    EXPECT_EQ(Offer.Opened[0], Record);
    EXPECT_FALSE(fs::exists(Dead.OwnPath()));
    std::string Bytes;
    ASSERT_TRUE(ReadWholeFile(Self.OwnPath(), Bytes));
    EXPECT_EQ(Bytes, FormatRecoveryRecord(Record));
}

TEST_F(RecoveryOffer, NoKeepsTheChangesForALaterStartUnlessTheUserDiscardsThem) {
    // A record with an empty path is shown as "a new project".
    ASSERT_TRUE(Dead.Write({"", 1715688000, ExampleText()}));
    const std::string Offered =
        "confirm: Recover unsaved changes of a new project from " + Time + "?";
    const std::string Discard = "confirm: Discard the unsaved changes of a new project from " +
                                Time + " for good? No keeps them for the next start.";
    // Not now, and not for good: the file stays and is offered at the next start.
    TOffer Later;
    // No to the offer, then no to discarding for good.
    Later.Answers = {false, false};
    EXPECT_FALSE(Later.Run(Self));
    EXPECT_EQ(Later.Shown, (std::vector<std::string>{Offered, Discard}));
    EXPECT_TRUE(fs::exists(Dead.OwnPath()));
    // Not now, and for good: said, removed, never offered again.
    TOffer Never;
    // No to the offer, then yes to discarding, which removes the file and adds an info line.
    Never.Answers = {false, true};
    EXPECT_FALSE(Never.Run(Self));
    EXPECT_EQ(Never.Shown,
              (std::vector<std::string>{Offered, Discard,
                                        "info: The unsaved changes of a new project from " + Time +
                                            " are discarded."}));
    EXPECT_TRUE(Never.Opened.empty());
    EXPECT_FALSE(fs::exists(Dead.OwnPath()));
    EXPECT_FALSE(Never.Run(Self)); // nothing is offered twice
    // The second run asks nothing, so the count stays 3.
    EXPECT_EQ(Never.Shown.size(), 3U);
}

TEST_F(RecoveryOffer, AnUnreadableFileIsKeptAsideAndNamed) {
    const struct {
        std::string Bytes;
        std::string Reason;
    } Cases[] = {
        {FormatRecoveryRecord(Record).substr(0, 300), "the project holds"},
        {FormatRecoveryRecord({"/x.ODVProj", 1, "[FILE INFO]\r\nnonsense\r\n"}),
         "the project in it is not valid: "},
    };
    for (const auto& Case : Cases) {
        // The damaged bytes go straight to Dead's path, bypassing TRecoveryFiles::Write.
        ASSERT_TRUE(WriteFileAtomically(Dead.OwnPath(), Case.Bytes));
        TOffer Offer;
        Offer.Answer = true;
        // Even with yes as the answer, nothing is asked or opened, and exactly one warning is
        // shown.
        EXPECT_FALSE(Offer.Run(Self));
        EXPECT_TRUE(Offer.Opened.empty());
        const std::string Kept = Dead.OwnPath() + ".unreadable";
        ASSERT_EQ(Offer.Shown.size(), 1U);
        // rfind with position 0 can only match at the start, so this checks that the warning
        // begins with the path and the start of the reason; the rest of the reason varies.
        EXPECT_EQ(Offer.Shown[0].rfind("warning: The recovery file " + Dead.OwnPath() +
                                           " cannot be read (" + Case.Reason,
                                       0),
                  0U)
            << Offer.Shown[0];
        EXPECT_NE(Offer.Shown[0].find("It was kept as " + Kept + "."), std::string::npos);
        std::string Bytes;
        // The kept copy holds the damaged bytes unchanged. It is removed so that the next case
        // starts without a .unreadable file.
        ASSERT_TRUE(ReadWholeFile(Kept, Bytes));
        EXPECT_EQ(Bytes, Case.Bytes);
        fs::remove(Kept);
    }
    // A file kept aside before is never replaced: the next one takes a number.
    ASSERT_TRUE(WriteFileAtomically(Dead.OwnPath() + ".unreadable", "kept before"));
    ASSERT_TRUE(WriteFileAtomically(Dead.OwnPath(), "not a recovery file"));
    // With .unreadable taken, SetAside moves the file to .1.unreadable and returns that path. The
    // earlier copy keeps its bytes.
    EXPECT_EQ(TRecoveryFiles::SetAside(Dead.OwnPath()), Dead.OwnPath() + ".1.unreadable");
    std::string Bytes;
    ASSERT_TRUE(ReadWholeFile(Dead.OwnPath() + ".unreadable", Bytes));
    EXPECT_EQ(Bytes, "kept before");
}

/// Every entry under `Root`, links not followed: its name, kind and rights, owner, link text
/// and bytes.
std::string TreeSnapshot(const fs::path& Root) {
    std::string Text;
    for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
        struct stat S {};
        ::lstat(Entry.path().c_str(), &S);
        // lstat describes a link itself, not its target. The full st_mode, type bits included, and
        // the owner uid go into the text, so any change of kind, rights or owner alters the
        // snapshot.
        Text += Entry.path().string() + " " + std::to_string(S.st_mode) + " " +
                std::to_string(S.st_uid);
        if (S_ISLNK(S.st_mode))
            Text += " -> " + fs::read_symlink(Entry.path()).string();
        std::string Bytes;
        // Only regular files add their bytes. A file that cannot be read adds none.
        if (S_ISREG(S.st_mode) && ReadWholeFile(Entry.path().string(), Bytes))
            Text += " " + Bytes;
        Text += "\n";
    }
    return Text;
}

// A recovery folder or file that someone else put there or may read is refused: nothing is
// written into or through it, everything stays as it was, and the start says once that
// unsaved changes are not kept.
TEST(RecoveryFiles, FoldersAndFilesOthersControlAreRefusedAndLeftAsTheyWere) {
    // Run as root, a planted file open to all would still be root's own. So that case hands the
    // file to uid and gid 65534 and expects the ownership reason instead of the readability one.
    const bool Root = ::geteuid() == 0;
    // Each case plants something at the folder path or at the own-file path. FolderRefused marks
    // cases where the folder itself is refused, which also makes the offer warn once.
    const struct {
        const char* What;
        std::function<void(const fs::path& Folder, const fs::path& Own)> Plant;
        std::string Reason;
        bool FolderRefused;
    } Cases[] = {
        {"a link at the file's name",
         [](const fs::path& Folder, const fs::path& Own) {
             ::mkdir(Folder.c_str(), 0700);
             // The link points at a readable file beside the folder, so writing through the link
             // would overwrite that file. The snapshot proves it stays unchanged.
             WriteFileAtomically((Folder.parent_path() / "victim").string(), "victim's bytes");
             ::chmod((Folder.parent_path() / "victim").c_str(), 0644);
             EXPECT_EQ(::symlink("../victim", Own.c_str()), 0);
         },
         "is a symbolic link; it is left as it is", false},
        {"a file of another user, open to all, at the file's name",
         [](const fs::path& Folder, const fs::path& Own) {
             ::mkdir(Folder.c_str(), 0700);
             WriteFileAtomically(Own.string(), "someone else's bytes");
             ::chmod(Own.c_str(), 0666);
             if (::geteuid() == 0) {
                 EXPECT_EQ(::chown(Own.c_str(), 65534, 65534), 0);
             }
         },
         Root ? "belongs to another user" : "may be read by others", false},
        {"a folder open to all",
         [](const fs::path& Folder, const fs::path&) {
             ::mkdir(Folder.c_str(), 0700);
             ::chmod(Folder.c_str(), 0777);
         },
         "is open to others, who may write into it (mode 0777)", true},
        {"a link to another folder",
         [](const fs::path& Folder, const fs::path&) {
             ::mkdir((Folder.parent_path() / "elsewhere").c_str(), 0700);
             // The folder path is itself a link, here to a private folder, and is refused even so.
             EXPECT_EQ(::symlink("elsewhere", Folder.c_str()), 0);
         },
         "is a symbolic link", true},
    };
    for (const auto& Case : Cases) {
        TPrivateFolder Home;
        const fs::path Folder = Home / "recovery";
        TRecoveryFiles Files(Folder.string(), {77, 5},
                             [](const TProcessIdentity&) { return false; });
        Case.Plant(Folder, Files.OwnPath());
        // A refused Write and a later RemoveOwn must each leave every entry, mode, owner and byte
        // exactly as planted.
        const std::string Before = TreeSnapshot(Home.Path);
        std::string Reason;
        EXPECT_FALSE(Files.Write({"/a.ODVProj", 1, "unsaved work"}, &Reason)) << Case.What;
        EXPECT_NE(Reason.find(Case.Reason), std::string::npos) << Case.What << ": " << Reason;
        EXPECT_EQ(TreeSnapshot(Home.Path), Before) << Case.What;
        Files.RemoveOwn();
        EXPECT_EQ(TreeSnapshot(Home.Path), Before) << Case.What;
        if (Case.FolderRefused) {
            TOffer Offer;
            // With the folder refused, the offer asks nothing and warns once, giving the reason.
            EXPECT_FALSE(Offer.Run(Files));
            ASSERT_EQ(Offer.Shown.size(), 1U) << Case.What;
            EXPECT_EQ(Offer.Shown[0].rfind("warning: Unsaved changes are not kept for recovery "
                                           "in this session: ",
                                           0),
                      0U)
                << Offer.Shown[0];
            EXPECT_NE(Offer.Shown[0].find(Case.Reason), std::string::npos) << Offer.Shown[0];
        }
    }
}

} // namespace
} // namespace dravent
