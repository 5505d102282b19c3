// The report's outputs for a 250-system project with every section and chart (1,001 pages):
//  - the whole report to PDF (goal: under 5 s, peak memory under 500 MB: pages are made,
//    drawn and released one at a time);
//  - opening the preview on page 1 (goal: under 1 s);
//  - the same report's own HTML export printed to PDF by headless Chromium, against our PDF
//    (goal: ours at most a third of Chromium's time). Skipped without chromium.

#include "report/ReportBuilder.h"
#include "report/ReportExporter.h"
#include "report/ReportFonts.h"
#include "report/ReportPreview.h"

#include "report/ReportFields.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "util/UserMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>

using namespace dravent;
using namespace dravent::gui;

namespace {

/// The example plant grown to 250 systems: its five systems repeated with their own names
/// and motor sizes, in the order of the systems tree.
struct TLargeProject {
    TMemorySettingsBackend Backend;
    TSilentMessages Messages;
    TProgramSession Session{Backend, Messages};

    TLargeProject() {
        if (!Session.Open(DRAVENT_EXAMPLES "/central-plant.ODVProj"))
            std::abort();
        TProjectAnalysis& P = Session.State.Analysis;
        const int Base = P.GetSystemCount();
        P.SetSystemCount(TProjectState::MaxSystems);
        for (int i = Base + 1; i <= TProjectState::MaxSystems; ++i) {
            TSystemAnalysis& S = *P.System(i);
            S.Assign(P.System((i - 1) % Base + 1));
            S.SetSystemName("Unit " + std::to_string(i) + " " + S.GetSystemName());
            S.SetMotorPower(static_cast<float>(5 + (i % 40) * 5));
        }
        TReportFieldSource::BuildOpenedSystemOrder(Session.State);
    }

    std::unique_ptr<TReportBuilder> Builder() {
        TReportSources Sources;
        Sources.Settings = Session.Settings;
        Sources.DateText = QStringLiteral("12/12/26");
        return std::make_unique<TReportBuilder>(Session.State, std::move(Sources));
    }
};

TLargeProject& Project() {
    static TLargeProject P;
    return P;
}

double PeakMegabytes() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

void BM_ReportPdf250(benchmark::State& State) {
    QTemporaryDir Dir;
    int Pages = 0;
    for (auto _ : State) {
        auto Builder = Project().Builder();
        Pages = Builder->PageCount();
        if (TReportExporter::Write(*Builder, TReportFormat::Pdf, Dir.filePath("r.pdf")) !=
            TReportExporter::TResult::Written)
            State.SkipWithError("the PDF was not written");
    }
    State.counters["pages"] = Pages;
    State.counters["peak_MB"] = PeakMegabytes();
    State.counters["pdf_MB"] = QFileInfo(Dir.filePath("r.pdf")).size() / 1048576.0;
}

void BM_PreviewFirstPage250(benchmark::State& State) {
    for (auto _ : State) {
        auto Builder = Project().Builder();
        TReportPreview Preview(*Builder);
        Preview.show();
        const QPixmap Shot = Preview.grab(); // the first page drawn on screen
        benchmark::DoNotOptimize(Shot.cacheKey());
    }
}

void BM_ReportHtml250(benchmark::State& State) {
    QTemporaryDir Dir;
    for (auto _ : State) {
        auto Builder = Project().Builder();
        TReportExporter::Write(*Builder, TReportFormat::Html, Dir.filePath("r.html"));
    }
    State.counters["html_MB"] = QFileInfo(Dir.filePath("r.html")).size() / 1048576.0;
}

void BM_ChromiumPrintsOurHtml250(benchmark::State& State) {
    const QString Browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (Browser.isEmpty()) {
        State.SkipWithError("chromium is not installed");
        return;
    }
    QTemporaryDir Dir;
    {
        auto Builder = Project().Builder();
        TReportExporter::Write(*Builder, TReportFormat::Html, Dir.filePath("r.html"));
    }
    for (auto _ : State) {
        QProcess P;
        P.start(Browser, {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                          "--user-data-dir=" + Dir.filePath("profile"),
                          "--print-to-pdf=" + Dir.filePath("chromium.pdf"),
                          QUrl::fromLocalFile(Dir.filePath("r.html")).toString()});
        P.waitForFinished(-1);
        if (!QFile::exists(Dir.filePath("chromium.pdf")))
            State.SkipWithError("chromium wrote no PDF");
    }
}

} // namespace

BENCHMARK(BM_ReportPdf250)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_PreviewFirstPage250)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ReportHtml250)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ChromiumPrintsOurHtml250)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    LoadReportFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
