// A level loads while the battle scene is built, so it should fit in one frame of 16 ms.
#include "data/Documents.h"
#include "data/LoadData.h"

#include <benchmark/benchmark.h>

namespace lw::game {
namespace {

void loadLevel(benchmark::State& state) {
    LoadData data;
    for ([[maybe_unused]] auto _ : state) {
        data.loadLevelData(static_cast<int>(state.range(0)), {640, 960});
        benchmark::DoNotOptimize(data);
    }
}

// What has been parsed once is kept, so the first load of a run is the slow one: it comes first, with a boss.
BENCHMARK(loadLevel)->Name("loadLevel/first")->Arg(kLevelCount)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLevel)->DenseRange(1, kLevelCount)->MinTime(0.02)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw::game
