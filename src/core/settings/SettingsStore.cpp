/*
 * Turns a backend's text values into booleans, integers and strings, falling back to the caller's
 * default whenever a value is missing or unreadable. Every writer passes through Put, which drops
 * any non-empty secret.
 */
#include "settings/SettingsStore.h"

#include "settings/SettingsKeys.h"
#include "util/ParseNumber.h"

#include <cstdint>

namespace dravent {

bool TSettingsStore::OpenSection() {
    return Store.HasSection(Section);
}

bool TSettingsStore::ReadBool(const std::string& Sec, const std::string& Key, bool Default) {
    const auto Text = Store.Read(Sec, Key);
    const std::optional<long long> Value = Text ? ParseWholeNumber(*Text) : std::nullopt;
    // Any whole number above zero is true: "2" gives true, "0" or "-1" give false, and "yes" gives
    // the default.
    return Value ? *Value > 0 : Default;
}

int TSettingsStore::ReadInteger(const std::string& Sec, const std::string& Key, int Default) {
    const auto Text = Store.Read(Sec, Key);
    const std::optional<long long> Value = Text ? ParseWholeNumber(*Text) : std::nullopt;
    // A number outside the int range, such as "3000000000", gives the default instead of a wrapped
    // value.
    if (!Value || *Value < INT32_MIN || *Value > INT32_MAX)
        return Default;
    return static_cast<int>(*Value);
}

std::string TSettingsStore::ReadString(const std::string& Sec, const std::string& Key,
                                       const std::string& Default) {
    const auto Text = Store.Read(Sec, Key);
    // A stored empty text is returned as it is, not replaced by the default.
    return Text ? *Text : Default;
}

void TSettingsStore::Put(const std::string& Sec, const std::string& Key, const std::string& Value) {
    // Secrets belong in the secret store; the settings may only be cleared of them.
    if (IsSecretSetting(Sec, Key) && !Value.empty())
        return;
    Store.Write(Sec, Key, Value);
}

void TSettingsStore::WriteBool(const std::string& Sec, const std::string& Key, bool Value) {
    Put(Sec, Key, Value ? "1" : "0");
}

void TSettingsStore::WriteInteger(const std::string& Sec, const std::string& Key, int Value) {
    Put(Sec, Key, std::to_string(Value));
}

void TSettingsStore::WriteString(const std::string& Sec, const std::string& Key,
                                 const std::string& Value) {
    Put(Sec, Key, Value);
}

} // namespace dravent
