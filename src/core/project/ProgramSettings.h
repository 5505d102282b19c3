#pragma once

#include "project/SettingsKeys.h"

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

    /// Largest port the proxy settings accept.
    static constexpr int MaxProxyPort = 32768;
    /// Port of a typed port text: the whole number of its leading digits (0 when there are
    /// none), at most `MaxProxyPort`.
    static int ProxyPortFromText(const std::string& Text);
};

} // namespace dravent
