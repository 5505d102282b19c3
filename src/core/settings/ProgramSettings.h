#pragma once

#include "settings/SettingsKeys.h"

#include <string>

namespace dravent {

/// The program settings other parts read from memory once the settings are loaded. The
/// project-wide choices (units, currency, fuel, custom titles) live in `TProjectState`.
struct TProgramSettings {
    bool ShowCustomerInfo = true;   // PROGRAM L1: the report shows its customer block
    bool ShowIntroduction = true;   // PROGRAM L2: show the project introduction screen
    bool AutoPowerUnit = false;     // PROGRAM L4: MWh / MW for large values
    bool AutoUpdateEnabled = false; // PROGRAM L50: check for updates at start-up
    bool FirstRun = true;           // PROGRAM OV2009_01: the update question is unanswered

    std::string LogoFileName; // CUSTOMREP LOGOFN
    std::string PreparedBy;   // USER PREP
    std::string CompanyInfo;  // USER CPINFO, lines joined with CR LF

    bool ProxyUse = false; // PROXY USE
    std::string ProxyAddress;
    int ProxyPort = DefaultProxyPort;
    std::string ProxyUser;
    /// Held in memory only; kept on disk by the secret store, never in the settings.
    std::string ProxyPassword;

    /// Ports the proxy settings accept: every TCP port.
    static constexpr int MinProxyPort = 1;
    static constexpr int MaxProxyPort = 65535;
    /// Port of a typed port text: the whole number of its leading digits, brought into
    /// `MinProxyPort`..`MaxProxyPort` (no digits, or 0, give 1). `Clamped` (when given) tells
    /// whether the typed number had to be changed.
    static int ProxyPortFromText(const std::string& Text, bool* Clamped = nullptr);
};

} // namespace dravent
