/*
 * Gives both command-line service bases their settings store: the user's Qt settings when built
 * with DRAVENT_CLI_USER_SETTINGS, else an empty in-memory one.
 */
#include "CliSession.h"

#include "settings/MemorySettingsBackend.h"

#ifdef DRAVENT_CLI_USER_SETTINGS
#include "platform/QtSettingsBackend.h"
#endif

namespace dravent::cli {

namespace {

std::unique_ptr<TSettingsBackend> UserSettings() {
#ifdef DRAVENT_CLI_USER_SETTINGS
    return std::make_unique<TQtSettingsBackend>();
#else
    return std::make_unique<TMemorySettingsBackend>();
#endif
}

} // namespace

// Stored is declared before Backend, so it is filled here before Backend's initializer
// dereferences it.
TCliServices::TCliServices() : Stored(UserSettings()) {}

TQuietCliServices::TQuietCliServices() : Stored(UserSettings()) {}

} // namespace dravent::cli
