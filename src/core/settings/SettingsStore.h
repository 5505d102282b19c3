#pragma once

#include "settings/SettingsBackend.h"

#include <string>

namespace dravent {

/// The settings component: typed reads and writes of text values in one settings section,
/// with the value encoding every installation shares (booleans "1"/"0", integers as decimal
/// text, read by the whole-number rule of util/ParseNumber.h). Reads fall back to their default;
/// write failures are silent. Secrets (the proxy password) are never written: only an empty text
/// may replace one left by an older version.
class TSettingsStore {
public:
    explicit TSettingsStore(TSettingsBackend& Backend) : Store(Backend) {}

    std::string Section;

    bool OpenSection();

    bool ReadBool(const std::string& Section, const std::string& Key, bool Default);
    int ReadInteger(const std::string& Section, const std::string& Key, int Default);
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int Value);
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

    TSettingsBackend& Backend() { return Store; }

private:
    void Put(const std::string& Section, const std::string& Key, const std::string& Value);

    TSettingsBackend& Store;
};

} // namespace dravent
