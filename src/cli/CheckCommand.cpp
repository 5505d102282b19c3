/*
 * Loads the one given project file in the reader's check mode and maps success to exit code 0 and
 * failure to 1.
 */
#include "Commands.h"

#include "CliSession.h"

namespace dravent::cli {

int CheckCommand(const TArguments& Args) {
    if (Args.size() != 1)
        return Usage();
    TCliSession Session;
    return Session.Reader.LoadProjectFile(Args[0], TProjectFileReader::CheckMode) ? ExitOk
                                                                                  : ExitFailed;
}

} // namespace dravent::cli
