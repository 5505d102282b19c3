/*
 * Recognises the setting that holds the proxy password, so that writers can keep such secrets out
 * of the settings.
 */
#include "settings/SettingsKeys.h"

#include <algorithm>
#include <cctype>

namespace dravent {

namespace {

bool SameIgnoringCase(const std::string& A, const char* B) {
    const std::string Other(B);
    return A.size() == Other.size() &&
           std::equal(A.begin(), A.end(), Other.begin(), [](unsigned char X, unsigned char Y) {
               // Each byte is upper-cased on both sides, so "proxy" and "pw" match as well as
               // "PROXY" and "PW".
               return std::toupper(X) == std::toupper(Y);
           });
}

} // namespace

bool IsSecretSetting(const std::string& Section, const std::string& Key) {
    return SameIgnoringCase(Section, SettingsSection::Proxy) &&
           SameIgnoringCase(Key, ProxyKey::Password);
}

} // namespace dravent
