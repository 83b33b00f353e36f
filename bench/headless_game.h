#pragma once
// The real game started headless for a benchmark, the way the tests start it: a
// fresh data folder past the first start's tutorial, a seed, a fixed clock, no
// outside world, preferences in memory, no drawing until asked; the main scene
// loaded and its first frame run.

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/app_context.h"
#include "platform/engine.h"

namespace bench {

inline bool StartHeadlessGame(app::AppContext& ctx, const std::filesystem::path& data, uint32_t seed,
                              std::string* error) {
    auto assets = app::FindAssetsDir("", error);
    if (!assets) return false;
    std::filesystem::remove_all(data);
    app::ContextConfig cfg;
    cfg.assetsDir = *assets;
    cfg.dataDir = data;
    cfg.headless = true;
    cfg.seed = seed;
    cfg.fixedClock = eng::LocalDateTime{2026, 12, 24, 9, 0, 0};
    cfg.fakeOutsideWorld = true;
    cfg.prefsInMemory = true;
    cfg.logToStderr = false;
    cfg.pastTutorial = true;  // at the association screen, as the tests start
    if (!ctx.Init(cfg, error)) return false;
    ctx.Engine().SetDrawEveryFrame(false);
    if (!ctx.Engine().LoadScene("GameScene")) {
        if (error) *error = "no GameScene";
        return false;
    }
    ctx.Frame(1.f / 60.f);
    return true;
}

}  // namespace bench
