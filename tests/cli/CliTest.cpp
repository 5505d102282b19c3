/*
 * Tests dravent-cli end to end: `RunCli` runs it, and the checks look at exit codes (0 done, 1 a
 * file or content error, 2 a usage error), exact error texts and what reaches standard output. The
 * JSON results are read with a small parser of its own. They are then compared, number by number,
 * with the same example loaded in this process through `TLoaded`, and with economics worked out
 * here. Other tests cover the economics options, the save command, the size limit on input files
 * and the column alignment of the results table.
 */
#include "CliRun.h"

#include "engine/ProjectEconomics.h"
#include "fileformat/ProjectFileReader.h"
#include "report/ResultFormats.h"
#include "settings/EfficiencyCurves.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsLoader.h"
#include "util/AtomicFile.h"
#include "util/UserMessages.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Quoted for the shell so the path stays one argument. `DataPath` gives the unquoted form that the
// expected error texts hold, and `Data` gives its quoted form.
std::string Example(const char* Name) {
    return std::string("'") + DRAVENT_EXAMPLES + "/" + Name + "'";
}
std::string DataPath(const char* Name) {
    return std::string(DRAVENT_TEST_DATA) + "/project/" + Name;
}
std::string Data(const char* Name) {
    return "'" + DataPath(Name) + "'";
}

/// Just enough JSON to check the shape of the results. Objects keep their member names in
/// `Keys`, parallel to `Items`.
struct TJson {
    // Only the members of the value's kind are filled: `Num`, `Str`, or `Items` (with `Keys` for
    // an object).
    enum class TKind { Null, Number, String, Array, Object } Kind = TKind::Null;
    double Num = 0;
    std::string Str;
    std::vector<std::string> Keys;
    std::vector<TJson> Items;

    const std::vector<TJson>& Array() const { return Items; }
    // Looks the name up in order and answers the first match. A missing member throws, which fails
    // the test that asked for it.
    const TJson& operator[](const std::string& Key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == Key)
                return Items[i];
        throw std::runtime_error("no member " + Key);
    }
};

class TJsonParser {
public:
    // Keeps a reference to `Text`, which must outlive the parser.
    explicit TJsonParser(const std::string& Text) : S(Text) {}
    // The text must hold one value and nothing after it but blanks; anything more throws.
    TJson Document() {
        TJson V = Parse();
        Blank();
        if (I != S.size())
            throw std::runtime_error("trailing text");
        return V;
    }

private:
    void Blank() {
        while (I < S.size() && std::isspace(static_cast<unsigned char>(S[I])))
            ++I;
    }
    void Expect(char C) {
        Blank();
        if (I >= S.size() || S[I] != C)
            throw std::runtime_error(std::string("expected ") + C);
        ++I;
    }
    std::string String() {
        Expect('"');
        std::string Out;
        // A backslash makes the next character count as it stands, so \" gives a quote.
        while (I < S.size() && S[I] != '"') {
            if (S[I] == '\\')
                ++I;
            Out += S[I++];
        }
        Expect('"');
        return Out;
    }
    TJson Parse() {
        Blank();
        if (I >= S.size())
            throw std::runtime_error("end of text");
        TJson V;
        if (S[I] == '{') {
            ++I;
            V.Kind = TJson::TKind::Object;
            Blank();
            // A comma after a member is skipped when there is one; the loop ends at the closing
            // brace.
            while (S[I] != '}') {
                V.Keys.push_back(String());
                Expect(':');
                V.Items.push_back(Parse());
                Blank();
                if (S[I] == ',')
                    ++I;
                Blank();
            }
            ++I;
        } else if (S[I] == '[') {
            ++I;
            V.Kind = TJson::TKind::Array;
            Blank();
            while (S[I] != ']') {
                V.Items.push_back(Parse());
                Blank();
                if (S[I] == ',')
                    ++I;
                Blank();
            }
            ++I;
        } else if (S[I] == '"') {
            V.Kind = TJson::TKind::String;
            V.Str = String();
        } else if (S.compare(I, 4, "null") == 0) {
            // `V` keeps its default kind, Null.
            I += 4;
        } else {
            // Anything else goes to std::stod, which throws std::invalid_argument on text that is
            // no number and reports through `Used` how many characters it took.
            std::size_t Used = 0;
            V.Kind = TJson::TKind::Number;
            V.Num = std::stod(S.substr(I), &Used);
            I += Used;
        }
        return V;
    }
    const std::string& S;
    std::size_t I = 0;
};

/// The number a member holds, positive infinity for "Infinity".
double Number(const TJson& J) {
    // JSON has no infinity, so the results give it as the string "Infinity"; any other string
    // throws.
    if (J.Kind == TJson::TKind::String) {
        if (J.Str != "Infinity")
            throw std::runtime_error("not a number: " + J.Str);
        return std::numeric_limits<double>::infinity();
    }
    if (J.Kind != TJson::TKind::Number)
        throw std::runtime_error("not a number");
    return J.Num;
}

/// The example loaded in this process as the command-line program loads it.
struct TLoaded {
    // Members are built in the order written: the store needs the in-memory backend, the curves
    // need the state and the store, and the loader needs all of them. Reordering them would hand a
    // member one that is not yet built. The settings come from memory, not from the user's
    // settings.
    TMemorySettingsBackend Backend;
    TSettingsStore Reg{Backend};
    std::unique_ptr<TProjectState> State = std::make_unique<TProjectState>();
    TEfficiencyCurves Curves{*State, Reg};
    TProgramSettings Settings;
    TSettingsLoader Loader{*State, Reg, Curves, Settings};
    TSilentMessages Messages;
    explicit TLoaded(const std::string& Path) {
        // The settings are loaded before the file, as the program does at start-up.
        Loader.LoadAtStartUp();
        TProjectFileReader Reader(*State, Reg, Messages);
        EXPECT_TRUE(Reader.LoadProjectFile(Path, TProjectFileReader::LoadMode));
    }
};

} // namespace

TEST(Cli, ExitCodesAndMessages) {
    struct Case {
        std::string Arguments;
        int Exit;
        std::string Err; // exact; "usage" for the usage text
    };
    // Data("") names the data folder itself. Every wrong use of arguments exits 2, with the usage
    // text on standard error.
    const Case Cases[] = {
        {"check " + Example("central-plant.ODVProj"), 0, ""},
        {"check " + Data("older_single_system.ODVProj"), 0, ""},
        {"check " + Data("motor_power_line57.ODVProj"), 1,
         "MOTOR POWER ERROR: LINE 57.\nFile: " + DataPath("motor_power_line57.ODVProj") + ".\n"},
        {"check " + Data("item_not_closed.ODVProj"), 1, "ITEM NOT CLOSED ERROR !\n"},
        {"check " + Data("no_such_file.ODVProj"), 1,
         "FILE ERROR !\n" + DataPath("no_such_file.ODVProj") + ": No such file or directory\n"},
#ifndef _WIN32
        {"check /dev/zero", 1, "FILE ERROR !\n/dev/zero: not a regular file\n"},
#endif
        {"results " + Data("") + " --json", 1,
         "FILE ERROR !\n" + DataPath("") + ": a folder, not a file\n"},
        {"results " + Data("duty_sum_101.ODVProj") + " --json", 1,
         "DUTY CYCLE ERROR: LINE 11.\nFile: " + DataPath("duty_sum_101.ODVProj") + ".\n"},
        {"", 2, "usage"},
        {"check", 2, "usage"},
        {"check a b", 2, "usage"},
        {"results " + Example("single-fan.ODVProj") + " --xml", 2, "usage"},
        {"results --json", 2, "usage"},
        {"save " + Example("single-fan.ODVProj"), 2, "usage"},
        {"frobnicate", 2, "usage"},
        {"demo extra", 2, "usage"},
        {"--help extra", 2, "usage"},
        {"--version extra", 2, "usage"},
    };
    for (const Case& C : Cases) {
        const TCliRun R = RunCli(C.Arguments);
        EXPECT_EQ(R.Exit, C.Exit) << C.Arguments;
        // rfind(x, 0) == 0 tests whether a text starts with x.
        if (C.Err == "usage") {
            EXPECT_EQ(R.Err.rfind("usage: dravent-cli", 0), 0u) << C.Arguments;
        } else {
            EXPECT_EQ(R.Err, C.Err) << C.Arguments;
        }
        // A failed run writes nothing to standard output.
        if (C.Exit != 0) {
            EXPECT_EQ(R.Out, "") << C.Arguments;
        }
    }
    // Asking for help is no error: the usage goes to standard output and the exit is 0.
    for (const char* Help : {"--help", "-h"}) {
        const TCliRun R = RunCli(Help);
        EXPECT_EQ(R.Exit, 0) << Help;
        EXPECT_EQ(R.Out.rfind("usage: dravent-cli demo\n", 0), 0u) << Help;
        EXPECT_NE(R.Out.find("dravent-cli --help"), std::string::npos);
        EXPECT_EQ(R.Err, "") << Help;
    }
    const TCliRun Version = RunCli("--version");
    EXPECT_EQ(Version.Exit, 0);
    EXPECT_EQ(Version.Out, "dravent-cli " DRAVENT_VERSION "\n");
    EXPECT_EQ(Version.Err, "");

    const TCliRun Demo = RunCli("demo");
    EXPECT_EQ(Demo.Exit, 0);
    EXPECT_NE(Demo.Out.find("simple payback"), std::string::npos);
}

TEST(Cli, ResultsAreOneJsonObjectWithEveryResult) {
    const TCliRun R = RunCli("results " + Example("central-plant.ODVProj") + " --json");
    ASSERT_EQ(R.Exit, 0) << R.Err;
    // The whole output must parse as a single JSON value.
    const TJson Doc = TJsonParser(R.Out).Document();
    TLoaded Loaded(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj");
    auto& Project = Loaded.State->Analysis;

    const auto& Systems = Doc["systems"].Array();
    // The example holds five systems.
    ASSERT_EQ(Systems.size(), 5u);
    const std::vector<std::string> Scalars = {"AnnualHours", "DriveCost", "InstallationCost",
                                              "IncentiveAmount", "EmissionFactor"};
    for (std::size_t i = 0; i < Systems.size(); ++i) {
        const TJson& S = Systems[i];
        // 2 + 36 + 1 = 39 members in all.
        EXPECT_EQ(S.Keys.size(), 2u + 36u + 1u); // number, name, every result, economics
        EXPECT_EQ(Number(S["number"]), double(i + 1));
        EXPECT_EQ(S["name"].Str, Project.System(int(i) + 1)->GetSystemName());
        for (std::size_t k = 0; k < S.Keys.size(); ++k) {
            const std::string& Key = S.Keys[k];
            const TJson& Value = S.Items[k];
            if (Key == "number" || Key == "name" || Key == "Economics")
                continue;
            // Each of the five scalar keys holds a single number; `Number` throws on anything
            // else.
            if (std::find(Scalars.begin(), Scalars.end(), Key) != Scalars.end()) {
                Number(Value);
                continue;
            }
            // Every other result has one entry per method. Where the entries are arrays, results
            // whose keys start with "Year" have 7 inner items and the others have 10.
            ASSERT_EQ(Value.Array().size(), 7u) << Key; // methods 1..7
            if (Value.Array()[0].Kind == TJson::TKind::Array) {
                const std::size_t Inner = Key.rfind("Year", 0) == 0 ? 7u : 10u;
                for (const TJson& Row : Value.Array())
                    EXPECT_EQ(Row.Array().size(), Inner) << Key;
            }
        }
    }
    // Full precision: the numbers are the analysis's doubles.
    TSystemAnalysis& First = *Project.System(1);
    // JSON indexes start at 0 and the getters at 1, so [2] is method 3 and [0][4] is the getter's
    // (1, 5).
    EXPECT_EQ(Number(Systems[0]["AnnualEnergy"].Array()[2]), First.GetAnnualEnergy(3));
    EXPECT_EQ(Number(Systems[0]["InputPower"].Array()[0].Array()[4]), First.GetInputPower(1, 5));
    EXPECT_EQ(Number(Systems[0]["YearNetSavings"].Array()[2].Array()[6]),
              First.GetYearNetSavings(3, 7));
    // Method 1 of the first system has an infinite simple payback, which must arrive as
    // "Infinity".
    EXPECT_EQ(Number(Systems[0]["SimplePayback"].Array()[0]),
              std::numeric_limits<double>::infinity());

    const TJson& P = Doc["project"];
    // The project object holds 16 members.
    EXPECT_EQ(P.Keys.size(), 16u);
    EXPECT_EQ(P["SavingsModel"].Str, "classic");
    EXPECT_EQ(Number(P["ProjectAnnualSavings"].Array()[2]), Project.GetProjectAnnualSavings(3));
    EXPECT_EQ(Number(P["ProjectYearNetSavings"].Array()[2].Array()[5]),
              Project.GetProjectYearNetSavings(3, 6));
    EXPECT_EQ(P["ProjectYearInvestment"].Array()[6].Array().size(), 7u);
}

TEST(Cli, ResultsCarryTheEconomicsOfEverySystemAndTheProject) {
    const std::vector<std::string> Keys = {"StudyPeriod",
                                           "DiscountRate",
                                           "Escalation",
                                           "IncentiveYears",
                                           "MaintenanceChange",
                                           "CashFlows",
                                           "Npv",
                                           "Irr",
                                           "Sir",
                                           "Airr",
                                           "DiscountedPayback",
                                           "SimplePayback",
                                           "LccPresent",
                                           "LccDrive"};
    TLoaded Loaded(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj");
    TEconomicsInputs In;
    // The expected economics are worked out here from the same values the options below give: 7
    // years, 6.5 % discount and -1.5 % escalation.
    In.StudyPeriod = 7;
    In.DiscountRatePercent = 6.5;
    In.EscalationPercent = -1.5;
    const TProjectEconomicsResult Expected = EvaluateProjectEconomics(Loaded.State->Analysis, In);

    // Options in any order, before or after the file.
    for (const std::string& Arguments :
         {"results --escalation -1.5 " + Example("central-plant.ODVProj") +
              " --study-period 7 --json --discount-rate 6.5",
          "results --json --discount-rate 6.5 --study-period 7 --escalation -1.5 " +
              Example("central-plant.ODVProj")}) {
        const TCliRun R = RunCli(Arguments);
        ASSERT_EQ(R.Exit, 0) << R.Err;
        const TJson Doc = TJsonParser(R.Out).Document();
        const auto& Systems = Doc["systems"].Array();
        ASSERT_EQ(Systems.size(), Expected.Systems.size());
        // The comparison uses `<=` so that the extra pass checks the project's economics after the
        // five systems'.
        for (std::size_t i = 0; i <= Systems.size(); ++i) {
            const bool Project = i == Systems.size();
            const TJson& E = Project ? Doc["project"]["ProjectEconomics"] : Systems[i]["Economics"];
            const TEconomicsResult& X = Project ? Expected.Project : Expected.Systems[i];
            // Comparing the key vectors checks the order of the members as well as their names.
            EXPECT_EQ(E.Keys, Keys);
            EXPECT_EQ(Number(E["StudyPeriod"]), 7);
            // Percentages given on the command line come out as fractions: 6.5 gives 0.065, and
            // -1.5 gives -0.015.
            EXPECT_EQ(Number(E["DiscountRate"]), 0.065);
            EXPECT_EQ(Number(E["Escalation"]), -0.015);
            EXPECT_EQ(Number(E["IncentiveYears"]), 5);
            // 8 = study period 7 + 1 cash flows.
            ASSERT_EQ(E["CashFlows"].Array().size(), 8u);
            for (std::size_t t = 0; t < 8; ++t)
                EXPECT_EQ(Number(E["CashFlows"].Array()[t]), X.CashFlows[t]);
            EXPECT_EQ(Number(E["Npv"]), X.Npv);
            // An IRR or discounted payback the calculation does not have must be null in the JSON.
            if (X.Irr)
                EXPECT_EQ(Number(E["Irr"]), *X.Irr);
            else
                EXPECT_EQ(E["Irr"].Kind, TJson::TKind::Null);
            if (X.DiscountedPayback)
                EXPECT_EQ(Number(E["DiscountedPayback"]), *X.DiscountedPayback);
            else
                EXPECT_EQ(E["DiscountedPayback"].Kind, TJson::TKind::Null);
            EXPECT_EQ(Number(E["LccPresent"]) - Number(E["LccDrive"]), X.LccPresent - X.LccDrive);
        }
    }

    // The project's own inputs without options; wrong values are named.
    const TCliRun Own = RunCli("results '" + DataPath("economics_section.ODVProj") + "' --json");
    ASSERT_EQ(Own.Exit, 0) << Own.Err;
    const TJson OwnDoc = TJsonParser(Own.Out).Document();
    const TJson& Economics = OwnDoc["project"]["ProjectEconomics"];
    // Without options, the values come from the file's own economics inputs: 20 years, 4.5 % read
    // as 0.045, and a maintenance change of -150.
    EXPECT_EQ(Number(Economics["StudyPeriod"]), 20);
    EXPECT_EQ(Number(Economics["DiscountRate"]), 0.045);
    EXPECT_EQ(Number(Economics["MaintenanceChange"]), -150);
    // Each wrong option exits 2 with "dravent-cli: " and its message, followed by the usage text,
    // and writes nothing to standard output. A value of "3%" is refused, and an option at the end
    // with no value is named.
    const std::pair<const char*, const char*> Wrong[] = {
        {"--study-period 41", "--study-period must be a whole number of years from 1 to 40"},
        {"--discount-rate -1", "--discount-rate must be a percentage from 0 to 20"},
        {"--escalation 3%", "--escalation must be a percentage from -5 to 15"},
        {"--study-period", "--study-period must be followed by a value"},
    };
    for (const auto& [Option, Message] : Wrong) {
        const TCliRun R = RunCli("results " + Example("single-fan.ODVProj") + " --json " + Option);
        EXPECT_EQ(R.Exit, 2) << Option;
        EXPECT_EQ(R.Err.rfind(std::string("dravent-cli: ") + Message + "\nusage: dravent-cli", 0),
                  0u)
            << R.Err;
        EXPECT_EQ(R.Out, "");
    }
}

TEST(Cli, SaveWritesTheProjectThroughTheWriter) {
    const fs::path Out = CliFolder() / "saved.ODVProj";
    const TCliRun R =
        RunCli("save " + Example("central-plant.ODVProj") + " '" + Out.string() + "'");
    ASSERT_EQ(R.Exit, 0) << R.Err;
    std::string Original, Saved;
    ASSERT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj", Original));
    ASSERT_TRUE(ReadWholeFile(Out.string(), Saved));
    // Everything but the date line is the same.
    const auto DateLine = [](std::string& Text) {
        // The date text is cut up to, but not including, its CRLF, so the line breaks still match.
        // A text without the marker makes `find` answer npos, and `erase` then throws
        // std::out_of_range.
        const auto At = Text.find("DATE       : ");
        Text.erase(At, Text.find("\r\n", At) - At);
    };
    DateLine(Original);
    DateLine(Saved);
    // Everything else must match byte for byte.
    EXPECT_EQ(Saved, Original);

    // A folder in the way: the error names it.
    const TCliRun Failed =
        RunCli("save " + Example("central-plant.ODVProj") + " '" + CliFolder().Path.string() + "'");
    // With the private folder itself as the target, the run exits 1 and names the folder as not a
    // regular file.
    EXPECT_EQ(Failed.Exit, 1);
    EXPECT_EQ(Failed.Err, "FILE ERROR !\n" + CliFolder().Path.string() + ": not a regular file\n");
}

TEST(Cli, RefusesALargeFileAtOnce) {
    // 50 MB of blanks would read as nothing worth keeping; it is refused before reading.
    const fs::path Large = CliFolder() / "large.ODVProj";
    std::ofstream(Large).close();
    // The file gets 50,000,000 bytes without any being written. 50,000,000 / 1,048,576 = 47.68,
    // shown as "47.7 MiB", which is above the 16 MiB limit.
    fs::resize_file(Large, 50'000'000);
    // Each of the three file commands must refuse the file with the same text and exit 1.
    for (const char* Command : {"check", "texts", "fields"}) {
        const TCliRun R = RunCli(std::string(Command) + " '" + Large.string() + "'");
        EXPECT_EQ(R.Exit, 1) << Command;
        EXPECT_EQ(R.Err,
                  "FILE ERROR !\n" + Large.string() + ": too large: 47.7 MiB, at most 16 MiB\n")
            << Command;
        EXPECT_EQ(R.Out, "") << Command;
    }
    fs::remove(Large);
}

// Columns line up by characters, also for names and currencies beyond ASCII.
TEST(Cli, ResultsTableAlignsNamesBeyondAscii) {
    std::string Text;
    ASSERT_TRUE(
        dravent::ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj", Text));
    // The name of one system in the example; the test stops when it is not found.
    const std::string Name = "APP=Chilled water pump P-2";
    const std::size_t At = Text.find(Name);
    ASSERT_NE(At, std::string::npos);
    // "K\xFChlwasserpumpe S\xFCd" in the file's Windows-1252.
    Text.replace(At, Name.size(),
                 "APP=K\xFC"
                 "hlwasserpumpe S\xFC"
                 "d \xC4");
    // Written into the private folder, so the real examples stay as they are.
    const std::string Path = (CliFolder() / "umlauts.ODVProj").string();
    ASSERT_TRUE(dravent::WriteFileAtomically(Path, Text));
    const TCliRun R = RunCli("results '" + Path + "'");
    ASSERT_EQ(R.Exit, 0) << R.Err;
    std::vector<std::string> Lines;
    for (std::size_t Start = 0, End; (End = R.Out.find('\n', Start)) != std::string::npos;
         Start = End + 1)
        Lines.push_back(R.Out.substr(Start, End - Start));
    // The header, five systems and the project.
    ASSERT_EQ(Lines.size(), 7u);
    // The output carries the name in UTF-8.
    EXPECT_NE(Lines[1].find("K\u00fchlwasserpumpe S\u00fcd \u00c4"), std::string::npos) << Lines[1];
    auto Characters = [](const std::string& Line) {
        return std::count_if(Line.begin(), Line.end(), [](char Ch) {
            return (static_cast<unsigned char>(Ch) & 0xC0) != 0x80;
        });
    };
    // Every row ends its number columns at the same character.
    for (const std::string& Line : Lines)
        EXPECT_EQ(Characters(Line), Characters(Lines[0])) << Line;
}

TEST(Cli, ResultsWithoutJsonPrintATableOfTheMainResults) {
    // Options in any order; without --json a table a person reads.
    const TCliRun Json = RunCli("results --json " + Example("central-plant.ODVProj"));
    ASSERT_EQ(Json.Exit, 0) << Json.Err;
    // Putting --json before or after the file gives the same output.
    EXPECT_EQ(Json.Out, RunCli("results " + Example("central-plant.ODVProj") + " --json").Out);

    const TCliRun R = RunCli("results " + Example("central-plant.ODVProj"));
    ASSERT_EQ(R.Exit, 0) << R.Err;
    TLoaded Loaded(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj");
    auto& Project = Loaded.State->Analysis;
    std::vector<std::string> Lines;
    for (std::size_t Start = 0, End; (End = R.Out.find('\n', Start)) != std::string::npos;
         Start = End + 1)
        Lines.push_back(R.Out.substr(Start, End - Start));
    ASSERT_EQ(Lines.size(), 1u + 5u + 1u); // header, five systems, the project
    for (const char* Caption : {"Energy present (kWh)", "Energy saved (kWh)", "Demand savings",
                                "Total savings", "CO2 saved", "Simple payback"})
        EXPECT_NE(Lines[0].find(Caption), std::string::npos) << Caption;
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(Lines[i].find(Project.System(i)->GetSystemName()), std::string::npos) << i;
    // The last row starts with "Project".
    EXPECT_EQ(Lines[6].rfind("Project", 0), 0u);
    // The project's energy saved is the sum of the systems' totals, grouped by thousands.
    double Saved = 0;
    // The systems' totals for method 3 are summed. `{}` gives `FormatWholeGrouped` its default
    // separators, and the sum must appear in the project row in that form.
    for (int i = 1; i <= 5; ++i)
        Saved += Project.System(i)->GetTotalEnergySavings(3);
    EXPECT_NE(Lines[6].find(FormatWholeGrouped(Saved, {})), std::string::npos) << Lines[6];
}
