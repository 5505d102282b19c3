// On Windows: whatever is at an output's name other than a file the user may replace stays as
// it was, with --force too: a folder is never replaced by a file, a link never followed or
// replaced, a read-only file never replaced.
#include "CliRun.h"

#include "util/AtomicFile.h"
#include "util/Utf8Path.h"

#include "support/WindowsFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Uses the UTF-8 form of the path, so names with non-ASCII letters reach the command line as UTF-8
// bytes, and the quotes keep names with spaces as one argument.
std::string Quoted(const fs::path& Path) {
    return "'" + Utf8FromPath(Path) + "'";
}

/// All that can change about a name: its attributes, and the bytes of the file it is.
std::string Snapshot(const fs::path& Path) {
    // GetFileAttributesW reports on the name itself, so for a link the recorded attributes are the
    // link's own, with the reparse-point bit.
    const DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes == INVALID_FILE_ATTRIBUTES)
        return "missing";
    std::string Text = std::to_string(Attributes);
    std::string Bytes;
    // Folders and links contribute only their attributes. A plain file also contributes its bytes,
    // so a rewritten file changes the snapshot even when its attributes stay the same.
    if (!(Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        ReadWholeFile(Utf8FromPath(Path), Bytes))
        Text += " " + Bytes;
    return Text;
}

} // namespace

// Runs each of the three commands against each of the four kinds of pre-made target, twelve cases.
// Each case gets its own folder, target-1 to target-12, so no case sees another's leftovers.
TEST(OutputTargetCliWindows, ReportChartsAndExportLeaveEveryOtherTargetAsItWas) {
    const std::string Example = Quoted(fs::path(DRAVENT_EXAMPLES) / "single-fan.ODVProj");
    const struct {
        const char* Command;
        std::function<std::string(const fs::path& Dir)> Arguments;
        // charts writes a fixed file name inside the --dir folder, so its target is that name
        // rather than the folder itself.
        const char* Target; // the output's name in the folder
    } Commands[] = {
        {"export",
         [&](const fs::path& Dir) {
             return "export " + Example + " --format csv --force --out " + Quoted(Dir / "out");
         },
         "out"},
        {"report",
         [&](const fs::path& Dir) {
             return "report " + Example + " --format html --force --out " + Quoted(Dir / "out");
         },
         "out"},
        {"charts",
         [&](const fs::path& Dir) {
             return "charts " + Example + " --system 1 --force --dir " + Quoted(Dir);
         },
         "001DVT.WMF"},
    };
    // Make returns false when the target cannot be created here, and the case is then skipped
    // instead of failed.
    const struct {
        const char* Kind;
        std::function<bool(const fs::path& Target)> Make;
    } Targets[] = {
        {"folder", [](const fs::path& T) { return fs::create_directory(T); }},
        {"read-only file",
         [](const fs::path& T) {
             return WriteFileAtomically(Utf8FromPath(T), "old bytes") &&
                    SetFileAttributesW(T.c_str(), FILE_ATTRIBUTE_READONLY);
         }},
        {"link to a file",
         [](const fs::path& T) {
             return WriteFileAtomically(Utf8FromPath(T.parent_path() / "victim"),
                                        "victim's bytes") &&
                    MakeLink(T.parent_path() / "victim", T);
         }},
        {"dangling link",
         [](const fs::path& T) { return MakeLink(T.parent_path() / "nothing-yet", T); }},
    };
    int Case = 0;
    for (const auto& C : Commands)
        for (const auto& T : Targets) {
            const std::string What = std::string(C.Command) + " onto a " + T.Kind;
            const fs::path Dir = CliFolder() / ("target-" + std::to_string(++Case));
            fs::create_directories(Dir);
            const fs::path Target = Dir / C.Target;
            if (!T.Make(Target)) {
                // Links need a system and user that may make them.
                std::cout << "[ SKIPPED  ] " << What << ": cannot be made here\n";
                continue;
            }
            const std::string Before = Snapshot(Target);
            // In cases without a victim file both snapshots read "missing", so the later
            // comparison also proves that nothing was created under that name.
            const std::string Victim = Snapshot(Dir / "victim");
            const TCliRun R = RunCli(C.Arguments(Dir));
            // Exit 2 from report or charts is taken as a build without drawing support and skips
            // the case. Export has no such excuse, so an exit 2 from export fails the check below.
            if (R.Exit == 2 && std::string(C.Command) != "export") {
                std::cout << "[ SKIPPED  ] " << What << ": this build draws no reports\n";
                continue;
            }
            EXPECT_EQ(R.Exit, 1) << What << "\n" << R.Err;
            // The error message must name the refused target, in its UTF-8 form.
            EXPECT_NE(R.Err.find(Utf8FromPath(Target)), std::string::npos) << What << "\n" << R.Err;
            EXPECT_EQ(Snapshot(Target), Before) << What;
            EXPECT_EQ(Snapshot(Dir / "victim"), Victim) << What;
            // The dangling link points at nothing-yet. Had the program followed the link and
            // written through it, a file would now exist there.
            EXPECT_FALSE(fs::exists(Dir / "nothing-yet")) << What;
        }
}

// An existing file is replaced only with --force.
TEST(OutputTargetCliWindows, AnExistingFileIsReplacedOnlyWithForce) {
    const std::string Example = Quoted(fs::path(DRAVENT_EXAMPLES) / "single-fan.ODVProj");
    const fs::path Dir = CliFolder() / "existing";
    fs::create_directories(Dir);
    // The umlauts and the space make the refusal message and the write both deal with a name that
    // needs UTF-8 conversion and quoting.
    const fs::path Target = Dir / PathFromUtf8("Kühlturm Süd.csv");
    ASSERT_TRUE(WriteFileAtomically(Utf8FromPath(Target), "old bytes"));
    const std::string Command = "export " + Example + " --format csv --out " + Quoted(Target);
    // Without --force the run must exit 1, name the file in the expected sentence, and leave the
    // old bytes in place.
    const TCliRun Refused = RunCli(Command);
    EXPECT_EQ(Refused.Exit, 1) << Refused.Err;
    EXPECT_NE(Refused.Err.find(Utf8FromPath(Target) + " exists; use --force to replace it."),
              std::string::npos)
        << Refused.Err;
    std::string Bytes;
    ASSERT_TRUE(ReadWholeFile(Utf8FromPath(Target), Bytes));
    EXPECT_EQ(Bytes, "old bytes");
    // The same command with --force must succeed and change the contents. Only the inequality is
    // checked, not the exported text.
    const TCliRun Forced = RunCli(Command + " --force");
    EXPECT_EQ(Forced.Exit, 0) << Forced.Err;
    ASSERT_TRUE(ReadWholeFile(Utf8FromPath(Target), Bytes));
    EXPECT_NE(Bytes, "old bytes");
}
