/*
 * Checks TSnapshotHistory, an undo and redo list of whole project snapshots, each a text with a
 * modified flag. Reset sets the starting state. Record adds a state only when it differs from the
 * current one, and drops any redo. Undo and Redo return the state they move to, or nullopt at
 * either end. At most MaxSteps undo steps are kept.
 */
#include "recovery/SnapshotHistory.h"

#include <gtest/gtest.h>

namespace dravent {
namespace {

TEST(SnapshotHistory, UndoesAndRedoesBackToTheOpenedStateAndANewChangeDropsRedo) {
    TSnapshotHistory History;
    History.Reset({"opened", false});
    EXPECT_FALSE(History.Record({"opened", false})); // no change, nothing to undo
    EXPECT_FALSE(History.CanUndo());
    EXPECT_TRUE(History.Record({"a", true}));
    EXPECT_TRUE(History.Record({"b", true}));
    EXPECT_EQ(History.Undo(), (TProjectSnapshot{"a", true}));
    EXPECT_EQ(History.Undo(), (TProjectSnapshot{"opened", false}));
    EXPECT_EQ(History.Undo(), std::nullopt);
    EXPECT_EQ(History.Redo(), (TProjectSnapshot{"a", true}));
    EXPECT_TRUE(History.CanRedo());
    // A new change after an undo drops the redo of "b".
    EXPECT_TRUE(History.Record({"c", true}));
    EXPECT_FALSE(History.CanRedo());
    EXPECT_EQ(History.Undo(), (TProjectSnapshot{"a", true}));
    EXPECT_EQ(History.Redo(), (TProjectSnapshot{"c", true}));
}

TEST(SnapshotHistory, AfterASaveOnlyTheSavedStateIsUnmodified) {
    TSnapshotHistory History;
    History.Reset({"opened", false});
    History.Record({"a", true});
    History.Record({"a", false}); // saved
    // Past the save, the opened text comes back flagged as modified, because only the saved state
    // counts as unmodified. Redo returns to the saved state unflagged.
    EXPECT_EQ(History.Undo(), (TProjectSnapshot{"opened", true}));
    EXPECT_EQ(History.Redo(), (TProjectSnapshot{"a", false}));
}

TEST(SnapshotHistory, KeepsTheNewestStepsOnly) {
    TSnapshotHistory History;
    History.Reset({"0", false});
    // Five changes beyond MaxSteps drop the oldest five, so undoing stops at text "5", not "0".
    const int Changes = static_cast<int>(TSnapshotHistory::MaxSteps) + 5;
    for (int I = 1; I <= Changes; ++I)
        History.Record({std::to_string(I), true});
    int Undone = 0;
    while (History.Undo())
        ++Undone;
    EXPECT_EQ(Undone, static_cast<int>(TSnapshotHistory::MaxSteps));
    EXPECT_EQ(History.Current().Text, "5");
}

} // namespace
} // namespace dravent
