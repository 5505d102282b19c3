#include "Commands.h"

namespace dravent::cli {

int ReportCommand(const TArguments&) {
    return Usage();
}

} // namespace dravent::cli
