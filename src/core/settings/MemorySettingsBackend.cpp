/*
 * Keeps settings in a map keyed by the pair of section and key. Every Write replaces the value and
 * raises the write count, even when the value is unchanged.
 */
#include "settings/MemorySettingsBackend.h"

namespace dravent {

bool TMemorySettingsBackend::HasSection(const std::string& Section) {
    // A linear scan over all entries: a section exists only while it holds at least one key.
    for (const auto& [Key, Value] : Store)
        if (Key.first == Section)
            return true;
    return false;
}

std::optional<std::string> TMemorySettingsBackend::Read(const std::string& Section,
                                                        const std::string& Key) {
    const auto It = Store.find({Section, Key});
    if (It == Store.end())
        return std::nullopt;
    return It->second;
}

void TMemorySettingsBackend::Write(const std::string& Section, const std::string& Key,
                                   const std::string& Value) {
    Store[{Section, Key}] = Value;
    ++Writes;
}

} // namespace dravent
