/*
 * Builds the setup page as a caption above one TEconomicsInputsEdits and moves its values between
 * the settings store and that editor. ShowDefaults loads the stored defaults into the editor.
 * StoreDefaults commits the editor, writes its inputs to the settings and copies the same inputs
 * into the project state's economics defaults.
 */
#include "dialogs/EconomicsSetupPage.h"

#include "widgets/EconomicsInputsEdits.h"
#include "widgets/WidgetHelpers.h"

#include "project/ProjectState.h"
#include "settings/EconomicsDefaults.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dravent::gui {

TEconomicsSetupPage::TEconomicsSetupPage(TUserMessages& Messages, QWidget* Parent)
    : QWidget(Parent) {
    setObjectName(QStringLiteral("ctsEconomics"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(WrappedLabel(
        QStringLiteral("lblEconomicsDefaults"),
        QStringLiteral("Defaults of the life-cycle economics of new projects (each project keeps "
                       "its own values, edited in Step 2):"),
        this));
    Inputs = new TEconomicsInputsEdits(Messages, QStringLiteral("Setup"), this);
    Layout->addWidget(Inputs);
    Layout->addStretch(1);
}

void TEconomicsSetupPage::ShowDefaults(TSettingsStore& Settings, const QString& CurrencySymbol) {
    Inputs->SetInputs(LoadEconomicsDefaults(Settings));
    Inputs->SetCurrencySymbol(CurrencySymbol);
}

void TEconomicsSetupPage::StoreDefaults(TSettingsStore& Settings, TProjectState& State) {
    // Commits the editor before its inputs are read, so the settings and the project state below
    // receive the same values.
    Inputs->CommitAll();
    StoreEconomicsDefaults(Settings, Inputs->Inputs());
    State.Economics.Defaults = Inputs->Inputs();
}

} // namespace dravent::gui
