#pragma once

#include <QDialog>

namespace dravent::gui {

class TLauncher;

/// About the program: its picture, version and web site.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    /// `WebSite` empty: no link is shown.
    TAboutBox(const QString& WebSite, TLauncher& Launcher, QWidget* Parent = nullptr);
};

} // namespace dravent::gui
