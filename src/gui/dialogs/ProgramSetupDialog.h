#pragma once

#include "dialogs/setup/SetupPage.h"
#include "grid/GridRegionChoice.h"
#include "grid/GridRegions.h"
#include "grid/ZipRegions.h"
#include "project/EditText.h"
#include "session/FileDialogs.h"
#include "session/ProgramSession.h"
#include "settings/ProgramSetup.h"
#include "settings/SecretStore.h"
#include "util/LocaleSeparators.h"
#include "util/UserMessages.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;

namespace dravent::gui {

class TCarbonFootprintPage;
class TCompanyLogoDialog;
class TProxyForm;
class TReportLayoutPage;
class TSetupEditText;

/// The program setup dialog ("Program Setup"): one tab per page (preferences, efficiency
/// curves, custom flow controls, carbon footprint, report layout, economics defaults; see
/// dialogs/setup/). It shows what memory holds on every page each time it is shown and
/// changes memory and the settings only on "&Ok", which collects the choices of every page and
/// hands them to the core (`TProgramSetup::StoreChoices`); "&Cancel" changes nothing. Numbers
/// are shown and typed with the locale's separators.
class TProgramSetupDialog : public QDialog, public TEditResolver {
    Q_OBJECT
public:
    /// `Secrets` may be null; it, the session, the messages and the file dialogs must outlive
    /// the dialog. The numbers use the separators of the default `QLocale`.
    TProgramSetupDialog(TProgramSession& Session, TUserMessages& Messages, TSecretStore* Secrets,
                        TFileDialogs& FileDialogs, QWidget* Parent = nullptr);
    ~TProgramSetupDialog() override;

    /// Start-up: shows what the session loaded from the settings (the session's own start-up
    /// load); writes nothing.
    void LoadAtStartUp();
    /// Reload before the dialog is shown and after a project was opened: the settings into
    /// memory (`TSettingsLoader::ReloadSettings`) and the controls.
    void ReloadSettings();
    /// Stores the dialog into memory and the settings; emits `SettingsSaved`. Always true.
    bool StoreChoices();
    /// Shows the page of that object name ("ctsReportLayout", ...); unknown names are ignored.
    void ShowPage(const QString& ObjectName);

    /// Separators of the number edits (default: those of the default `QLocale`).
    void SetLocaleSeparators(TLocaleSeparators Separators);
    TLocaleSeparators LocaleSeparators() const { return Context.Separators; }

    /// The proxy dialog behind "Use Proxy Server" (the main window loads the proxy at
    /// start-up through it) and the company-logo dialog.
    TProxyForm& ProxyForm() const { return *Proxy; }
    TCompanyLogoDialog& LogoDialog() const { return *Logo; }
    TCarbonFootprintPage& CarbonFootprintPage() const { return *CarbonFootprint; }

    // Handlers, public so that the windows and tests can run them as a click would.
    void ChooseLogo();
    void ShowProxySettings();
    /// See `TCarbonFootprintPage`: a grid region chosen, the region tables.
    bool TakeGridRegion(const TGridRegion& Region, TGridBasis Basis, const std::string& Zip = {});
    const TGridRegionTable& GridRegions();
    const TZipRegionTable* ZipRegions();
    void ShowNextPage();
    void ShowPreviousPage();
    void SaveAndClose();

    /// Binding 2: the setup dialog's edit boxes by object name.
    TEditText* FindEdit(int Binding, const std::string& Name, TFindResult& Result) override;

signals:
    /// After `StoreChoices`: the flow-control names, the currency and the units may have changed
    /// (the wizard refreshes its lists).
    void SettingsSaved();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    /// Adds `Page` as the next tab; answers it.
    template <typename TPage> TPage* AddPage(TPage* Page);
    /// FormShow: every page from memory, the curve edits from the curves.
    void FormShow();

    TProgramSession& Session;
    TUserMessages& Messages;
    TProgramSetup Setup;
    TSetupContext Context;
    QLabel* MessageLine = nullptr;
    TCompanyLogoDialog* Logo = nullptr;
    TProxyForm* Proxy = nullptr;
    std::map<std::string, std::unique_ptr<TSetupEditText>> EditTexts;

    QTabWidget* PageControl1 = nullptr;
    /// The pages in the order of their tabs.
    std::vector<TSetupPage*> Pages;
    TCarbonFootprintPage* CarbonFootprint = nullptr;
    TReportLayoutPage* ReportLayout = nullptr;
};

} // namespace dravent::gui
