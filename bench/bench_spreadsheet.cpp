// Exporting a 250-system project to CSV and .xlsx and importing those tables again (read,
// checked, systems built). Goal: each under 100 ms.

#include "BenchProject.h"

#include "spreadsheet/SystemTable.h"
#include "tables/TableFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace dravent;

namespace {

using TProgram = bench::TBenchProgram;

/// The central-plant example copied up to 250 systems.
TProgram& FullProject() {
    // Built on the first call only and never freed, so all four benchmarks share one project and
    // none pays for opening it.
    static TProgram* Program = [] {
        auto* P = new TProgram;
        if (!P->Open(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"))
            std::abort();
        // Calls CopySystem with i = 1, 2, 3 and so on until the count reaches MaxSystems; the loop
        // ends only because each call raises the system count.
        for (int i = 1; P->State.GetSystemCount() < TProjectState::MaxSystems; ++i)
            P->State.CopySystem(i);
        return P;
    }();
    return *Program;
}

// One file name per format, so CSV and .xlsx runs do not read each other's file.
std::string TablePath(TTableFormat Format) {
    return (std::filesystem::temp_directory_path() /
            (Format == TTableFormat::Csv ? "dravent-bench.csv" : "dravent-bench.xlsx"))
        .string();
}

// CSV gets the systems table only; .xlsx adds the project and results tables as more sheets, so
// its export writes three tables.
std::vector<TTable> Sheets(TProgram& P, TTableFormat Format) {
    std::vector<TTable> Out{SystemTableOf(P.State, true)};
    if (Format == TTableFormat::Xlsx) {
        Out.push_back(ProjectTableOf(P.State));
        Out.push_back(ResultsTableOf(P.State));
    }
    return Out;
}

// Sheets is called inside the loop, so the time includes building the tables as well as writing
// them.
void Export(benchmark::State& Run, TTableFormat Format) {
    TProgram& P = FullProject();
    std::string Reason;
    for (auto _ : Run)
        if (!WriteTableFile(TablePath(Format), Format, Sheets(P, Format), false, Reason))
            Run.SkipWithError(Reason.c_str());
}

void Import(benchmark::State& Run, TTableFormat Format) {
    TProgram& P = FullProject();
    std::string Reason;
    WriteTableFile(TablePath(Format), Format, Sheets(P, Format), false, Reason);
    TProgram Empty;
    // The import targets a new, empty program, not the project it was exported from.
    const TImportTarget Target = TImportTarget::NewProject(Empty.State, 1);
    for (auto _ : Run) {
        TTable Table;
        bool DecimalComma = false;
        if (!ReadTableFile(TablePath(Format), Table, DecimalComma).Ok)
            Run.SkipWithError("table not read");
        const TImportPreview Preview = ReadSystemTable(Table, DecimalComma, Target);
        // Every one of the 250 exported systems must come back, or the run is marked failed with
        // the preview's error text.
        if (Preview.Systems.size() != TProjectState::MaxSystems)
            Run.SkipWithError(Preview.ErrorText().c_str());
        benchmark::DoNotOptimize(Preview.Systems.data());
    }
}

void BM_ExportCsv(benchmark::State& Run) {
    Export(Run, TTableFormat::Csv);
}
void BM_ExportXlsx(benchmark::State& Run) {
    Export(Run, TTableFormat::Xlsx);
}
void BM_ImportCsv(benchmark::State& Run) {
    Import(Run, TTableFormat::Csv);
}
void BM_ImportXlsx(benchmark::State& Run) {
    Import(Run, TTableFormat::Xlsx);
}

} // namespace

BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond);
