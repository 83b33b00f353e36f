// Start-up to the first presented frame, headless: services, engine, fonts, the
// main scene's build (tables, every screen) and one drawn frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/app_context.h"
#include "platform/engine.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    std::string error;
    auto assets = app::FindAssetsDir("", &error);
    if (!assets) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-startup";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        app::AppContext ctx;
        app::ContextConfig cfg;
        cfg.assetsDir = *assets;
        cfg.dataDir = data;
        cfg.headless = true;
        cfg.seed = 1;
        cfg.fakeOutsideWorld = true;
        cfg.logToStderr = false;
        if (!ctx.Init(cfg, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        ctx.Engine().LoadScene(ctx.FirstScene());
        ctx.Frame(1.f / 60.f);  // draws: the first presented frame
        benchmark::DoNotOptimize(ctx.Engine().CurrentScene());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
