/*
 * Wraps a TEconomicsInputsEdits block under an explanatory label as the setup's economics page and
 * passes the block's notices on as the page's own. Show loads the defaults when the choices hold
 * any and refreshes the currency symbol from the session each time. Store commits pending edits
 * before reading the inputs back. Separator changes reach both the base page's fields and the
 * block.
 */
#include "dialogs/setup/EconomicsDefaultsPage.h"

#include "widgets/EconomicsInputsEdits.h"
#include "widgets/WidgetHelpers.h"

#include "session/ProgramSession.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dravent::gui {

TEconomicsDefaultsPage::TEconomicsDefaultsPage(TSetupContext& C) : TSetupPage(C, "ctsEconomics") {
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(WrappedLabel(
        QStringLiteral("lblEconomicsDefaults"),
        QStringLiteral("Defaults of the life-cycle economics of new projects (each project keeps "
                       "its own values, edited in Step 2):"),
        this));
    Inputs = new TEconomicsInputsEdits(Context.Messages, QStringLiteral("Setup"), this);
    Layout->addWidget(Inputs);
    Layout->addStretch(1);
    connect(Inputs, &TEconomicsInputsEdits::Notice, this, &TSetupPage::Notice);
}

QString TEconomicsDefaultsPage::Title() const {
    return QStringLiteral("Economics");
}

void TEconomicsDefaultsPage::Show(const TSetupChoices& C) {
    // With no defaults in the choices the edits keep whatever they last held.
    if (C.EconomicsDefaults)
        Inputs->SetInputs(*C.EconomicsDefaults);
    Inputs->SetCurrencySymbol(Q(Context.Session.State.CurrencySymbol));
}

void TEconomicsDefaultsPage::Store(TSetupChoices& C) const {
    Inputs->CommitAll();
    C.EconomicsDefaults = Inputs->Inputs();
}

void TEconomicsDefaultsPage::SetSeparators(const TLocaleSeparators& Separators) {
    // The base updates the fields made by NewNumberEdit; the block's own fields need the
    // separators passed on separately.
    TSetupPage::SetSeparators(Separators);
    Inputs->SetSeparators(Separators);
}

} // namespace dravent::gui
