// Reading and writing a project file of 250 systems. Goal: each well under 5 ms.

#include "BenchProject.h"

#include "project/ProjectInfo.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace dravent;

namespace {

using TProgram = bench::TBenchProgram;

/// 250 systems of every kind, with names, catalogue numbers and alternate-rate points.
void FillProject(TProjectState& State) {
    State.ProjectType = 1;
    State.SetSystemCount(TProjectState::MaxSystems);
    // Systems are numbered from 1; i % 3 cycles the application types, and motor power is 5 + i %
    // 200, so system 7 gets 12 hp and system 195 gets 200 hp.
    for (int i = 1; i <= TProjectState::MaxSystems; ++i) {
        TEnergySystem& S = *State.Analysis.System(i);
        S.SetSystemName("System " + std::to_string(i));
        S.SetApplicationType(i % 3);
        S.SetFlowControl(i % 3 == 2 ? 4 : i % 2);
        S.SetMotorPowerHp(static_cast<float>(5 + i % 200));
        S.SetMotorEfficiency(93.5f);
        S.SetDriveEfficiency(96.5f);
        S.SetMotorFla(12.5f);
        S.SetCatalogNumber("ODV-" + std::to_string(100 + i));
        S.SetDrivePrice(static_cast<float>(1000 + 10 * i));
        S.SetInstallCost(800);
        S.SetHoursPerDay(20);
        S.SetDaysPerWeek(6);
        S.SetWeeksPerYear(50);
        S.SetIncentive(30);
        // Points 6 to 10 of each system are marked with an alternate rate.
        for (int p = 6; p <= 10; ++p)
            S.SetAlternateRatePoint(p, 1);
    }
    State.SetNaturalSystemOrder();
    State.Info.Customer.ProjectName = "Benchmark plant";
    State.Info.Customer.Company = "Harbourside Cold Storage Ltd.";
    State.Info.Utility.UtilityName = "Alder Valley Power";
    State.Info.Utility.EnergyRate = 0.1f;
    State.Info.Utility.AlternateRate = 0.1f;
    State.Info.Utility.UtilityRebate = 5000;
}

// Files go to the system's temporary folder and each benchmark removes its own file after timing.
std::string TempFile(const char* Name) {
    return (std::filesystem::temp_directory_path() / Name).string();
}

// Each iteration writes the same 250 systems to the same file again, so the time includes the
// disk.
void BM_WriteProjectFile(benchmark::State& Bench) {
    TProgram P;
    FillProject(P.State);
    const std::string File = TempFile("dravent-bench-write.ODVProj");
    for (auto _ : Bench)
        benchmark::DoNotOptimize(P.Writer.SaveProjectFile(File));
    std::filesystem::remove(File);
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

// A separate program writes the file once; the timed reads go into another program, so they do not
// start from the state that wrote it.
void BM_ReadProjectFile(benchmark::State& Bench) {
    TProgram Maker;
    FillProject(Maker.State);
    const std::string File = TempFile("dravent-bench-read.ODVProj");
    Maker.Writer.SaveProjectFile(File);
    TProgram P;
    for (auto _ : Bench) {
        if (!P.Reader.LoadProjectFile(File, TProjectFileReader::LoadMode))
            Bench.SkipWithError("the file did not load");
    }
    std::filesystem::remove(File);
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

// The parts without the disk: building the bytes, and validating them.
void BM_BuildProjectFileText(benchmark::State& Bench) {
    TProgram P;
    FillProject(P.State);
    for (auto _ : Bench)
        benchmark::DoNotOptimize(P.Writer.BuildProjectFile());
}
BENCHMARK(BM_BuildProjectFileText)->Unit(benchmark::kMillisecond);

// The bytes are built once outside the timing; each iteration parses them into a new, empty
// TProjectFileData against the filled project's catalogue.
void BM_ParseProjectFileText(benchmark::State& Bench) {
    TProgram P;
    FillProject(P.State);
    const std::string Bytes = P.Writer.BuildProjectFile();
    for (auto _ : Bench) {
        TProjectFileData Data;
        benchmark::DoNotOptimize(
            TProjectFileReader::ParseProjectFile(Bytes, P.State.Catalogue, Data).Ok);
    }
}
BENCHMARK(BM_ParseProjectFileText)->Unit(benchmark::kMillisecond);

} // namespace
