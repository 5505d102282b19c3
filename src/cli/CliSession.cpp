#include "CliSession.h"

#include "project/ProjectFileReader.h"

namespace dravent::cli {

TCliSession::TCliSession() {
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
