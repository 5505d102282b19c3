/*
 * Builds the first-run dialog about update notification: two radio answers, a proxy link, help
 * texts and a Close button. "No" starts checked, so closing without a choice reads back as no
 * automatic updates. The caller reads the answer through AutoUpdateChosen after the dialog has
 * closed. The caller can show the missing-address note through SetUpdateAddressSet. A click on the
 * proxy link is passed on as ProxyRequested.
 */
#include "dialogs/AutoUpdateSelection.h"

#include "dialogs/Link.h"

#include "widgets/WidgetHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravent::gui {

TAutoUpdateSelection::TAutoUpdateSelection(QWidget* Parent) : QDialog(Parent) {
    setObjectName("AutoUpdateSelection");
    setWindowTitle("Automatic Updates");
    // Answered with "&Close" only (Escape leaves update checks off).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* L = new QVBoxLayout(this);
    L->addWidget(WrappedLabel("SoftwareTitle", "Orventa Dravent", this, true));
    L->addWidget(WrappedLabel("Label1",
                              "This software has a built-in automatic update function that can "
                              "automatically notify you when a new update becomes available for "
                              "download.",
                              this));
    L->addWidget(
        WrappedLabel("Label2", "Please make your selection then click on the close button.", this));
    // Both radio buttons share one parent, so Qt keeps them exclusive: checking one unchecks the
    // other.
    R1 = new QRadioButton("Yes, I would like to enable the automatic update notification.", this);
    R1->setObjectName("R1");
    R2 = new QRadioButton("No, I would like to check for updates manually. (See info below)", this);
    R2->setObjectName("R2");
    R2->setChecked(true);
    L->addWidget(R1);
    L->addWidget(R2);
    auto* Proxy = new TLink("Use Proxy Server", this);
    Proxy->setObjectName("Url");
    L->addWidget(Proxy, 0, Qt::AlignLeft);
    L->addWidget(
        WrappedLabel("Label6", "How to check for automatic updates manually:", this, true));
    // The menu item is named as the Help menu shows it.
    L->addWidget(WrappedLabel("Label3",
                              "Select \"Check for Update\" located under the help menu in the "
                              "main window.",
                              this));
    // Starts hidden; only SetUpdateAddressSet(false) shows it.
    NoAddressNote = WrappedLabel("NoUpdateAddressNote", NoUpdateAddressText, this);
    NoAddressNote->setVisible(false);
    L->addWidget(NoAddressNote);
    L->addWidget(WrappedLabel("Label5", "Important Note:", this, true));
    L->addWidget(
        WrappedLabel("Label4",
                     "In order for the automatic update notification to work properly you must "
                     "grant this software access to the internet when using any type of "
                     "firewall or internet security software.",
                     this));
    auto* Close = new QPushButton("&Close", this);
    Close->setObjectName("CloseB");
    Close->setToolTip("Close user information screen");
    Close->setDefault(true);
    L->addWidget(Close, 0, Qt::AlignRight);
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);
    // The click is only forwarded; the dialog stays open while the proxy settings are handled
    // elsewhere.
    connect(Proxy, &TLink::clicked, this, &TAutoUpdateSelection::ProxyRequested);
}

void TAutoUpdateSelection::SetUpdateAddressSet(bool Set) {
    NoAddressNote->setVisible(!Set);
}

bool TAutoUpdateSelection::AutoUpdateChosen() const {
    // False unless the user switched to the first answer, because the second one starts checked.
    return R1->isChecked();
}

} // namespace dravent::gui
