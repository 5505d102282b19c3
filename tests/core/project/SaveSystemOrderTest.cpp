#include "project/ProjectState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dravent;

namespace {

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
    State.SetSystemCount(0);
    State.SetSaveSystemOrder({1, 2});
    EXPECT_TRUE(Order(State).empty());
}
