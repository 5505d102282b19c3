/*
 * Tests the "regions" listing and the --grid-region option of "results" against the grid-factor
 * tables shipped with the program. Most runs set XDG_DATA_HOME to a folder of the test's own, so
 * no user tables are found unless a test writes them there. One test builds a project in-process,
 * applying a region through TProgramSession and ApplyGridRegion, then checks that the CLI option
 * gives the same JSON as that saved project. The others pin exit codes and exact error texts, and
 * check that an invalid user table is named and then set aside for the shipped one.
 */
#include "CliRun.h"

#include "grid/GridRegionTables.h"
#include "project/ProjectGridRegion.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Returns the example path already wrapped in single quotes, ready to append to a command.
std::string Example(const char* Name) {
    return std::string("'") + DRAVENT_EXAMPLES + "/" + Name + "'";
}

/// The user's data folder the program sees: a private one, with no tables unless a test puts
/// some there.
std::string DataHome(const std::string& Name) {
    // Returns an environment assignment for RunCli's second argument. A folder name no test
    // writes, such as "none", leaves the program with only the shipped tables.
    return "XDG_DATA_HOME='" + (CliFolder() / Name).string() + "'";
}

// The search resumes one character after each hit, so overlapping matches count: Count("aaa",
// "aa") is 2.
std::size_t Count(const std::string& Text, const std::string& Part) {
    std::size_t N = 0;
    for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++N;
    return N;
}

} // namespace

TEST(GridRegionCli, RegionsListsCodeNameBasesAndYear) {
    const TCliRun All = RunCli("regions", DataHome("none"));
    ASSERT_EQ(All.Exit, 0) << All.Err;
    EXPECT_EQ(All.Err, "");
    // One line per region, so the count pins the number of rows in the shipped tables; adding or
    // removing a region breaks it.
    EXPECT_EQ(Count(All.Out, "\n"), 28u + 38u);
    EXPECT_NE(All.Out.find("DE\tGermany\tlifecycle=342.06 g/kWh\t2024\n"), std::string::npos);

    // The lower-case query "serc s" still finds "SERC South" and nothing else, so the match
    // ignores case and may contain a space.
    const TCliRun South = RunCli("regions 'serc s'", DataHome("none"));
    ASSERT_EQ(South.Exit, 0) << South.Err;
    EXPECT_EQ(South.Out,
              "SRSO\tSERC South\ttotal=842.329 lb/MWh,nonbaseload=1385.997 lb/MWh\t2023\n");

    // No match gives exit 1 with an empty stdout.
    const TCliRun None = RunCli("regions zzz", DataHome("none"));
    EXPECT_EQ(None.Exit, 1);
    EXPECT_EQ(None.Out, "");
    EXPECT_EQ(None.Err, "dravent-cli: no grid region code or name contains \"zzz\"\n");
    // A second positional argument is a usage error, exit 2.
    EXPECT_EQ(RunCli("regions a b").Exit, 2);
}

TEST(GridRegionCli, ResultsWithARegionEqualTheProjectSavedWithIt) {
    // The session lives only inside the block, so it is gone before the CLI reads the saved file.
    const std::string Path = (CliFolder() / "plant-srso.ODVProj").string();
    {
        TMemorySettingsBackend Backend;
        TSilentMessages Messages;
        TProgramSession Session(Backend, Messages);
        ASSERT_TRUE(Session.Open(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"));
        // Loads only the repository's shipped grid-factors folder; the second list is left empty.
        const TGridRegionLoad Load =
            LoadGridRegions({{fs::path(DRAVENT_EXAMPLES) / ".." / "data" / "grid-factors"}, {}});
        ASSERT_TRUE(
            ApplyGridRegion(Session.State, *Load.Table.Find("SRSO"), TGridBasis::NonBaseload));
        ASSERT_TRUE(Session.Writer.SaveProjectFile(Path));
    }
    // Options in any order.
    const TCliRun Chosen = RunCli("results --grid-region srso:nonbaseload " +
                                      Example("central-plant.ODVProj") + " --json",
                                  DataHome("none"));
    ASSERT_EQ(Chosen.Exit, 0) << Chosen.Err;
    // 1385.997 lb/MWh is 1.386 lb/kWh after rounding, and it appears in five places.
    EXPECT_EQ(Count(Chosen.Out, "\"EmissionFactor\":1.386,"), 5u);
    EXPECT_NE(Chosen.Out.find("\"ProjectCo2Savings\":[0,"), std::string::npos);
    EXPECT_NE(
        Chosen.Out.find("\"GridRegion\":{\"Code\":\"SRSO\",\"Name\":\"SERC South\",\"Basis\":"
                        "\"nonbaseload\",\"Year\":2023,\"FactorPerKwh\":1.386,\"Unit\":\"lb/kWh\","
                        "\"Note\":\"CO2 factor: eGRID2023 SRSO SERC South, non-baseload (1.386 "
                        "lb/kWh).\"}}}\n"),
        std::string::npos);

    const TCliRun Saved = RunCli("results '" + Path + "' --json", DataHome("none"));
    ASSERT_EQ(Saved.Exit, 0) << Saved.Err;
    // Choosing the region on the command line and saving it in the project must give byte-for-byte
    // identical JSON.
    EXPECT_EQ(Saved.Out, Chosen.Out);

    // Without a region the project object has none.
    const TCliRun Plain = RunCli("results --json " + Example("central-plant.ODVProj"));
    ASSERT_EQ(Plain.Exit, 0) << Plain.Err;
    // Without a region the JSON has no GridRegion key, and the factor 1.386 never appears.
    EXPECT_EQ(Plain.Out.find("GridRegion"), std::string::npos);
    EXPECT_EQ(Count(Plain.Out, "\"EmissionFactor\":1.386,"), 0u);
}

TEST(GridRegionCli, UnknownRegionsAndBasesAreErrors) {
    struct Case {
        std::string Region;
        int Exit;
        std::string Err; // "usage" for the usage text
    };
    // An empty code and a bare ":total" give the same message, so the code part is checked before
    // any basis.
    const Case Cases[] = {
        {"SRS0", 1,
         "dravent-cli: unknown grid region \"SRS0\"; close matches: SRSO (SERC South), SPSO (SPP "
         "South), SRMV (SERC Mississippi Valley), SRMW (SERC Midwest), SRTV (SERC Tennessee "
         "Valley)\n"},
        {"XQ", 1, "dravent-cli: unknown grid region \"XQ\"; \"dravent-cli regions\" lists them\n"},
        {"DE:nonbaseload", 1,
         "dravent-cli: grid region DE has no basis \"nonbaseload\"; it has: lifecycle\n"},
        {"SRSO:average", 1,
         "dravent-cli: grid region SRSO has no basis \"average\"; it has: total,nonbaseload\n"},
        {"", 1,
         "dravent-cli: --grid-region needs a region code; \"dravent-cli regions\" lists them\n"},
        {":total", 1,
         "dravent-cli: --grid-region needs a region code; \"dravent-cli regions\" lists them\n"},
    };
    // Every case fails with exit 1 and writes nothing to stdout.
    for (const Case& C : Cases) {
        const TCliRun R = RunCli("results " + Example("single-fan.ODVProj") +
                                     " --json --grid-region '" + C.Region + "'",
                                 DataHome("none"));
        EXPECT_EQ(R.Exit, C.Exit) << C.Region;
        EXPECT_EQ(R.Err, C.Err) << C.Region;
        EXPECT_EQ(R.Out, "") << C.Region;
    }
    // --grid-region with no value at all is a usage error (exit 2), unlike the empty quoted value
    // above, which gives exit 1.
    EXPECT_EQ(RunCli("results " + Example("single-fan.ODVProj") + " --json --grid-region").Exit, 2);
    // Without --json the table of main results, computed with the region's factor.
    EXPECT_EQ(RunCli("results --grid-region DE " + Example("single-fan.ODVProj")).Exit, 0);
}

TEST(GridRegionCli, ABadUserTableIsNamedAndTheShippedOneUsed) {
    const struct {
        std::string Row;
        std::string Fault;
    } Cases[] = {
        {"FR,France,-1,2025,new", "row 3, column co2e_g_per_kwh: \"-1\" is not above 0"},
        // A name that would act on the terminal when listed.
        {"FR,Fr\x1b[2J\x1b]0;x\x07ance,50,2025,new",
         "row 3, column name: holds the control character U+001B"},
    };
    for (const auto& Case : Cases) {
        // The user table sits under the data home, in dravent/grid-factors, which the program
        // searches.
        const fs::path Folder = CliFolder() / "bad-home" / "dravent" / "grid-factors";
        fs::create_directories(Folder);
        // The header is row 1 and DE is row 2, so the bad row is row 3, as each expected message
        // says.
        ASSERT_TRUE(WriteFileAtomically((Folder / "countries.csv").string(),
                                        "region_code,name,co2e_g_per_kwh,year,source\n"
                                        "DE,Germany,300,2025,new\n" +
                                            Case.Row + "\n",
                                        nullptr));
        // The run still succeeds, and DE shows the shipped 342.06 g/kWh, not the user's 300, so
        // the whole user table is dropped, not just its bad row.
        const TCliRun R = RunCli("regions Germany", DataHome("bad-home"));
        EXPECT_EQ(R.Exit, 0);
        EXPECT_EQ(R.Out, "DE\tGermany\tlifecycle=342.06 g/kWh\t2024\n");
        EXPECT_EQ(R.Err, "dravent-cli: Grid region table " + (Folder / "countries.csv").string() +
                             ", " + Case.Fault +
                             ". The table shipped with the program is used instead.\n");
    }
}
