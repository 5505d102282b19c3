#pragma once

#include <optional>
#include <string>

namespace dravent {

/// Raw storage of the program settings: text values by section and key. Implementations
/// never throw; a failed read is "missing" and a failed write is ignored.
class TSettingsBackend {
public:
    virtual ~TSettingsBackend() = default;
    /// Whether the section exists (opened without creating it).
    virtual bool HasSection(const std::string& Section) = 0;
    virtual std::optional<std::string> Read(const std::string& Section, const std::string& Key) = 0;
    virtual void Write(const std::string& Section, const std::string& Key,
                       const std::string& Value) = 0;
};

} // namespace dravent
