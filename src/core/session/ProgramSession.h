#pragma once

#include "fileformat/ProjectFileReader.h"
#include "fileformat/ProjectFileWriter.h"
#include "project/ProjectState.h"
#include "session/ScreenState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsStore.h"
#include "util/UserMessages.h"

#include <memory>
#include <string>

namespace dravent {

/// One program run without windows: the project state, the settings loaded from `Backend` as
/// at program start, and the project file reader and writer, all speaking through
/// `Messages`. The backend and the messages must outlive the session.
class TProgramSession {
public:
    TProgramSession(TSettingsBackend& Backend, TUserMessages& Messages);
    TProgramSession(const TProgramSession&) = delete;
    TProgramSession& operator=(const TProgramSession&) = delete;

    /// Opens a project file as the main window does: load mode, then the project type it
    /// carries. False (the reader has shown why) when the file is not a valid project.
    bool Open(const std::string& Path);

    std::unique_ptr<TProjectState> StatePtr = std::make_unique<TProjectState>();
    TProjectState& State = *StatePtr;
    TScreenState Screen;
    TSettingsStore Reg;
    TEfficiencyCurves Curves{State, Reg};
    TProgramSettings Settings;
    TSettingsLoader Loader{State, Reg, Curves, Settings};
    TProjectFileReader Reader;
    TProjectFileWriter Writer;
};

} // namespace dravent
