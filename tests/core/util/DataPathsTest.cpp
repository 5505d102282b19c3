/*
 * Checks how TDataPaths finds the program's data folders and help pages from the program's folder
 * and the environment, inside a fresh temporary tree. The fixture hands TDataPaths a getter over
 * its own map instead of the real environment, and SetUp points both XDG variables into the tree
 * so no folder outside it can match. Because the getter reads the map at each call, a test can
 * change the map after constructing TDataPaths and the next lookup sees the change.
 */
#include "util/DataPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

using namespace dravent;
namespace fs = std::filesystem;

namespace {

// A temporary tree with a fake environment.
class DataPathsTest : public ::testing::Test {
protected:
    fs::path Root;
    std::map<std::string, std::string> Env;

    TDataPaths::TGetenv Getenv() {
        // The returned pointer stays valid only while that map entry is neither changed nor
        // erased; an unset name gives nullptr, as getenv does.
        return [this](const char* Name) -> const char* {
            auto It = Env.find(Name);
            return It == Env.end() ? nullptr : It->second.c_str();
        };
    }
    fs::path MakeFolder(const fs::path& Relative) {
        fs::create_directories(Root / Relative);
        return Root / Relative;
    }
    void Write(const fs::path& Relative) {
        fs::create_directories((Root / Relative).parent_path());
        std::ofstream(Root / Relative) << "<html></html>";
    }
    void SetUp() override {
        const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep the root apart between tests and between runs that
        // share the temporary folder.
        Root = fs::path(::testing::TempDir()) / (std::string("dravent-data-paths-") + Test->name() +
                                                 "-" + std::to_string(::getpid()));
        fs::remove_all(Root);
        fs::create_directories(Root);
        // Nothing outside the temporary tree may match.
        Env["XDG_DATA_DIRS"] = (Root / "none").string();
        Env["XDG_DATA_HOME"] = (Root / "nohome").string();
    }
    void TearDown() override { fs::remove_all(Root); }
};

// A program in usr/bin finds usr/share/dravent, the share folder one level above its own folder.
TEST_F(DataPathsTest, InstalledProgramFindsShareBesideItsFolder) {
    MakeFolder("usr/bin");
    Write("usr/share/dravent/help/index.html");
    TDataPaths Paths(Root / "usr/bin", Getenv());
    EXPECT_EQ(Paths.HelpFolder(), Root / "usr/share/dravent/help");
    EXPECT_EQ(Paths.HelpPage("index.html"), Root / "usr/share/dravent/help/index.html");
    // A page that does not exist in the found folder gives nullopt.
    EXPECT_EQ(Paths.HelpPage("missing.html"), std::nullopt);
}

// From build/src/gui the staged share folder is two levels up.
TEST_F(DataPathsTest, BuildTreeProgramFindsTheStagedFolders) {
    MakeFolder("build/src/gui");
    MakeFolder("build/share/dravent/help");
    MakeFolder("build/share/dravent/examples");
    TDataPaths Paths(Root / "build/src/gui", Getenv());
    EXPECT_EQ(Paths.HelpFolder(), Root / "build/share/dravent/help");
    EXPECT_EQ(Paths.Find("examples"), Root / "build/share/dravent/examples");
    EXPECT_EQ(Paths.Find("nothing"), std::nullopt);
}

TEST_F(DataPathsTest, OverrideComesFirstThenTheProgramThenXdgFolders) {
    MakeFolder("prefix/bin");
    MakeFolder("prefix/share/dravent/help");
    MakeFolder("xdg1/dravent/help");
    MakeFolder("own/help");
#ifdef _WIN32
    // The list separator is ';' on Windows and ':' elsewhere; the relative entry is passed over.
    Env["XDG_DATA_DIRS"] = "relative/ignored;" + (Root / "xdg1").string();
#else
    Env["XDG_DATA_DIRS"] = "relative/ignored:" + (Root / "xdg1").string();
#endif
    TDataPaths Paths(Root / "prefix/bin", Getenv());
    // The program's own share folder wins over the XDG folder.
    EXPECT_EQ(Paths.HelpFolder(), Root / "prefix/share/dravent/help");

    // Set after Paths was made, the override still applies.
    Env["DRAVENT_DATA_DIR"] = (Root / "own").string();
    EXPECT_EQ(Paths.HelpFolder(), Root / "own/help");

    Env.erase("DRAVENT_DATA_DIR");
    // With no share folder beside the program, the XDG folder is used.
    TDataPaths Elsewhere(Root / "elsewhere/bin", Getenv());
    EXPECT_EQ(Elsewhere.HelpFolder(), Root / "xdg1/dravent/help");
    // The relative XDG entry never appears among the candidates.
    for (const fs::path& Candidate : Elsewhere.Candidates("help"))
        EXPECT_TRUE(Candidate.is_absolute()) << Candidate;
}

TEST_F(DataPathsTest, HelpPageTakesOnlyAPlainFileName) {
    MakeFolder("usr/bin");
    Write("usr/share/dravent/help/index.html");
    Write("usr/share/dravent/secret.txt");
    TDataPaths Paths(Root / "usr/bin", Getenv());
    // Empty and dot names, names with a folder part and absolute paths are all refused, even where
    // a file of that name exists.
    for (const char* Bad : {"", ".", "..", "../secret.txt", "sub/index.html", "/etc/passwd"})
        EXPECT_EQ(Paths.HelpPage(Bad), std::nullopt) << Bad;
}

TEST_F(DataPathsTest, RunningProgramKnowsItsFolder) {
    const auto Candidates = TDataPaths::ForThisProgram().Candidates("help");
    ASSERT_FALSE(Candidates.empty());
    // This test program sits in BUILD/tests, so the staged build folder is a candidate.
    bool BesideBuild = false;
    for (const fs::path& C : Candidates)
        BesideBuild = BesideBuild || C.parent_path().parent_path().filename() == "share";
    EXPECT_TRUE(BesideBuild);
}

} // namespace
