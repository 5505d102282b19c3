// Start-up of the desktop program: from process start until the main window has been shown
// (offscreen, private settings, first start), as a whole process each time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn is given environ, so the child inherits the variables set below.
extern char** environ;

namespace {

void BM_StartupToMainWindowShown(benchmark::State& State) {
    // The folder is named after this process id, so runs at the same time do not share settings.
    const std::filesystem::path Config =
        std::filesystem::temp_directory_path() / ("dravent-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(Config);
    // These are set in this process before any spawn, so every child sees them.
    setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("DRAVENT_EXIT_WHEN_SHOWN", "1", 1);
    // A writable array, since the argument list needs char* and not const char*.
    char Program[] = DRAVENT_PROGRAM;
    char* Argv[] = {Program, nullptr};
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        pid_t Child = 0;
        if (posix_spawn(&Child, Program, nullptr, nullptr, Argv, environ) != 0) {
            State.SkipWithError("cannot start the program");
            break;
        }
        int Status = 0;
        waitpid(Child, &Status, 0);
        const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Start;
        // A start failure, a signal or a nonzero exit ends the whole benchmark with an error.
        if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
            State.SkipWithError("the program failed");
            break;
        }
        State.SetIterationTime(Took.count());
    }
    std::filesystem::remove_all(Config);
}

} // namespace

// Each repetition starts the program once; only the aggregates of the ten times are reported.
BENCHMARK(BM_StartupToMainWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
