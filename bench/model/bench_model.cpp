// Name placement over a whole galaxy, and loading plus saving the four files.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/name_placement.h"
#include "model/random.h"
#include "platform/winbase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// 500 planets scattered over the default range with distinct names, as a game galaxy.
void MakeGalaxy() {
    if (!hPlanets) {
        hPlanets = GlobalAlloc(GHND, NUM_PLANETS * sizeof(PLANET));
        hShips = GlobalAlloc(GHND, NUM_SHIPS * sizeof(SHIPDATA));
    }
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    SeedRandom(1);
    const char* syllables[] = {"Ka", "Lor", "Mex", "Nu", "Or", "Pa", "Qui", "Ros", "Sel", "Tam"};
    for (int k = 0; k < NUM_PLANETS; ++k) {
        std::snprintf(planets[k].szPlanetName, sizeof planets[k].szPlanetName, "%s%s%s",
                      syllables[k % 10], syllables[(k / 10) % 10], syllables[k / 100]);
        planets[k].xCoord = static_cast<uint16_t>(1000 + NextRandom() % 2001);
        planets[k].yCoord = static_cast<uint16_t>(1000 + NextRandom() % 2001);
        planets[k].ID = static_cast<int16_t>(k + 1);
    }
    GlobalUnlock(hPlanets);
}

void BM_OrderPlanetNames(benchmark::State& state) {
    MakeGalaxy();
    for (auto _ : state) {
        OrderPlanetNames(hPlanets);
    }
}
BENCHMARK(BM_OrderPlanetNames)->Unit(benchmark::kMicrosecond);

void BM_LoadAndSave(benchmark::State& state) {
    MakeGalaxy();
    StoreGalaxyName("Benchmark galaxy");
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zenorama-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()) || WritePlanetsIn(pattern.c_str(), hPlanets) != 0) {
        state.SkipWithError("cannot write the galaxy");
        return;
    }
    for (auto _ : state) {
        if (ReadPlanetsIn(pattern.c_str(), hPlanets) != 0 ||
            WritePlanetsIn(pattern.c_str(), hPlanets) != 0) {
            state.SkipWithError(GetGalaxyFileError());
            break;
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMicrosecond);

} // namespace
