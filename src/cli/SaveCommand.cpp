#include "Commands.h"

#include "CliSession.h"

#include "project/ProjectFileWriter.h"

namespace dravent::cli {

int SaveCommand(const TArguments& Args) {
    if (Args.size() != 2)
        return Usage();
    TCliSession Session;
    if (!Session.Open(Args[0]))
        return ExitFailed;
    TProjectFileWriter Writer(Session.State, Session.Messages);
    return Writer.SaveProjectFile(Args[1], Session.Wizard()) ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
