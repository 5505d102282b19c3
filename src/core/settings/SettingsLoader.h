#pragma once

#include "project/ProjectState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/ProgramSettings.h"
#include "settings/SecretStore.h"
#include "settings/SettingsStore.h"

namespace dravent {

/// Loads the program settings into memory: the program settings, the project-wide choices,
/// the CO2 factors and the efficiency curves. The setup dialog shows what this loads.
///
/// A load writes to the settings only to mend what it found broken (a CO2 factor that is no
/// number, a currency choice out of range); with nothing stored it writes nothing.
class TSettingsLoader {
public:
    TSettingsLoader(TProjectState& State, TSettingsStore& Reg, TEfficiencyCurves& Curves,
                    TProgramSettings& Settings);

    /// Start-up load, run once when the main window is first shown.
    void LoadAtStartUp();
    /// Reload before the setup dialog is shown and after a project was opened. Custom
    /// titles, fuel and its description are left as they are in memory (a project file
    /// may have set them).
    void ReloadSettings();

    /// The four CO2 factors from CARBONFP into the analysis and inputs 38..41.
    void LoadCo2Factors();
    /// Writes the current values of inputs 38..41 to CARBONFP, three decimals and ".".
    void StoreCo2Factors();

    /// The proxy from PROXY and the password from the secret store (null: no store). A
    /// password an older version left in the settings moves into the store and is cleared
    /// from the settings.
    void LoadProxySettings(TSecretStore* Secrets);
    /// Writes the proxy to PROXY and the password to the secret store; without a store
    /// (or when it fails) the password stays in memory only.
    void SaveProxySettings(TSecretStore* Secrets);

private:
    void LoadPreferences();
    void LoadUnits();
    void LoadCurrency();
    void LoadCustomSelections();

    TProjectState& State;
    TSettingsStore& Reg;
    TEfficiencyCurves& Curves;
    TProgramSettings& Settings;
};

} // namespace dravent
