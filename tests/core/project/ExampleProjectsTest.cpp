#include "ProjectFileFixture.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dravent;
using namespace dravent::test;

// The example projects are the writer's own output. With DRAVENT_WRITE_EXAMPLES=1 in the
// environment this test writes them afresh instead of comparing.
TEST(ExampleProjects, AreWrittenByTheProgramAndLoad) {
    struct Example {
        const char* File;
        void (*Build)(TProjectState&);
        int Systems;
    };
    const Example Examples[] = {{"single-fan.ODVProj", BuildFanExample, 1},
                                {"central-plant.ODVProj", BuildPlantExample, 5}};
    const bool Regenerate = std::getenv("DRAVENT_WRITE_EXAMPLES") != nullptr;
    for (const Example& E : Examples) {
        const std::string Path = std::string(DRAVENT_EXAMPLES) + "/" + E.File;
        TMemorySettingsBackend Backend;
        TProgram Maker(Backend);
        E.Build(Maker.State);
        Maker.Writer.DateText = ExampleDate;
        if (Regenerate) {
            ASSERT_TRUE(Maker.Writer.SaveProjectFile(Path));
        }
        std::string Stored;
        ASSERT_TRUE(ReadWholeFile(Path, Stored)) << Path;
        EXPECT_EQ(Stored, Maker.Writer.BuildProjectFile()) << E.File;

        TMemorySettingsBackend Other;
        TProgram User(Other);
        ASSERT_TRUE(User.Load(Path)) << E.File;
        EXPECT_EQ(User.State.GetSystemCount(), E.Systems);
        EXPECT_EQ(User.Written(), Stored) << E.File;
    }
}

// A description of the CO2 factor chosen for one project (a grid region's, say) is no part of
// the next project opened: a file with an empty title keeps it empty and saves as it was.
TEST(ExampleProjects, KeepTheirOwnEmptyCarbonFootprintTitle) {
    const std::string Path = std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj";
    TMemorySettingsBackend Backend;
    TProgram User(Backend);
    User.State.CarbonFootprintTitle = "Grid region: North coast (2022)";
    ASSERT_TRUE(User.Load(Path));
    EXPECT_EQ(User.State.CarbonFootprintTitle, "");
    std::string Stored;
    ASSERT_TRUE(ReadWholeFile(Path, Stored));
    EXPECT_EQ(User.Written(), Stored);
}
