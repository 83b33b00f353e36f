// The grill in a busy moment: all twelve pans cooking and every filling's stock
// full (30 pastries each, 360 in all). One frame of the whole main screen's
// update; then the main screen and the open stock bag drawn at 1080 x 1920 by the
// engine (a whole frame: update and the software render) against a twin that
// draws the same list with plain SDL calls the way a competent SDL programmer
// would, every picture and label prepared once for its place (raw_twin.h), in turn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headless_game.h"
#include "raw_twin.h"

#include "app/app_context.h"
#include "day/association.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_target.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

/// Closes the association screen the game opens at start, as the player does.
void CloseAssociation(bs::AssociationPopUpController* association) {
    if (association && association->IsOpen()) association->CloseAssociationPopUp();
}

/// The game, headless, with the grill busy.
struct BusyGrill {
    app::AppContext ctx;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-grill";
    std::string error;
    bs::PastryManager* pastries = nullptr;
    bs::PanManager* pans = nullptr;

    bool Start() {
        if (!bench::StartHeadlessGame(ctx, data, 7, &error)) return false;
        eng::Node* association = ctx.Engine().CurrentScene()->Find("Managers/AssoPopUpController");
        CloseAssociation(association ? association->GetComponent<bs::AssociationPopUpController>() : nullptr);
        ctx.Frame(kFrame);
        eng::Node* pastryNode = ctx.Engine().CurrentScene()->Find("Managers/BurnManager");
        eng::Node* panNode = ctx.Engine().CurrentScene()->Find("Managers/PenManager");
        pastries = pastryNode ? pastryNode->GetComponent<bs::PastryManager>() : nullptr;
        pans = panNode ? panNode->GetComponent<bs::PanManager>() : nullptr;
        if (!pastries || !pans) {
            error = "the grill is not on the main scene";
            return false;
        }
        FillStock(*pastries);
        for (int p = 0; p < bs::kPanCount; ++p) {
            bs::PanController* pan = pans->Pan(p);
            for (int touch = 0; touch < 3; ++touch) pan->Press();  // pour, fill, turn
        }
        for (int i = 0; i < 40; ++i) ctx.Frame(kFrame);  // past the turn
        return true;
    }

    /// Every queue at its capacity, with pastries of every doneness.
    static void FillStock(bs::PastryManager& bm) {
        const bs::Doneness states[] = {bs::Doneness::UNDER_A, bs::Doneness::UNDER_B, bs::Doneness::GOOD,
                                        bs::Doneness::PERFECT, bs::Doneness::BURNT_B, bs::Doneness::BURNT_A};
        for (int k = 0; k < bs::kFillingCount; ++k) {
            for (int i = 0; i < bm.SlotCount(k); ++i) {
                eng::Node* obj = bm.pastryPool.PopObject();
                auto* b = obj->GetComponent<bs::PastryController>();
                b->typeNum = k;
                b->pastryState = states[i % 6];
                b->price = 100;
                bm.StockPastry(*b);
                bm.pastryPool.PushObject(obj);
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
    for (int p = 0; p < bs::kPanCount; ++p) cooking += g.pans->Pan(p)->Model().Turned();
    state.counters["pans_cooking"] = cooking;
    state.counters["stock"] = static_cast<double>(g.pastries->Stock().Count(0)) * bs::kFillingCount;
}
// 3000 frames: 50 s of play, inside one business day.
BENCHMARK(BM_MainScreenUpdate_TwelvePansCookingFullStock)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// The frame drawn by the engine and by the raw twin in turn, the game's clock
/// stopped so both draw the same thing every time. Counters: the medians of each
/// side's time and of the pair-by-pair ratio, and how far the two pictures differ.
void DrawnAgainstRawTwin(benchmark::State& state, BusyGrill& g) {
    eng::Engine& engine = g.ctx.Engine();
    engine.CurrentScene()->SetTimeScale(0);
    engine.SetDrawEveryFrame(true);
    for (int i = 0; i < 3; ++i) g.ctx.Frame(kFrame);  // rasters made, caches warm
    bench::DrawList list = bench::Recorder::Record(*engine.CurrentScene(), engine.Renderer());
    bench::RawTwin twin(1080, 1920, g.ctx.Config().assetsDir.string());
    twin.Prepare(list);
    twin.Draw(list);
    std::vector<double> ours, raw, ratio;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g.ctx.Frame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        twin.Draw(list);
        auto t2 = std::chrono::steady_clock::now();
        ours.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        raw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        ratio.push_back(ours.back() / raw.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    state.counters["engine_ms"] = median(ours);
    state.counters["raw_ms"] = median(raw);
    state.counters["ratio"] = median(ratio);
    state.counters["pictures"] = list.images;
    state.counters["labels"] = list.texts;
    // Both draw the same frame: the engine's screenshot against the twin's surface.
    std::string shot = (g.data / "frame.png").string();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (engine.SaveScreenshot(shot) && eng::ReadPngPixels(shot, &w, &h, &px) && w == 1080 && h == 1920) {
        SDL_Surface* s = twin.Surface();
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t a = px[static_cast<size_t>(y * w + x)];  // 0xRRGGBBAA
                uint32_t b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
                for (int k = 0; k < 3; ++k) {
                    int ca = static_cast<int>((a >> (24 - 8 * k)) & 0xFF), cb = static_cast<int>((b >> (16 - 8 * k)) & 0xFF);
                    sum += std::abs(ca - cb);
                }
            }
        state.counters["mean_diff"] = sum / (3.0 * w * h);
    }
}

void BM_MainScreenDrawn_EngineAgainstRawTwin(benchmark::State& state) {
    BusyGrill g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    DrawnAgainstRawTwin(state, g);
}
BENCHMARK(BM_MainScreenDrawn_EngineAgainstRawTwin)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_StockBagDrawn_EngineAgainstRawTwin(benchmark::State& state) {
    BusyGrill g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.pastries->stockBag->OpenBagBtnDown();
    for (int i = 0; i < 60; ++i) g.ctx.Frame(kFrame);  // the bag's opening played out
    DrawnAgainstRawTwin(state, g);
}
BENCHMARK(BM_StockBagDrawn_EngineAgainstRawTwin)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
