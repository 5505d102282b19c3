/*
 * Builds the preferences page: five check boxes (the welcome one hidden), power-unit and currency
 * groups, a metric/English choice, a proxy link and a note. Show copies the choices into the
 * controls, disables the power-unit and currency groups while a project is active, and raises
 * Showing around the copying so the unit radios do not emit UnitsChosen for values that are only
 * being shown. Store reads every control back, taking the currency as the checked button's id in
 * its group. Unit changes and the proxy link leave the page as signals for the dialog to act on.
 */
#include "dialogs/setup/PreferencesPage.h"

#include "dialogs/setup/SetupWidgets.h"
#include "widgets/WidgetHelpers.h"

#include "session/ProgramSession.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravent::gui {

using namespace setup;

TPreferencesPage::TPreferencesPage(TSetupContext& C) : TSetupPage(C, "ctsPreferences") {
    L2 = NewCheck("L2", QStringLiteral("Project introduction screen"), this);
    L3 = NewCheck("L3", QStringLiteral("Display payback values per year cumulative"), this);
    L4 = NewCheck("L4", QStringLiteral("Automatic power unit selection kW / MW "), this);
    L50 = NewCheck("L50", QStringLiteral("Check for updates"), this);
    // Hidden, but Show and Store still carry ShowCustomerInfo through it, so the stored value
    // survives a round trip.
    L1 = NewCheck("L1", QStringLiteral("Welcome message"), this);
    L1->setVisible(false);

    Units = new QGroupBox(QStringLiteral(" Power Units "), this);
    Units->setObjectName(QStringLiteral("Units"));
    Kw = NewRadio("Kw", QStringLiteral("kW"), Units);
    Hp = NewRadio("Hp", QStringLiteral("HP"), Units);
    auto* UnitsLayout = new QHBoxLayout(Units);
    UnitsLayout->addWidget(Kw);
    UnitsLayout->addWidget(Hp);
    UnitsLayout->addStretch();

    Currency = new QGroupBox(QStringLiteral(" Currency "), this);
    Currency->setObjectName(QStringLiteral("Currency"));
    // Button ids 0..3 follow the order of CurrencyNames and are the values of CurrencyMode; id 3
    // is the user-defined currency, with CurrCustom beside it on row 3.
    CurrencyButtons = new QButtonGroup(Currency);
    auto* CurrencyLayout = new QGridLayout(Currency);
    const char* CurrencyNames[] = {"Cur001", "Cur002", "Cur003", "Cur004"};
    const QString CurrencyTexts[] = {QStringLiteral("\u20AC, Euro"), QStringLiteral("$, Dollar"),
                                     QStringLiteral("\u00A3, Pound Sterling"),
                                     QStringLiteral("User defined currency")};
    // The index serves as both the grid row and the button id, which keeps row and CurrencyMode in
    // step.
    for (int i = 0; i < 4; ++i) {
        auto* Button = NewRadio(CurrencyNames[i], CurrencyTexts[i], Currency);
        CurrencyButtons->addButton(Button, i);
        CurrencyLayout->addWidget(Button, i, 0);
    }
    CurrCustom = new QLineEdit(Currency);
    CurrCustom->setObjectName(QStringLiteral("CurrCustom"));
    // Three characters may be typed; Show uses ShowWhole, so a longer stored symbol is still shown
    // whole.
    CurrCustom->setMaxLength(3);
    CurrCustom->setValidator(FileTextValidator(CurrCustom));
    CurrCustom->setAccessibleName(QStringLiteral("User defined currency symbol"));
    CurrencyLayout->addWidget(CurrCustom, 3, 1);
    CurrencyLayout->addWidget(NewLabel(QStringLiteral("(Max 3.)"), Currency), 3, 2);
    CurrencyLayout->setColumnStretch(3, 1);

    auto* Measurement =
        new QGroupBox(QStringLiteral(" Measurement / Weight / Pressure Units "), this);
    Measurement->setObjectName(QStringLiteral("Measurement"));
    Metric = NewRadio("Metric", QStringLiteral("Metric Units (cm, m, kg, ton, Pa)"), Measurement);
    English =
        NewRadio("English", QStringLiteral("Imperial / English Units (inch, ft, lb, ton, in.wg)"),
                 Measurement);
    auto* MeasurementLayout = new QVBoxLayout(Measurement);
    MeasurementLayout->addWidget(Metric);
    MeasurementLayout->addWidget(English);
    // On the change of state, so keys and screen readers switch the units as a click does.
    connect(Metric, &QRadioButton::toggled, this, [this](bool On) {
        if (On && !Showing)
            emit UnitsChosen(true);
    });
    connect(English, &QRadioButton::toggled, this, [this](bool On) {
        if (On && !Showing)
            emit UnitsChosen(false);
    });

    // The link target is never read: the slot ignores the string and any activated link asks for
    // the proxy settings.
    auto* Url = new QLabel(QStringLiteral("<a href=\"proxy\">Use Proxy Server</a>"), this);
    Url->setObjectName(QStringLiteral("Url"));
    Url->setTextFormat(Qt::RichText);
    Url->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Strong focus lets the keyboard reach the link, which the keyboard interaction flag then
    // follows.
    Url->setFocusPolicy(Qt::StrongFocus);
    Url->setAccessibleName(QStringLiteral("Use Proxy Server"));
    connect(Url, &QLabel::linkActivated, this,
            [this](const QString&) { emit ProxySettingsAsked(); });

    auto* Note = NewLabel(
        QStringLiteral(
            "Power Units and Currency can only be changed when there is no active project."),
        this);
    Note->setWordWrap(true);

    auto* Layout = new QVBoxLayout(this);
    // The casts give the initializer list one element type, since the boxes are declared as
    // different pointer types.
    for (QWidget* W :
         {static_cast<QWidget*>(L2), static_cast<QWidget*>(L3), static_cast<QWidget*>(L4),
          static_cast<QWidget*>(L50), static_cast<QWidget*>(L1)})
        Layout->addWidget(W);
    auto* Groups = new QHBoxLayout;
    Groups->addWidget(Units);
    Groups->addWidget(Currency, 1);
    Layout->addLayout(Groups);
    Layout->addWidget(Measurement);
    Layout->addWidget(Url, 0, Qt::AlignLeft);
    Layout->addWidget(Note);
    Layout->addStretch();
    // L3 starts checked until Show sets it from the choices.
    L3->setChecked(true);
}

QString TPreferencesPage::Title() const {
    return QStringLiteral("Preferences");
}

void TPreferencesPage::Show(const TSetupChoices& C) {
    // While a project is active, units and currency are shown but cannot be changed.
    const bool Free = !Context.Session.State.ProjectActive;
    Units->setEnabled(Free);
    Currency->setEnabled(Free);
    // Set before the unit radios change and cleared after, so their toggled handlers stay silent.
    Showing = true;
    L1->setChecked(C.ShowCustomerInfo);
    L2->setChecked(C.ShowIntroduction);
    L3->setChecked(C.CumulativePayback);
    L4->setChecked(C.AutoPowerUnit);
    L50->setChecked(C.AutoUpdateEnabled);
    (C.PowerInKw ? Kw : Hp)->setChecked(true);
    (C.MetricUnits ? Metric : English)->setChecked(true);
    // button() returns null for a mode outside 0..3, and then the earlier currency stays checked.
    if (QAbstractButton* Button = CurrencyButtons->button(C.CurrencyMode))
        Button->setChecked(true);
    ShowWhole(CurrCustom, Q(C.CustomCurrency));
    Showing = false;
}

void TPreferencesPage::Store(TSetupChoices& C) const {
    C.ShowCustomerInfo = L1->isChecked();
    C.ShowIntroduction = L2->isChecked();
    C.CumulativePayback = L3->isChecked();
    C.AutoPowerUnit = L4->isChecked();
    C.AutoUpdateEnabled = L50->isChecked();
    C.PowerInKw = Kw->isChecked();
    C.MetricUnits = Metric->isChecked();
    // QButtonGroup gives -1 when no currency button is checked.
    C.CurrencyMode = CurrencyButtons->checkedId();
    C.CustomCurrency = S(CurrCustom->text());
}

} // namespace dravent::gui
