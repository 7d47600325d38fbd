#include "bench/feuilles.h"
#include "bench/rapport.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    // The window benchmarks paint offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The main window reads and writes its files in the working folder: keep
    // them in the benchmark's own temporary folder.
    QDir::setCurrent(dossierBench());
    benchmark::Initialize(&argc, argv);
    RapportTableau rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
