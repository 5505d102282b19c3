#pragma once

#include "settings/SettingsBackend.h"

#include <map>
#include <utility>

namespace dravent {

/// Settings kept in memory: for tests and for front ends that must not touch the user's
/// settings. `ReadOnly` drops every write.
class TMemorySettingsBackend : public TSettingsBackend {
public:
    bool HasSection(const std::string& Section) override;
    std::optional<std::string> Read(const std::string& Section, const std::string& Key) override;
    void Write(const std::string& Section, const std::string& Key,
               const std::string& Value) override;

    /// Number of writes so far (tests check that nothing is written).
    int WriteCount() const { return Writes; }
    const std::map<std::pair<std::string, std::string>, std::string>& Values() const {
        return Store;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> Store;
    int Writes = 0;
};

} // namespace dravent
