#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& Path) {
    return "'" + Path.string() + "'";
}

/// All that can change about a node: its kind, rights, device, link text, and the bytes of
/// the file it is or points to.
std::string Snapshot(const fs::path& Path) {
    struct stat Info {};
    if (::lstat(Path.c_str(), &Info) != 0)
        return "missing";
    std::string Text = std::to_string(Info.st_mode) + " " + std::to_string(Info.st_rdev);
    std::error_code Error;
    if (S_ISLNK(Info.st_mode)) {
        const fs::path Target = fs::read_symlink(Path, Error);
        Text += " -> " + Target.string() + " " + Snapshot(Path.parent_path() / Target);
    } else if (S_ISREG(Info.st_mode)) {
        std::string Bytes;
        ReadWholeFile(Path.string(), Bytes);
        Text += " " + Bytes;
    }
    return Text;
}

} // namespace

// Whatever is at an output's name other than a file the user may replace stays as it was,
// with --force too: a pipe or device is never replaced by a file, a link never followed or
// replaced, a read-only file never replaced.
TEST(OutputTargetCli, ReportChartsAndExportLeaveEveryOtherTargetAsItWas) {
    const std::string Example = Quoted(fs::path(DRAVENT_EXAMPLES) / "single-fan.ODVProj");
    const struct {
        const char* Command;
        std::function<std::string(const fs::path& Dir)> Arguments;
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
    const struct {
        const char* Kind;
        std::function<bool(const fs::path& Target)> Make;
    } Targets[] = {
        {"pipe", [](const fs::path& T) { return ::mkfifo(T.c_str(), 0600) == 0; }},
        {"character device",
         [](const fs::path& T) { return ::mknod(T.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"dangling link",
         [](const fs::path& T) { return ::symlink("nothing-yet", T.c_str()) == 0; }},
        {"link to a file",
         [](const fs::path& T) {
             return WriteFileAtomically((T.parent_path() / "victim").string(), "victim's bytes") &&
                    ::symlink("victim", T.c_str()) == 0;
         }},
        {"read-only file",
         [](const fs::path& T) {
             return WriteFileAtomically(T.string(), "old bytes") && ::chmod(T.c_str(), 0444) == 0;
         }},
    };
    int Case = 0;
    for (const auto& C : Commands)
        for (const auto& T : Targets) {
            const std::string What = std::string(C.Command) + " onto a " + T.Kind;
            const fs::path Dir = CliFolder() / ("target-" + std::to_string(++Case));
            fs::create_directories(Dir);
            const fs::path Target = Dir / C.Target;
            if (!T.Make(Target)) {
                // Making a device needs the right to; elsewhere the case is left out.
                std::cout << "[ SKIPPED  ] " << What << ": cannot be made here\n";
                continue;
            }
            const std::string Before = Snapshot(Target);
            const TCliRun R = RunCli(C.Arguments(Dir));
            if (R.Exit == 2 && std::string(C.Command) != "export") {
                std::cout << "[ SKIPPED  ] " << What << ": this build draws no reports\n";
                continue;
            }
            EXPECT_EQ(R.Exit, 1) << What << "\n" << R.Err;
            EXPECT_NE(R.Err.find(Target.string()), std::string::npos) << What << "\n" << R.Err;
            EXPECT_EQ(Snapshot(Target), Before) << What;
            EXPECT_FALSE(fs::exists(fs::symlink_status(Dir / "nothing-yet"))) << What;
        }
}

// A listing that cannot be written (a full disk here) is an error with a message, not a
// silent success.
TEST(OutputTargetCli, AFailedWriteOfStandardOutputIsAnError) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "/dev/full is needed";
    const std::string Example = Quoted(fs::path(DRAVENT_EXAMPLES) / "single-fan.ODVProj");
    for (const std::string& Command :
         {"results --json " + Example, "results " + Example, "texts " + Example,
          "fields " + Example, std::string("regions")}) {
        const fs::path Err = CliFolder() / "full-err";
        const std::string Line = "XDG_CONFIG_HOME=" + Quoted(ConfigHome()) + " '" + DRAVENT_CLI +
                                 "' " + Command + " >/dev/full 2>" + Quoted(Err);
        const int Status = std::system(Line.c_str());
        std::string Message;
        ReadWholeFile(Err.string(), Message);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Command;
        EXPECT_NE(Message.find("the output cannot be written: No space left on device"),
                  std::string::npos)
            << Command << "\n"
            << Message;
    }
}
