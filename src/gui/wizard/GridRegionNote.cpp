/*
 * Keeps a plain-text label in step with the project's grid region. Each refresh the context
 * signals rebuilds the note from the region tables and the project state, and the label shows only
 * while that note is not empty.
 */
#include "wizard/GridRegionNote.h"

#include "platform/GridRegionFolders.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/WizardContext.h"

#include "grid/GridRegionChoice.h"
#include "project/ProjectGridRegion.h"
#include "project/ProjectState.h"

namespace dravent::gui {

TGridRegionNote::TGridRegionNote(TWizardContext& WizardContext, QWidget* Parent)
    : QLabel(Parent), Context(WizardContext) {
    setObjectName(QStringLiteral("GridRegionNote"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hide();
    connect(&Context, &TWizardContext::ResultLabelsRefreshed, this, &TGridRegionNote::Refresh);
}

void TGridRegionNote::Refresh() {
    const TProjectState& State = Context.State;
    if (State.GridRegion.Code.empty()) {
        hide();
        return;
    }
    // The tables are loaded once and kept. A project with an empty region code returns before this
    // point and never causes the load.
    if (!Regions)
        Regions = LoadProgramGridRegions().Table;
    const std::string Note = ProjectGridRegionNote(*Regions, State);
    setText(Q(Note));
    setVisible(!Note.empty());
}

} // namespace dravent::gui
