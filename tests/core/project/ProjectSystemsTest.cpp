/*
 * Checks the system list of `TProjectState`. `SetSaveSystemOrder` turns a tree order into the
 * saved `SystemOrder`. `DeleteSystem` renumbers the later systems, `CopySystem` appends a copy and
 * `ApplicationTypeTotals` counts and sums by type.
 */
#include "project/ProjectState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dravent;

namespace {

// Unused slots of `SystemOrder` hold 0 and are left out.
std::vector<int> Order(const TProjectState& State) {
    std::vector<int> Numbers;
    for (int System : State.SystemOrder)
        if (System != 0)
            Numbers.push_back(System);
    return Numbers;
}

} // namespace

TEST(SaveSystemOrder, KeepsTheMixOfTypesAndFollowsTheTreeWithinEachType) {
    TProjectState State;
    // Pump, pump, fan, fan, cooling tower, fan.
    const std::vector<int> Types = {1, 1, 0, 0, 2, 0};
    State.SetSystemCount(static_cast<int>(Types.size()));
    for (std::size_t i = 0; i < Types.size(); ++i)
        State.Analysis.System(static_cast<int>(i) + 1)->SetApplicationType(Types[i]);
    struct Case {
        std::vector<int> Tree;
        std::vector<int> Saved;
    };
    // Each slot keeps its type pattern (pump, pump, fan, fan, tower, fan) and is filled with that
    // type's systems in tree order. For example, tree 6,3,4,1,2,5 gives pumps 1,2, fans 6,3,4 and
    // tower 5, so the saved order is 1,2,6,3,5,4.
    const Case Cases[] = {
        {{3, 4, 6, 1, 2, 5}, {1, 2, 3, 4, 5, 6}}, // as opened: the file's own order
        {{6, 3, 4, 1, 2, 5}, {1, 2, 6, 3, 5, 4}}, // a fan moved to the top
        {{3, 4, 6, 2, 1, 5}, {2, 1, 3, 4, 5, 6}}, // the pumps swapped
        {{4, 3}, {1, 2, 4, 3, 5, 6}},             // systems left out keep their place
        {{4, 4, 99, 0, 3}, {1, 2, 4, 3, 5, 6}},   // repeats and unknown numbers are ignored
    };
    for (const Case& C : Cases) {
        State.SetSaveSystemOrder(C.Tree);
        EXPECT_EQ(Order(State), C.Saved) << testing::PrintToString(C.Tree);
    }
    // With no systems every number in the tree is unknown, so nothing is saved.
    State.SetSystemCount(0);
    State.SetSaveSystemOrder({1, 2});
    EXPECT_TRUE(Order(State).empty());
}

TEST(ProjectSystems, DeleteMovesLaterSystemsDownAndCopyAppends) {
    TProjectState State;
    State.SetSystemCount(5);
    for (int n = 1; n <= 5; ++n)
        State.Analysis.System(n)->SetSystemName("S" + std::to_string(n));
    // Systems are numbered from 1, so 0 and one past the count are refused.
    EXPECT_FALSE(State.DeleteSystem(0));
    EXPECT_FALSE(State.DeleteSystem(6));
    ASSERT_TRUE(State.DeleteSystem(3));
    ASSERT_EQ(State.GetSystemCount(), 4);
    std::vector<std::string> Names;
    for (int n = 1; n <= 4; ++n)
        Names.push_back(State.Analysis.System(n)->GetSystemName());
    EXPECT_EQ(Names, (std::vector<std::string>{"S1", "S2", "S4", "S5"}));

    State.Analysis.System(2)->SetApplicationType(1);
    State.Analysis.System(2)->SetMotorPowerHp(7.5f);
    State.Analysis.System(4)->SetApplicationType(1);
    State.Analysis.System(4)->SetMotorPowerHp(10);
    // The pair is the count and the summed horsepower: 7.5 + 10 = 17.5 for two pumps.
    EXPECT_EQ(State.ApplicationTypeTotals(1), (std::pair<int, double>{2, 17.5}));
    EXPECT_EQ(State.ApplicationTypeTotals(2), (std::pair<int, double>{0, 0.0}));
    // The copy takes the next number and is returned; an unknown number returns 0, and so does a
    // full list, which stays at `MaxSystems`.
    EXPECT_EQ(State.CopySystem(2), 5);
    EXPECT_EQ(State.Analysis.System(5)->GetSystemName(), "S2");
    EXPECT_EQ(State.CopySystem(6), 0);
    State.SetSystemCount(TProjectState::MaxSystems);
    EXPECT_EQ(State.CopySystem(1), 0);
    EXPECT_EQ(State.GetSystemCount(), TProjectState::MaxSystems);
}
