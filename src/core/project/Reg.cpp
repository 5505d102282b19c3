/*
 * Reads and writes settings through Store as text by section and key. Reads fall back to the
 * caller's default when the key is missing or its text does not parse, and every write goes
 * through Put, which refuses non-empty values for keys IsSecretSetting marks.
 */
#include "project/Reg.h"

#include "project/SettingsKeys.h"

#include <charconv>
#include <cstdint>

namespace dravent {

// Allows one leading '+', which from_chars alone rejects, and requires the whole text to be a
// number: "+12" gives 12, while "12a", "" and "+" fail.
bool TReg::ParseInteger(const std::string& Text, long long& Value) {
    const char* First = Text.data();
    const char* Last = First + Text.size();
    if (First != Last && *First == '+')
        ++First;
    if (First == Last)
        return false;
    const auto [Ptr, Ec] = std::from_chars(First, Last, Value);
    return Ec == std::errc() && Ptr == Last;
}

bool TReg::OpenSection() {
    return Store.HasSection(Section);
}

bool TReg::ReadBool(const std::string& Sec, const std::string& Key, bool Default) {
    const auto Text = Store.Read(Sec, Key);
    long long Value = 0;
    if (!Text || !ParseInteger(*Text, Value))
        return Default;
    // Any positive number reads as true, so "2" is true; zero and negatives are false.
    return Value > 0;
}

int TReg::ReadInteger(const std::string& Sec, const std::string& Key, int Default) {
    const auto Text = Store.Read(Sec, Key);
    long long Value = 0;
    // A number outside the 32-bit int range gives the default rather than a truncated value.
    if (!Text || !ParseInteger(*Text, Value) || Value < INT32_MIN || Value > INT32_MAX)
        return Default;
    return static_cast<int>(Value);
}

std::string TReg::ReadString(const std::string& Sec, const std::string& Key,
                             const std::string& Default) {
    const auto Text = Store.Read(Sec, Key);
    return Text ? *Text : Default;
}

void TReg::Put(const std::string& Sec, const std::string& Key, const std::string& Value) {
    // Secrets belong in the secret store; the settings may only be cleared of them.
    if (IsSecretSetting(Sec, Key) && !Value.empty())
        return;
    Store.Write(Sec, Key, Value);
}

void TReg::WriteBool(const std::string& Sec, const std::string& Key, bool Value) {
    Put(Sec, Key, Value ? "1" : "0");
}

void TReg::WriteInteger(const std::string& Sec, const std::string& Key, int Value) {
    Put(Sec, Key, std::to_string(Value));
}

void TReg::WriteString(const std::string& Sec, const std::string& Key, const std::string& Value) {
    Put(Sec, Key, Value);
}

} // namespace dravent
