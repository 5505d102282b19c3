/*
 * Holds the program settings as tab pages that share one Context: the session, messages, Setup
 * store and locale separators. Each showing fills every page from Setup.Current, and OK has each
 * page write its part into one TSetupChoices, which Setup stores before SettingsSaved is emitted.
 * The dialog also connects pages to each other and to the message line, the proxy form and the
 * logo dialog. It finds line edits by name for callers and passes grid-region calls on to the
 * carbon footprint page.
 */
#include "dialogs/ProgramSetupDialog.h"
#include "widgets/ScreenFit.h"

#include "dialogs/CompanyLogoDialog.h"
#include "dialogs/ProxyForm.h"
#include "dialogs/SetupEditText.h"
#include "dialogs/setup/CarbonFootprintPage.h"
#include "dialogs/setup/CustomEfficiencyPage.h"
#include "dialogs/setup/EconomicsDefaultsPage.h"
#include "dialogs/setup/EfficiencyCurvesPage.h"
#include "dialogs/setup/PreferencesPage.h"
#include "dialogs/setup/ReportLayoutPage.h"
#include "dialogs/setup/SetupWidgets.h"
#include "platform/QtLocaleSeparators.h"
#include "widgets/WidgetHelpers.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace dravent::gui {

// Context is given Setup, so Setup must be initialised first, which means it must be declared
// before Context. The separators start from the system QLocale and are passed on to the curves at
// once.
TProgramSetupDialog::TProgramSetupDialog(TProgramSession& Sess, TUserMessages& M,
                                         TSecretStore* Secrets, TFileDialogs& FileDialogs,
                                         QWidget* Parent)
    : QDialog(Parent), Session(Sess), Messages(M),
      Setup(Sess.State, Sess.Reg, Sess.Curves, Sess.Settings, Sess.Loader),
      Context{Sess, M, Setup, SeparatorsOfLocale(QLocale())} {
    setObjectName(QStringLiteral("Multip"));
    setWindowTitle(QStringLiteral("Program Setup"));
    Session.Curves.SetLocaleSeparators(Context.Separators.Decimal, Context.Separators.Thousand);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Program setup pages"));
    PageControl1->setUsesScrollButtons(false); // every page's tab in sight
    // Each page is built just before its tab is added: that order is the keyboard's order.
    auto* Preferences = AddPage(new TPreferencesPage(Context));
    AddPage(new TEfficiencyCurvesPage(Context));
    AddPage(new TCustomEfficiencyPage(Context));
    CarbonFootprint = AddPage(new TCarbonFootprintPage(Context));
    ReportLayout = AddPage(new TReportLayoutPage(Context));
    AddPage(new TEconomicsDefaultsPage(Context));

    using setup::NewButton;
    auto* GoBack = NewButton("GoBack_Button", QStringLiteral("&Go Back"), this);
    auto* Next = NewButton("NextButton", QStringLiteral("&Next Page"), this);
    auto* Ok = NewButton("SelectBtn", QStringLiteral("&Ok"), this);
    Ok->setDefault(true);
    auto* Cancel = NewButton("Cancel_Button", QStringLiteral("&Cancel"), this);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(GoBack);
    Buttons->addWidget(Next);
    Buttons->addStretch();
    Buttons->addWidget(Ok);
    Buttons->addWidget(Cancel);

    // What a number field did with a typed value, in words, under the pages.
    MessageLine = new QLabel(this);
    MessageLine->setObjectName(QStringLiteral("SetupMessage"));
    MessageLine->setTextFormat(Qt::PlainText);
    MessageLine->setWordWrap(true);
    MessageLine->setAccessibleName(QStringLiteral("Message"));
    // Connected after all pages exist; a page added later would not reach the message line.
    for (TSetupPage* Page : Pages)
        connect(Page, &TSetupPage::Notice, MessageLine, &QLabel::setText);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(PageControl1);
    Layout->addWidget(MessageLine);
    Layout->addLayout(Buttons);

    connect(GoBack, &QPushButton::clicked, this, &TProgramSetupDialog::ShowPreviousPage);
    connect(Next, &QPushButton::clicked, this, &TProgramSetupDialog::ShowNextPage);
    connect(Ok, &QPushButton::clicked, this, &TProgramSetupDialog::SaveAndClose);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The units chosen on one page are those the CO2 factors of another are expressed in.
    connect(Preferences, &TPreferencesPage::UnitsChosen, CarbonFootprint,
            &TCarbonFootprintPage::ConvertFactors);
    connect(Preferences, &TPreferencesPage::ProxySettingsAsked, this,
            &TProgramSetupDialog::ShowProxySettings);
    connect(ReportLayout, &TReportLayoutPage::LogoChoiceAsked, this,
            &TProgramSetupDialog::ChooseLogo);

    // Both are children of the dialog, created once and reused for every request.
    Logo = new TCompanyLogoDialog(Messages, FileDialogs, this);
    Proxy = new TProxyForm(Session, Messages, Secrets, this);

    // Runs after all pages are built. On failure it reports the error and ends the process with
    // EXIT_FAILURE.
    if (!Session.Curves.BindEfficiencyEdits(this)) {
        Messages.Error("Multip.FormCreate(): InitializeControlArrays() Failed");
        std::exit(EXIT_FAILURE);
    }
    PageControl1->setCurrentIndex(0);
}

TProgramSetupDialog::~TProgramSetupDialog() = default;

// The tab title comes from the page. Pages keeps the tab order, which FormShow, StoreChoices and
// SetLocaleSeparators loop over.
template <typename TPage> TPage* TProgramSetupDialog::AddPage(TPage* Page) {
    PageControl1->addTab(Page, Page->Title());
    Pages.push_back(Page);
    return Page;
}

// Any binding but 2 returns NotFound at once. A child with that name that is not a QLineEdit gives
// NotAnEdit. The wrapper is cached in EditTexts, so a second lookup of the same name returns the
// same pointer, owned by the dialog.
TEditText* TProgramSetupDialog::FindEdit(int Binding, const std::string& Name,
                                         TFindResult& Result) {
    Result = TFindResult::NotFound;
    if (Binding != 2)
        return nullptr;
    QWidget* Found = findChild<QWidget*>(Q(Name));
    if (Found == nullptr)
        return nullptr;
    auto* Edit = qobject_cast<QLineEdit*>(Found);
    if (Edit == nullptr) {
        Result = TFindResult::NotAnEdit;
        return nullptr;
    }
    Result = TFindResult::Found;
    std::unique_ptr<TSetupEditText>& Text = EditTexts[Name];
    if (!Text)
        Text = std::make_unique<TSetupEditText>(Edit);
    return Text.get();
}

// Pages are filled again only while the dialog is visible, since showEvent fills them on every
// later showing.
void TProgramSetupDialog::SetLocaleSeparators(TLocaleSeparators S) {
    Context.Separators = S;
    for (TSetupPage* Page : Pages)
        Page->SetSeparators(S);
    Session.Curves.SetLocaleSeparators(S.Decimal, S.Thousand);
    if (isVisible())
        FormShow();
}

// Every showing by the application refills the pages, so edits from a cancelled session give way
// to the stored values.
void TProgramSetupDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous()) {
        FormShow();
        FitToScreen(this); // OK and Cancel stay on the screen at any scaling
    }
}

// Pages are filled from one snapshot taken with the current separators, and the curves are applied
// after them.
void TProgramSetupDialog::FormShow() {
    const TSetupChoices Choices = Setup.Current(Context.Separators);
    for (TSetupPage* Page : Pages)
        Page->Show(Choices);
    Session.Curves.ApplyAll(CurveSource::Show);
}

void TProgramSetupDialog::LoadAtStartUp() {
    Setup.LoadMethodSelections();
    FormShow();
}

// The loader reloads the settings before the method selections are read and the pages filled.
void TProgramSetupDialog::ReloadSettings() {
    Session.Loader.ReloadSettings();
    Setup.LoadMethodSelections();
    FormShow();
}

// Each page adds its part to one Choices before Setup stores them all. The carbon footprint page
// then takes the stored unit system. This always returns true.
bool TProgramSetupDialog::StoreChoices() {
    TSetupChoices Choices;
    for (const TSetupPage* Page : Pages)
        Page->Store(Choices);
    Setup.StoreChoices(Choices, Context.Separators);
    CarbonFootprint->TakeStoredUnits(Session.State.MetricUnits);
    emit SettingsSaved();
    return true;
}

void TProgramSetupDialog::SaveAndClose() {
    StoreChoices();
    accept();
}

// No match leaves the tab unchanged; if several pages share the name, the last one wins.
void TProgramSetupDialog::ShowPage(const QString& ObjectName) {
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->objectName() == ObjectName)
            PageControl1->setCurrentIndex(i);
}

// Clamped to the last tab: on the sixth of six (index 5), Next stays on 5.
void TProgramSetupDialog::ShowNextPage() {
    PageControl1->setCurrentIndex(
        std::min(PageControl1->currentIndex() + 1, PageControl1->count() - 1));
}

void TProgramSetupDialog::ShowPreviousPage() {
    // Clamped at the first tab, so Go Back on index 0 stays there.
    PageControl1->setCurrentIndex(std::max(PageControl1->currentIndex() - 1, 0));
}

void TProgramSetupDialog::ChooseLogo() {
    ReportLayout->ChooseLogo(*Logo);
}

void TProgramSetupDialog::ShowProxySettings() {
    // Modal; its result is not used.
    Proxy->exec();
}

bool TProgramSetupDialog::TakeGridRegion(const TGridRegion& Region, TGridBasis Basis,
                                         const std::string& Zip) {
    return CarbonFootprint->TakeGridRegion(Region, Basis, Zip);
}

const TGridRegionTable& TProgramSetupDialog::GridRegions() {
    return CarbonFootprint->GridRegions();
}

const TZipRegionTable* TProgramSetupDialog::ZipRegions() {
    return CarbonFootprint->ZipRegions();
}

} // namespace dravent::gui
