/*
 * Keeps the current whole-project snapshot between an undo stack (Before) and a redo stack
 * (After). Record pushes the current state onto Before and clears After. Undo and Redo each move
 * the current state onto one stack and take the top of the other as the new current state.
 */
#include "recovery/SnapshotHistory.h"

#include <utility>

namespace dravent {

void TSnapshotHistory::Reset(TProjectSnapshot State) {
    Now = std::move(State);
    Before.clear();
    After.clear();
}

bool TSnapshotHistory::Record(TProjectSnapshot State) {
    // An unmodified state marks a save, so every stored state now differs from the file, and the
    // current one only if its text differs from the saved text.
    if (!State.Modified) {
        for (auto* List : {&Before, &After})
            for (TProjectSnapshot& Other : *List)
                Other.Modified = true;
        Now.Modified = Now.Text != State.Text;
    }
    // Equal text adds no undo step; only the modified flag of the current state follows the new
    // one.
    if (State.Text == Now.Text) {
        Now.Modified = State.Modified;
        return false;
    }
    Before.push_back(std::exchange(Now, std::move(State)));
    // Keeps at most MaxSteps undo steps: the 201st push drops the oldest, leaving 200.
    if (Before.size() > MaxSteps)
        Before.erase(Before.begin());
    // A new change makes the states that could be redone unreachable.
    After.clear();
    return true;
}

std::optional<TProjectSnapshot> TSnapshotHistory::Undo() {
    if (Before.empty())
        return std::nullopt;
    After.push_back(std::exchange(Now, std::move(Before.back())));
    Before.pop_back();
    return Now;
}

std::optional<TProjectSnapshot> TSnapshotHistory::Redo() {
    if (After.empty())
        return std::nullopt;
    Before.push_back(std::exchange(Now, std::move(After.back())));
    After.pop_back();
    return Now;
}

} // namespace dravent
