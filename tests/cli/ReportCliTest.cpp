#include "report/ReportFields.h"
#include "report/ResultTexts.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace dravent;
namespace fs = std::filesystem;

namespace {

struct TReportRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Err;
};

// ctest runs test cases in parallel processes: keep their files apart.
std::string Unique() {
    return "dravent-report-" + std::to_string(::getpid());
}

// The user's settings folder the command line sees: a private one, never the real one.
fs::path ConfigHome() {
    return fs::path(testing::TempDir()) / (Unique() + "-config");
}

// Runs dravent-cli in the C locale and splits its output into lines.
TReportRun RunCli(const std::string& Arguments) {
    const fs::path Dir = fs::path(testing::TempDir());
    const fs::path Out = Dir / (Unique() + ".out"), Err = Dir / (Unique() + ".err");
    const std::string Command = "LC_ALL=C XDG_CONFIG_HOME='" + ConfigHome().string() + "' '" +
                                DRAVENT_CLI + "' " + Arguments + " >'" + Out.string() + "' 2>'" +
                                Err.string() + "'";
    const int Status = std::system(Command.c_str());
    TReportRun R;
    R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    std::string Text;
    ReadWholeFile(Out.string(), Text);
    ReadWholeFile(Err.string(), R.Err);
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        R.Lines.push_back(Line);
    return R;
}

const std::string CentralPlant = std::string("'") + DRAVENT_EXAMPLES + "/central-plant.ODVProj'";

std::string NameOf(const std::string& Line) {
    return Line.substr(0, Line.find('\t'));
}
std::string ValueOf(const std::string& Line) {
    const auto Tab = Line.find('\t');
    return Tab == std::string::npos ? std::string() : Line.substr(Tab + 1);
}

} // namespace

TEST(ReportCli, TextsListEveryLabelOfTheShownSystem) {
    // The file lists the two pumps first: system 1 is a pump, system 3 a fan.
    for (const auto& [Arguments, Name] :
         {std::pair{CentralPlant, "Chilled water pump P-2"},
          std::pair{CentralPlant + " --system 3", "AHU-1 supply fan"}}) {
        const TReportRun R = RunCli("texts " + Arguments);
        ASSERT_EQ(R.Exit, 0) << R.Err;
        const auto Labels = TResultTexts::Labels();
        ASSERT_EQ(R.Lines.size(), Labels.size());
        for (std::size_t i = 0; i < Labels.size(); ++i) {
            EXPECT_EQ(NameOf(R.Lines[i]), Labels[i].Name);
            EXPECT_EQ(R.Lines[i].find('\t'), R.Lines[i].rfind('\t')) << R.Lines[i];
        }
        EXPECT_EQ(ValueOf(R.Lines[0]), Name);
        EXPECT_EQ(ValueOf(R.Lines[1]), Name);
        EXPECT_EQ(ValueOf(R.Lines.back()), "N/A"); // written by the systems tree only
    }
    const TReportRun Pump = RunCli("texts " + CentralPlant);
    auto Text = [&](const char* Label) {
        for (const std::string& L : Pump.Lines)
            if (NameOf(L) == Label)
                return ValueOf(L);
        return std::string("<missing>");
    };
    EXPECT_EQ(Text("lblStp3_ProjMgmt_MotrPowr_Valu"), "22.0 kW"); // 29.5 hp
    EXPECT_EQ(Text("Equipment_Cost"), "$ 4,200");
    EXPECT_EQ(Text("lblStp3_ProjMgmt_UtilAltrRate7_Valu"), "Off-Peak/Alternate");
    EXPECT_EQ(Text("Opr_Hours"), "6,500 Hrs");
}

TEST(ReportCli, TextsRefuseBadRequests) {
    const struct {
        std::string Arguments;
        int Exit;
    } Cases[] = {
        {"texts " + CentralPlant + " --system 9", 1}, // five systems
        {"texts " + CentralPlant + " --system 0", 2},
        {"texts " + CentralPlant + " --system x", 2},
        {"texts " + CentralPlant + " --system", 2},
        {"texts", 2},
        {"texts '" + std::string(DRAVENT_EXAMPLES) + "/no-such-file.ODVProj'", 1},
        {"fields", 2},
    };
    for (const auto& C : Cases) {
        const TReportRun R = RunCli(C.Arguments);
        EXPECT_EQ(R.Exit, C.Exit) << C.Arguments;
        EXPECT_TRUE(R.Lines.empty()) << C.Arguments;
        EXPECT_FALSE(R.Err.empty()) << C.Arguments;
    }
}

TEST(ReportCli, FieldsListEveryRecordInTreeOrder) {
    const TReportRun R = RunCli("fields " + CentralPlant);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    const auto Fields = TReportFieldSource::FieldNames();
    const char* Expected[] = {"AHU-1 supply fan", "AHU-1 return fan", "Chilled water pump P-2",
                              "Condenser water pump P-3", "Cooling tower CT-1 fan"};
    ASSERT_EQ(R.Lines.size(), std::size(Expected) * (Fields.size() + 1));
    std::size_t Line = 0;
    for (std::size_t k = 0; k < std::size(Expected); ++k) {
        EXPECT_EQ(R.Lines[Line++], "record " + std::to_string(k + 1));
        for (std::string_view Field : Fields) {
            const std::string& L = R.Lines[Line++];
            ASSERT_EQ(NameOf(L), Field);
            if (Field == "Application_Name") {
                EXPECT_EQ(ValueOf(L), Expected[k]);
            }
            if (Field == "Field_TimeHFlow60" && k == 0) {
                EXPECT_EQ(ValueOf(L), "1152"); // 24 % of 16 h x 6 d x 50 weeks
            }
        }
    }
}

TEST(ReportCli, ReadsTheUsersSettingsAndNeverWritesThem) {
    const fs::path Settings = ConfigHome() / "ORVENTA" / "ODV.conf";
    fs::create_directories(Settings.parent_path());
    const std::string Stored = "[SETUP]\nPROGRAM\\L4=1\n"; // energy in MWh when large
    ASSERT_TRUE(WriteFileAtomically(Settings.string(), Stored));

    const TReportRun R = RunCli("texts " + CentralPlant);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    std::string Energy;
    for (const std::string& Line : R.Lines)
        if (NameOf(Line) == "Present_Kw")
            Energy = ValueOf(Line);
    EXPECT_NE(Energy.find(" MWh"), std::string::npos) << Energy;
    // Opening a project stores its units as settings; the command line drops that.
    EXPECT_EQ(RunCli("results " + CentralPlant + " --json").Exit, 0);
    std::string After;
    ASSERT_TRUE(ReadWholeFile(Settings.string(), After));
    EXPECT_EQ(After, Stored);
    fs::remove_all(ConfigHome());
}
