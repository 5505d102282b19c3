#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravent {

/// The open project as a save would write it, and whether that differs from its file.
struct TProjectSnapshot {
    std::string Text;
    bool Modified = false;
    bool operator==(const TProjectSnapshot&) const = default;
};

/// Undo and redo over whole-project snapshots. It holds the state now and the states before
/// (undo) and after it (redo); a change is recorded by handing in the state after it.
class TSnapshotHistory {
public:
    /// At most this many changes can be undone; older ones are forgotten.
    static constexpr std::size_t MaxSteps = 200;

    /// Starts over at `Now` (the state the wizard opened with): nothing to undo or redo.
    void Reset(TProjectSnapshot Now);
    /// The state after a change. When its text differs from the state now, the state now can
    /// be undone and the redo list is dropped; true then. A state that is not modified was just
    /// saved: every other state differs from the file from now on.
    bool Record(TProjectSnapshot Now);
    bool CanUndo() const { return !Before.empty(); }
    bool CanRedo() const { return !After.empty(); }
    /// The state to go back to (it is the state now then); none when there is nothing to undo.
    std::optional<TProjectSnapshot> Undo();
    /// The state to go forward to; none when there is nothing to redo.
    std::optional<TProjectSnapshot> Redo();
    const TProjectSnapshot& Current() const { return Now; }

private:
    TProjectSnapshot Now;
    std::vector<TProjectSnapshot> Before;
    std::vector<TProjectSnapshot> After;
};

} // namespace dravent
