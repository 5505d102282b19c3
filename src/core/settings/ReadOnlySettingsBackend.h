#pragma once

#include "settings/SettingsBackend.h"

namespace dravent {

/// Reads through to another settings store and drops every write, so that a front end can
/// use the user's settings without ever changing them.
class TReadOnlySettingsBackend : public TSettingsBackend {
public:
    explicit TReadOnlySettingsBackend(TSettingsBackend& Source) : Inner(Source) {}

    bool HasSection(const std::string& Section) override { return Inner.HasSection(Section); }
    std::optional<std::string> Read(const std::string& Section, const std::string& Key) override {
        return Inner.Read(Section, Key);
    }
    void Write(const std::string&, const std::string&, const std::string&) override { ++Dropped; }

    /// Number of writes that were dropped.
    int DroppedWrites() const { return Dropped; }

private:
    TSettingsBackend& Inner;
    int Dropped = 0;
};

} // namespace dravent
