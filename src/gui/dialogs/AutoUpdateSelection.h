#pragma once

#include <QDialog>

class QRadioButton;

namespace dravent::gui {

/// The first-run question whether to look for updates at start-up. Nothing is sent
/// anywhere before it was answered with Yes.
class TAutoUpdateSelection : public QDialog {
    Q_OBJECT
public:
    explicit TAutoUpdateSelection(QWidget* Parent = nullptr);

    /// True when the user chose automatic update notification.
    bool AutoUpdateChosen() const;

signals:
    /// "Use Proxy Server" was clicked.
    void ProxyRequested();

private:
    QRadioButton* R1 = nullptr;
    QRadioButton* R2 = nullptr;
};

} // namespace dravent::gui
