/*
 * Prepares the galaxy, its name placement and the font before any benchmark runs; the names must
 * exist before OrderPlanetNames can place them, and the font is deleted only after the last run.
 */
#include "bench/labelled_galaxy.h"

#include "bench/bench_galaxy.h"
#include "model/galaxy.h"
#include "model/galaxy_tables.h"
#include "model/name_placement.h"
#include "platform/win.h"
#include "printer/label_font.h"

#include <benchmark/benchmark.h>

int RunLabelledGalaxyBenchmarks(int& argc, char** argv) {
    const GalaxyTables tables;
    MakeBenchGalaxy();
    OrderPlanetNames(hPlanets);
    MakeLabelFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DeleteObject(hfFont);
    return 0;
}
