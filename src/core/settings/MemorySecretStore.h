#pragma once

#include "settings/SecretStore.h"

#include <map>

namespace dravent {

/// Secrets kept in memory only: for tests and for runs without a keychain. `Failing` makes
/// every store and remove fail, as a locked keychain would.
class TMemorySecretStore : public TSecretStore {
public:
    bool StoreSecret(const std::string& Name, const std::string& Secret) override;
    std::optional<std::string> ReadSecret(const std::string& Name) override;
    bool RemoveSecret(const std::string& Name) override;

    bool Failing = false;

private:
    std::map<std::string, std::string> Secrets;
};

} // namespace dravent
