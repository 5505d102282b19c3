#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

namespace dravent::gui {

/// The first-run question whether to look for updates at start-up. Nothing is sent
/// anywhere before it was answered with Yes.
class TAutoUpdateSelection : public QDialog {
    Q_OBJECT
public:
    explicit TAutoUpdateSelection(QWidget* Parent = nullptr);

    /// Said under the manual way while no update address is set: the menu item is disabled
    /// then and no check, automatic or manual, asks anybody.
    static constexpr const char* NoUpdateAddressText =
        "No update address is set yet, so \"Check for Update\" is disabled and no automatic "
        "check is made. It becomes available once an update address (UPDATEURL in the "
        "program settings) is set.";
    /// Shows or hides the note for a missing update address.
    void SetUpdateAddressSet(bool Set);

    /// True when the user chose automatic update notification.
    bool AutoUpdateChosen() const;

signals:
    /// "Use Proxy Server" was clicked.
    void ProxyRequested();

private:
    QRadioButton* R1 = nullptr;
    QRadioButton* R2 = nullptr;
    QLabel* NoAddressNote = nullptr;
};

} // namespace dravent::gui
