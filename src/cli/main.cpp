#include "Commands.h"

#include <cstring>

using namespace dravent::cli;

namespace {

struct TCommand {
    const char* Name;
    int (*Run)(const TArguments&);
};

constexpr TCommand Commands[] = {
    {"demo", DemoCommand}, {"check", CheckCommand}, {"results", ResultsCommand},
    {"save", SaveCommand}, {"texts", TextsCommand}, {"fields", FieldsCommand},
    {"report", ReportCommand},
    {"charts", ChartsCommand},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    for (const TCommand& C : Commands)
        if (std::strcmp(argv[1], C.Name) == 0)
            return C.Run(TArguments(argv + 2, argv + argc));
    return Usage();
}
