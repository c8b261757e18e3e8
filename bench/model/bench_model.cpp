// Name placement over a whole galaxy, and loading plus saving the four files.
#include "bench/bench_galaxy.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/name_placement.h"
#include "platform/winbase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_OrderPlanetNames(benchmark::State& state) {
    MakeBenchGalaxy();
    for (auto _ : state) {
        // The galaxy is made once, outside the timing, so each round after the first works on the
        // table the round before left behind.
        OrderPlanetNames(hPlanets);
    }
}
BENCHMARK(BM_OrderPlanetNames)->Unit(benchmark::kMicrosecond);

void BM_LoadAndSave(benchmark::State& state) {
    MakeBenchGalaxy();
    StoreGalaxyName("Benchmark galaxy");
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zenorama-bench-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern names the new folder from here on; this
    // first write gives round one its files to read.
    if (!mkdtemp(pattern.data()) || WritePlanetsIn(pattern.c_str(), hPlanets) != 0) {
        state.SkipWithError("cannot write the galaxy");
        return;
    }
    for (auto _ : state) {
        if (ReadPlanetsIn(pattern.c_str(), hPlanets) != 0 ||
            WritePlanetsIn(pattern.c_str(), hPlanets) != 0) {
            // SkipWithError does not leave the loop by itself; break does, and the folder is still
            // removed below.
            state.SkipWithError(GetGalaxyFileError());
            break;
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMicrosecond);

} // namespace
