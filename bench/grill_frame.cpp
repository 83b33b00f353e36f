// The grill in a busy moment: all twelve pans cooking and every filling's stock
// full (30 pastries each, 360 in all). One frame of the whole main screen's
// update, and one frame drawn as well (update + the software render at 1080 x 1920).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_context.h"
#include "day/association.h"
#include "grill/burn_controller.h"
#include "grill/burn_manager.h"
#include "grill/pen_controller.h"
#include "grill/pen_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

/// Closes the association screen the game opens at start, as the player does.
void CloseAssociation(bs::AssoPopUpController* asso) {
    if (asso && asso->IsOpen()) asso->CloseAssoPopUp();
}

/// The game, headless, with the grill busy.
struct BusyGrill {
    app::AppContext ctx;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-grill";
    std::string error;

    bool Start() {
        auto assets = app::FindAssetsDir("", &error);
        if (!assets) return false;
        std::filesystem::remove_all(data);
        app::ContextConfig cfg;
        cfg.assetsDir = *assets;
        cfg.dataDir = data;
        cfg.headless = true;
        cfg.seed = 7;
        cfg.fixedClock = eng::LocalDateTime{2026, 12, 24, 9, 0, 0};
        cfg.fakeOutsideWorld = true;
        cfg.prefsInMemory = true;
        cfg.logToStderr = false;
        if (!ctx.Init(cfg, &error)) return false;
        if (!ctx.Engine().LoadScene("GameScene")) {
            error = "no GameScene";
            return false;
        }
        ctx.Engine().SetDrawEveryFrame(false);
        ctx.Frame(kFrame);
        CloseAssociation(bs::AssoPopUpController::instance);
        ctx.Frame(kFrame);
        if (!bs::BurnManager::instance || !bs::PenManager::instance) {
            error = "the grill is not on the main scene";
            return false;
        }
        FillStock();
        for (int p = 0; p < bs::kPanCount; ++p) {
            bs::PenController* pan = bs::PenManager::instance->Pan(p);
            for (int touch = 0; touch < 3; ++touch) pan->Press();  // pour, fill, turn
        }
        for (int i = 0; i < 40; ++i) ctx.Frame(kFrame);  // past the turn
        return true;
    }

    /// Every queue at its capacity, with pastries of every doneness.
    static void FillStock() {
        bs::BurnManager& bm = *bs::BurnManager::instance;
        const bs::BurnState states[] = {bs::BurnState::UNDER_A, bs::BurnState::UNDER_B, bs::BurnState::GOOD,
                                        bs::BurnState::PERFECT, bs::BurnState::BURNT_B, bs::BurnState::BURNT_A};
        for (int k = 0; k < bs::kFillingCount; ++k) {
            for (int i = 0; i < bm.SlotCount(k); ++i) {
                eng::Node* obj = bm.burnPool.PopObject();
                auto* b = obj->GetComponent<bs::BurnController>();
                b->typeNum = k;
                b->burnState = states[i % 6];
                b->price = 100;
                bm.SetBurnList(b, true);
                bm.SetBurnNum(b, true, k);
                obj->SetParent(bm.ParkedRoot());
            }
        }
    }

    ~BusyGrill() { std::filesystem::remove_all(data); }
};

void BM_MainScreenUpdate_TwelvePansCookingFullStock(benchmark::State& state) {
    BusyGrill g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    eng::Scene* scene = g.ctx.Engine().CurrentScene();
    for (auto _ : state) scene->Tick(kFrame);
    int cooking = 0;
    for (int p = 0; p < bs::kPanCount; ++p) cooking += bs::PenManager::instance->Pan(p)->isTurn;
    state.counters["pans_cooking"] = cooking;
    state.counters["stock"] = static_cast<double>(bs::BurnManager::instance->typeBurnNumArr[0]) * bs::kFillingCount;
}
// 3000 frames: 50 s of play, inside one business day.
BENCHMARK(BM_MainScreenUpdate_TwelvePansCookingFullStock)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_MainScreenFrameDrawn_TwelvePansCookingFullStock(benchmark::State& state) {
    BusyGrill g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.ctx.Engine().SetDrawEveryFrame(true);
    for (auto _ : state) g.ctx.Frame(kFrame);
}
BENCHMARK(BM_MainScreenFrameDrawn_TwelvePansCookingFullStock)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_StockBagFrameDrawn_FullStock(benchmark::State& state) {
    BusyGrill g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    bs::StockBagController::instance->OpenBagBtnDown();
    g.ctx.Engine().SetDrawEveryFrame(true);
    for (auto _ : state) g.ctx.Frame(kFrame);
}
BENCHMARK(BM_StockBagFrameDrawn_FullStock)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
