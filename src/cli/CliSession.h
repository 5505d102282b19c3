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

#include <string>

namespace dravent::cli {

/// The program state of one command: the project, the settings and the messages.
///
/// The command-line program never writes settings. The user's stored settings are reached
/// through the desktop program's settings backend, which the command-line program does not
/// link; it runs with an empty in-memory store behind a read-only wrapper, so every setting
/// has its default and whatever a project file would store there is dropped.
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

    TMemorySettingsBackend Stored;
    TReadOnlySettingsBackend Backend{Stored};
    TReg Reg{Backend};
    TStderrMessages Messages;
    TProjectState State;
    TEfficiencyCurves Curves{State, Reg};
    TProgramSettings Settings;
    TSettingsLoader Loader{State, Reg, Curves, Settings};
};

} // namespace dravent::cli
