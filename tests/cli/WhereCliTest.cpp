/*
 * Runs the command-line program through RunCli and checks its exit code, standard output and
 * standard error for three commands: listing the grid regions of a ZIP code, using a ZIP code in
 * place of a grid-region code when printing results, and looking up a motor's nominal class
 * efficiency. The ZIP tests pass NoUserTables as the environment, so the program finds no tables
 * in the user's data folder and uses only its own. Each table-driven loop runs one argument string
 * per case and compares the result with a fixed expectation.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Quotes the example path, as NoUserTables quotes its folder, so a space in the path does not
// split the argument in the command text.
std::string Example(const char* Name) {
    return std::string("'") + DRAVENT_EXAMPLES + "/" + Name + "'";
}

/// The user's data folder the program sees: a private one without tables.
const std::string NoUserTables = "XDG_DATA_HOME='" + (CliFolder() / "none").string() + "'";

} // namespace

// The first output line must be the predominant region with its total, ending in year and utility.
// The second line must start with the other region, and the output must end with a newline after
// that region's utility.
TEST(ZipCli, RegionsOfAZipCodeComePredominantFirstWithTheirUtilities) {
    const TCliRun Two = RunCli("regions --zip 07401", NoUserTables);
    ASSERT_EQ(Two.Exit, 0) << Two.Err;
    EXPECT_EQ(Two.Err, "");
    const std::size_t Newline = Two.Out.find('\n');
    ASSERT_NE(Newline, std::string::npos);
    EXPECT_TRUE(Two.Out.starts_with("RFCE\tRFC East\ttotal=")) << Two.Out;
    EXPECT_TRUE(Two.Out.substr(0, Newline).ends_with("\t2023\tPublic Service Elec & Gas Co"));
    EXPECT_TRUE(Two.Out.substr(Newline + 1).starts_with("NYUP\t")) << Two.Out;
    EXPECT_TRUE(Two.Out.ends_with("\t2023\tRockland Electric Co\n")) << Two.Out;

    // A ZIP code missing from the table and a four-digit one must each fail with exit 1, a single
    // message on standard error and nothing on standard output.
    const struct {
        const char* Zip;
        const char* Err;
    } Errors[] = {
        {"99999", "dravent-cli: ZIP code 99999 is not in the ZIP code table\n"},
        {"3850", "dravent-cli: \"3850\" is not a ZIP code (five digits)\n"},
    };
    for (const auto& E : Errors) {
        const TCliRun R = RunCli(std::string("regions --zip ") + E.Zip, NoUserTables);
        EXPECT_EQ(R.Exit, 1) << E.Zip;
        EXPECT_EQ(R.Err, E.Err);
        EXPECT_EQ(R.Out, "");
    }
}

// A ZIP code given to --grid-region must resolve to its predominant subregion. The JSON must name
// that subregion's code, say the total is for the ZIP code and record the ZIP.
TEST(ZipCli, AZipCodeAsGridRegionTakesItsPredominantSubregion) {
    const TCliRun ByZip = RunCli(
        "results " + Example("single-fan.ODVProj") + " --json --grid-region 03850", NoUserTables);
    ASSERT_EQ(ByZip.Exit, 0) << ByZip.Err;
    EXPECT_NE(ByZip.Out.find("\"GridRegion\":{\"Code\":\"NEWE\","), std::string::npos) << ByZip.Out;
    EXPECT_NE(ByZip.Out.find("total output for ZIP code 03850 ("), std::string::npos);
    EXPECT_NE(ByZip.Out.find("\"Zip\":\"03850\"}"), std::string::npos);

    // The same factor as the subregion named by its code.
    const TCliRun ByCode =
        RunCli("results " + Example("single-fan.ODVProj") + " --grid-region NEWE", NoUserTables);
    // The text output for the ZIP code must match the output for the subregion code byte for byte,
    // so the ZIP code leaves no trace in the text form.
    const TCliRun ZipTable =
        RunCli("results " + Example("single-fan.ODVProj") + " --grid-region 03850", NoUserTables);
    ASSERT_EQ(ByCode.Exit, 0) << ByCode.Err;
    EXPECT_EQ(ZipTable.Out, ByCode.Out);

    const TCliRun Unknown =
        RunCli("results " + Example("single-fan.ODVProj") + " --grid-region 99999", NoUserTables);
    EXPECT_EQ(Unknown.Exit, 1);
    EXPECT_EQ(Unknown.Err, "dravent-cli: ZIP code 99999 is not in the ZIP code table\n");
    EXPECT_EQ(Unknown.Out, "");
}

// Each case checks the exit code and only the first line of standard output, or of standard error
// when the exit is nonzero. Exit 2 covers both a --class value outside IE1 to IE4 and a missing
// --class; a missing --class prints the usage text.
TEST(MotorEfficiencyCli, PrintsTheClassEfficiencyOnTheFirstLine) {
    const struct {
        const char* Arguments;
        int Exit;
        const char* FirstLine; // standard output's, or standard error's on failure
    } Cases[] = {
        {"--kw 11 --poles 4 --class IE3", 0, "91.4"},
        {"--class ie2 --poles 4 --kw 11 --hz 50", 0, "89.8"},
        {"--kw 200 --poles 4 --class IE3", 0, "96.0"},
        {"--kw 11 --poles 4 --class IE3 --hz 60", 0, "92.4"},
        {"--kw 11 --poles 4 --class IE4 --hz 60", 1,
         "dravent-cli: the nominal efficiencies at 60 Hz are available for IE2 and IE3; enter "
         "the motor's efficiency"},
        {"--kw 2000 --poles 4 --class IE3", 1,
         "dravent-cli: 2000.00 kW: the classes cover 0.12 kW to 1000 kW"},
        {"--kw 11 --poles 4 --class IE5", 2,
         "dravent-cli: --class: \"IE5\" is not IE1, IE2, IE3 "
         "or IE4"},
        {"--kw 11 --poles 4", 2, "usage: dravent-cli demo"},
    };
    for (const auto& C : Cases) {
        const TCliRun R = RunCli(std::string("motor-efficiency ") + C.Arguments);
        EXPECT_EQ(R.Exit, C.Exit) << C.Arguments;
        // find returns npos when there is no newline, and substr(0, npos) then takes the whole
        // text.
        const std::string& Text = C.Exit == 0 ? R.Out : R.Err;
        EXPECT_EQ(Text.substr(0, Text.find('\n')), C.FirstLine) << C.Arguments;
    }
}
