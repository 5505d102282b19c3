#pragma once

#include "settings/SettingsBackend.h"

#include <memory>

class QSettings;

namespace dravent {

/// The program settings on QSettings. On Windows they are string values of the registry key
/// HKEY_CURRENT_USER\SOFTWARE\ORVENTA\ODV\SETUP\<section>, shared with other installations;
/// elsewhere the user's native settings of organisation "ORVENTA", application "ODV",
/// group SETUP/<section>. Every value is a string; failures are silent.
class TQtSettingsBackend : public TSettingsBackend {
public:
    bool HasSection(const std::string& Section) override;
    std::optional<std::string> Read(const std::string& Section, const std::string& Key) override;
    void Write(const std::string& Section, const std::string& Key,
               const std::string& Value) override;

private:
    /// Settings opened on a section's values; null for a name that cannot be a section.
    static std::unique_ptr<QSettings> OpenSection(const std::string& Section);
};

} // namespace dravent
