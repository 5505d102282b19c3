#pragma once

#include <optional>
#include <string>

namespace dravent {

/// Storage for secrets (the proxy password) outside the program settings: the desktop
/// program backs it with the system keychain. Implementations never throw.
class TSecretStore {
public:
    virtual ~TSecretStore() = default;
    /// Keeps a secret under a name; false when it could not be kept.
    virtual bool StoreSecret(const std::string& Name, const std::string& Secret) = 0;
    /// The secret kept under a name; nothing when there is none or it cannot be read.
    virtual std::optional<std::string> ReadSecret(const std::string& Name) = 0;
    /// Forgets a secret; false when it could not be removed.
    virtual bool RemoveSecret(const std::string& Name) = 0;
    /// Whether secrets kept now survive the end of the program run (false: a store without
    /// its backing, which keeps them for this run only).
    virtual bool Persistent() { return true; }
};

} // namespace dravent
