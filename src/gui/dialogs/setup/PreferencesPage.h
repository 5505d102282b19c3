#pragma once

#include "dialogs/setup/SetupPage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace dravent::gui {

/// The setup's "Preferences" page: the start-up screens, the cumulative payback, the power
/// unit choice, updates, the power and measurement units, the currency and the link to the
/// proxy settings. Power units and currency are locked while a project is open.
class TPreferencesPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TPreferencesPage(TSetupContext& Context);

    QString Title() const override;
    void Show(const TSetupChoices& Choices) override;
    void Store(TSetupChoices& Choices) const override;

signals:
    /// The user chose metric (true) or English units; not sent while the page shows choices.
    void UnitsChosen(bool Metric);
    /// "Use Proxy Server" was followed.
    void ProxySettingsAsked();

private:
    QCheckBox* L1 = nullptr;
    QCheckBox* L2 = nullptr;
    QCheckBox* L3 = nullptr;
    QCheckBox* L4 = nullptr;
    QCheckBox* L50 = nullptr;
    QGroupBox* Units = nullptr;
    QRadioButton* Kw = nullptr;
    QRadioButton* Hp = nullptr;
    QGroupBox* Currency = nullptr;
    QButtonGroup* CurrencyButtons = nullptr;
    QLineEdit* CurrCustom = nullptr;
    QRadioButton* Metric = nullptr;
    QRadioButton* English = nullptr;
    /// True while `Show` sets the controls: showing the stored units converts nothing.
    bool Showing = false;
};

} // namespace dravent::gui
