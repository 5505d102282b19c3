/*
 * Keeps secrets in a map by name. Failing makes store and remove return false without touching the
 * map, while ReadSecret still answers from it.
 */
#include "settings/MemorySecretStore.h"

namespace dravent {

bool TMemorySecretStore::StoreSecret(const std::string& Name, const std::string& Secret) {
    if (Failing)
        return false;
    Secrets[Name] = Secret;
    return true;
}

std::optional<std::string> TMemorySecretStore::ReadSecret(const std::string& Name) {
    const auto It = Secrets.find(Name);
    // An unknown name gives nullopt, not an empty string.
    if (It == Secrets.end())
        return std::nullopt;
    return It->second;
}

bool TMemorySecretStore::RemoveSecret(const std::string& Name) {
    if (Failing)
        return false;
    Secrets.erase(Name);
    return true;
}

} // namespace dravent
