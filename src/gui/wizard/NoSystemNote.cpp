/*
 * Builds a bold label holding NoSystemText that shows only while the project has fewer than one
 * system. The label checks this again on each refreshed result labels, changed graphs and new
 * systems list signal.
 */
#include "wizard/NoSystemNote.h"

#include "wizard/WizardContext.h"

#include "project/ProjectState.h"

#include <QLabel>

namespace dravent::gui {

QLabel* MakeNoSystemNote(TWizardContext& Context) {
    auto* Note = new QLabel(QString::fromLatin1(NoSystemText));
    Note->setObjectName(QStringLiteral("NoSystemNote"));
    Note->setAccessibleDescription(QString::fromLatin1(NoSystemText));
    QFont Bold = Note->font();
    Bold.setBold(true);
    Note->setFont(Bold);
    auto Follow = [Note, &Context] { Note->setVisible(Context.State.GetSystemCount() < 1); };
    QObject::connect(&Context, &TWizardContext::ResultLabelsRefreshed, Note, Follow);
    QObject::connect(&Context, &TWizardContext::GraphsChanged, Note, Follow);
    QObject::connect(&Context, &TWizardContext::SystemsListed, Note, Follow);
    // The first visibility is set before any signal arrives.
    Follow();
    return Note;
}

} // namespace dravent::gui
