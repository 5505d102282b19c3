#pragma once

#include "StderrMessages.h"

#include "project/EfficiencyCurves.h"
#include "project/MemorySettingsBackend.h"
#include "project/ProgramSettings.h"
#include "project/ProjectState.h"
#include "project/ReadOnlySettingsBackend.h"
#include "project/Reg.h"
#include "project/SettingsLoader.h"
#include "project/WizardValues.h"

#include <memory>
#include <string>

namespace dravent::cli {

/// The program state of one command: the project, the settings and the messages.
///
/// The command-line program reads the user's stored settings, as the desktop program does at
/// start-up, but never writes them: the store sits behind a read-only wrapper, so whatever a
/// project load would store there is dropped. Built without the Qt parts it uses an empty
/// in-memory store, where every setting has its default.
class TCliSession {
public:
    TCliSession();
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

    /// Loads a project file as the desktop program opens one; false (message on standard
    /// error) when the file is not a valid project file.
    bool Open(const std::string& Path);
    /// What the wizard shows after the file was opened.
    TWizardValues Wizard() const;

    std::unique_ptr<TSettingsBackend> Stored;
    TReadOnlySettingsBackend Backend{*Stored};
    TReg Reg{Backend};
    TStderrMessages Messages;
    TProjectState State;
    TEfficiencyCurves Curves{State, Reg};
    TProgramSettings Settings;
    TSettingsLoader Loader{State, Reg, Curves, Settings};
};

} // namespace dravent::cli
