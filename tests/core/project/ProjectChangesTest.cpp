/*
 * Checks the change notices of `TProjectState`. Each note call sets `ProjectModified` before
 * listeners subscribed through `Changes` hear which `TProjectChange` happened. A
 * `TChangeSubscription` keeps listening after a move, stops on `Cancel` or destruction, and may be
 * cancelled from inside a notice.
 */
#include "project/ProjectState.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace dravent;

TEST(ProjectChanges, ListenersLearnWhatChangedAfterTheFlagAndStopWhenTheirPlaceIsGone) {
    TProjectState State;
    std::vector<std::pair<TProjectChange, bool>> Seen; // what, and the flag at the notice
    // The lambda records the flag as it stands when the notice arrives, so the expected pairs
    // prove the flag is set before listeners run.
    std::optional<TChangeSubscription> Watch = State.Changes.Subscribe(
        [&](TProjectChange What) { Seen.emplace_back(What, State.ProjectModified); });

    State.NoteChange(TProjectChange::Utility);
    State.NoteUnmodified();
    // `NoteRestored` reports `History` and sets the flag to its argument.
    State.NoteRestored(true);
    State.NoteRestored(false);
    const std::vector<std::pair<TProjectChange, bool>> Expected = {
        {TProjectChange::Utility, true},
        {TProjectChange::Unmodified, false},
        {TProjectChange::History, true},
        {TProjectChange::History, false}};
    EXPECT_EQ(Seen, Expected);

    // A moved place keeps listening; a destroyed one does not.
    TChangeSubscription Moved = std::move(*Watch);
    // Destroying the moved-from subscription must not stop the moved one, which still hears the
    // next notice (5 seen).
    Watch.reset();
    State.NoteChange(TProjectChange::System);
    EXPECT_EQ(Seen.size(), 5U);
    Moved.Cancel();
    State.NoteChange(TProjectChange::System);
    EXPECT_EQ(Seen.size(), 5U);
    EXPECT_TRUE(State.ProjectModified);
}

TEST(ProjectChanges, AListenerMayCancelItselfOrAnotherWhileBeingTold) {
    TProjectState State;
    int First = 0, Second = 0;
    TChangeSubscription B;
    // `A` is captured by reference before it is assigned, which is sound only because the lambda
    // runs after the assignment.
    TChangeSubscription A = State.Changes.Subscribe([&](TProjectChange) {
        ++First;
        A.Cancel();
        B.Cancel();
    });
    B = State.Changes.Subscribe([&](TProjectChange) { ++Second; });
    State.NoteChange(TProjectChange::Customer); // the second was cancelled before its turn
    State.NoteChange(TProjectChange::Customer);
    // `A` cancelled itself at the first notice, so the second notice reaches no one.
    EXPECT_EQ(First, 1);
    EXPECT_EQ(Second, 0);
}
