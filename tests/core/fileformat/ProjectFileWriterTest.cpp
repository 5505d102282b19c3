/*
 * Checks how the project writer turns program state into the CRLF text file, and how a save puts
 * that text on disk. Each test builds a TProgram over an in-memory settings backend and fills its
 * state, with TSmallCustomerProgram for customer and utility data and FillFan for systems. It then
 * either compares BuildProjectFile output byte by byte or by searching it, or calls
 * SaveProjectFile into a per-test temporary folder and reads the bytes back or loads them through
 * a second TProgram. A failed save is judged by the single message left in Messages.Shown and by
 * the old file and folder contents staying as they were.
 */
#include "../project/ProjectFileFixture.h"

#include "project/UnitConversion.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Puts a CR before every LF so expectations can be written as plain raw literals: "A\nB" becomes
// "A\r\nB". Other characters are copied unchanged, so "\r\n" in the input would become "\r\r\n".
std::string Crlf(const std::string& Text) {
    std::string Out;
    for (char C : Text) {
        if (C == '\n')
            Out += '\r';
        Out += C;
    }
    return Out;
}

/// A program whose project information holds a small customer and utility.
struct TSmallCustomerProgram : TProgram {
    // These utility values reappear inside each system block of the written file: 0.11 as
    // URT=0.11, 9.5 as DCH=9.50 and the rebate 750 as URB=750.0.
    explicit TSmallCustomerProgram(TSettingsBackend& Backend) : TProgram(Backend) {
        TCustomerInfo& W = State.Info.Customer;
        W.ProjectName = "Supply fan retrofit";
        W.Contact = "Mira Kestrel";
        W.Company = "Caf\xC3\xA9 \xC3\x9C"
                    "berlingen \xE2\x82\xAC"; // UTF-8 inside, Windows-1252 in the file
        W.City = "Port Alder";
        TUtilityInfo& U = State.Info.Utility;
        U.UtilityName = "Alder Valley Power";
        U.EnergyRate = 0.11f;
        U.AlternateRate = 0.07f;
        U.DemandCharge = 9.5f;
        U.UtilityRebate = 750;
    }
};

// Gives each test its own empty folder under the gtest temporary directory; the process id and
// test name keep parallel runs and different tests apart.
struct TempFolder {
    fs::path Path;
    TempFolder() {
        Path = fs::path(testing::TempDir()) /
               ("dravent-" + std::to_string(::getpid()) + "-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left from an earlier run of the same test is cleared first, so the directory
        // entry counts below start from zero.
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code Ec;
        fs::remove_all(Path, Ec);
    }
};

// Binary mode keeps CR LF pairs and the Windows-1252 bytes exactly as they are on disk.
std::string ReadBytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ProjectFileWriter, WritesTheFormatByteForByte) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    P.State.SetSystemCount(1);
    FillFan(*P.State.Analysis.System(1), "Supply fan");
    P.State.SetNaturalSystemOrder();
    // A fixed date text makes the DATE line predictable; otherwise the expected bytes would depend
    // on the day the test runs.
    P.Writer.DateText = ExampleDate;

    const std::string Expected = Crlf(R"([FILE INFO]
FILE TYPE  : DRAVENT FILE 2.03.00
DATE       : 05/14/2024
[PROJECT]
Supply fan retrofit
[POWER]
HP
[CURRENCY MODE]
1
[CUSTOM CURRENCY]
-
[DIMENSION MODE]
0
[CARBON FOOTPRINT MODE]
0
[CARBON FOOTPRINT TITLE]
[CFP01]
0.705
[CFP02]
0.419
[CFP03]
0.550
[CFPC1]
1.000
[DRIVE EFFICIENCY]
97.0
[PROJECT-TYPE]
0
[CONTACT]
Mira Kestrel
[COMPANY]
Caf\xE9 \xDCberlingen \x80
[TITLE]
[ADDRESS]
[CITY]
Port Alder
[STATE]
[ZIP]
[COUNTRY]
[TEL-AREA]
[TELNUM]
[FAXNUM]
[EMAIL]
[CUSTOM1 EFFICIENCY SELECTED]
0
[CUSTOM2 EFFICIENCY SELECTED]
0
[CUSTOM1 TITLE]
Custom 1
[CUSTOM2 TITLE]
Custom 2
[OUTLET DAMPER EFFICIENCY]
1.0000,0.7683,0.5725,0.4098,0.2789,0.1767,0.1012,0.0490,0.0179,0.0033
[INLET VANE EFFICIENCY]
1.0000,0.8100,0.6400,0.4900,0.3600,0.2500,0.1600,0.0910,0.0400,0.0100
[THROTTLING VALVE EFFICIENCY]
1.0000,0.7683,0.5725,0.4098,0.2789,0.1767,0.1012,0.0490,0.0179,0.0033
[CUSTOM1 EFFICIENCY]
1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000
[CUSTOM2 EFFICIENCY]
1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000
[SYSTEM ITEM START]
APP=Supply fan
ATP=0
MHR=12.5
FLW=1
MHP=25.0
MEF=93.6
MVL=2
MFL=31.2
UNM=Alder Valley Power
URT=0.11
ART=0.07
DCH=9.50
DMR=1.25
CHU=0
BYR=1
CAT=ODV-025-480
SPR=4200
NSY=2
INC=1500
URB=750.0
ASD=1
ASC=1
PRS=0,0,0,0,0,0,1,1,1,1;
FTC=100,90,80,70,60,50,40,30,20,10;
DTC=1,2,9,17,24,17,13,11,6,0;
HPD=16
DPW=6
WPY=50
HSL=0
HPY=4800
URI=1
UMR=40.0
DME=96.5
UMI=0
URP=0
[SYSTEM ITEM END]

)");
    // The raw literal keeps "\xE9" as four characters; put the Windows-1252 bytes in.
    std::string Bytes = Expected;
    // Each escape occurs exactly once in the literal, and its four characters are replaced by the
    // single byte they spell.
    for (const auto& [Escape, Byte] :
         {std::pair{"\\xE9", '\xE9'}, std::pair{"\\xDC", '\xDC'}, std::pair{"\\x80", '\x80'}})
        Bytes.replace(Bytes.find(Escape), 4, 1, Byte);
    EXPECT_EQ(P.Writer.BuildProjectFile(), Bytes);
}

TEST(ProjectFileWriter, SystemsFollowTheTreeOrderAndEdgeCases) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    // An empty project name must still leave the [PROJECT] header, with [POWER] directly after it.
    P.State.Info.Customer.ProjectName.clear();

    // No systems: the file ends with the last curve; an empty name leaves its section alone.
    std::string Text = P.Writer.BuildProjectFile();
    EXPECT_NE(Text.find("[PROJECT]\r\n[POWER]\r\n"), std::string::npos);
    const std::string LastCurve = "[CUSTOM2 EFFICIENCY]\r\n" + std::string("1.0000,") +
                                  "1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000," +
                                  "1.0000\r\n";
    // Guards the substr below, which would throw if the text were shorter than the expected tail.
    ASSERT_GE(Text.size(), LastCurve.size());
    EXPECT_EQ(Text.substr(Text.size() - LastCurve.size()), LastCurve);

    // Three systems written in tree order; the unnamed one has no APP and no CAT line.
    P.State.SetSystemCount(3);
    auto& A = P.State.Analysis;
    FillFan(*A.System(1), "First");
    FillFan(*A.System(2), "");
    // FillFan sets a catalog number; clearing it leaves system 2 with neither a name nor a catalog
    // number.
    A.System(2)->SetCatalogNumber("");
    FillFan(*A.System(3), "Third");
    // Power entered in kW switches the [POWER] section to KW, yet MHP stays in horsepower: 74.6 kW
    // / 0.746 kW per hp = 100.0.
    P.State.Analysis.SetPowerInKw(true);
    A.System(3)->SetMotorPowerKw(74.6f); // kW entry, written in horsepower
    P.State.SystemOrder = {3, 2, 1};
    Text = P.Writer.BuildProjectFile();
    const auto Third = Text.find("APP=Third");
    // The unnamed system's block opens directly with ATP because its APP line is left out.
    const auto Unnamed = Text.find("[SYSTEM ITEM START]\r\nATP=0");
    const auto First = Text.find("APP=First");
    EXPECT_LT(Third, Unnamed);
    EXPECT_LT(Unnamed, First);
    EXPECT_NE(First, std::string::npos);
    // The first CAT= after the unnamed block is the one inside the First block, so the unnamed
    // block has none.
    EXPECT_EQ(Text.find("CAT=", Unnamed), Text.find("CAT=", First));
    EXPECT_NE(Text.find("[POWER]\r\nKW\r\n"), std::string::npos);
    EXPECT_NE(Text.find("MHP=100.0", Third), std::string::npos);

    // An order that leaves a system out would lose it: the plain order is written instead.
    P.State.SystemOrder = {3, 3, 0};
    Text = P.Writer.BuildProjectFile();
    EXPECT_LT(Text.find("APP=First"), Text.find("APP=Third"));
    EXPECT_EQ(Text.find("APP=Third"), Text.rfind("APP=Third"));
}

TEST(ProjectFileWriter, TextsCannotBreakTheLayout) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    P.State.SetSystemCount(1);
    FillFan(*P.State.Analysis.System(1), "Fan\r\n[POWER]");
    P.State.Info.Customer.Company = "Acme\r\n[POWER]\r\nKW";
    P.State.Info.Customer.City = "  [zip] ";
    P.State.CustomCurrency = "[ZIP]"; // a file can carry this under CUSTOM CURRENCY
    const std::string Text = P.Writer.BuildProjectFile();
    // Line breaks inside a text become two spaces, keeping the text on one line so its "[POWER]"
    // cannot start a section.
    EXPECT_NE(Text.find("[COMPANY]\r\nAcme  [POWER]  KW\r\n"), std::string::npos);
    // A text that begins, after spaces, with a bracket gets parentheses instead, while brackets
    // after other text (company, APP) are kept.
    EXPECT_NE(Text.find("[CITY]\r\n  (zip) \r\n"), std::string::npos);
    EXPECT_NE(Text.find("[CUSTOM CURRENCY]\r\n(ZIP)\r\n"), std::string::npos);
    EXPECT_NE(Text.find("APP=Fan  [POWER]\r\n"), std::string::npos);

    // What was written reads back as the same project.
    TempFolder Folder;
    const std::string File = (Folder.Path / "texts.ODVProj").string();
    ASSERT_TRUE(P.Writer.SaveProjectFile(File));
    TMemorySettingsBackend Other;
    TProgram Q(Other);
    // On failure the first shown message is printed to explain why the load was refused.
    ASSERT_TRUE(Q.Load(File)) << Q.Messages.Shown.at(0);
    EXPECT_EQ(Q.State.Info.Customer.Company, "Acme  [POWER]  KW");
    // The "[POWER]" and "KW" inside the company text did not switch the reloaded power unit to kW.
    EXPECT_FALSE(Q.State.Analysis.GetPowerInKw());
    EXPECT_EQ(Q.State.Analysis.System(1)->GetSystemName(), "Fan  [POWER]");
}

TEST(ProjectFileWriter, SaveReplacesTheFileOnlyWhenComplete) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    P.Writer.DateText = ExampleDate;
    TempFolder Folder;
    const fs::path Target = Folder.Path / "plant.ODVProj";
    { std::ofstream(Target, std::ios::binary) << "old contents"; }
    ASSERT_TRUE(P.Writer.SaveProjectFile(Target.string()));
    // The saved bytes equal a fresh build, and a successful save shows no message.
    EXPECT_EQ(ReadBytes(Target), P.Writer.BuildProjectFile());
    EXPECT_TRUE(P.Messages.Shown.empty());

    struct Case {
        const char* What;
        fs::path Path;
    };
    // A folder holding something stands where a file is wanted; it must survive the failed save
    // intact.
    fs::create_directories(Folder.Path / "folder.ODVProj" / "inside");
    const Case Failures[] = {
        {"a folder in the way", Folder.Path / "folder.ODVProj"},
        {"a missing folder", Folder.Path / "missing" / "plant.ODVProj"},
        {"a file where the folder should be", Target / "plant.ODVProj"},
        {"no name", fs::path()},
    };
    const std::string Before = ReadBytes(Target);
    for (const Case& C : Failures) {
        P.Messages.Shown.clear();
        EXPECT_FALSE(P.Writer.SaveProjectFile(C.Path.string())) << C.What;
        ASSERT_EQ(P.Messages.Shown.size(), 1u) << C.What;
        // rfind at position 0 is a prefix check: the message starts with the warning line and the
        // path, and the reason follows.
        EXPECT_EQ(P.Messages.Shown[0].rfind("warning: FILE ERROR !\n" + C.Path.string() + ": ", 0),
                  0u)
            << P.Messages.Shown[0];
    }
    EXPECT_TRUE(fs::exists(Folder.Path / "folder.ODVProj" / "inside"));
    EXPECT_EQ(ReadBytes(Target), Before);
    // Nothing is left behind: the target, the folder in the way, nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path), fs::directory_iterator()), 2);
}

#ifndef _WIN32 // the system calls are replaced; the Windows file layer has its own test
TEST(ProjectFileWriter, AFullDiskIsAFailedSaveThatKeepsTheOldFile) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    P.Writer.DateText = ExampleDate;
    TempFolder Folder;
    const fs::path Target = Folder.Path / "plant.ODVProj";
    { std::ofstream(Target, std::ios::binary) << "old contents"; }
    // Starts from the real system calls and swaps only Write for one that reports a full disk
    // through errno.
    TFileCalls Full = SystemFileCalls();
    Full.Write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    {
        // The replacement is active only inside this scope, so the reads below use the real calls.
        TScopedFileCalls Calls(Full);
        EXPECT_FALSE(P.Writer.SaveProjectFile(Target.string()));
    }
    EXPECT_EQ(P.Messages.Shown,
              std::vector<std::string>{"warning: FILE ERROR !\n" + Target.string() +
                                       ": cannot write: No space left on device"});
    EXPECT_EQ(ReadBytes(Target), "old contents");
    // A single entry, the target, so no partly written temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path), fs::directory_iterator()), 1);
}
#endif

namespace {

TEST(ProjectFileWriter, ASaveNeverWritesAFileTheReaderRefuses) {
    TMemorySettingsBackend Backend;
    TSmallCustomerProgram P(Backend);
    P.Writer.DateText = ExampleDate;
    TempFolder Folder;
    const fs::path Target = Folder.Path / "plant.ODVProj";
    { std::ofstream(Target, std::ios::binary) << "old contents"; }
    P.State.SetSystemCount(1);
    TEnergySystem& Pump = *P.State.Analysis.System(1);
    FillFan(Pump, "P-2");
    Pump.SetApplicationType(2);
    // A 400 ft head in kilopascals is above the number 1000 but within the limit, which is
    // 1000 ft whatever the unit: it is saved and read back.
    P.State.MetricUnits = true;
    // 400 ft converted to kilopascals is about 400 × 2.989 ≈ 1195.6, a number above 1000 although
    // the head is within the 1000 ft limit.
    Pump.SetMinimumHead(static_cast<float>(ConvertHead(400, true)));
    ASSERT_TRUE(P.Writer.SaveProjectFile(Target.string()));
    TMemorySettingsBackend Other;
    TProgram Q(Other);
    ASSERT_TRUE(Q.Load(Target.string()));
    // The number read back is that same value of about 1195.6, within 0.05.
    EXPECT_NEAR(Q.State.Analysis.System(1)->GetMinimumHead(), 1195.6, 0.05);

    // Beyond the limit in either unit system: refused in words, the file on disk unchanged.
    const std::string Before = ReadBytes(Target);
    for (const bool Metric : {false, true}) {
        P.State.MetricUnits = Metric;
        // 1200 ft lies beyond the 1000 ft limit whether it is given in feet or converted to
        // kilopascals.
        Pump.SetMinimumHead(static_cast<float>(Metric ? ConvertHead(1200, true) : 1200.0));
        P.Messages.Shown.clear();
        EXPECT_FALSE(P.Writer.SaveProjectFile(Target.string())) << Metric;
        ASSERT_EQ(P.Messages.Shown.size(), 1u);
        // The refusal quotes the error the reader would raise when opening such a file.
        EXPECT_NE(P.Messages.Shown[0].find("not saved, the file would not open again (MIN. HEAD "
                                           "REQUIREMENT ERROR"),
                  std::string::npos)
            << P.Messages.Shown[0];
        // A refused save leaves the bytes of the earlier good save in place.
        EXPECT_EQ(ReadBytes(Target), Before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path), fs::directory_iterator()), 1);
}

} // namespace
