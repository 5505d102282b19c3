/*
 * Checks TProjectSummary::Of in two states: a session with no project, which must yield
 * placeholder texts, and an opened example project, which must fill every value.
 */
#include "report/ProjectSummary.h"
#include "report/ReportFields.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(ProjectSummary, TakesTheProjectOverviewOrSaysThereIsNothing) {
    TMemorySettingsBackend Backend;
    TSilentMessages Messages;
    TProgramSession Session(Backend, Messages);
    TWizardValues Wizard;
    TProjectSummary Empty = TProjectSummary::Of(Session.State, Wizard, {});
    EXPECT_EQ(Empty.Project, "<No Name>");
    EXPECT_EQ(Empty.Contact, "<Not Defined>");
    EXPECT_EQ(Empty.Values[0], "<NA>");
    EXPECT_EQ(Empty.Co2Text, "");

    ASSERT_TRUE(Session.Open(DRAVENT_EXAMPLES "/central-plant.ODVProj"));
    // The system order is built as for an opened project before the summary is taken.
    TReportFieldSource::BuildOpenedSystemOrder(Session.State);
    const TProjectSummary S = TProjectSummary::Of(Session.State, Session.Wizard(), {});
    EXPECT_EQ(S.Project, "Central plant VFD study");
    EXPECT_EQ(S.SystemType, "Multi System Project");
    EXPECT_EQ(S.SystemsDefined, std::to_string(Session.State.GetSystemCount()));
    for (const std::string& V : S.Values)
        EXPECT_NE(V, "<NA>");
    // The first two values are the present-control energy and the drive energy, so they must
    // differ.
    EXPECT_NE(S.Values[0], S.Values[1]); // present and drive energy differ
    EXPECT_FALSE(S.WeightUnits.empty());
}
