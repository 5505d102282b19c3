#include "Commands.h"

#include "CliSession.h"

#include "project/ProjectFileReader.h"

namespace dravent::cli {

int CheckCommand(const TArguments& Args) {
    if (Args.size() != 1)
        return Usage();
    TCliSession Session;
    TProjectFileReader Reader(Session.State, Session.Reg, Session.Messages);
    return Reader.LoadProjectFile(Args[0], TProjectFileReader::CheckMode) ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
