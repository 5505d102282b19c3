/*
 * Builds one row: a help bar on the left, a stretch, then four bars (standard, add system, update
 * system, overview), each a widget holding its own buttons. Every button's click is re-emitted as
 * one of the panel's signals. ShowBar and ShowStepButton hand the requested mode to a TShownMode
 * together with a table pairing each widget with its mode. DefaultButton reads those modes to pick
 * the button Enter should run.
 */
#include "wizard/WizardButtonPanel.h"

#include "widgets/WidgetHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace dravent::gui {

TWizardButtonPanel::TWizardButtonPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("ButtonPanel"));
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    // A bar of buttons in the panel's row; each button is made, placed and connected at once.
    QHBoxLayout* BarRow = nullptr;
    auto Bar = [&](const char* Name) {
        auto* W = new QWidget;
        W->setObjectName(QLatin1String(Name));
        BarRow = new QHBoxLayout(W);
        BarRow->setContentsMargins(0, 0, 0, 0);
        Row->addWidget(W);
        return W;
    };
    auto Button = [&](const char* Name, const QString& Caption, auto Signal) {
        QPushButton* B = MakeButton(Name, Caption);
        BarRow->addWidget(B);
        // The signals take no arguments, so clicked's checked flag is dropped when it is
        // forwarded.
        connect(B, &QPushButton::clicked, this, Signal);
        return B;
    };

    HelpBar = Bar("ButtonPanel2");
    Button("HelpButton", QStringLiteral("&Help"), &TWizardButtonPanel::HelpRequested);
    Button("CalculatorButton", QStringLiteral("Ca&lculator"),
           &TWizardButtonPanel::CalculatorRequested);
    // The stretch pushes every bar made after it to the right edge.
    Row->addStretch(1);

    StandardBar = Bar("StandardButtonBar");
    Button("GoBack", QStringLiteral("&Go Back"), &TWizardButtonPanel::GoBackRequested);
    ContinueButton =
        Button("Continue", QStringLiteral("&Continue"), &TWizardButtonPanel::ContinueRequested);
    CloseButton =
        Button("CloseButton", QStringLiteral("&Close"), &TWizardButtonPanel::CloseRequested);
    CloseButton->setToolTip(QStringLiteral("Close active project"));

    AddSystemBar = Bar("pnlAddSystemButtons");
    AddSystemButton = Button("bibAddSystem", QStringLiteral("&Add System"),
                             &TWizardButtonPanel::SaveNewSystemRequested);
    // This bar's Go Back cancels the new system; it does not emit GoBackRequested.
    Button("AddSystemGoBack", QStringLiteral("&Go Back"),
           &TWizardButtonPanel::CancelNewSystemRequested);

    UpdateSystemBar = Bar("pnlUpdateSystemButtons");
    UpdateSystemButton = Button("bibUpdateSystem", QStringLiteral("&Update System"),
                                &TWizardButtonPanel::SaveEditedSystemRequested);
    // Go Back here cancels the system edit, distinct from the step's own Go Back.
    Button("BitBtn11", QStringLiteral("&Go Back"), &TWizardButtonPanel::CancelSystemEditRequested);

    OverviewBar = Bar("ButtonPanelOverview");
    Button("OverviewClose", QStringLiteral("&Go Back"),
           &TWizardButtonPanel::ReturnToOverviewRequested);
    // The overview bar's Help feeds the same HelpRequested as the left-hand Help.
    Button("BitBtn6", QStringLiteral("&Help"), &TWizardButtonPanel::HelpRequested);
}

void TWizardButtonPanel::ShowBar(TButtonBar Bar) {
    ShownBar.Show(Bar, {{AddSystemBar, TButtonBar::AddSystem},
                        {StandardBar, TButtonBar::Standard},
                        {OverviewBar, TButtonBar::Overview},
                        {UpdateSystemBar, TButtonBar::UpdateSystem}});
}

void TWizardButtonPanel::ShowStepButton(TStepButton Button) {
    ShownStepButton.Show(
        Button, {{CloseButton, TStepButton::Close}, {ContinueButton, TStepButton::Continue}});
}

QPushButton* TWizardButtonPanel::DefaultButton() const {
    // With the standard bar, Enter only runs Continue while Continue is the step button; when
    // Close is shown there is no default.
    if (ShownBar == TButtonBar::Standard)
        return ShownStepButton == TStepButton::Continue ? ContinueButton : nullptr;
    if (ShownBar == TButtonBar::AddSystem)
        return AddSystemButton;
    if (ShownBar == TButtonBar::UpdateSystem)
        return UpdateSystemButton;
    return nullptr;
}

void TWizardButtonPanel::ShowHelpBar(bool Shown) {
    // Visibility is only set when HelpBarShown.Take returns true for the requested state.
    if (HelpBarShown.Take(Shown))
        HelpBar->setVisible(Shown);
}

} // namespace dravent::gui
