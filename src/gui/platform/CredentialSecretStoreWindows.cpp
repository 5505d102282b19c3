/*
 * Keeps named secrets as generic Windows credentials of the current user, each under a target made
 * of the service name, a slash and the secret's name. Storing writes the secret's bytes with
 * local-machine persistence. Reading copies those bytes back into a string and frees the system's
 * copy. Removing a credential that is not there counts as done.
 */
#include "platform/CredentialSecretStore.h"

#include "util/Utf8Path.h"

#include <windows.h>

#include <wincred.h> // after windows.h, whose types it uses

namespace dravent::gui {

TCredentialSecretStore::TCredentialSecretStore(std::string Service) : Service(std::move(Service)) {}

std::wstring TCredentialSecretStore::TargetName(const std::string& Name) const {
    return PathFromUtf8(Service + "/" + Name).wstring();
}

bool TCredentialSecretStore::StoreSecret(const std::string& Name, const std::string& Secret) {
    std::wstring Target = TargetName(Name);
    std::wstring User = L"Dravent";
    CREDENTIALW Credential{};
    Credential.Type = CRED_TYPE_GENERIC;
    // The structure only points into Target and User, so both must live until CredWriteW returns.
    Credential.TargetName = Target.data();
    // The blob is the UTF-8 bytes of the secret alone, with no terminator.
    Credential.CredentialBlobSize = static_cast<DWORD>(Secret.size());
    Credential.CredentialBlob =
        reinterpret_cast<LPBYTE>(const_cast<char*>(Secret.data())); // only read
    Credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    Credential.UserName = User.data();
    return CredWriteW(&Credential, 0) != FALSE;
}

std::optional<std::string> TCredentialSecretStore::ReadSecret(const std::string& Name) {
    PCREDENTIALW Credential = nullptr;
    if (!CredReadW(TargetName(Name).c_str(), CRED_TYPE_GENERIC, 0, &Credential))
        return std::nullopt;
    // The blob has no terminator, so exactly CredentialBlobSize bytes are copied; CredFree comes
    // after the copy so the system buffer is released only once it is no longer read.
    std::string Secret(reinterpret_cast<const char*>(Credential->CredentialBlob),
                       Credential->CredentialBlobSize);
    CredFree(Credential);
    return Secret;
}

bool TCredentialSecretStore::RemoveSecret(const std::string& Name) {
    if (CredDeleteW(TargetName(Name).c_str(), CRED_TYPE_GENERIC, 0))
        return true;
    return GetLastError() == ERROR_NOT_FOUND; // nothing to forget is no failure
}

} // namespace dravent::gui
