#pragma once

#include "settings/SecretStore.h"

#include <string>

namespace dravent::gui {

/// Secrets in the Windows Credential Manager: generic credentials of this user named
/// "<Service>/<name>", kept on this computer (they do not roam with the profile). The secret
/// is stored as its UTF-8 bytes.
class TCredentialSecretStore : public TSecretStore {
public:
    explicit TCredentialSecretStore(std::string Service = "Dravent");

    bool StoreSecret(const std::string& Name, const std::string& Secret) override;
    std::optional<std::string> ReadSecret(const std::string& Name) override;
    bool RemoveSecret(const std::string& Name) override;

    /// The credential's name as the Credential Manager lists it.
    std::wstring TargetName(const std::string& Name) const;

private:
    std::string Service;
};

} // namespace dravent::gui
