#pragma once

#include "wizard/WizardPage.h"

class QComboBox;

namespace dravent::gui {

class TEconomicsInputsEdits;

/// Step 2's "Life-Cycle Economics" group: the project's economics inputs (a new project starts
/// from the program's defaults) and the savings model, "Classic" or "Detailed". A change
/// marks the project modified; the results take it when they are calculated next.
class TEconomicsInputsBox : public TWizardPage {
    Q_OBJECT
public:
    explicit TEconomicsInputsBox(TWizardContext& Context, QWidget* Parent = nullptr);

    /// The project's inputs, savings model and currency.
    void ShowProject() override;

private:
    TEconomicsInputsEdits* Edits = nullptr;
    QComboBox* Model = nullptr;
};

} // namespace dravent::gui
