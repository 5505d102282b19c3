/*
 * Checks the motor class section. Projects without chosen classes save exactly as stored. Classes
 * chosen for some systems add one SYS line each, right after the last system item and before the
 * file's other sections. Such a file reloads to the same choices and bytes, loading a project
 * without the section clears earlier choices, and malformed lines fail with a message naming their
 * line.
 */
#include "core/project/ProjectFileFixture.h"

#include "fileformat/MotorClassSection.h"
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

// Used with case lines that refer to systems 1 to 6.
constexpr char Plant[] = "central-plant.ODVProj"; // five systems

} // namespace

TEST(MotorClassSection, ProjectsWithoutAClassSaveAsBefore) {
    for (const char* Name : {"single-fan.ODVProj", Plant}) {
        TMemorySettingsBackend Backend;
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(Example(Name))) << Name;
        std::string Stored;
        ASSERT_TRUE(ReadWholeFile(Example(Name), Stored));
        EXPECT_EQ(P.Written(), Stored) << Name;
    }
}

TEST(MotorClassSection, AClassSavesReadsBackAndSavesTheSame) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(Example(Plant)));
    std::string Classic;
    ASSERT_TRUE(ReadWholeFile(Example(Plant), Classic));
    // Only systems 2 and 5 get a class; the others must stay without one.
    P.State.Analysis.System(2)->SetMotorClass({TMotorClass::IE3, 4, 50});
    P.State.Analysis.System(5)->SetMotorClass({TMotorClass::IE2, 6, 60});
    // Natural order, so the numbers in the SYS lines are the system numbers set above.
    P.State.SystemOrder = {1, 2, 3, 4, 5};
    const std::string First = P.Written();
    // The section comes right after the last system item, before the file's other sections,
    // and the rest of the file is as it was.
    const std::string Section = "[MOTOR CLASS]\r\nSYS=2,IE3,4,50\r\nSYS=5,IE2,6,60\r\n";
    // 21 is the length of "[SYSTEM ITEM END]\r\n\r\n", so End points just past the blank line
    // after the last item.
    const std::size_t End = Classic.rfind("[SYSTEM ITEM END]\r\n\r\n") + 21;
    EXPECT_EQ(First, Classic.substr(0, End) + Section + Classic.substr(End));

    const TPrivateFolder Folder;
    const std::string Path = (Folder / "classes.ODVProj").string();
    ASSERT_TRUE(WriteFileAtomically(Path, First, nullptr));
    TMemorySettingsBackend Other;
    TProgram Q(Other);
    // On failure the first message shown by the program is printed.
    ASSERT_TRUE(Q.Load(Path)) << Q.Messages.Shown.front();
    EXPECT_EQ(Q.State.Analysis.System(2)->GetMotorClass(),
              (TMotorClassChoice{TMotorClass::IE3, 4, 50}));
    // A system without a SYS line reads back with no class chosen.
    EXPECT_FALSE(Q.State.Analysis.System(1)->GetMotorClass().Chosen());
    EXPECT_EQ(Q.State.Analysis.System(5)->GetMotorClass(),
              (TMotorClassChoice{TMotorClass::IE2, 6, 60}));
    EXPECT_EQ(Q.Written(), First);

    // Opening a project without classes brings none back.
    ASSERT_TRUE(Q.Load(Example(Plant)));
    // The second load clears the classes left by the first.
    EXPECT_FALSE(Q.State.Analysis.System(2)->GetMotorClass().Chosen());
}

TEST(MotorClassSection, BadLinesAreErrorsNamingTheLine) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    std::string Plain;
    ASSERT_TRUE(ReadWholeFile(Example(Plant), Plain));
    int Lines = 0;
    for (char C : Plain)
        Lines += C == '\n';
    // With N line breaks in the file, "[MOTOR CLASS]" is line N+1 and the first section line N+2.
    const int First = Lines + 2; // the line after "[MOTOR CLASS]"
    const struct {
        const char* Section;
        int Line; // 0: the file reads
    } Cases[] = {
        {"SYS=1,IE3,4,50\r\n\r\nsys=2, ie1 ,2,60", 0},
        {"SYS=1,IE5,4,50", First},
        {"SYS=1,IE3,3,50", First},
        {"SYS=1,IE3,4,55", First},
        {"SYS=1,IE3,4", First},
        {"SYS=0,IE3,4,50", First},
        {"CLASS=IE3", First},
        {"SYS=6,IE3,4,50", First}, // the file has five systems
        {"SYS=1,IE3,4,50\r\nSYS=1,IE2,4,50", First + 1},
    };
    for (const auto& C : Cases) {
        const std::string File = Plain + "[MOTOR CLASS]\r\n" + C.Section + "\r\n";
        TProjectFileData Data;
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(File, P.State.Catalogue, Data);
        // Only the cases marked 0 may read.
        EXPECT_EQ(R.Ok, C.Line == 0) << C.Section << R.Message;
        if (C.Line != 0) {
            EXPECT_EQ(R.Message, "MOTOR CLASS ERROR: LINE " + std::to_string(C.Line) + ".")
                << C.Section;
        }
    }
}
