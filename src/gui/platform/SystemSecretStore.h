#pragma once

// The secret store the desktop program keeps the proxy password in: the Windows Credential
// Manager on Windows, the system keychain elsewhere.
#ifdef _WIN32
#include "platform/CredentialSecretStore.h"
namespace dravent::gui {
using TSystemSecretStore = TCredentialSecretStore;
}
#else
#include "platform/KeychainSecretStore.h"
namespace dravent::gui {
using TSystemSecretStore = TKeychainSecretStore;
}
#endif
