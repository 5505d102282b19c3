/*
 * Checks the economics section of project files. Example projects without the section load with
 * default inputs and save byte for byte as stored. Changed inputs append the section after the
 * last system item, and that text reloads to the same values and bytes. Other tests cover which
 * lines EconomicsSectionLines emits against a given set of defaults, how ReadEconomicsLine and
 * EconomicsFromFile read them back, how defaults come from the settings with a fallback per key,
 * and how bad or repeated lines give errors naming their line.
 */
#include "../project/ProjectFileFixture.h"

#include "fileformat/EconomicsSection.h"
#include "fileformat/ProjectFileReader.h"
#include "settings/EconomicsDefaults.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dravent;
using namespace dravent::test;

namespace {

// The folder comes from the DRAVENT_EXAMPLES macro, so the tests read the shipped example
// projects.
std::string Example(const char* Name) {
    return std::string(DRAVENT_EXAMPLES) + "/" + Name;
}

// A failed read is only a non-fatal expectation naming the path; Text is returned anyway, so the
// caller goes on and fails on the comparison instead.
std::string FileText(const std::string& Path) {
    std::string Text;
    EXPECT_TRUE(ReadWholeFile(Path, Text)) << Path;
    return Text;
}

// Values for the five lines a section always holds, used both to set the program and as expected
// results; the section test below expects these exact texts, such as 7.125 and -0.5.
TEconomicsInputs Changed() {
    TEconomicsInputs In;
    In.StudyPeriod = 25;
    In.DiscountRatePercent = 7.125;
    In.EscalationPercent = -0.5;
    In.IncentiveYears = 40;
    In.MaintenanceChange = 12.75;
    return In;
}

} // namespace

TEST(EconomicsSection, ExamplesWithTheSectionReadSaveAndReadAgainAlike) {
    for (const char* Name : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        SCOPED_TRACE(Name);
        TMemorySettingsBackend Backend;
        TProgram First(Backend);
        ASSERT_TRUE(First.Load(Example(Name)));
        // Without the section: the defaults, and the very same bytes.
        EXPECT_EQ(First.State.Economics.Values, TEconomicsInputs{});
        // With default values nothing is added, so the written text must match the example file
        // exactly.
        const std::string Plain = First.Written();
        EXPECT_EQ(Plain, FileText(Example(Name)));

        First.State.Economics.Values = Changed();
        // Setting non-default values is enough to make the writer emit the section.
        const std::string With = First.Written();
        // The section follows the last system item, all five lines.
        const std::string Section = "[SYSTEM ITEM END]\r\n\r\n[ECONOMICS]\r\nSTUDY PERIOD=25\r\n"
                                    "DISCOUNT RATE=7.125\r\nESCALATION=-0.5\r\n"
                                    "INCENTIVE YEARS=40\r\nMAINTENANCE CHANGE=12.75\r\n";
        // Guards the substr below, which would throw std::out_of_range if the written text were
        // shorter than the expected tail.
        ASSERT_GE(With.size(), Section.size());
        EXPECT_EQ(With.substr(With.size() - Section.size()), Section);
        // Together with the tail check, this shows the section is only appended: everything before
        // it is the plain file, which ends with the last item's end marker and a blank line.
        EXPECT_EQ(With.substr(0, Plain.size()), Plain);

        const TPrivateFolder Folder;
        const std::string Path = (Folder / "with-economics.ODVProj").string();
        // The text is written to a private folder so the second program loads it as a real file.
        ASSERT_TRUE(WriteFileAtomically(Path, With, nullptr));
        // A fresh backend, so the values can only come from the file and not from settings left by
        // the first program.
        TMemorySettingsBackend Other;
        TProgram Second(Other);
        ASSERT_TRUE(Second.Load(Path));
        EXPECT_EQ(Second.State.Economics.Values, Changed());
        // Reading and saving again must not change one byte.
        EXPECT_EQ(Second.Written(), With);
    }
}

TEST(EconomicsSection, FileWithTheSectionReadsAndWritesTheSameValues) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(DataFile("economics_section.ODVProj")));
    TEconomicsInputs Expected;
    Expected.StudyPeriod = 20;
    Expected.DiscountRatePercent = 4.5;
    Expected.EscalationPercent = -1.25;
    Expected.IncentiveYears = 0;
    Expected.MaintenanceChange = -150;
    EXPECT_EQ(P.State.Economics.Values, Expected);
    const std::string Written = P.Written();
    TProjectFileData Again;
    // The written text is parsed again without being applied; EconomicsFromFile then fills any
    // line the section lacks from a default-constructed set of inputs.
    ASSERT_TRUE(TProjectFileReader::ParseProjectFile(Written, P.State.Catalogue, Again).Ok);
    // Zero incentive years and a negative maintenance change survive the round trip, although they
    // differ in sign and size from the Changed values.
    EXPECT_EQ(EconomicsFromFile(Again.Economics, TEconomicsInputs{}), Expected);
    // The rest of the file is the example's.
    EXPECT_EQ(Written.substr(0, Written.find("[ECONOMICS]")),
              FileText(Example("single-fan.ODVProj")));
}

// Inflation and the basis are written only when they are not the plain real case, after the
// five lines a section always had; they read back, also against other defaults.
TEST(EconomicsSection, InflationAndNominalRatesSaveOnlyWhenGiven) {
    TEconomicsInputs Plain = Changed();
    // The read loop below skips index 0, so the first of these six lines is not a value line; the
    // other five are the lines every section has.
    const std::vector<std::string> Before = EconomicsSectionLines(Plain, TEconomicsInputs{});
    ASSERT_EQ(Before.size(), 6u);
    TEconomicsInputs Nominal = Plain;
    Nominal.NominalRates = true;
    Nominal.InflationPercent = 2.5;
    const std::vector<std::string> Lines = EconomicsSectionLines(Nominal, TEconomicsInputs{});
    // Nominal rates and an inflation figure add two lines at the end and leave the earlier six as
    // they were.
    ASSERT_EQ(Lines.size(), 8u);
    EXPECT_TRUE(std::equal(Before.begin(), Before.end(), Lines.begin()));
    EXPECT_EQ(Lines[6], "INFLATION=2.5");
    EXPECT_EQ(Lines[7], "RATES=NOMINAL");
    // Real rates in a program whose default is nominal say so.
    EXPECT_EQ(EconomicsSectionLines(Plain, Nominal).back(), "RATES=REAL");
    // Every combination of defaults and values is written and read back: each line after the first
    // must read without an error text, and merging with the same defaults must give back the
    // values, including lines left out because they equal the defaults.
    for (const TEconomicsInputs& Defaults : {TEconomicsInputs{}, Nominal})
        for (const TEconomicsInputs& Values : {Plain, Nominal}) {
            TEconomicsFileValues Read;
            const std::vector<std::string> Written = EconomicsSectionLines(Values, Defaults);
            for (std::size_t i = 1; i < Written.size(); ++i)
                EXPECT_EQ(ReadEconomicsLine(Written[i], Read), "") << Written[i];
            EXPECT_EQ(EconomicsFromFile(Read, Defaults), Values);
        }
    // The program's defaults keep them too.
    TMemorySettingsBackend Backend;
    // The same inputs stored in the settings must load back whole, the nominal basis and inflation
    // included.
    TSettingsStore Settings(Backend);
    StoreEconomicsDefaults(Settings, Nominal);
    EXPECT_EQ(LoadEconomicsDefaults(Settings), Nominal);
}

TEST(EconomicsSection, DefaultsComeFromTheSettings) {
    TMemorySettingsBackend Backend;
    {
        // The store lives only in this block; only the values it put into the backend reach the
        // program built next.
        TSettingsStore Settings(Backend);
        StoreEconomicsDefaults(Settings, Changed());
    }
    TProgram P(Backend);
    // The program takes its economics defaults from the settings when it is constructed.
    EXPECT_EQ(P.State.Economics.Defaults, Changed());
    // A file without the section takes the defaults and still saves as it was.
    ASSERT_TRUE(P.Load(Example("central-plant.ODVProj")));
    EXPECT_EQ(P.State.Economics.Values, Changed());
    // The section is compared with the program's defaults, not the built-in ones, so a file
    // without it still saves without it.
    EXPECT_EQ(P.Written(), FileText(Example("central-plant.ODVProj")));
    // A file with a partial section: the lines it lacks take the defaults.
    TProjectFileData Data;
    // A section with just one line, appended to an example file.
    std::string Bytes =
        FileText(Example("single-fan.ODVProj")) + "[ECONOMICS]\r\nSTUDY PERIOD=3\r\n";
    ASSERT_TRUE(TProjectFileReader::ParseProjectFile(Bytes, P.State.Catalogue, Data).Ok);
    TEconomicsInputs Expected = Changed();
    Expected.StudyPeriod = 3;
    // Missing lines take the defaults passed in, so only the study period differs from Changed.
    EXPECT_EQ(EconomicsFromFile(Data.Economics, Changed()), Expected);

    // Broken settings fall back to the built-in defaults one by one.
    TMemorySettingsBackend Broken;
    TSettingsStore Settings(Broken);
    // 41 is above the 1 to 40 range the file errors give for the study period, and "three" is no
    // number; both fall back, and only the escalation of 2.5 is taken.
    Settings.WriteInteger(SettingsSection::Economics, EconomicsKey::StudyPeriod, 41);
    Settings.WriteString(SettingsSection::Economics, EconomicsKey::DiscountRate, "three");
    Settings.WriteString(SettingsSection::Economics, EconomicsKey::Escalation, "2.5");
    TEconomicsInputs Mixed;
    Mixed.EscalationPercent = 2.5;
    // Mixed is the built-in defaults with just the escalation changed, showing each key falls back
    // on its own.
    EXPECT_EQ(LoadEconomicsDefaults(Settings), Mixed);
}

TEST(EconomicsSection, BadLinesAreNamedWithTheirLine) {
    const std::string Base = FileText(Example("single-fan.ODVProj"));
    const int Line = static_cast<int>(std::count(Base.begin(), Base.end(), '\n')) + 2;
    struct Case {
        std::string Text;
        std::string Error;
    };
    // Out-of-range and malformed values, such as "12.5", "3,5" or nothing at all, give the same
    // range message for their name.
    const Case Cases[] = {
        {"STUDY PERIOD=0", "STUDY PERIOD MUST BE A WHOLE NUMBER FROM 1 TO 40"},
        {"STUDY PERIOD=12.5", "STUDY PERIOD MUST BE A WHOLE NUMBER FROM 1 TO 40"},
        {"DISCOUNT RATE=20.5", "DISCOUNT RATE MUST BE A PERCENTAGE FROM 0 TO 20"},
        {"DISCOUNT RATE=3,5", "DISCOUNT RATE MUST BE A PERCENTAGE FROM 0 TO 20"},
        {"ESCALATION=-6", "ESCALATION MUST BE A PERCENTAGE FROM -5 TO 15"},
        {"INCENTIVE YEARS=41", "INCENTIVE YEARS MUST BE A WHOLE NUMBER FROM 0 TO 40"},
        {"MAINTENANCE CHANGE=", "MAINTENANCE CHANGE MUST BE A NUMBER FROM -1000000000 TO "
                                "1000000000"},
        {"INFLATION=21", "INFLATION MUST BE A PERCENTAGE FROM -5 TO 20"},
        {"RATES=NOMINALLY", "RATES MUST BE NOMINAL OR REAL"},
        {"INTEREST=4", "UNKNOWN NAME INTEREST"},
        {"15", "A LINE MUST READ NAME=VALUE"},
    };
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        TProjectFileData Data;
        const TFileReadResult R = TProjectFileReader::ParseProjectFile(
            Base + "[ECONOMICS]\r\n" + C.Text + "\r\n", P.State.Catalogue, Data);
        EXPECT_FALSE(R.Ok);
        // Each of these counts as a value error, not as a damaged file.
        EXPECT_TRUE(R.ValueError);
        EXPECT_EQ(R.Line, Line);
        EXPECT_EQ(R.Message,
                  "ECONOMICS ERROR (" + C.Error + "): LINE " + std::to_string(Line) + ".");
    }
    TProjectFileData Data;
    // A name given twice is refused at its second line, one after the first.
    const TFileReadResult Twice = TProjectFileReader::ParseProjectFile(
        Base + "[ECONOMICS]\r\nESCALATION=1\r\nESCALATION=2\r\n", P.State.Catalogue, Data);
    EXPECT_EQ(Twice.Message,
              "ECONOMICS ERROR (ESCALATION GIVEN TWICE): LINE " + std::to_string(Line + 1) + ".");
}
