#pragma once

#include <QWidget>

namespace dravent {
class TProjectState;
class TSettingsStore;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TEconomicsInputsEdits;

/// The program setup's "Economics" page: the defaults of the life-cycle economics inputs a
/// new project starts from (section ECONOMICS of the settings). The open project keeps its
/// own values.
class TEconomicsSetupPage : public QWidget {
    Q_OBJECT
public:
    explicit TEconomicsSetupPage(TUserMessages& Messages, QWidget* Parent = nullptr);

    /// The defaults the settings hold; the maintenance change in `CurrencySymbol`.
    void ShowDefaults(TSettingsStore& Settings, const QString& CurrencySymbol);
    /// The page's values become the defaults (the dialog's OK): in the settings and as the
    /// defaults the open project is compared with when it is saved.
    void StoreDefaults(TSettingsStore& Settings, TProjectState& State);

    TEconomicsInputsEdits* Edits() const { return Inputs; }

private:
    TEconomicsInputsEdits* Inputs = nullptr;
};

} // namespace dravent::gui
