#pragma once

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

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dravent::gui {

class TCompanyLogoDialog;
class TEconomicsSetupPage;
class TNumberField;
class TProxyForm;
class TSetupEditText;

/// The program setup dialog ("Program Setup"): preferences, efficiency curves, custom flow
/// controls, carbon footprint and report layout. It shows what memory holds each time it is
/// shown and changes memory and the settings only on "&Ok" (`StoreChoices`); "&Cancel" changes
/// nothing. Numbers are shown and typed with the locale's separators.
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
    TLocaleSeparators LocaleSeparators() const { return Separators; }

    /// The proxy dialog behind "Use Proxy Server" (the main window loads the proxy at
    /// start-up through it) and the company-logo dialog.
    TProxyForm& ProxyForm() const { return *Proxy; }
    TCompanyLogoDialog& LogoDialog() const { return *Logo; }

    // Handlers, public so that the windows and tests can run them as a click would.
    void UseMetricUnits();
    void UseEnglishUnits();
    void ResetEfficiencySetup();
    void ResetCustomEfficiency();
    void ResetCarbonFootprint();
    void ChooseLogo();
    void ClearLogo();
    void ShowProxySettings();
    /// "Grid Region...": the list of regions; the one chosen fills the user-defined factor.
    void ShowGridRegions();
    /// A region chosen: its factor in the page's units, its description and the user-defined
    /// source are shown (stored on OK). False when the region has no rate for the basis.
    bool TakeGridRegion(const TGridRegion& Region, TGridBasis Basis, const std::string& Zip = {});
    /// The grid-region tables (read the first time they are needed).
    const TGridRegionTable& GridRegions();
    /// The US ZIP code table, read when first needed; null when it cannot be read (the user
    /// was told why).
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
    QWidget* BuildPreferences();
    QWidget* BuildEfficiencySetup();
    QWidget* BuildCustomEfficiency();
    QWidget* BuildCarbonFootprint();
    QWidget* BuildReportLayout();
    QLineEdit* NewNumberEdit(QWidget* Parent, const QString& Name, const QString& Accessible,
                             int Input);
    QWidget* BuildCustomGroup(QWidget* Parent, int Number);

    /// FormShow: the controls from memory, the page state from the open project.
    void FormShow();
    void ShowChoices(const TSetupChoices& Choices);
    TSetupChoices Choices() const;
    void ShowWeightLabel(bool Metric);
    static void ShowWhole(QLineEdit* Edit, const QString& Text);
    void ConvertFactors(bool ToMetric);
    /// Range rule of a numbered edit when it is left.
    void NumberExit(QLineEdit* Edit, int Input);

    TProgramSession& Session;
    TUserMessages& Messages;
    TProgramSetup Setup;
    TLocaleSeparators Separators;
    QList<QPointer<TNumberField>> NumberFields;
    QLabel* MessageLine = nullptr;
    /// The CO2 factors the factor edits show, with all their digits (user, coal, gas, oil).
    std::array<double, 4> ExactFactors{};
    TCompanyLogoDialog* Logo = nullptr;
    TProxyForm* Proxy = nullptr;
    /// The units the factor edits are expressed in now.
    bool UnitsMetric = false;
    std::map<std::string, std::unique_ptr<TSetupEditText>> EditTexts;

    QTabWidget* PageControl1 = nullptr;
    // Preferences
    QCheckBox* L1 = nullptr;
    QCheckBox* L2 = nullptr;
    QCheckBox* L3 = nullptr;
    QCheckBox* L4 = nullptr;
    QCheckBox* L50 = nullptr;
    QGroupBox* Units = nullptr;
    QRadioButton* Kw = nullptr;
    QRadioButton* Hp = nullptr;
    QGroupBox* Currency = nullptr;
    QButtonGroup* CurrencyButtons = nullptr;
    QLineEdit* CurrCustom = nullptr;
    QRadioButton* Metric = nullptr;
    QRadioButton* English = nullptr;
    // Efficiency setup and custom efficiency
    QCheckBox* InletVaneSelect = nullptr;
    QCheckBox* DamperSelect = nullptr;
    QCheckBox* ValveSelect = nullptr;
    QLineEdit* VfdE100 = nullptr;
    std::array<QLineEdit*, 9> HiddenDriveEdits{};
    QLineEdit* CustomTitle1 = nullptr;
    QLineEdit* CustomTitle2 = nullptr;
    QCheckBox* Cust1Select = nullptr;
    QCheckBox* Cust2Select = nullptr;
    // Carbon footprint: fuel buttons Cfp01..Cfp04, factor edits of inputs 38..41
    QButtonGroup* FuelButtons = nullptr;
    QLineEdit* CfpDes = nullptr;
    std::array<QLineEdit*, 4> FactorEdits{};
    QLabel* WeightLabel = nullptr;
    /// The region the user-defined factor was taken from, as the page shows it.
    std::optional<TGridRegionChoice> Region;
    std::optional<TGridRegionTable> RegionTable;
    std::optional<TZipRegionLoad> ZipTable;
    // Economics
    TEconomicsSetupPage* EconomicsPage = nullptr;
    // Report layout
    QPlainTextEdit* CompanyInfo = nullptr;
    QPlainTextEdit* PrBy = nullptr;
    QLineEdit* LogoFileN = nullptr;
};

} // namespace dravent::gui
