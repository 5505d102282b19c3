/*
 * Runs the program's texts, fields and results commands on the central-plant example and checks
 * the labels, values, record order, exit codes and handling of stored settings. RunReport runs the
 * program with LC_ALL=C and splits its standard output into lines, and NameOf and ValueOf split
 * each line at its first tab into label and value. The expected labels and fields come from
 * TResultTexts::Labels() and TReportFieldSource::FieldNames(), so line counts and order follow
 * those lists. The settings test has a Windows form that works on the registry and another that
 * works on a settings file under ConfigHome(). Both store one value, check the energy unit in the
 * output, and check that a later results run leaves the stored settings as they were.
 */
#include "CliRun.h"

#include "report/ReportFields.h"
#include "report/ResultTexts.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Lines holds standard output split at newlines, each line without its newline. Err is standard
// error unchanged.
struct TReportRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Err;
};

// Runs dravent-cli in the C locale and splits its output into lines.
TReportRun RunReport(const std::string& Arguments) {
    // Pins the locale, so the expected texts do not depend on the locale of the machine running
    // the tests.
    const TCliRun Run = RunCli(Arguments, "LC_ALL=C");
    TReportRun R;
    R.Exit = Run.Exit;
    R.Err = Run.Err;
    std::istringstream In(Run.Out);
    // getline drops each '\n' but keeps a last line that has no newline. Empty output gives no
    // lines, which the refusal test relies on.
    for (std::string Line; std::getline(In, Line);)
        R.Lines.push_back(Line);
    return R;
}

// Single quotes keep the examples path as one shell argument even if it holds spaces.
const std::string CentralPlant = std::string("'") + DRAVENT_EXAMPLES + "/central-plant.ODVProj'";

std::string NameOf(const std::string& Line) {
    // With no tab, find returns npos and the whole line becomes the name.
    return Line.substr(0, Line.find('\t'));
}
std::string ValueOf(const std::string& Line) {
    const auto Tab = Line.find('\t');
    // A line without a tab, such as "record 1", has an empty value.
    return Tab == std::string::npos ? std::string() : Line.substr(Tab + 1);
}

} // namespace

TEST(ReportCli, TextsListEveryLabelOfTheShownSystem) {
    // The file lists the two pumps first: system 1 is a pump, system 3 a fan.
    for (const auto& [Arguments, Name] :
         {std::pair{CentralPlant, "Chilled water pump P-2"},
          std::pair{CentralPlant + " --system 3", "AHU-1 supply fan"}}) {
        const TReportRun R = RunReport("texts " + Arguments);
        ASSERT_EQ(R.Exit, 0) << R.Err;
        // Line i must carry exactly Labels()[i] as its name, so both the count and the order of
        // the output follow that list.
        const auto Labels = TResultTexts::Labels();
        ASSERT_EQ(R.Lines.size(), Labels.size());
        for (std::size_t i = 0; i < Labels.size(); ++i) {
            EXPECT_EQ(NameOf(R.Lines[i]), Labels[i].Name);
            // find equals rfind only if the line has at most one tab, so no value can hold a tab
            // that would shift the columns.
            EXPECT_EQ(R.Lines[i].find('\t'), R.Lines[i].rfind('\t')) << R.Lines[i];
        }
        // The first two labels both carry the name of the shown system, which is how the loop
        // proves that --system 3 picked the fan.
        EXPECT_EQ(ValueOf(R.Lines[0]), Name);
        EXPECT_EQ(ValueOf(R.Lines[1]), Name);
        // The application-type summary is written by the systems tree only.
        for (const std::string& Line : R.Lines)
            if (NameOf(Line) == "lblApplTypeAggr_TotlPowr_Valu") {
                EXPECT_EQ(ValueOf(Line), "N/A");
            }
    }
    const TReportRun Pump = RunReport("texts " + CentralPlant);
    // Looks up a label in the default run for system 1. An absent label gives "<missing>", so a
    // failure shows that instead of an empty string.
    auto Text = [&](const char* Label) {
        for (const std::string& L : Pump.Lines)
            if (NameOf(L) == Label)
                return ValueOf(L);
        return std::string("<missing>");
    };
    EXPECT_EQ(Text("lblStp3_ProjMgmt_MotrPowr_Valu"), "22.0 kW"); // 29.5 hp
    // The thousands comma appears even under LC_ALL=C, so the digit grouping comes from the
    // program and not from the locale.
    EXPECT_EQ(Text("Equipment_Cost"), "$ 4,200");
    EXPECT_EQ(Text("lblStp3_ProjMgmt_UtilAltrRate7_Valu"), "Off-Peak/Alternate");
    EXPECT_EQ(Text("Opr_Hours"), "6,500 Hrs");
}

TEST(ReportCli, TextsRefuseBadRequests) {
    // Exit 1 is expected where the request is well formed but cannot be met (system 9 of five, a
    // missing file). Exit 2 is expected where the arguments themselves are wrong.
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
        const TReportRun R = RunReport(C.Arguments);
        EXPECT_EQ(R.Exit, C.Exit) << C.Arguments;
        // Every refusal writes nothing to standard output and some message to standard error.
        EXPECT_TRUE(R.Lines.empty()) << C.Arguments;
        EXPECT_FALSE(R.Err.empty()) << C.Arguments;
    }
}

TEST(ReportCli, FieldsListEveryRecordInTreeOrder) {
    const TReportRun R = RunReport("fields " + CentralPlant);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    const auto Fields = TReportFieldSource::FieldNames();
    // The expected order puts the two fans first, unlike the file order that the texts test relies
    // on, where system 1 is a pump.
    const char* Expected[] = {"AHU-1 supply fan", "AHU-1 return fan", "Chilled water pump P-2",
                              "Condenser water pump P-3", "Cooling tower CT-1 fan"};
    // Each record prints a "record N" line and then one line per field name, so five records give
    // 5 × (fields + 1) lines.
    ASSERT_EQ(R.Lines.size(), std::size(Expected) * (Fields.size() + 1));
    std::size_t Line = 0;
    for (std::size_t k = 0; k < std::size(Expected); ++k) {
        EXPECT_EQ(R.Lines[Line++], "record " + std::to_string(k + 1));
        for (std::string_view Field : Fields) {
            const std::string& L = R.Lines[Line++];
            // ASSERT rather than EXPECT: once one name is off, every later line of the record
            // would be misaligned and report noise.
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

// With the Qt parts the program reads the user's settings file; without them it has no
// settings store and every setting keeps its default. Either way the file is never written.
#ifdef _WIN32
/// The text of a value under HKEY_CURRENT_USER\SOFTWARE\ORVENTA\ODV\SETUP\<Section>.
std::optional<std::wstring> SettingOf(const wchar_t* Section, const wchar_t* Name) {
    // Reads only REG_SZ values. A missing key, a missing value, another type or text too long for
    // 256 wide characters all give nullopt.
    const std::wstring Key = std::wstring(L"SOFTWARE\\ORVENTA\\ODV\\SETUP\\") + Section;
    wchar_t Text[256];
    // Size is counted in bytes, as RegGetValueW expects, not in characters.
    DWORD Size = sizeof Text;
    if (RegGetValueW(HKEY_CURRENT_USER, Key.c_str(), Name, RRF_RT_REG_SZ, nullptr, Text, &Size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(Text);
}

DWORD ValueCount(const wchar_t* Section) {
    const std::wstring Name = std::wstring(L"SOFTWARE\\ORVENTA\\ODV\\SETUP\\") + Section;
    HKEY Key = nullptr;
    DWORD Count = 0;
    // A key that cannot be opened counts as holding zero values.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Name.c_str(), 0, KEY_READ, &Key) == ERROR_SUCCESS) {
        RegQueryInfoKeyW(Key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Count, nullptr,
                         nullptr, nullptr, nullptr);
        RegCloseKey(Key);
    }
    return Count;
}

void SetSetting(const wchar_t* Section, const wchar_t* Name,
                const std::optional<std::wstring>& Text) {
    const std::wstring Key = std::wstring(L"SOFTWARE\\ORVENTA\\ODV\\SETUP\\") + Section;
    // nullopt deletes the value, so restoring a setting that was absent before removes the one the
    // test added.
    if (!Text) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, Key.c_str(), Name);
        return;
    }
    RegSetKeyValueW(HKEY_CURRENT_USER, Key.c_str(), Name, REG_SZ, Text->c_str(),
                    static_cast<DWORD>((Text->size() + 1) * sizeof(wchar_t)));
}

TEST(ReportCli, ReadsTheUsersSettingsAndNeverWritesThem) {
    // The user's settings are in the registry; the value is put back as it was after.
    const auto Before = SettingOf(L"PROGRAM", L"L4");
    // Before is read first so the user's own L4 can be put back at the end.
    SetSetting(L"PROGRAM", L"L4", L"1"); // energy in MWh when large
    const TReportRun R = RunReport("texts " + CentralPlant);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    std::string Energy;
    for (const std::string& Line : R.Lines)
        if (NameOf(Line) == "Present_Kw")
            Energy = ValueOf(Line);
    EXPECT_NE(Energy.find(" MWh"), std::string::npos) << Energy;
    // Opening a project stores its units as settings; the command line drops that.
    const DWORD Values = ValueCount(L"PROGRAM");
    EXPECT_EQ(RunReport("results " + CentralPlant + " --json").Exit, 0);
    EXPECT_EQ(SettingOf(L"PROGRAM", L"L4"), std::wstring(L"1"));
    EXPECT_EQ(ValueCount(L"PROGRAM"), Values);
    SetSetting(L"PROGRAM", L"L4", Before);
}
#else
TEST(ReportCli, ReadsTheUsersSettingsAndNeverWritesThem) {
    // The settings file uses the section SETUP with the key PROGRAM\L4, the same setting the
    // Windows form sets in the registry.
    const fs::path Settings = ConfigHome() / "ORVENTA" / "ODV.conf";
    fs::create_directories(Settings.parent_path());
    const std::string Stored = "[SETUP]\nPROGRAM\\L4=1\n"; // energy in MWh when large
    ASSERT_TRUE(WriteFileAtomically(Settings.string(), Stored));

    const TReportRun R = RunReport("texts " + CentralPlant);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    std::string Energy;
    for (const std::string& Line : R.Lines)
        if (NameOf(Line) == "Present_Kw")
            Energy = ValueOf(Line);
#ifdef DRAVENT_CLI_USER_SETTINGS
    EXPECT_NE(Energy.find(" MWh"), std::string::npos) << Energy;
#else
    EXPECT_NE(Energy.find(" kWh"), std::string::npos) << Energy;
#endif
    // Opening a project stores its units as settings; the command line drops that.
    EXPECT_EQ(RunReport("results " + CentralPlant + " --json").Exit, 0);
    std::string After;
    ASSERT_TRUE(ReadWholeFile(Settings.string(), After));
    // The comparison is byte for byte, so any rewrite fails, even one that keeps the same keys.
    EXPECT_EQ(After, Stored);
    // Removes the config folder so later tests start without this settings file.
    fs::remove_all(ConfigHome());
}
#endif
