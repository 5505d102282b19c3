/*
 * Builds the About dialog: the brand picture, the version line, a link to the web site and a Close
 * button, stacked in one column. The dialog keeps a fixed size.
 */
#include "dialogs/AboutBox.h"

#include "dialogs/BrandPicture.h"
#include "dialogs/Link.h"
#include "settings/SettingsKeys.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravent::gui {

TAboutBox::TAboutBox(const QString& WebSite, TLauncher& Launcher, QWidget* Parent)
    : QDialog(Parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Orventa Dravent");
    auto* Layout = new QVBoxLayout(this);
    auto* Picture = new QLabel(this);
    Picture->setObjectName("ProgramIcon");
    // Drawn at the dialog's device pixel ratio so the 513 x 260 picture stays sharp on
    // high-density screens.
    Picture->setPixmap(BrandPicture(QSize(513, 260), devicePixelRatioF()));
    Picture->setAccessibleName("Orventa Dravent");
    Layout->addWidget(Picture);
    auto* Version = new QLabel(QString("Version ") + ProgramVersionText, this);
    Version->setObjectName("Version");
    Layout->addWidget(Version);
    auto* Url = new TLink(WebSite, this);
    Url->setObjectName("URL");
    Url->setToolTip("Click here to visit our website");
    // Clicks on the link are handed to the given launcher rather than opened by the label itself.
    Url->SetURL(WebSite, &Launcher);
    // An empty WebSite hides the link entirely.
    Url->setVisible(!WebSite.isEmpty());
    Layout->addWidget(Url);
    auto* Close = new QPushButton("&Close", this);
    Close->setObjectName("CloseButton");
    Close->setDefault(true);
    Layout->addWidget(Close, 0, Qt::AlignRight);
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace dravent::gui
