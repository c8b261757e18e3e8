// The main of the benchmarks that work on the galaxy tables without a screen: the
// services on the null backend (memory and handles, no windows) and the tables, which
// end before the services do.
#include "model/galaxy_tables.h"
#include "platform/null/headless.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    platform::HeadlessServices services;
    const GalaxyTables tables;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
