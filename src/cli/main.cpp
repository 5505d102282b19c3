#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <exception>

using namespace dravent::cli;

namespace {

struct TCommand {
    const char* Name;
    int (*Run)(const TArguments&);
};

constexpr TCommand Commands[] = {
    {"demo", DemoCommand},
    {"check", CheckCommand},
    {"results", ResultsCommand},
    {"save", SaveCommand},
    {"texts", TextsCommand},
    {"fields", FieldsCommand},
    {"report", ReportCommand},
    {"charts", ChartsCommand},
    {"regions", RegionsCommand},
    {"export", ExportCommand},
    {"import", ImportCommand},
    {"template", TemplateCommand},
    {"summary", SummaryCommand},
    {"duty", DutyCommand},
    {"motor-efficiency", MotorEfficiencyCommand},
};

int Run(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const TArguments Rest(argv + 2, argv + argc);
    if (Rest.empty() && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return Help();
    if (Rest.empty() && std::strcmp(argv[1], "--version") == 0)
        return Version();
    for (const TCommand& C : Commands)
        if (std::strcmp(argv[1], C.Name) == 0)
            return C.Run(Rest);
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    // Whatever a file holds, the program ends with a message and an exit code.
    try {
        return Run(argc, argv);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "dravent-cli: %s\n", Error.what());
    } catch (...) {
        std::fputs("dravent-cli: unexpected failure\n", stderr);
    }
    return ExitFailed;
}
