/*
 * Checks the table that maps ZIP codes to grid subregions and their utilities. The checks cover
 * parsing CSV text with `ParseZipTable`, the contents of the shipped table, the row-and-column
 * errors for bad tables, and how `LoadZipRegions` picks a user's table over the shipped one. If
 * the user's table fails, `LoadZipRegions` falls back to the shipped table and reports why.
 * `Shipped()` parses the shipped table once for the tests that use it.
 */
#include "grid/ZipRegions.h"

#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

const fs::path ShippedFolder = fs::path(DRAVENT_EXAMPLES) / ".." / "data" / "grid-factors";

const TZipRegionLoad& Shipped() {
    // A function-local static, so the large shipped file is parsed once and the returned reference
    // stays valid for the whole run.
    static const TZipRegionLoad Load = LoadZipRegions({{ShippedFolder}, std::nullopt});
    return Load;
}

void WriteText(const fs::path& Path, const std::string& Text) {
    // The user table sits in subfolders of the user folder, which must exist before the atomic
    // write; the `ASSERT` ends only this helper, not the calling test.
    fs::create_directories(Path.parent_path());
    ASSERT_TRUE(WriteFileAtomically(Path.string(), Text, nullptr)) << Path;
}

// The escaped bytes come before the column names; the rows built on `Header` below still reach
// their data errors, so the reader skips those bytes ahead of the header.
const std::string Header = "\xEF\xBB\xBFzip,state,eiaid,UtilName,SUBRGN,Predominant Utility\r\n";

} // namespace

TEST(ZipRegions, TheShippedTableKeepsLeadingZerosAndListsEverySubregionOfAZip) {
    const TZipRegionLoad& Load = Shipped();
    ASSERT_TRUE(Load.Messages.empty()) << Load.Messages.front();
    // A ZIP code can have several rows (one per utility), so there are fewer ZIP codes than rows.
    EXPECT_EQ(Load.Table.ZipCount(), 41588u);
    EXPECT_EQ(Load.Table.RowCount(), 65110u);

    EXPECT_EQ(Load.Table.Subregions("03850"),
              (std::vector<TZipSubregion>{{"NEWE", {"New Hampshire Elec Coop Inc"}}}));
    // Lookups go by the five-character text, so a leading zero that has been lost finds nothing.
    EXPECT_TRUE(Load.Table.Subregions("3850").empty()); // a number, not the ZIP code
    EXPECT_TRUE(Load.Table.Subregions("99999").empty());
    EXPECT_EQ(Load.Table.PredominantSubregion("00601"), "PRMS"); // no utility named

    // Two subregions: the predominant utility's first, though the table lists it second.
    const std::vector<TZipSubregion> Two = Load.Table.Subregions("07401");
    ASSERT_EQ(Two.size(), 2u);
    EXPECT_EQ(Two[0], (TZipSubregion{"RFCE", {"Public Service Elec & Gas Co"}}));
    EXPECT_EQ(Two[1], (TZipSubregion{"NYUP", {"Rockland Electric Co"}}));
    EXPECT_EQ(Load.Table.PredominantSubregion("00019"), "CAMX");

    // Every subregion the ZIP codes name is one of the shipped grid regions.
    const TGridRegionLoad Regions = LoadGridRegions({{ShippedFolder}, std::nullopt});
    // A cross-check between the two shipped tables: any subregion code these ZIP codes name must
    // be found among the grid regions.
    for (const char* Zip : {"03850", "07401", "00019", "00601", "10001", "99501", "96801"})
        for (const TZipSubregion& S : Load.Table.Subregions(Zip))
            EXPECT_NE(Regions.Table.Find(S.Code), nullptr) << Zip << " " << S.Code;
}

TEST(ZipRegions, BadTablesAreRefusedAtTheirRowAndColumn) {
    const struct {
        std::string Text;
        std::string Error;
    } Cases[] = {
        {"", "the file is empty"},
        {"zip,state,eiaid,UtilName,SUBRGN\n", "row 1: the column Predominant Utility is missing"},
        {Header, "the file holds no ZIP codes"},
        {Header + "03850,NH,1,Coop,NEWE,1\r\n3851,NH,1,Coop,NEWE,1\r\n",
         "row 3, column zip: \"3851\" is not a ZIP code (five digits)"},
        {Header + "03850,NH,1,Coop,NE WE,1\r\n", "row 2, column SUBRGN: \"NE WE\" is not a "
                                                 "subregion code"},
        {Header + "03850,NH,1,Coop,NEWE,yes\r\n",
         "row 2, column Predominant Utility: \"yes\" is not 0 or 1"},
        {Header + "03850,NH,1,Coop,NEWE,1\r\n03850,NH,2,\"Other, Inc\",NYUP,1\r\n",
         "row 3, column Predominant Utility: ZIP code 03850 has a second predominant utility"},
        {Header + "03850,NH,1,Coop,NEWE,1\r\n07401,NJ,2,Other,NYUP,0\r\n",
         "row 3, column Predominant Utility: ZIP code 07401 has no predominant utility (1)"},
        {Header + "03850,NH,1,\"Coop,NEWE,1\r\n", "row 2: a quoted value is not closed"},
    };
    for (const auto& C : Cases) {
        // After any error the table is left empty rather than partly filled.
        const TZipTableRead Read = ParseZipTable(C.Text);
        EXPECT_EQ(Read.Error, C.Error) << C.Text;
        EXPECT_TRUE(Read.Table.Empty()) << C.Text;
    }
    // Columns in another order and case, quoted names with commas, a blank last line.
    const TZipTableRead Good = ParseZipTable("SUBRGN,zip,predominant utility,utilname,state,EIAID\n"
                                             "NYUP,07401,0,\"Rockland, Inc\",NJ,2\n"
                                             "RFCE,07401,1,PSEG,NJ,1\n\n");
    ASSERT_TRUE(Good.Ok()) << Good.Error;
    EXPECT_EQ(Good.Table.Subregions("07401"),
              (std::vector<TZipSubregion>{{"RFCE", {"PSEG"}}, {"NYUP", {"Rockland, Inc"}}}));
}

TEST(ZipRegions, AGoodUserTableWinsABadOneIsReportedAndTheShippedOneUsed) {
    const TPrivateFolder Folder;
    const fs::path User = Folder / "user";
    const fs::path UserTable = User / ZipTableFolder / ZipTableFile;

    WriteText(UserTable, Header + "03850,NH,1,New Coop,NEWE,1\r\n03850,NH,2,Other,NYUP,0\r\n");
    // The user folder is searched before the shipped one; a good user table is used whole, so ZIP
    // codes it leaves out find nothing.
    const TZipRegionLoad Good = LoadZipRegions({{User, ShippedFolder}, User});
    EXPECT_TRUE(Good.Messages.empty());
    EXPECT_EQ(Good.Path, UserTable.string());
    EXPECT_EQ(Good.Table.Subregions("03850").size(), 2u);
    EXPECT_TRUE(Good.Table.Subregions("07401").empty()); // the user's table replaces the whole

    // 03851 is a valid ZIP here; the failure is the predominant value "2" on row 3, reported with
    // the user file's path.
    WriteText(UserTable, Header + "03850,NH,1,New Coop,NEWE,1\r\n03851,NH,1,Coop,NEWE,2\r\n");
    const TZipRegionLoad Bad = LoadZipRegions({{User, ShippedFolder}, User});
    ASSERT_EQ(Bad.Messages.size(), 1u);
    EXPECT_EQ(Bad.Messages[0], "ZIP code table " + UserTable.string() +
                                   ", row 3, column Predominant Utility: \"2\" is not 0 or 1. "
                                   "The table shipped with the program is used instead.");
    // On a bad user table the path reported is the shipped table's, and its contents are the ones
    // in use.
    EXPECT_EQ(Bad.Path, (ShippedFolder / ZipTableFolder / ZipTableFile).string());
    EXPECT_EQ(Bad.Table.PredominantSubregion("07401"), "RFCE");

    // With no table in any folder the table stays empty and one message names the shipped table by
    // its path within the folder.
    const TZipRegionLoad Missing = LoadZipRegions({{Folder / "nowhere"}, std::nullopt});
    EXPECT_TRUE(Missing.Table.Empty());
    EXPECT_EQ(Missing.Messages,
              std::vector<std::string>{
                  "ZIP code table us-zip/zip.csv shipped with the program was not found."});
}
