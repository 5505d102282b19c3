/*
 * Fills the project state, the program settings and the efficiency curves from the settings store,
 * giving each value a default for when it is missing or unreadable. LoadAtStartUp reads
 * everything. ReloadSettings repeats the shared helpers but leaves the custom titles, fuel, its
 * description, the grid region and the project's economics values alone. The four CO2 factors run
 * through one table that links a settings key, an input number and an analysis setter. The proxy
 * settings are handled apart, moving the password between the settings and an optional secret
 * store.
 */
#include "settings/SettingsLoader.h"

#include "settings/EconomicsDefaults.h"
#include "settings/GridRegionSetting.h"
#include "settings/SettingsKeys.h"
#include "util/TextCodec.h"

namespace dravent {

namespace {

// This mode is both the default when the key is missing and the replacement for a stored mode that
// SetCurrencyMode rejects.
constexpr int CurrencyDollar = 1;

struct Co2Factor {
    const char* Key;
    int Input;
    void (TProjectAnalysis::*Set)(double);
};

constexpr Co2Factor Co2Factors[] = {
    {CarbonFootprintKey::UserFactor, 38, &TProjectAnalysis::SetUserFactor},
    {CarbonFootprintKey::CoalFactor, 39, &TProjectAnalysis::SetCoalFactor},
    {CarbonFootprintKey::GasFactor, 40, &TProjectAnalysis::SetGasFactor},
    {CarbonFootprintKey::OilFactor, 41, &TProjectAnalysis::SetOilFactor},
};

} // namespace

TSettingsLoader::TSettingsLoader(TProjectState& S, TSettingsStore& R, TEfficiencyCurves& C,
                                 TProgramSettings& P)
    : State(S), Reg(R), Curves(C), Settings(P) {}

// Both loads use the same defaults for missing values, so a reload never changes a choice
// that the start-up load made from the same (empty) settings.

void TSettingsLoader::LoadAtStartUp() {
    Curves.ApplyAllFromSettings();
    LoadCustomSelections();
    // Utf8Cut with a limit of 30 applies to stored and default titles alike.
    State.Custom1Title = Utf8Cut(
        Reg.ReadString(SettingsSection::Efficiency, EfficiencyKey::Custom1Title, "Custom 1"), 30);
    State.Custom2Title = Utf8Cut(
        Reg.ReadString(SettingsSection::Efficiency, EfficiencyKey::Custom2Title, "Custom 2"), 30);
    LoadPreferences();
    Settings.FirstRun = Reg.ReadBool(SettingsSection::Program, ProgramKey::FirstRun, true);
    LoadCo2Factors();
    LoadUnits();
    LoadCurrency();
    State.Analysis.SetEmissionSource(
        Reg.ReadInteger(SettingsSection::CarbonFootprint, CarbonFootprintKey::EmissionSource, 0));
    State.CarbonFootprintTitle =
        Reg.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title, "");
    // Here the current values start as a copy of the defaults; ReloadSettings replaces only the
    // defaults.
    State.Economics.Defaults = LoadEconomicsDefaults(Reg);
    State.Economics.Values = State.Economics.Defaults;
    State.GridRegion = LoadGridRegionSetting(Reg);
}

void TSettingsLoader::ReloadSettings() {
    // The curves come from the settings first. The factors then set inputs 38..41 in the
    // catalogue, and only after that are the curves applied from the catalogue.
    Curves.ApplyAll(CurveSource::Registry);
    LoadCo2Factors();
    Curves.ApplyAll(CurveSource::Catalogue);
    LoadCustomSelections();
    LoadPreferences();
    LoadUnits();
    LoadCurrency();
    // The open project keeps its own values; new projects start from these.
    State.Economics.Defaults = LoadEconomicsDefaults(Reg);
}

void TSettingsLoader::LoadCustomSelections() {
    State.Custom1Selected =
        Reg.ReadBool(SettingsSection::Efficiency, EfficiencyKey::Custom1Selected, false);
    State.Custom2Selected =
        Reg.ReadBool(SettingsSection::Efficiency, EfficiencyKey::Custom2Selected, false);
}

void TSettingsLoader::LoadPreferences() {
    Settings.LogoFileName =
        Reg.ReadString(SettingsSection::CustomReport, CustomReportKey::LogoFileName, "");
    Settings.ShowCustomerInfo =
        Reg.ReadBool(SettingsSection::Program, ProgramKey::ShowCustomerInfo, true);
    Settings.ShowIntroduction =
        Reg.ReadBool(SettingsSection::Program, ProgramKey::ShowIntroduction, true);
    State.Analysis.SetCumulativePayback(
        Reg.ReadBool(SettingsSection::Program, ProgramKey::CumulativePayback, true));
    Settings.AutoPowerUnit =
        Reg.ReadBool(SettingsSection::Program, ProgramKey::AutoPowerUnit, false);
    Settings.AutoUpdateEnabled =
        Reg.ReadBool(SettingsSection::Program, ProgramKey::AutoUpdate, false);
    Settings.PreparedBy = Reg.ReadString(SettingsSection::User, UserKey::PreparedBy, "");
    Settings.CompanyInfo = Reg.ReadString(SettingsSection::User, UserKey::CompanyInfo, "");
}

void TSettingsLoader::LoadUnits() {
    State.Analysis.SetPowerInKw(
        Reg.ReadBool(SettingsSection::Program, ProgramKey::PowerInKw, false));
    // Read at start-up too, so that a metric choice survives a restart.
    State.MetricUnits = Reg.ReadBool(SettingsSection::Program, ProgramKey::MetricUnits, false);
}

void TSettingsLoader::LoadCurrency() {
    // A missing key gives "-", and Utf8Cut limits the text to 5.
    State.CustomCurrency =
        Utf8Cut(Reg.ReadString(SettingsSection::Program, ProgramKey::CustomCurrency, "-"), 5);
    const int Mode =
        Reg.ReadInteger(SettingsSection::Program, ProgramKey::CurrencyMode, CurrencyDollar);
    // A mode that SetCurrencyMode accepts ends the load without a write. A missing key reads as
    // the dollar mode, so an empty store writes nothing here.
    if (State.SetCurrencyMode(Mode))
        return;
    // Out of range: one consistent currency in memory and in the settings.
    State.SetCurrencyMode(CurrencyDollar);
    // For example, a stored "7" is rejected: memory switches to mode 1 and "1" is written back, so
    // the next load finds a valid mode.
    Reg.WriteInteger(SettingsSection::Program, ProgramKey::CurrencyMode, CurrencyDollar);
}

void TSettingsLoader::LoadCo2Factors() {
    for (const Co2Factor& F : Co2Factors) {
        // The catalogue default is both the read default and the repair value.
        const std::string DefaultText = State.Catalogue.GetDefaultText(F.Input);
        const std::string Text =
            Reg.ReadString(SettingsSection::CarbonFootprint, F.Key, DefaultText);
        double Value = 0;
        // A missing key reads as the default text. A stored text that ParseReal rejects, such as
        // "abc", is overwritten with the default text, and the value comes from parsing that
        // default.
        if (!TParameterCatalogue::ParseReal(Text, Value)) {
            Reg.WriteString(SettingsSection::CarbonFootprint, F.Key, DefaultText);
            TParameterCatalogue::ParseReal(DefaultText, Value);
        }
        (State.Analysis.*F.Set)(Value);
        // The analysis gets the double; the input gets a float copy of the same value.
        State.Catalogue.SetValue(F.Input, static_cast<float>(Value));
    }
}

// Writes the catalogue's text of each input, so the format GetValueText produces is what the next
// LoadCo2Factors parses.
void TSettingsLoader::StoreCo2Factors() {
    for (const Co2Factor& F : Co2Factors)
        Reg.WriteString(SettingsSection::CarbonFootprint, F.Key,
                        State.Catalogue.GetValueText(F.Input));
}

void TSettingsLoader::LoadProxySettings(TSecretStore* Secrets) {
    // Missing keys give proxy off, no address and no user. A port that ReadInteger cannot read as
    // an int falls back to 8080 before ProxyPortFromText sees it.
    Settings.ProxyUse = Reg.ReadBool(SettingsSection::Proxy, ProxyKey::Use, false);
    Settings.ProxyAddress = Reg.ReadString(SettingsSection::Proxy, ProxyKey::Address, "");
    // A stored port outside 1..65535 (edited by hand, or an older version's) is brought into
    // range rather than wrapped.
    Settings.ProxyPort = TProgramSettings::ProxyPortFromText(
        std::to_string(Reg.ReadInteger(SettingsSection::Proxy, ProxyKey::Port, DefaultProxyPort)));
    Settings.ProxyUser = Reg.ReadString(SettingsSection::Proxy, ProxyKey::UserName, "");
    // A non-empty password still in PROXY takes precedence over the secret store.
    const std::string Legacy = Reg.ReadString(SettingsSection::Proxy, ProxyKey::Password, "");
    if (!Legacy.empty()) {
        Settings.ProxyPassword = Legacy;
        // Only clear it from the settings once the secret store holds it.
        if (Secrets != nullptr && Secrets->StoreSecret(ProxyPasswordSecret, Legacy))
            Reg.WriteString(SettingsSection::Proxy, ProxyKey::Password, "");
        // With a legacy password the store is never read, even when moving it there failed; the
        // password then stays in the settings and the move is tried again at the next load.
        return;
    }
    // Cleared first, so that having no store, or a secret that is missing or unreadable, leaves
    // the password empty.
    Settings.ProxyPassword.clear();
    if (Secrets != nullptr)
        Settings.ProxyPassword = Secrets->ReadSecret(ProxyPasswordSecret).value_or("");
}

void TSettingsLoader::SaveProxySettings(TSecretStore* Secrets) {
    Reg.WriteBool(SettingsSection::Proxy, ProxyKey::Use, Settings.ProxyUse);
    Reg.WriteString(SettingsSection::Proxy, ProxyKey::Address, Settings.ProxyAddress);
    Reg.WriteInteger(SettingsSection::Proxy, ProxyKey::Port, Settings.ProxyPort);
    Reg.WriteString(SettingsSection::Proxy, ProxyKey::UserName, Settings.ProxyUser);
    // A password an older version left in the settings never outlives a save.
    Reg.WriteString(SettingsSection::Proxy, ProxyKey::Password, "");
    if (Secrets == nullptr)
        return;
    // An empty password removes the secret instead of storing an empty one; the results of both
    // calls are ignored.
    if (Settings.ProxyPassword.empty())
        Secrets->RemoveSecret(ProxyPasswordSecret);
    else
        Secrets->StoreSecret(ProxyPasswordSecret, Settings.ProxyPassword);
}

} // namespace dravent
