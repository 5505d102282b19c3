/*
 * Reads and writes the program's string settings through QSettings. On Windows each section is a
 * registry key under a fixed root; elsewhere each section is a group inside the root group of the
 * user's native settings. Every section and key name passes `PlainName` first, and each call opens
 * its own QSettings object, so nothing is kept between calls. Refused or missing names read as
 * absent, and writes to them are dropped.
 */
#include "platform/QtSettingsBackend.h"

#include "settings/SettingsKeys.h"

#include <QSettings>
#include <QStringList>

namespace dravent {

namespace {

const QString Organisation = QStringLiteral("ORVENTA");
const QString Application = QStringLiteral("ODV");
const QString RootGroup = QStringLiteral("SETUP");
#ifdef Q_OS_WIN
const QString RegistryRoot = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\ORVENTA\\ODV\\SETUP");
#endif

/// Section and key names are single path elements; anything else could reach another key.
bool PlainName(const std::string& Name) {
    // For example "Units" passes, while "", "a/b" and "..\x" are refused.
    return !Name.empty() && Name.find_first_of("/\\") == std::string::npos;
}

std::unique_ptr<QSettings> OpenRoot() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(RegistryRoot, QSettings::NativeFormat);
#else
    auto Settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                Organisation, Application);
    Settings->setFallbacksEnabled(false); // the current user's settings only
    Settings->beginGroup(RootGroup);
    return Settings;
#endif
}

} // namespace

// Null for a refused name; every caller here tests for that before use.
std::unique_ptr<QSettings> TQtSettingsBackend::OpenSection(const std::string& Section) {
    if (!PlainName(Section))
        return nullptr;
    const QString Name = QString::fromStdString(Section);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(RegistryRoot + QLatin1Char('\\') + Name,
                                       QSettings::NativeFormat);
#else
    auto Settings = OpenRoot();
    Settings->beginGroup(Name);
    return Settings;
#endif
}

bool TQtSettingsBackend::HasSection(const std::string& Section) {
    if (!PlainName(Section))
        return false;
    // Registry key names ignore case on Windows, so "units" finds a key "Units" there; elsewhere
    // group names must match exactly.
    return OpenRoot()->childGroups().contains(QString::fromStdString(Section),
#ifdef Q_OS_WIN
                                              Qt::CaseInsensitive
#else
                                              Qt::CaseSensitive
#endif
    );
}

std::optional<std::string> TQtSettingsBackend::Read(const std::string& Section,
                                                    const std::string& Key) {
    const auto Settings = OpenSection(Section);
    if (!Settings || !PlainName(Key))
        return std::nullopt;
    const QString Name = QString::fromStdString(Key);
    // `contains` tells a missing key apart from one holding an empty string, which reads as "".
    if (!Settings->contains(Name))
        return std::nullopt;
    const QVariant Value = Settings->value(Name);
    if (!Value.isValid())
        return std::nullopt;
    // A hand-edited file may hold an unquoted list ("a, b"); take it as the text it was.
    if (Value.typeId() == QMetaType::QStringList)
        return Value.toStringList().join(QStringLiteral(", ")).toStdString();
    return Value.toString().toStdString();
}

void TQtSettingsBackend::Write(const std::string& Section, const std::string& Key,
                               const std::string& Value) {
    // A setting that `IsSecretSetting` marks is only ever written empty here, so it can be cleared
    // but never given a value.
    if (IsSecretSetting(Section, Key) && !Value.empty())
        return;
    const auto Settings = OpenSection(Section);
    if (!Settings || !PlainName(Key))
        return;
    Settings->setValue(QString::fromStdString(Key), QString::fromStdString(Value));
    // `sync` writes each value out at once, and its status is not looked at.
    Settings->sync();
}

} // namespace dravent
