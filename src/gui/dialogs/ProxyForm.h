#pragma once

#include "session/ProgramSession.h"
#include "settings/SecretStore.h"
#include "util/UserMessages.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace dravent::gui {

/// The proxy of the automatic update check ("Automatic Update: Proxy Server Configuration").
/// The proxy lives in the program settings (`TProgramSettings`), the password in the secret
/// store; without a store that keeps it, the dialog says that the password lasts for this run.
class TProxyForm : public QDialog {
    Q_OBJECT
public:
    /// `Secrets` may be null (no keychain at all); it must outlive the dialog.
    TProxyForm(TProgramSession& Session, TUserMessages& Messages, TSecretStore* Secrets,
               QWidget* Parent = nullptr);

    /// Reads the proxy from the settings and the secret store into memory and the controls;
    /// the main window calls it at start-up.
    void LoadProxySettings();
    /// Stores the controls into memory, the settings and the secret store.
    void SaveProxySettings();

    /// "&Accept": stores and closes.
    void CtrlOKClick();
    /// Leaving the port field: the port becomes a whole number 1..65535 (beep when changed).
    void ProxyPortNumberExit();

signals:
    /// The proxy in `TProgramSettings` changed; the update check takes it from there.
    void ProxySettingsChanged();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ShowSettings();

    TProgramSession& Session;
    TUserMessages& Messages;
    TSecretStore* Secrets;
    QCheckBox* UseProxy = nullptr;
    QLineEdit* ProxyAddress = nullptr;
    QLineEdit* ProxyPortNumber = nullptr;
    QLineEdit* ProxyUsername = nullptr;
    QLineEdit* ProxyPassword = nullptr;
    QLabel* PasswordNote = nullptr;
};

} // namespace dravent::gui
