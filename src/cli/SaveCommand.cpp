/*
 * Opens the project named by the first argument and saves it to the second path; any other
 * argument count ends with the usage.
 */
#include "Commands.h"

#include "CliSession.h"

namespace dravent::cli {

int SaveCommand(const TArguments& Args) {
    if (Args.size() != 2)
        return Usage();
    TCliSession Session;
    if (!Session.Open(Args[0]))
        return ExitFailed;
    return Session.Writer.SaveProjectFile(Args[1]) ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
