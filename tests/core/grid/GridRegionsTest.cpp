/*
 * Tests the grid-region feature from start to finish: reading shipped and user CSV factor tables,
 * converting rows to per-kWh factors, searching, and carrying a chosen region through project
 * files, settings, the setup dialog and report texts. The anonymous-namespace helpers give every
 * test one shared shipped table, loaded once, and small file writers; each TEST then builds its
 * own program, settings backend or private folder. Numbers are compared exactly, so the expected
 * values are the three-decimal factors a project stores.
 */
#include "../project/ProjectFileFixture.h"

#include "grid/GridRegionChoice.h"
#include "grid/GridRegionTables.h"
#include "project/ProjectGridRegion.h"
#include "report/SystemTexts.h"
#include "settings/GridRegionSetting.h"
#include "settings/ProgramSetup.h"
#include "settings/SettingsKeys.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// The shipped tables are found relative to the examples folder that the build defines.
const fs::path ShippedFolder = fs::path(DRAVENT_EXAMPLES) / ".." / "data" / "grid-factors";

// Loaded on the first call and shared by every later test through the function-local static, so
// tests must only read the table, never change it.
const TGridRegionTable& Shipped() {
    static const TGridRegionLoad Load = LoadGridRegions({{ShippedFolder}, std::nullopt});
    return Load.Table;
}

// ASSERT_TRUE needs a void function, which is why this helper returns nothing; a failed write
// stops only this helper, and the caller carries on.
void WriteText(const fs::path& Path, const std::string& Text) {
    fs::create_directories(Path.parent_path());
    ASSERT_TRUE(WriteFileAtomically(Path.string(), Text, nullptr)) << Path;
}

// A failed read is recorded as a test failure but still returns the empty text, so later string
// searches in the caller must cope with that.
std::string ShippedText(const char* File) {
    std::string Text;
    EXPECT_TRUE(ReadWholeFile((ShippedFolder / File).string(), Text));
    return Text;
}

// Header in the column order the failure cases use; the last part of the parse test shows columns
// are matched by name, not by position.
const std::string UsHeader =
    "subregion,name,co2_lb_per_mwh,co2e_lb_per_mwh,nonbaseload_co2_lb_per_mwh,year,source\n";

} // namespace

// Imperial factors are the lb/MWh column over 1000, and metric ones are converted to kg; for
// example 0.342 kg/kWh is 0.342 / 0.4536, or 0.754 lb/kWh. The lower-case "de" case checks that
// Find ignores case.
TEST(GridRegions, ShippedTablesConvertAsAProjectStoresThem) {
    struct Case {
        const char* Code;
        TGridBasis Basis;
        bool Metric;
        double Factor;
    };
    const Case Cases[] = {
        {"SRSO", TGridBasis::Total, false, 0.842},       {"SRSO", TGridBasis::Total, true, 0.382},
        {"SRSO", TGridBasis::NonBaseload, false, 1.386}, {"DE", TGridBasis::LifeCycle, true, 0.342},
        {"de", TGridBasis::LifeCycle, false, 0.754},
    };
    for (const Case& C : Cases) {
        const TGridRegion* Region = Shipped().Find(C.Code);
        ASSERT_NE(Region, nullptr) << C.Code;
        EXPECT_EQ(FactorPerKwh(*Region, C.Basis, C.Metric), C.Factor) << C.Code;
    }
    // A row with no rate for a basis yields an empty optional rather than zero, so the test checks
    // the optional itself.
    EXPECT_FALSE(FactorPerKwh(*Shipped().Find("DE"), TGridBasis::NonBaseload, false));

    // Every shipped row gives a factor the user-defined factor takes, in either unit.
    EXPECT_EQ(GridFactorMaximum, TParameterCatalogue().GetMaximum(38));
    // The exact count pins the shipped data, so adding or removing a shipped row must update this
    // number.
    ASSERT_EQ(Shipped().Regions.size(), 28u + 38u);
    // Every rate of every row, in both units, must land inside the range the user-defined factor
    // accepts; a row above GridFactorMaximum could be applied but not stored.
    for (const TGridRegion& Region : Shipped().Regions)
        for (const TGridRate& Rate : Region.Rates)
            for (bool Metric : {false, true}) {
                const double Factor = *FactorPerKwh(Region, Rate.Basis, Metric);
                EXPECT_GT(Factor, 0) << Region.Code;
                EXPECT_LE(Factor, GridFactorMaximum) << Region.Code;
            }
}

// Descriptions join the source and edition, code, name and basis; notes add the factor in the
// chosen unit, and an attribution only for rows whose source needs one.
TEST(GridRegions, DescriptionsAndNotesNameRegionEditionBasisAndAttribution) {
    const TGridRegion& Srso = *Shipped().Find("SRSO");
    const TGridRegion& Germany = *Shipped().Find("DE");
    EXPECT_EQ(GridRegionDescription(Srso, TGridBasis::NonBaseload),
              "eGRID2023 SRSO SERC South, non-baseload");
    EXPECT_EQ(GridRegionDescription(Germany, TGridBasis::LifeCycle),
              "Ember 2024 DE Germany, life-cycle");
    EXPECT_EQ(GridRegionNote(Srso, TGridBasis::Total, false),
              "CO2 factor: eGRID2023 SRSO SERC South, total output (0.842 lb/kWh).");
    EXPECT_EQ(GridRegionNote(Germany, TGridBasis::LifeCycle, true),
              "CO2 factor: Ember 2024 DE Germany, life-cycle (0.342 kg/kWh). Source: Ember "
              "(2025), yearly electricity data, CC BY 4.0.");
    // Descriptions fit the title a project file keeps (60 characters).
    for (const TGridRegion& Region : Shipped().Regions)
        EXPECT_LE(GridRegionDescription(Region, Region.DefaultBasis()).size(), 60u);
}

// Joins the found codes with a trailing space each, so an empty result gives "" and the order of
// the hits is visible.
TEST(GridRegions, SearchAndCloseMatches) {
    auto Codes = [](const std::vector<const TGridRegion*>& Found) {
        std::string List;
        for (const TGridRegion* R : Found)
            List += R->Code + " ";
        return List;
    };
    // Search ignores case and matches names as well as codes; an empty query returns every region.
    EXPECT_EQ(Codes(Shipped().Search("new")), "NEWE ");
    EXPECT_EQ(Codes(Shipped().Search("SOUTH")), "AZNM SPSO SRSO ZA ");
    EXPECT_EQ(Shipped().Search("").size(), Shipped().Regions.size());
    // The second argument caps the result count; "SRS0" with a digit zero is one edit away from
    // SRSO. Name prefixes such as "germ" also rank DE first, while a string near nothing gives no
    // matches.
    EXPECT_EQ(Codes(Shipped().CloseMatches("SRS0", 1)), "SRSO ");
    EXPECT_EQ(Codes(Shipped().CloseMatches("germ")).substr(0, 3), "DE ");
    EXPECT_TRUE(Shipped().CloseMatches("QQQQQQ").empty());
}

// Rows count from the header as row 1, and blank lines keep their numbers: in the third case the
// header is row 1, Good row 2, the two blank lines rows 3 and 4, so the bad row is row 5.
TEST(GridRegions, BadTablesAreRefusedAtTheirRowAndColumn) {
    const std::string Good = "SRSO,SERC South,842.329,846.007,1385.997,2023,EPA\n";
    struct Case {
        std::string Text;
        std::string Error;
    };
    const Case Cases[] = {
        {"subregion,name,co2_lb_per_mwh,nonbaseload_co2_lb_per_mwh,year,source\n" + Good,
         "row 1: the column co2e_lb_per_mwh is missing"},
        {UsHeader + Good + "AKGD,Alaska,8x9,905,1077,2023,EPA\n",
         "row 3, column co2_lb_per_mwh: \"8x9\" is not a number"},
        {UsHeader + Good + "\n\nAKGD,Alaska,899,905,0,2023,EPA\n",
         "row 5, column nonbaseload_co2_lb_per_mwh: \"0\" is not above 0"},
        {UsHeader + "AKGD,Alaska,2100,905,1077,2023,EPA\n",
         "row 2, column co2_lb_per_mwh: \"2100\" is above the largest CO2 factor (2.000 lb/kWh)"},
        {UsHeader + "AKGD,Alaska,899,905,1077,23,EPA\n",
         "row 2, column year: \"23\" is not a year from 1990 to 2100"},
        {UsHeader + Good + "srso,Again,842,846,1385,2023,EPA\n",
         "row 3, column subregion: \"srso\" is listed more than once"},
        {UsHeader + "S R,Alaska,899,905,1077,2023,EPA\n",
         "row 2, column subregion: \"S R\" is not a code (letters, digits, - and _, at most 12)"},
        {UsHeader + "AKGD,,899,905,1077,2023,EPA\n", "row 2, column name: the name is empty"},
        {UsHeader + "AKGD,Alaska,899,905,1077,2023,\"EPA\n", "row 2: a quoted value is not closed"},
        {UsHeader, "the file holds no regions"},
    };
    // Only the error text is compared, so each message must keep its exact wording, quoting and
    // row and column form.
    for (const Case& C : Cases)
        EXPECT_EQ(ParseGridTable(C.Text, TGridTableKind::UsSubregions).Error, C.Error) << C.Text;

    // Columns are found by name; quoted sources may hold commas.
    const TGridTableRead Read = ParseGridTable(
        "year,region_code,source,co2e_g_per_kwh,name\r\n2024,XX,\"a, \"\"b\"\"\",907.18,Far\r\n",
        TGridTableKind::Countries);
    // CRLF endings and a quoted source holding a comma and doubled quotes parse; 907.18 g/kWh is
    // 2.0 lb/kWh, exactly the largest allowed factor, so the bound is inclusive.
    ASSERT_TRUE(Read.Ok()) << Read.Error;
    EXPECT_EQ(Read.Regions[0].Source, "a, \"b\"");
    EXPECT_EQ(FactorPerKwh(Read.Regions[0], TGridBasis::LifeCycle, false), 2.0);
}

// The folder list is searched in order, with the user folder first; each table file is chosen on
// its own, so one bad user file does not disturb the other.
TEST(GridRegions, AGoodUserTableWinsABadOneIsReportedAndTheShippedOneUsed) {
    const TPrivateFolder Folder;
    const fs::path User = Folder / "user";
    WriteText(User / UsSubregionsFile, UsHeader + "SRSO,SERC South,900,901,1400,2024,new\n");
    std::string Countries = ShippedText(CountriesFile);
    // The bad value lands on row 12 of the countries table, as the message below expects.
    Countries.replace(Countries.find("342.06"), 6, "n/a");
    WriteText(User / CountriesFile, Countries);

    // Complete stays true because the bad user table falls back to the shipped one, and the
    // fallback is reported as the only message.
    const TGridRegionLoad Load = LoadGridRegions({{User, ShippedFolder}, User});
    EXPECT_TRUE(Load.Complete);
    ASSERT_EQ(Load.Messages.size(), 1u);
    EXPECT_EQ(Load.Messages[0],
              "Grid region table " + (User / CountriesFile).string() +
                  ", row 12, column co2e_g_per_kwh: \"n/a\" is not a number. The table shipped "
                  "with the program is used instead.");
    EXPECT_EQ(Load.Table.Find("SRSO")->Year, 2024);
    // A good user table replaces the shipped table of its kind entirely rather than merging rows
    // into it.
    EXPECT_EQ(Load.Table.Find("AKGD"), nullptr); // the user's table replaces the whole table
    EXPECT_EQ(FactorPerKwh(*Load.Table.Find("DE"), TGridBasis::LifeCycle, true), 0.342);

    // With no table found at all, one message per table kind is given and the table is empty, and
    // Complete turns false.
    const TGridRegionLoad Missing = LoadGridRegions({{Folder / "nowhere"}, std::nullopt});
    EXPECT_FALSE(Missing.Complete);
    EXPECT_EQ(Missing.Messages.size(), 2u);
    EXPECT_TRUE(Missing.Table.Regions.empty());
}

// The factor is stored in the project's unit: SRSO's non-baseload rate of about 1386 lb/MWh is
// 1.386 lb/kWh, or 0.629 kg/kWh once metric units are on.
TEST(GridRegions, AProjectSavedWithARegionReadsBackWithIt) {
    TMemorySettingsBackend Backend;
    TProgram Maker(Backend);
    BuildFanExample(Maker.State);
    Maker.State.MetricUnits = true;
    ASSERT_TRUE(ApplyGridRegion(Maker.State, *Shipped().Find("SRSO"), TGridBasis::NonBaseload));
    EXPECT_EQ(Maker.State.Analysis.GetUserFactor(), 0.629);
    EXPECT_EQ(Maker.State.Analysis.System(1)->GetEmissionFactor(), 0.629);
    Maker.Writer.DateText = ExampleDate;
    const std::string Bytes = Maker.Writer.BuildProjectFile();
    // The region section is written after the blank line that follows the last system item, and it
    // ends the file.
    const std::size_t LastItem = Bytes.rfind("[SYSTEM ITEM END]");
    EXPECT_EQ(Bytes.substr(Bytes.find("\r\n\r\n", LastItem) + 4),
              "[GRID REGION]\r\nCODE=SRSO\r\nBASIS=nonbaseload\r\n");

    const TPrivateFolder Folder;
    const std::string Path = (Folder / "region.ODVProj").string();
    ASSERT_TRUE(WriteFileAtomically(Path, Bytes, nullptr));
    TMemorySettingsBackend Other;
    TProgram User(Other);
    // The reader needs the table to check codes; the saved file must read back and write out byte
    // for byte the same.
    User.Reader.GridRegions = &Shipped();
    ASSERT_TRUE(User.Load(Path)) << User.Messages.Shown.front();
    EXPECT_EQ(User.State.GridRegion, (TGridRegionChoice{"SRSO", TGridBasis::NonBaseload}));
    EXPECT_EQ(User.State.CarbonFootprintTitle, "eGRID2023 SRSO SERC South, non-baseload");
    EXPECT_EQ(User.State.Analysis.GetEmissionSource(), 3);
    EXPECT_EQ(User.Written(), Bytes);
    EXPECT_EQ(ProjectGridRegionNote(Shipped(), User.State),
              "CO2 factor: eGRID2023 SRSO SERC South, non-baseload (0.629 kg/kWh).");
    // The settings keep the region with the other CO2 choices.
    EXPECT_EQ(LoadGridRegionSetting(User.Reg), User.State.GridRegion);
}

// The start-up load takes the region from the settings, but loading a project with no region
// section clears both the state and the stored setting, and the project still saves unchanged.
TEST(GridRegions, AProjectWithoutARegionDropsTheSettingsRegionAndSavesAsBefore) {
    TMemorySettingsBackend Backend;
    TSettingsStore Reg(Backend);
    StoreGridRegionSetting(Reg, {"DE", TGridBasis::LifeCycle});
    TProgram User(Backend);
    EXPECT_EQ(User.State.GridRegion.Code, "DE"); // the start-up load
    const std::string Path = std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj";
    ASSERT_TRUE(User.Load(Path));
    EXPECT_FALSE(User.State.GridRegion.Chosen());
    EXPECT_FALSE(LoadGridRegionSetting(User.Reg).Chosen());
    std::string Stored;
    ASSERT_TRUE(ReadWholeFile(Path, Stored));
    EXPECT_EQ(User.Written(), Stored);
}

// Appended section lines are numbered from the example's newline count, so First is the section
// header, Second its next line and Third the one after.
TEST(GridRegions, TheReaderRefusesABadSectionNamingItsLine) {
    std::string Example;
    ASSERT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj", Example));
    const int Lines = static_cast<int>(std::count(Example.begin(), Example.end(), '\n'));
    const TParameterCatalogue Catalogue;
    struct Case {
        std::string Section;
        const TGridRegionTable* Table;
        std::string Message; // empty: the file reads
    };
    const std::string First = std::to_string(Lines + 1), Second = std::to_string(Lines + 2),
                      Third = std::to_string(Lines + 3);
    // Headers and keys ignore case and spaces, and unknown later sections are skipped. With no
    // table the code is checked only for its form, and a basis the region lacks is reported on the
    // line where both are known, here the later CODE line. A missing BASIS is reported at the
    // header, a repeated CODE at its second line, an unknown key at its own line.
    const Case Cases[] = {
        {"[GRID REGION]\r\nCODE=SRSO\r\nBASIS=total\r\n", &Shipped(), ""},
        {"[Grid Region]\r\n basis=lifecycle \r\ncode=de\r\n\r\n[A NEWER SECTION]\r\nX=1\r\n",
         &Shipped(), ""},
        {"[GRID REGION]\r\nCODE=NEWCODE\r\nBASIS=total\r\n", nullptr, ""},
        {"[GRID REGION]\r\nCODE=NEWCODE\r\nBASIS=total\r\n", &Shipped(),
         "GRID REGION CODE ERROR: LINE " + Second + "."},
        {"[GRID REGION]\r\nCODE=SR SO\r\nBASIS=total\r\n", nullptr,
         "GRID REGION CODE ERROR: LINE " + Second + "."},
        {"[GRID REGION]\r\nCODE=SRSO\r\nBASIS=average\r\n", nullptr,
         "GRID REGION BASIS ERROR: LINE " + Third + "."},
        {"[GRID REGION]\r\nBASIS=nonbaseload\r\nCODE=DE\r\n", &Shipped(),
         "GRID REGION BASIS ERROR: LINE " + Third + "."},
        {"[GRID REGION]\r\nCODE=SRSO\r\n", &Shipped(), "GRID REGION ERROR: LINE " + First + "."},
        {"[GRID REGION]\r\nCODE=SRSO\r\nCODE=SRSO\r\nBASIS=total\r\n", &Shipped(),
         "GRID REGION ERROR: LINE " + Third + "."},
        {"[GRID REGION]\r\nYEAR=2023\r\n", &Shipped(), "GRID REGION ERROR: LINE " + Second + "."},
    };
    for (const Case& C : Cases) {
        TProjectFileData Data;
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(Example + C.Section, Catalogue, Data, C.Table);
        EXPECT_EQ(R.Message, C.Message) << C.Section;
        // Any message means the read failed and no region was kept; an empty message means the
        // read succeeded and kept one.
        EXPECT_EQ(R.Ok, C.Message.empty()) << C.Section;
        EXPECT_EQ(Data.GridRegion.has_value(), C.Message.empty()) << C.Section;
    }
}

// The dialog works on a copy of the choices, and only StoreChoices changes the state and settings;
// the separators put a comma in the factor texts.
TEST(GridRegions, SetupDialogChoosesClearsAndStoresTheRegion) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    TProgramSetup Setup(P.State, P.Reg, P.Curves, P.Settings, P.Loader);
    const TLocaleSeparators Comma{',', '.'};
    TSetupChoices C = Setup.Current(Comma);
    C.MetricUnits = false;
    ASSERT_TRUE(ChooseGridRegion(C, *Shipped().Find("DE"), TGridBasis::LifeCycle, Comma));
    EXPECT_EQ(C.Factors[0], "0,754");
    EXPECT_EQ(C.CarbonFootprintTitle, "Ember 2024 DE Germany, life-cycle");
    EXPECT_EQ(C.EmissionSource, 3);
    // A basis the region has no rate for is refused, and the choice made before stays, as the next
    // check shows.
    EXPECT_FALSE(ChooseGridRegion(C, *Shipped().Find("DE"), TGridBasis::Total, Comma));
    EXPECT_EQ(GridRegionFactorText(Shipped(), *C.GridRegion, true, Comma), "0,342");

    P.State.ProjectActive = true;
    // With a project open, storing the choices marks it modified and saves the region in the
    // carbon-footprint settings section.
    Setup.StoreChoices(C, Comma);
    EXPECT_TRUE(P.State.ProjectModified);
    EXPECT_EQ(P.State.Analysis.GetUserFactor(), 0.754);
    EXPECT_EQ(P.State.GridRegion, (TGridRegionChoice{"DE", TGridBasis::LifeCycle}));
    EXPECT_EQ(
        P.Reg.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridRegion, ""),
        "DE");
    EXPECT_EQ(P.Reg.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridBasis, ""),
              "lifecycle");
    {
        TProgram Restarted(Backend); // the next start shows the same choice
        EXPECT_EQ(Restarted.State.GridRegion, P.State.GridRegion);
        EXPECT_EQ(Restarted.State.CarbonFootprintTitle, "Ember 2024 DE Germany, life-cycle");
        EXPECT_EQ(Restarted.State.Analysis.GetUserFactor(), 0.754);
    }

    // A dialog that does not show regions keeps the region while the factor and its
    // description stay, and drops it once the factor changed.
    C = Setup.Current(Comma);
    // A dialog that sends no region keeps the stored one only while the factor is unchanged;
    // typing a new factor drops the region.
    C.GridRegion.reset();
    C.Custom1Title = "Mine";
    Setup.StoreChoices(C, Comma);
    EXPECT_EQ(P.State.GridRegion.Code, "DE");
    C.Factors[0] = "0,800";
    Setup.StoreChoices(C, Comma);
    EXPECT_FALSE(P.State.GridRegion.Chosen());

    ASSERT_TRUE(ChooseGridRegion(C, *Shipped().Find("DE"), TGridBasis::LifeCycle, Comma));
    Setup.StoreChoices(C, Comma);
    EXPECT_EQ(P.State.GridRegion.Code, "DE");
    C = Setup.Current(Comma);
    // Retyping the same number does not drop the region by itself; ClearGridRegion marks the
    // factor as the user's own.
    C.Factors[0] = "0,754"; // retyped: the same number, but the user's own now
    ClearGridRegion(C);
    Setup.StoreChoices(C, Comma);
    EXPECT_FALSE(P.State.GridRegion.Chosen());
    EXPECT_FALSE(LoadGridRegionSetting(P.Reg).Chosen());

    // Another fuel takes the region's description with the region, so that a later project
    // burning coal does not carry it as its fuel title; a description of the user's own stays.
    struct FuelCase {
        bool RegionChosenInTheDialog;
        std::string TypedTitle; // empty: the region's description left as it stands
        std::string Kept;
    };
    // Each case picks DE, either in the same dialog pass or stored first, then switches to coal;
    // the region's own description goes with it, while a typed title is kept in the state, the
    // settings and the next program's start.
    const FuelCase Fuels[] = {{true, "", ""}, {false, "", ""}, {false, "Plant mix", "Plant mix"}};
    for (const FuelCase& F : Fuels) {
        C = Setup.Current(Comma);
        ASSERT_TRUE(ChooseGridRegion(C, *Shipped().Find("DE"), TGridBasis::LifeCycle, Comma));
        if (!F.RegionChosenInTheDialog) {
            Setup.StoreChoices(C, Comma);
            C = Setup.Current(Comma);
        }
        if (!F.TypedTitle.empty())
            C.CarbonFootprintTitle = F.TypedTitle;
        C.EmissionSource = 0; // coal
        Setup.StoreChoices(C, Comma);
        EXPECT_FALSE(P.State.GridRegion.Chosen()) << F.TypedTitle;
        EXPECT_EQ(P.State.CarbonFootprintTitle, F.Kept) << F.RegionChosenInTheDialog;
        EXPECT_EQ(
            P.Reg.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title, "-"),
            F.Kept);
        EXPECT_EQ(TProgram(Backend).State.CarbonFootprintTitle, F.Kept); // the next project's
    }
}

// The report text reuses the region description and factor, and adds the attribution only while
// the emission source is still the region.
TEST(GridRegions, TheCo2DescriptionNamesTheRegionAndTheEmberAttribution) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    BuildFanExample(P.State);
    const TLocaleSeparators Dot;
    auto Description = [&] {
        return TSystemTexts::CarbonFootprintDescription(
            P.State, P.State.Analysis.System(1)->GetEmissionFactor(), Dot);
    };
    const std::string Lead =
        "Carbon Dioxide (CO2) savings estimation based on electricity produced from ";
    ASSERT_TRUE(ApplyGridRegion(P.State, *Shipped().Find("SRSO"), TGridBasis::Total));
    EXPECT_EQ(Description(), Lead + "eGRID2023 SRSO SERC South, total output at 0.842 of CO2/Lbs");
    ASSERT_TRUE(ApplyGridRegion(P.State, *Shipped().Find("DE"), TGridBasis::LifeCycle));
    EXPECT_EQ(Description(), Lead + "Ember 2024 DE Germany, life-cycle at 0.754 of CO2/Lbs. "
                                    "Source: Ember (2025), yearly electricity data, CC BY 4.0");
    P.State.Analysis.SetEmissionSource(0); // coal: the region's attribution no longer applies
    EXPECT_EQ(Description().find("Ember"), std::string::npos);
}
