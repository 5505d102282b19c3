#pragma once

#include "recovery/SnapshotHistory.h"

#include <QObject>

#include <functional>

class QAction;
class QPushButton;
class QWidget;

namespace dravent::gui {

/// Undo and redo of the wizard's project changes: the "Undo" and "Redo" buttons and their
/// shortcuts (Ctrl+Z, Ctrl+Y) over a history of whole-project snapshots. The wizard takes and
/// restores the snapshots; this class keeps them and runs the buttons.
class TWizardUndo : public QObject {
    Q_OBJECT
public:
    struct TParts {
        /// The project as a save would write it now.
        std::function<TProjectSnapshot()> Take;
        /// Puts a snapshot back into the project and the wizard; false when it could not.
        std::function<bool(const TProjectSnapshot&)> Restore;
        /// False while undoing must wait (a system is being edited).
        std::function<bool()> Allowed;
    };

    TWizardUndo(QWidget& Window, TParts Parts);

    /// The row with the two buttons, for the wizard's layout.
    QWidget* ButtonRow() const { return Row; }
    /// Starts over with the project as it is (the wizard was opened).
    void Reset();
    /// Starts over with `Before` as the state to go back to and the project as it is now as
    /// the one change (a change made while the wizard was closed).
    void ResetAfterChange(TProjectSnapshot Before);
    /// After something that may have changed the project: a change becomes undoable.
    void Record();
    void Undo();
    void Redo();
    const TSnapshotHistory& History() const { return Snapshots; }
    QPushButton* UndoButton() const { return UndoKey; }
    QPushButton* RedoButton() const { return RedoKey; }

private:
    /// Records what is pending, then restores the snapshot `TakeSnapshot` answers (if any).
    template <class F> void Step(F TakeSnapshot);
    void UpdateButtons();

    TParts Parts;
    TSnapshotHistory Snapshots;
    QWidget* Row = nullptr;
    QPushButton* UndoKey = nullptr;
    QPushButton* RedoKey = nullptr;
    bool Restoring = false;
};

} // namespace dravent::gui
