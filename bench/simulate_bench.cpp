// The balance simulator's speed: 100 business days played headless by the casual
// player on the real game, from a new game (start-up and the chart not counted).
// Goal: at most 1.5 s for the 100 days (the README gives the figure and the load).
//
// Counters: x_real_time is game time over wall time; ms_per_day the wall time of
// one business day with its settlement and association screen.

#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "app/sim/simulator.h"

namespace {

void BM_Simulate100Days(benchmark::State& state) {
    std::string error;
    auto assets = app::FindAssetsDir("", &error);
    if (!assets) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::SimConfig config;
    config.days = 100;
    config.player = "casual";
    config.seed = 1;
    config.assetsDir = *assets;
    double wall = 0, game = 0;
    for (auto _ : state) {
        app::SimResult result;
        if (!app::RunSimulation(config, {}, &result, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Only the days: the manual time leaves start-up out.
        state.SetIterationTime(result.wallSeconds);
        wall += result.wallSeconds;
        game += result.gameSeconds;
        benchmark::DoNotOptimize(result.days.back().gold);
    }
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["ms_per_day"] = wall * 1000.0 / (100.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Simulate100Days)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
