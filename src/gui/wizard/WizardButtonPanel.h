#pragma once

#include <QWidget>

#include "wizard/ShownMode.h"

class QPushButton;

namespace dravent::gui {

/// The bar of buttons beside the steps.
enum class TButtonBar {
    AddSystem,    // "&Add System", "&Go Back" under the editor of a new system
    Standard,     // "&Go Back", "&Continue" or "&Close"
    Overview,     // "&Go Back", "&Help"
    UpdateSystem, // "&Update System", "&Go Back" under the editor of a stored system
};
/// The last button of the standard bar.
enum class TStepButton { Close, Continue };

/// The row under the steps: "&Help" and "Ca&lculator" on the left, one of the button bars
/// on the right. Each bar and button remembers what it shows; showing it again does nothing.
class TWizardButtonPanel : public QWidget {
    Q_OBJECT
public:
    explicit TWizardButtonPanel(QWidget* Parent = nullptr);

    void ShowBar(TButtonBar Bar);
    void ShowStepButton(TStepButton Button);
    void ShowHelpBar(bool Shown);
    TButtonBar Bar() const { return *ShownBar; }
    /// The button Enter runs: "&Continue", "&Update System" or "&Add System" as shown, else
    /// none (the last step's "&Close" and the overview's bar are left to their own keys).
    QPushButton* DefaultButton() const;

signals:
    void HelpRequested();
    void CalculatorRequested();
    void GoBackRequested();
    void ContinueRequested();
    void CloseRequested();
    void SaveNewSystemRequested();
    void CancelNewSystemRequested();
    void SaveEditedSystemRequested();
    void CancelSystemEditRequested();
    void ReturnToOverviewRequested();

private:
    QWidget* HelpBar = nullptr;
    QWidget* StandardBar = nullptr;
    QWidget* AddSystemBar = nullptr;
    QWidget* UpdateSystemBar = nullptr;
    QWidget* OverviewBar = nullptr;
    QPushButton* ContinueButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* AddSystemButton = nullptr;
    QPushButton* UpdateSystemButton = nullptr;
    TShownMode<TButtonBar> ShownBar;
    TShownMode<TStepButton> ShownStepButton;
    TShownMode<bool> HelpBarShown;
};

} // namespace dravent::gui
