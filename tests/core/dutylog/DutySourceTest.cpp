/*
 * Checks how a duty cycle taken from a log is kept with one system of a project. ApplyDutyCycle
 * sets the system's hours and duty percents and records a TDutyCycleSource, which the project
 * writer adds as a MEASURED DUTY CYCLE section and the reader restores. The first test applies
 * Measured() and Source() to system 2 of the example plant. It then follows the source through
 * writing, reloading, the system table export and import, and edits that keep or drop it. The
 * second test appends bad sections to the plant file and checks the line each error names.
 */
#include "core/project/ProjectFileFixture.h"

#include "dutylog/ApplyDutyCycle.h"
#include "fileformat/ProjectFileReader.h"
#include "spreadsheet/SystemTable.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dravent;
using namespace dravent::test;

namespace {

std::string Plant() {
    return std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj";
}

// The hand-worked duty percents from the duty log tests, with 5840 hours per year. ApplyDutyCycle
// must copy them onto the system.
TDutyCycle Measured() {
    TDutyCycle C;
    C.Samples = 2976;
    C.HoursPerYear = 5840;
    const std::array<int, 10> Duty{25, 25, 0, 13, 13, 0, 12, 0, 0, 12};
    for (std::size_t k = 0; k < Duty.size(); ++k)
        C.Points[k].Duty = Duty[k];
    return C;
}

// These values appear, in this order, as the FILE, FIRST, LAST, SAMPLES, QUANTITY and COLUMN lines
// of the written section.
TDutyCycleSource Source() {
    return {"pump P-1.csv", "2026-03-01 00:00:00",   "2026-03-31 23:45:00", 2976,
            "speed",        "Pumpe P-1 Drehzahl [%]"};
}

TEST(DutySource, WrittenOnlyForSystemsWithOneAndReadBackTheSame) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(Plant()));
    EXPECT_EQ(P.Written().find("MEASURED DUTY CYCLE"), std::string::npos);

    TEnergySystem& S = *P.State.Analysis.System(2);
    // The flow points are kept first so the test can show that applying the cycle changes hours
    // and duty but leaves the points alone.
    const std::array<int, 10> Flows = SystemFlowPoints(S);
    ApplyDutyCycle(S, Measured(), Source());
    EXPECT_EQ(S.GetHoursMode(), 1);
    EXPECT_EQ(S.GetHoursPerYear(), 5840);
    EXPECT_EQ(S.GetDutyPercent(4), 13);
    EXPECT_EQ(SystemFlowPoints(S), Flows);
    const std::string First = P.Written();
    // The section must follow the last system item and end the file, with CRLF line ends.
    const std::string Section = "[SYSTEM ITEM END]\r\n\r\n[MEASURED DUTY CYCLE]\r\nSYSTEM=2\r\n"
                                "FILE=pump P-1.csv\r\nFIRST=2026-03-01 00:00:00\r\n"
                                "LAST=2026-03-31 23:45:00\r\nSAMPLES=2976\r\nQUANTITY=speed\r\n"
                                "COLUMN=Pumpe P-1 Drehzahl [%]\r\n";
    ASSERT_GE(First.size(), Section.size());
    EXPECT_EQ(First.substr(First.size() - Section.size()), Section);

    const TPrivateFolder Folder;
    const std::string Path = (Folder / "measured.ODVProj").string();
    ASSERT_TRUE(WriteFileAtomically(Path, First, nullptr));
    TMemorySettingsBackend Other;
    TProgram Q(Other);
    ASSERT_TRUE(Q.Load(Path));
    EXPECT_EQ(Q.State.Analysis.System(2)->GetDutySource(), Source());
    EXPECT_TRUE(Q.State.Analysis.System(1)->GetDutySource().Empty());
    // Writing the reloaded project must reproduce the first text exactly, so a read followed by a
    // write loses nothing.
    EXPECT_EQ(Q.Written(), First);
    EXPECT_EQ(DutySourceText(Source()), "Duty cycle from logged data: pump P-1.csv, 2026-03-01 "
                                        "00:00:00 to 2026-03-31 23:45:00, 2976 samples");

    // The export names it in a column after the results; importing that table skips the
    // column without a word.
    const TTable Table = SystemTableOf(Q.State, true);
    ASSERT_EQ(Table.Header.back(), "Duty Cycle Source");
    const std::size_t Column = Table.Header.size() - 1;
    std::vector<std::string> Cells;
    for (const auto& Row : Table.Rows)
        Cells.push_back(Row[Column].Text);
    // Only system 2 has a source; the cells of the other four rows are empty.
    EXPECT_EQ(std::count(Cells.begin(), Cells.end(), DutySourceText(Source())), 1);
    EXPECT_EQ(std::count(Cells.begin(), Cells.end(), ""), 4);
    const TImportPreview Preview =
        ReadSystemTable(Table, false, TImportTarget::IntoProject(Q.State));
    EXPECT_TRUE(Preview.Ok()) << Preview.ErrorText();
    EXPECT_TRUE(Preview.IgnoredColumns.empty());

    // Typing the same duty keeps the source; another drops it, and the section goes.
    TEnergySystem& R = *Q.State.Analysis.System(2);
    // Setting point 1 to the 25 % it already holds keeps the source. A different value clears it,
    // and the section is then no longer written.
    R.SetDutyPercent(1, 25);
    EXPECT_FALSE(R.GetDutySource().Empty());
    R.SetDutyPercent(1, 26);
    EXPECT_TRUE(R.GetDutySource().Empty());
    EXPECT_EQ(Q.Written().find("MEASURED DUTY CYCLE"), std::string::npos);
}

TEST(DutySource, BadLinesAreErrorsNamingTheLine) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    std::string Plain;
    ASSERT_TRUE(ReadWholeFile(Plant(), Plain));
    int Lines = 0;
    for (char C : Plain)
        Lines += C == '\n';
    const int First = Lines + 2; // the line after the section's name
    const std::string Good =
        "FILE=a.csv\r\nFIRST=x\r\nLAST=y\r\nSAMPLES=10\r\nQUANTITY=flow\r\nCOLUMN=c\r\n";
    // Each error names a line. A repeated SYSTEM points at its second occurrence, seven lines
    // down: the first SYSTEM line plus six lines of Good. A missing FILE, fewer than 10 samples or
    // an unknown quantity point at the SYSTEM line of that entry, and an unknown key points at its
    // own line.
    const struct {
        std::string Section;
        int Line;
    } Cases[] = {
        {"FILE=a.csv", First},                                      // before any SYSTEM line
        {"SYSTEM=two\r\n" + Good, First},                           // not a number
        {"SYSTEM=6\r\n" + Good, First},                             // the file has five systems
        {"SYSTEM=1\r\n" + Good + "SYSTEM=1\r\n" + Good, First + 7}, // named twice
        {"SYSTEM=1\r\nSAMPLES=10\r\nQUANTITY=flow", First},         // no file name
        {"SYSTEM=1\r\nFILE=a.csv\r\nSAMPLES=9\r\nQUANTITY=flow", First},
        {"SYSTEM=1\r\nFILE=a.csv\r\nSAMPLES=10\r\nQUANTITY=level", First},
        {"SYSTEM=1\r\nSPEED=3", First + 1}, // an unknown key
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Section);
        // The bad section is appended to the plain file, and ParseProjectFile must refuse the
        // whole file with one message naming the line.
        const std::string File = Plain + "[MEASURED DUTY CYCLE]\r\n" + C.Section + "\r\n";
        TProjectFileData Data;
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(File, P.State.Catalogue, Data);
        EXPECT_FALSE(R.Ok);
        EXPECT_EQ(R.Message, "MEASURED DUTY CYCLE ERROR: LINE " + std::to_string(C.Line) + ".");
    }
}

} // namespace
