/*
 * Prints the command synopsis. Usage sends it to standard error and answers the usage exit code
 * after wrong arguments. Help sends it to standard output for --help or -h. Version prints the
 * program name with DRAVENT_VERSION. Help and Version report a failed flush as ExitFailed, so
 * output into a closed pipe or onto a full disk is not counted as success.
 */
#include "Commands.h"

#include <cstdio>

namespace dravent::cli {

namespace {

void PrintUsage(std::FILE* To) {
    // The synopsis is a single literal built from adjacent string literals. It has to match the
    // command table in main.cpp and the options each command parses, because nothing checks them
    // against each other.
    std::fputs("usage: dravent-cli demo\n"
               "       dravent-cli check FILE\n"
               "       dravent-cli results FILE [--json] [--model classic|detailed] "
               "[--study-period N] [--discount-rate PCT] [--escalation PCT] "
               "[--grid-region CODE[:nonbaseload]|ZIP]\n"
               "       dravent-cli regions [TEXT] | --zip ZIP\n"
               "       dravent-cli save IN OUT\n"
               "       dravent-cli texts FILE [--system N]\n"
               "       dravent-cli fields FILE\n"
               "       dravent-cli report FILE --format pdf|rtf|html|gif|bmp|jpg|tif --out PATH "
               "[--summary] [--no-system-data] [--no-charts] [--charts LIST] [--economics] "
               "[--force] [--model classic|detailed] [--study-period N] [--discount-rate PCT] "
               "[--escalation PCT] [--grid-region CODE[:nonbaseload]|ZIP]\n"
               "       dravent-cli charts FILE --system N --dir DIR [--force]\n"
               "       dravent-cli export FILE --format csv|xlsx --out PATH [--force] "
               "[--locale-decimal]\n"
               "       dravent-cli import TABLE --out FILE [--into EXISTING] "
               "[--project-type single|multi] [--force]\n"
               "       dravent-cli template --format csv|xlsx --out PATH [--force]\n"
               "       dravent-cli summary FILE... [--format text|csv|xlsx] [--out PATH] "
               "[--force]\n"
               "       dravent-cli duty LOG [--sheet NAME] [--value COLUMN] "
               "[--quantity flow|speed|power] [--full VALUE] [--off-below PCT] "
               "[--date-order dmy|mdy] [--points 100,90,...] [--json] "
               "[--into PROJECT --system N --out OUT [--force]]\n"
               "       dravent-cli motor-efficiency --kw P --poles 2|4|6|8 --class IE1..IE4 "
               "[--hz 50|60]\n"
               "       dravent-cli --help | -h | --version\n",
               To);
}

} // namespace

int Usage() {
    // The result of writing to standard error is not checked: the usage exit code is returned in
    // any case.
    PrintUsage(stderr);
    return ExitUsage;
}

int Help() {
    PrintUsage(stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
}

int Version() {
    // DRAVENT_VERSION must expand to a string literal, because it is joined to the text around it
    // at compile time.
    std::fputs("dravent-cli " DRAVENT_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
