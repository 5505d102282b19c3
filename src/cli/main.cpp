/*
 * Entry point of dravent-cli. The first argument chooses a command from a fixed table, and that
 * command receives the remaining arguments. --help, -h and --version count only when they are the
 * only argument. On Windows the arguments are read again from the wide command line as UTF-8, and
 * both output streams are set to binary. Any exception that reaches main is reported on standard
 * error and becomes ExitFailed.
 */
#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <exception>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#include <vector>
#endif

using namespace dravent::cli;

namespace {

struct TCommand {
    const char* Name;
    int (*Run)(const TArguments&);
};

// The lookup is a linear string comparison, so each name must appear only once.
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
    // The arguments after the command name, which are what each command parses.
    const TArguments Rest(argv + 2, argv + argc);
    // "dravent-cli --help extra" matches nothing in the table and ends in Usage.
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

#ifdef _WIN32
/// The command line as UTF-8 (the ANSI code page cannot hold every file name), with the
/// console showing UTF-8 and the output byte for byte what the program writes elsewhere
/// (line ends included).
std::vector<std::string> Utf8Arguments() {
    int Count = 0;
    wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
    std::vector<std::string> Arguments;
    for (int I = 0; Wide != nullptr && I < Count; ++I) {
        // With -1 the string is read up to its terminator, and the length returned counts that
        // terminating null.
        const int Length =
            WideCharToMultiByte(CP_UTF8, 0, Wide[I], -1, nullptr, 0, nullptr, nullptr);
        // At least one byte, so the buffer can be written even when the conversion reports a
        // length of 0.
        std::string Text(Length > 0 ? static_cast<std::size_t>(Length) : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, Wide[I], -1, Text.data(), Length, nullptr, nullptr);
        // Drops the terminating null that the -1 length included, along with anything after an
        // early null.
        Text.resize(std::strlen(Text.c_str()));
        Arguments.push_back(std::move(Text));
    }
    LocalFree(Wide);
    return Arguments;
}
#endif

int main(int argc, char** argv) {
    // Whatever a file holds, the program ends with a message and an exit code.
    try {
#ifdef _WIN32
        SetConsoleOutputCP(CP_UTF8);
        // Binary mode stops the runtime from turning "\n" into "\r\n".
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        std::vector<std::string> Arguments = Utf8Arguments();
        std::vector<char*> Pointers;
        for (std::string& Argument : Arguments)
            Pointers.push_back(Argument.data());
        // A final null entry, as in argv.
        Pointers.push_back(nullptr);
        // The pointers refer to strings in Arguments, which outlives Run. When the wide command
        // line gives nothing, the narrow argv is used instead.
        if (!Arguments.empty())
            return Run(static_cast<int>(Arguments.size()), Pointers.data());
#endif
        return Run(argc, argv);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "dravent-cli: %s\n", Error.what());
    } catch (...) {
        std::fputs("dravent-cli: unexpected failure\n", stderr);
    }
    return ExitFailed;
}
