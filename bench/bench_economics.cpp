// Life-cycle economics and the sensitivity view of every system of a 250-system project and
// of the project, with the analysis results cached (as after the systems were calculated).
#include "BenchProject.h"

#include "engine/ProjectEconomics.h"

#include <benchmark/benchmark.h>

using namespace dravent;

namespace {

void Economics(benchmark::State& State, int StudyPeriod) {
    auto Project = bench::MakeBenchProject();
    TEconomicsInputs Inputs;
    Inputs.StudyPeriod = StudyPeriod;
    Inputs.EscalationPercent = 1;
    Inputs.MaintenanceChange = 25;
    EvaluateProjectEconomics(*Project, Inputs, true); // fills the analysis caches
    for (auto _ : State) {
        TProjectEconomicsResult R = EvaluateProjectEconomics(*Project, Inputs, true);
        benchmark::DoNotOptimize(R.Project.Npv);
        benchmark::DoNotOptimize(R.ProjectSensitivity.Rows.data());
    }
}

void BM_EconomicsAndSensitivity250(benchmark::State& State) {
    Economics(State, 15);
}
void BM_EconomicsAndSensitivity250_40Years(benchmark::State& State) {
    Economics(State, 40);
}

} // namespace

BENCHMARK(BM_EconomicsAndSensitivity250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EconomicsAndSensitivity250_40Years)->Unit(benchmark::kMillisecond);
