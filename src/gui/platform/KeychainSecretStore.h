#pragma once

#include "settings/SecretStore.h"

#include <QString>

#include <map>
#include <optional>

namespace QKeychain {
class Job;
}

namespace dravent::gui {

/// Secrets in the system keychain (Secret Service, macOS Keychain, Windows Credential Store).
/// Every call waits for the keychain, at most `TimeoutMs`. Once the keychain proved
/// unreachable (no backend, no session bus, no answer in time) it is not asked again in this
/// run: secrets are then kept in memory for this run only, calls that should keep them report
/// failure, and `Persistent` answers false. Nothing ever goes to a plain-text file.
class TKeychainSecretStore : public TSecretStore {
public:
    explicit TKeychainSecretStore(QString Service = QStringLiteral("Dravent"),
                                  int TimeoutMs = 3000);

    bool StoreSecret(const std::string& Name, const std::string& Secret) override;
    std::optional<std::string> ReadSecret(const std::string& Name) override;
    bool RemoveSecret(const std::string& Name) override;
    /// Asks the keychain once (a read) when nothing is known yet.
    bool Persistent() override;

private:
    enum class TOutcome { Done, NotFound, Refused, Unreachable };
    /// Runs a job to its end or the timeout; `Text` receives a read job's secret.
    TOutcome Run(QKeychain::Job* Job, QString* Text);
    bool Usable() const { return Reachable.value_or(true); }

    QString Service;
    int TimeoutMs;
    std::optional<bool> Reachable;
    std::map<std::string, std::string> RunOnly;
};

} // namespace dravent::gui
