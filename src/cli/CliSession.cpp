#include "CliSession.h"

#include "project/ProjectFileReader.h"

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

TCliSession::TCliSession() : Stored(UserSettings()) {
    Loader.Load_OPT2();
}

bool TCliSession::Open(const std::string& Path) {
    TProjectFileReader Reader(State, Reg, Messages);
    if (!Reader.LoadProjectFile(Path, TProjectFileReader::LoadMode))
        return false;
    State.ProjectType = State.ProjectRecord.FileProjectType;
    return true;
}

TWizardValues TCliSession::Wizard() const {
    return TWizardValues::FromProjectRecord(State.ProjectRecord);
}

} // namespace dravent::cli
