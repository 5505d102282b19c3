// Reading a year of one-minute samples (525,600 rows, 15 MiB of CSV, local times with the
// daylight-saving changes of a US site) and binning it into a duty cycle. Goal: under 1 s and
// under 200 MB peak memory on one core (the work runs on one thread). The peak resident memory
// of the process is reported as the counter PeakMB (it includes making the file beforehand).

#include "dutylog/DutyBinning.h"
#include "dutylog/LogFile.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace dravent;

namespace {

constexpr int MinutesInYear = 525600;

/// The log file, made once: a header, then "2026-01-01 00:00:00,45.52,ok" a minute; the clock
/// skips 02:00 to 02:59 on 8 March and shows 01:00 to 01:59 twice on 1 November.
const std::string& YearLog() {
    static const std::string Path = [] {
        const std::string P =
            (std::filesystem::temp_directory_path() / "dravent-year.csv").string();
        std::string Text = "Timestamp,Pump flow [%],Status\r\n";
        Text.reserve(16u << 20);
        const int Skip = (31 + 28 + 7) * 1440 + 2 * 60; // 8 March 02:00
        const int Repeat = 304 * 1440 + 2 * 60;         // 1 November 02:00 daylight time
        int Clock = 0; // minutes since 1 January 00:00 as the clock shows them
        bool Repeated = false;
        for (int m = 0; m < MinutesInYear; ++m) {
            if (Clock == Skip)
                Clock += 60;
            if (Clock == Repeat && !Repeated) {
                Clock -= 60;
                Repeated = true;
            }
            static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            int Day = Clock / 1440, Month = 0;
            while (Day >= Days[Month])
                Day -= Days[Month++];
            const double Flow = 55 + 40 * std::sin(m / 720.0) * std::sin(m / 10000.0);
            char Line[64];
            std::snprintf(Line, sizeof Line, "2026-%02d-%02d %02d:%02d:00,%.2f,ok\r\n", Month + 1,
                          Day + 1, Clock % 1440 / 60, Clock % 60, Flow < 3 ? 0.0 : Flow);
            Text += Line;
            ++Clock;
        }
        std::ofstream(P, std::ios::binary) << Text;
        return P;
    }();
    return Path;
}

void ReadAndBinAYear(benchmark::State& Run) {
    const std::string& Path = YearLog();
    for (auto _ : Run) {
        TLogData Log;
        const TLogReadResult Read = ReadLogFile(Path, {}, Log);
        if (!Read.Ok) {
            Run.SkipWithError(Read.Error.c_str());
            return;
        }
        const TBinningResult Binned = BinDutyCycle(Log, 0, {});
        if (!Binned.Ok || Binned.Cycle.Samples != MinutesInYear || Binned.Cycle.Gaps != 0) {
            Run.SkipWithError(Binned.Ok ? "samples or gaps are wrong" : Binned.Error.c_str());
            return;
        }
        benchmark::DoNotOptimize(Binned.Cycle.HoursPerYear);
    }
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    Run.counters["PeakMB"] = static_cast<double>(Usage.ru_maxrss) / 1024.0;
    Run.counters["FileMB"] =
        static_cast<double>(std::filesystem::file_size(Path)) / (1024.0 * 1024.0);
}
BENCHMARK(ReadAndBinAYear)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace
