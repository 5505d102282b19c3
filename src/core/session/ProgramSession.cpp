/*
 * Builds the session's parts from the settings backend, loads the start-up settings once every
 * member exists, and opens a project file in load mode, adopting its stored project type.
 */
#include "session/ProgramSession.h"

namespace dravent {

TProgramSession::TProgramSession(TSettingsBackend& Backend, TUserMessages& Messages)
    : Reg(Backend), Reader(State, Reg, Messages), Writer(State, Messages) {
    Loader.LoadAtStartUp();
}

bool TProgramSession::Open(const std::string& Path) {
    if (!Reader.LoadProjectFile(Path, TProjectFileReader::LoadMode))
        return false;
    State.ProjectType = State.ProjectRecord.FileProjectType;
    return true;
}

} // namespace dravent
