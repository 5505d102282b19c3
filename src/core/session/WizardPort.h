#pragma once

namespace dravent {

/// What the project lifecycle asks of the project wizard. The wizard window implements it;
/// until a project is shown in it, a stand-in keeps the customer values.
class TWizardPort {
public:
    virtual ~TWizardPort() = default;
    /// Empties the customer information of Step 1 (a change of a filled field marks the
    /// project modified, as any edit does).
    virtual void ClearCustomerInformation() = 0;
    /// Copies the project record of the opened file into the wizard's controls; clears
    /// `ProjectModified` and takes `ProjectType` from the file.
    virtual void ShowProjectInfo() = 0;
    /// Starts the system editor from the program settings' defaults, so nothing of the project
    /// open before shows in it; `NewProject` resets the utility values too (an opened project
    /// keeps those of its file).
    virtual void StartEditorFromDefaults(bool /*NewProject*/) {}
    /// Shows `SystemCount` on the system counter.
    virtual void ShowSystemCount() = 0;
    /// Shows system `System` (1..250) in the system editor.
    virtual void ShowSystemInEditor(int System) = 0;
    /// Shows the wizard modally; returns when the user closed it.
    virtual void ShowModal() = 0;
    /// Brings `SystemOrder` up to date with the systems tree before a save.
    virtual void BuildSystemOrder() {}
    /// The open project is about to change in bulk (systems imported into it): the wizard keeps
    /// the project as it is now, so that the whole change is one step to undo once it shows the
    /// project again.
    virtual void KeepStateForUndo() {}
};

} // namespace dravent
