// Without the Qt parts the command line has no drawing: the report and charts commands only
// show the usage.
#ifndef DRAVENT_CLI_REPORT

#include "Commands.h"

namespace dravent::cli {

int ReportCommand(const TArguments&) {
    return Usage();
}

int ChartsCommand(const TArguments&) {
    return Usage();
}

} // namespace dravent::cli

#endif
