/*
 * Checks that a grid region chosen together with a ZIP code survives every path through the
 * program: applying it to the project state, writing it as a `[GRID REGION ZIP]` section after the
 * `[GRID REGION]` section, reading it back, storing it in the settings and quoting it in the
 * footprint texts. The setup dialog and the one-click offer made from a typed ZIP are checked as
 * well. Every test shares one grid region table through `Regions()`. The offer test also loads the
 * ZIP table from the same shipped folder.
 */
#include "core/project/ProjectFileFixture.h"

#include "grid/GridRegionChoice.h"
#include "grid/ZipGridRegion.h"
#include "project/ProjectGridRegion.h"
#include "report/SystemTexts.h"
#include "settings/GridRegionSetting.h"
#include "settings/ProgramSetup.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// One folder up from the examples, under `data/grid-factors`; both the grid region table and the
// ZIP table in these tests are read from here.
const fs::path ShippedFolder = fs::path(DRAVENT_EXAMPLES) / ".." / "data" / "grid-factors";

const TGridRegionTable& Regions() {
    // A function-local static, so the shipped files are parsed once per test run and every test
    // gets the same table; the returned reference stays valid until the program ends.
    static const TGridRegionLoad Load = LoadGridRegions({{ShippedFolder}, std::nullopt});
    return Load.Table;
}

} // namespace

TEST(ZipGridRegion, ARegionTakenFromAZipSavesReadsBackAndNamesTheZip) {
    TMemorySettingsBackend Backend;
    TProgram Maker(Backend);
    BuildFanExample(Maker.State);
    // The fourth argument attaches the ZIP code to the choice; `ASSERT` stops the test here so
    // nothing below runs on a region that was not applied.
    ASSERT_TRUE(ApplyGridRegion(Maker.State, *Regions().Find("NEWE"), TGridBasis::Total, "03850"));
    // `Written()` sets the same date text, so the byte comparison after loading compares files
    // with equal dates.
    Maker.Writer.DateText = ExampleDate;
    const std::string Bytes = Maker.Writer.BuildProjectFile();
    // The text after the blank line that follows the last system item (the `"\r\n\r\n"` plus its 4
    // characters) must be exactly the region section and then the ZIP section. So the ZIP section
    // comes after the region section and ends the file.
    const std::size_t LastItem = Bytes.rfind("[SYSTEM ITEM END]");
    EXPECT_EQ(Bytes.substr(Bytes.find("\r\n\r\n", LastItem) + 4),
              "[GRID REGION]\r\nCODE=NEWE\r\nBASIS=total\r\n[GRID REGION ZIP]\r\nZIP=03850\r\n");

    // The file goes to disk so that a second, separate program run reads it the way a user's open
    // would.
    const TPrivateFolder Folder;
    const std::string Path = (Folder / "zip.ODVProj").string();
    ASSERT_TRUE(WriteFileAtomically(Path, Bytes, nullptr));
    // A fresh settings backend, so the choice seen after loading can only come from the file and
    // not from the first program's settings.
    TMemorySettingsBackend Other;
    TProgram User(Other);
    // The reader is given the region table so that `CODE=NEWE` in the file resolves to a known
    // region.
    User.Reader.GridRegions = &Regions();
    ASSERT_TRUE(User.Load(Path)) << User.Messages.Shown.front();
    EXPECT_EQ(User.State.GridRegion, (TGridRegionChoice{"NEWE", TGridBasis::Total, "03850"}));
    // Round trip: the loaded project writes back to the very bytes it was read from.
    EXPECT_EQ(User.Written(), Bytes);
    // Opening the project also stores its grid region, ZIP included, in the settings.
    EXPECT_EQ(LoadGridRegionSetting(User.Reg), User.State.GridRegion);

    // The description is built from system 1's emission factor; it must name the region code and
    // end with the ZIP code.
    const std::string Description = TSystemTexts::CarbonFootprintDescription(
        User.State, User.State.Analysis.System(1)->GetEmissionFactor(), TLocaleSeparators{});
    EXPECT_NE(Description.find("eGRID2023 NEWE "), std::string::npos) << Description;
    EXPECT_TRUE(Description.ends_with(" of CO2/Lbs for ZIP code 03850")) << Description;
    const std::string Note = ProjectGridRegionNote(Regions(), User.State);
    EXPECT_NE(Note.find(", total output for ZIP code 03850 ("), std::string::npos) << Note;

    // The same region chosen by its code names no ZIP code and saves as before.
    ASSERT_TRUE(ApplyGridRegion(User.State, *Regions().Find("NEWE"), TGridBasis::Total));
    // Re-applied without a ZIP, the choice drops the ZIP, and the file loses its ZIP section
    // again.
    EXPECT_EQ(User.Written().find("[GRID REGION ZIP]"), std::string::npos);
}

TEST(ZipGridRegion, TheReaderRefusesABadZipSectionNamingItsLine) {
    std::string Example;
    ASSERT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj", Example));
    // Error lines are counted from the end of the example file. For instance, the region section's
    // three lines are `Lines`+1 to +3, the ZIP header is +4 and its first entry +5, so "ZIP=3850"
    // fails at `Lines`+5 and a repeated ZIP at +6.
    const int Lines = static_cast<int>(std::count(Example.begin(), Example.end(), '\n'));
    const std::string Region = "[GRID REGION]\r\nCODE=NEWE\r\nBASIS=total\r\n";
    const struct {
        std::string Section;
        int Line; // 0: the file reads
    } Cases[] = {
        {Region + "[GRID REGION ZIP]\r\nZIP=00601\r\n\r\n[A NEWER SECTION]\r\nX=1\r\n", 0},
        {Region + "[GRID REGION ZIP]\r\nZIP=3850\r\n", Lines + 5},
        {Region + "[GRID REGION ZIP]\r\nZIP=03850\r\nZIP=03850\r\n", Lines + 6},
        {Region + "[GRID REGION ZIP]\r\nCODE=03850\r\n", Lines + 5},
        {Region + "[GRID REGION ZIP]\r\n", Lines + 4},
        {"[GRID REGION ZIP]\r\nZIP=03850\r\n", Lines + 1},
    };
    const TParameterCatalogue Catalogue;
    for (const auto& C : Cases) {
        TProjectFileData Data;
        // The reader is called directly on text with the case's section appended, so no file is
        // written.
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(Example + C.Section, Catalogue, Data, &Regions());
        EXPECT_EQ(R.Ok, C.Line == 0) << C.Section;
        if (C.Line != 0) {
            EXPECT_EQ(R.Message, "GRID REGION ZIP ERROR: LINE " + std::to_string(C.Line) + ".")
                << C.Section;
        }
    }
}

TEST(ZipGridRegion, TheSetupDialogKeepsTheZipUntilTheFactorChanges) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    TProgramSetup Setup(P.State, P.Reg, P.Curves, P.Settings, P.Loader);
    const TLocaleSeparators Dot;
    // `Current` copies the state into dialog choices; `ChooseGridRegion` sets the region, basis
    // and ZIP in those choices, and only `StoreChoices` puts them into the state and settings.
    TSetupChoices C = Setup.Current(Dot);
    ASSERT_TRUE(
        ChooseGridRegion(C, *Regions().Find("RFCE"), TGridBasis::NonBaseload, Dot, "07401"));
    Setup.StoreChoices(C, Dot);
    EXPECT_EQ(P.State.GridRegion, (TGridRegionChoice{"RFCE", TGridBasis::NonBaseload, "07401"}));
    {
        // A new program on the same backend starts from the stored settings, so the ZIP must have
        // been saved there and not only in memory.
        TProgram Restarted(Backend);
        EXPECT_EQ(Restarted.State.GridRegion.Zip, "07401");
    }
    C = Setup.Current(Dot);
    // Clearing the region in the dialog resets the state to a default choice and also empties the
    // ZIP kept in the settings.
    ClearGridRegion(C);
    Setup.StoreChoices(C, Dot);
    EXPECT_EQ(P.State.GridRegion, TGridRegionChoice{});
    EXPECT_EQ(LoadGridRegionSetting(P.Reg).Zip, "");
}

TEST(ZipGridRegion, TheCustomersZipOffersItsRegionForOneClick) {
    // The ZIP table is loaded per test here, unlike the shared grid region table.
    const TZipRegionLoad Zips = LoadZipRegions({{ShippedFolder}, std::nullopt});
    const struct {
        const char* Typed;
        const char* Code; // the region offered, or none
        const char* Text;
    } Cases[] = {
        {"07401", "RFCE",
         "ZIP code 07401: RFCE RFC East (Public Service Elec & Gas Co). It also spans NYUP "
         "(Rockland Electric Co)."},
        {" 03850-1234 ", "NEWE",
         "ZIP code 03850: NEWE NPCC New England (New Hampshire Elec Coop "
         "Inc)."},
        {"99999", nullptr, "ZIP code 99999 is not in the ZIP code table."},
        {"3850", nullptr, ""},
        {"03850 NH", nullptr, ""},
        {"SW1A 1AA", nullptr, ""},
    };
    for (const auto& C : Cases) {
        const TZipRegionOffer Offer = OfferZipRegion(Zips.Table, Regions(), C.Typed);
        // A null `Region` is compared as an empty code, so the cases can use `nullptr` for "no
        // offer".
        EXPECT_EQ(Offer.Region ? Offer.Region->Code : std::string(),
                  std::string(C.Code ? C.Code : ""))
            << C.Typed;
        EXPECT_EQ(Offer.Text, C.Text) << C.Typed;
    }

    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    BuildFanExample(P.State);
    P.State.ProjectActive = true;
    // Marked unmodified first, so the later check shows that taking the offer is what marks the
    // project modified.
    P.State.ProjectModified = false;
    TProgramSetup Setup(P.State, P.Reg, P.Curves, P.Settings, P.Loader);
    const TLocaleSeparators Dot;
    // Taking the offer sets the region with the total basis and the ZIP. It also sets the user
    // factor and the emission source, stores the choice in the settings and marks the project
    // modified.
    ASSERT_TRUE(TakeZipRegion(Setup, OfferZipRegion(Zips.Table, Regions(), "03850"), Dot));
    EXPECT_EQ(P.State.GridRegion, (TGridRegionChoice{"NEWE", TGridBasis::Total, "03850"}));
    EXPECT_EQ(P.State.Analysis.GetUserFactor(), 0.539);
    EXPECT_EQ(P.State.Analysis.GetEmissionSource(), 3);
    EXPECT_TRUE(P.State.ProjectModified);
    EXPECT_EQ(LoadGridRegionSetting(P.Reg), P.State.GridRegion);
    // An offer without a region is refused and leaves the earlier ZIP choice in place.
    EXPECT_FALSE(TakeZipRegion(Setup, OfferZipRegion(Zips.Table, Regions(), "99999"), Dot));
    EXPECT_EQ(P.State.GridRegion.Zip, "03850");
}
