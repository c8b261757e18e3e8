// Each pattern over the 500 planets of the bench galaxy, with the dialogs' default texts.
#include "bench/bench_galaxy.h"
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "model/galaxy.h"
#include "platform/winbase.h"

#include <benchmark/benchmark.h>

namespace {

// Times one generator, its inputs' type deduced from the function passed. The galaxy is made once,
// so each later round starts from the planets the previous one left. The table stays locked
// throughout, which keeps locking out of the timing.
template <class INPUTS>
void Run(benchmark::State& state, int32_t (*generate)(const INPUTS&, uint16_t, PLANET*),
         const INPUTS& inputs) {
    MakeBenchGalaxy();
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    uint16_t wSeed = 0;
    for (auto _ : state) {
        // A new seed each round varies the pattern; after 65535 it wraps to 0.
        benchmark::DoNotOptimize(generate(inputs, wSeed++, pPlanets));
        // Makes the compiler treat the planets written as used, so that it cannot drop those
        // writes.
        benchmark::ClobberMemory();
    }
    GlobalUnlock(hPlanets);
}

void BM_Spiral(benchmark::State& state) {
    Run(state, GenerateSpiral, SPIRAL_INPUTS{180, 30, 6, 3000, 3000, 1700, 150, 4, 7, 150});
}
BENCHMARK(BM_Spiral)->Unit(benchmark::kMicrosecond);

void BM_Ellipse(benchmark::State& state) {
    Run(state, GenerateEllipse, ELLIPSE_INPUTS{30, 6, 3000, 3000, 1500, 50, 4, 7, 150});
}
BENCHMARK(BM_Ellipse)->Unit(benchmark::kMicrosecond);

void BM_Rectangle(benchmark::State& state) {
    Run(state, GenerateRectangle, RECT_INPUTS{2000, 2000, 2000, 2000});
}
BENCHMARK(BM_Rectangle)->Unit(benchmark::kMicrosecond);

} // namespace
