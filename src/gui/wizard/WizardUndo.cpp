/*
 * Gives the wizard undo and redo over a history of whole-project snapshots, which the caller's
 * `Parts` take and put back. The constructor builds the button row and window-wide shortcut
 * actions. `Reset` or `ResetAfterChange` starts a history, `Record` is called after each possible
 * change, and `Undo` and `Redo` both go through `Step`, which records what is pending before
 * restoring. The `Restoring` flag ties these together: while a snapshot is being put back, any
 * `Record` calls it causes are ignored, so the restore is not kept as a new change.
 */
#include "wizard/WizardUndo.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace dravent::gui {

// Parented to the window, so it lives as long as the window whose actions call its slots.
TWizardUndo::TWizardUndo(QWidget& Window, TParts WizardParts)
    : QObject(&Window), Parts(std::move(WizardParts)) {
    Row = new QWidget;
    Row->setObjectName(QStringLiteral("UndoRow"));
    auto* Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    // Makes one button and a matching window action, both connected to `Slot`. The tooltip gets
    // the shortcut in the platform's own notation, for example "Redo the change undone last
    // (Ctrl+Y)".
    const auto MakeKey = [this, &Window, Layout](const char* Name, const QString& Caption,
                                                 const QString& Tip, const QKeySequence& Key,
                                                 void (TWizardUndo::*Slot)()) {
        auto* Button = new QPushButton(Caption);
        Button->setObjectName(QLatin1String(Name));
        Button->setAccessibleName(Caption);
        Button->setToolTip(Tip + QStringLiteral(" (") + Key.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        // Not auto-default, so Enter typed in a field does not press it. Tab focus only, so
        // clicking it leaves the keyboard focus in the field being edited.
        Button->setAutoDefault(false);
        Button->setFocusPolicy(Qt::TabFocus);
        connect(Button, &QPushButton::clicked, this, Slot);
        // The shortcut works anywhere in the window, with the button shown or not.
        auto* Action = new QAction(Caption, &Window);
        Action->setObjectName(QLatin1String(Name) + QStringLiteral("Action"));
        Action->setShortcut(Key);
        Action->setShortcutContext(Qt::WindowShortcut);
        connect(Action, &QAction::triggered, this, Slot);
        Window.addAction(Action);
        Layout->addWidget(Button);
        return Button;
    };
    UndoKey = MakeKey("UndoButton", QStringLiteral("Undo"),
                      QStringLiteral("Undo the last change of the systems or Step 2"),
                      QKeySequence(QStringLiteral("Ctrl+Z")), &TWizardUndo::Undo);
    RedoKey =
        MakeKey("RedoButton", QStringLiteral("Redo"), QStringLiteral("Redo the change undone last"),
                QKeySequence(QStringLiteral("Ctrl+Y")), &TWizardUndo::Redo);
    Layout->addStretch(1);
    // The buttons take their state from the history before any history has been started.
    UpdateButtons();
}

void TWizardUndo::Reset() {
    Snapshots.Reset(Parts.Take());
    UpdateButtons();
}

// `Before` becomes the only state and the current project is recorded on top of it, so a single
// undo goes back to `Before`.
void TWizardUndo::ResetAfterChange(TProjectSnapshot Before) {
    Snapshots.Reset(std::move(Before));
    Snapshots.Record(Parts.Take());
    UpdateButtons();
}

void TWizardUndo::Record() {
    // `Parts.Restore` may lead to calls here; recording during a restore would keep the restored
    // project as a new change.
    if (Restoring)
        return;
    Snapshots.Record(Parts.Take());
    UpdateButtons();
}

template <class F> void TWizardUndo::Step(F TakeSnapshot) {
    // An empty `Allowed` never blocks a step.
    if (Restoring || (Parts.Allowed && !Parts.Allowed()))
        return;
    Record();
    // An empty answer means there is nothing to undo or redo, and the project is left as just
    // recorded.
    if (const auto Snapshot = TakeSnapshot()) {
        Restoring = true;
        Parts.Restore(*Snapshot);
        Restoring = false;
    }
    UpdateButtons();
}

void TWizardUndo::Undo() {
    // A change not recorded yet (a field just typed) is undone first.
    Step([this] { return Snapshots.Undo(); });
}

void TWizardUndo::Redo() {
    // A change made after the undo replaces what could be redone.
    Step([this] { return Snapshots.Redo(); });
}

void TWizardUndo::UpdateButtons() {
    // Only the buttons are disabled; the actions stay enabled, so a shortcut still reaches `Step`,
    // which restores only when the history answers with a snapshot.
    UndoKey->setEnabled(Snapshots.CanUndo());
    RedoKey->setEnabled(Snapshots.CanRedo());
}

} // namespace dravent::gui
