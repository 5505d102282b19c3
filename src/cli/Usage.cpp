#include "Commands.h"

#include <cstdio>

namespace dravent::cli {

int Usage() {
    std::fputs("usage: dravent-cli demo\n"
               "       dravent-cli check FILE\n"
               "       dravent-cli results FILE --json\n"
               "       dravent-cli save IN OUT\n",
               stderr);
    return ExitUsage;
}

} // namespace dravent::cli
