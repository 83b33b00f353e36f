// Start-up to the first presented frame, headless: services, engine, fonts, the
// main scene's build (tables, every screen) and one drawn frame; in turn with the
// minimal SDL program of minimal_frame.h doing its frame in this process (no PNG
// for either). Goal: the game's start-up under 150 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/app_context.h"
#include "minimal_frame.h"
#include "platform/engine.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartupToFirstFrame_AgainstMinimalSdl(benchmark::State& state) {
    std::string error;
    auto assets = app::FindAssetsDir("", &error);
    if (!assets) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-startup";
    std::vector<double> game, raw, ratio;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        auto t0 = std::chrono::steady_clock::now();
        {
            app::AppContext ctx;
            app::ContextConfig cfg;
            cfg.assetsDir = *assets;
            cfg.dataDir = data;
            cfg.headless = true;
            cfg.seed = 1;
            cfg.fakeOutsideWorld = true;
            cfg.logToStderr = false;
            cfg.pastTutorial = true;  // the association screen, as the figures were measured
            if (!ctx.Init(cfg, &error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            // The main scene, as tools and tests start it (a player sees the title first).
            ctx.Engine().LoadScene("GameScene");
            ctx.Frame(1.f / 60.f);  // draws: the first presented frame
            benchmark::DoNotOptimize(ctx.Engine().CurrentScene());
            state.PauseTiming();  // tearing the game down is not start-up
            game.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.ResumeTiming();
        auto t1 = std::chrono::steady_clock::now();
        if (!bench::MinimalFrame(assets->string(), "")) {
            state.SkipWithError("the minimal frame failed");
            return;
        }
        raw.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count());
        ratio.push_back(game.back() / raw.back());
    }
    std::filesystem::remove_all(data);
    state.counters["game_ms"] = Median(game);
    state.counters["minimal_ms"] = Median(raw);
    state.counters["ratio"] = Median(ratio);
}
BENCHMARK(BM_StartupToFirstFrame_AgainstMinimalSdl)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace

BENCHMARK_MAIN();
