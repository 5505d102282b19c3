/*
 * Checks the optional [SAVINGS MODEL] section that follows the last system block. It covers when
 * the writer emits the section, how it numbers systems, and that a saved file reloads to the same
 * model, design heads and bytes. It also lists which lines the reader rejects, each with an error
 * naming the line. Example projects are read from the DRAVENT_EXAMPLES folder.
 */
#include "../project/ProjectFileFixture.h"

#include "engine/PartLoadEfficiency.h"
#include "fileformat/ProjectFileReader.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

std::string Example(const char* Name) {
    return std::string(DRAVENT_EXAMPLES) + "/" + Name;
}

// Systems of the central plant in file order: 1 and 2 pumps (minimum head 12.5), 3 and 4 fans,
// 5 a cooling tower.
constexpr char Plant[] = "central-plant.ODVProj";

TEST(SavingsModelSection, ClassicProjectsWithoutDesignHeadsWriteNoSection) {
    for (const char* Name : {"single-fan.ODVProj", Plant}) {
        TMemorySettingsBackend Backend;
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(Example(Name))) << Name;
        EXPECT_EQ(P.State.Analysis.GetSavingsModel(), SavingsModel::Classic);
        // Classic projects with no design head leave the whole section out.
        EXPECT_EQ(P.Written().find("SAVINGS MODEL"), std::string::npos) << Name;
    }
}

TEST(SavingsModelSection, ReadsSavesAndReadsAgainTheSame) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(Example(Plant)));
    P.State.Analysis.SetSavingsModel(SavingsModel::Detailed);
    P.State.Analysis.System(2)->SetDesignHead(60.5f);
    const std::string First = P.Written();
    const std::string Section =
        "[SYSTEM ITEM END]\r\n\r\n[SAVINGS MODEL]\r\nMODEL=1\r\nDHD=2,60.5\r\n";
    ASSERT_GE(First.size(), Section.size());
    EXPECT_EQ(First.substr(First.size() - Section.size()), Section);

    // A design head alone, in the classic model, is written too; the tree order numbers it.
    P.State.Analysis.SetSavingsModel(SavingsModel::Classic);
    // With system 2 first in the tree order, its design head is written as DHD=1.
    P.State.SystemOrder = {2, 1, 3, 4, 5};
    const std::string Reordered = P.Written();
    EXPECT_NE(Reordered.find("[SAVINGS MODEL]\r\nMODEL=0\r\nDHD=1,60.5\r\n"), std::string::npos);

    const TPrivateFolder Folder;
    const std::string Path = (Folder / "detailed.ODVProj").string();
    // Writes the detailed text to a private folder so the reader loads it from disk.
    ASSERT_TRUE(WriteFileAtomically(Path, First, nullptr));
    TMemorySettingsBackend Other;
    TProgram Q(Other);
    ASSERT_TRUE(Q.Load(Path));
    EXPECT_EQ(Q.State.Analysis.GetSavingsModel(), SavingsModel::Detailed);
    EXPECT_FLOAT_EQ(Q.State.Analysis.System(2)->GetDesignHead(), 60.5f);
    EXPECT_EQ(Q.State.Analysis.System(1)->GetDesignHead(), 0.0f);
    // Writing out what was read yields the very same bytes.
    EXPECT_EQ(Q.Written(), First);

    // Opening a classic project afterwards brings the classic model back.
    ASSERT_TRUE(Q.Load(Example(Plant)));
    EXPECT_EQ(Q.State.Analysis.GetSavingsModel(), SavingsModel::Classic);
    EXPECT_EQ(Q.State.Analysis.System(2)->GetDesignHead(), 0.0f);
}

TEST(SavingsModelSection, BadLinesAreErrorsNamingTheLine) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    std::string Plain;
    ASSERT_TRUE(ReadWholeFile(Example(Plant), Plain));
    int Lines = 0;
    for (char C : Plain)
        Lines += C == '\n';
    // The plain file ends with a newline, so it has Lines lines; the header added after it is line
    // Lines + 1 and the first section line is Lines + 2.
    const int First = Lines + 2; // the line after "[SAVINGS MODEL]"
    const struct {
        const char* Section;
        const char* Error;
        int Line;
    } Cases[] = {
        {"MODEL=2", "SAVINGS MODEL ERROR", First},
        {"MODEL=detailed", "SAVINGS MODEL ERROR", First},
        {"MODEL=1\r\nSPEED=3", "SAVINGS MODEL ERROR", First + 1},
        {"DHD=2", "DESIGN HEAD ERROR", First},
        {"DHD=0,40", "DESIGN HEAD ERROR", First},
        {"DHD=2,-1", "DESIGN HEAD ERROR", First},
        {"DHD=2,fourty", "DESIGN HEAD ERROR", First},
        {"DHD=6,40", "DESIGN HEAD ERROR", First},                // the file has five systems
        {"DHD=3,40", "DESIGN HEAD ERROR", First},                // a fan
        {"MODEL=1\r\nDHD=1,12", "DESIGN HEAD ERROR", First + 1}, // below its minimum head 12.5
        {"DHD=1,1000.1", "DESIGN HEAD ERROR", First},            // above the head's maximum
        {"DHD=1,40\r\nDHD=1,50", "DESIGN HEAD ERROR", First + 1},
    };
    for (const auto& C : Cases) {
        const std::string File = Plain + "[SAVINGS MODEL]\r\n" + C.Section + "\r\n";
        TProjectFileData Data;
        // Parses the text directly, so each case gets fresh data and its own message.
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(File, P.State.Catalogue, Data);
        EXPECT_FALSE(R.Ok) << C.Section;
        EXPECT_TRUE(R.ValueError) << C.Section;
        // The message is the error name followed by ": LINE n." for the first line that breaks a
        // rule.
        EXPECT_EQ(R.Message, std::string(C.Error) + ": LINE " + std::to_string(C.Line) + ".")
            << C.Section;
    }
    // What the rules allow: blank lines, 0 for no design head, one equal to the minimum head.
    const std::string File =
        Plain + "[SAVINGS MODEL]\r\n\r\nMODEL=1\r\nDHD=1,12.5\r\nDHD=2,0\r\nDHD=3,0\r\n";
    TProjectFileData Data;
    EXPECT_TRUE(TProjectFileReader::ParseProjectFile(File, P.State.Catalogue, Data).Ok);
    EXPECT_EQ(Data.SavingsModel.Model, SavingsModel::Detailed);
    // Systems[0] is system 1, whose design head equal to its minimum head of 12.5 is kept.
    EXPECT_EQ(Data.Systems[0]->GetDesignHead(), 12.5f);
}

} // namespace
