// Benchmark entry: an application object on the offscreen platform (fonts
// and images need one), then the registered benchmarks.
#include "bench_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // --press_report[=N] [--press_pages=372,380]: the N slowest presses
    // and first screens instead of the benchmarks; --press_n=N gives the
    // views that step count once open.
    int report = 0, steps = 0;
    std::string pages;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--press_report", 14) == 0)
            report = argv[i][14] == '=' ? std::atoi(argv[i] + 15) : 20;
        else if (std::strncmp(argv[i], "--press_pages=", 14) == 0)
            pages = argv[i] + 14;
        else if (std::strncmp(argv[i], "--press_n=", 10) == 0)
            steps = std::atoi(argv[i] + 10);
    }
    if (report > 0) return RunPressReport(report, pages, steps);
    RegisterSamplePageBenchmarks(); // reads the run directory
    RegisterAfterClickBenchmarks();
    RegisterPressBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
