// Whole business days played headless, as fast as the game runs them: an idle day
// (the day is opened and runs to its settlement untouched) and a day on which a
// scripted player works every pan and serves every guest it can. Each iteration is
// one day of 1/60 s frames from a fresh data folder, from the tap that opens it to
// the settlement; start-up is not timed.
//
// The yardstick is the clock: `x_real_time` is the day's game time over the wall
// time it took (goals: at least 10,000 idle, 5,000 worked). The day's outcome is
// printed as counters too (guests, pastries sold, takings), so a change that made
// the game play differently shows here as well as in the tests.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "headless_game.h"
#include "day/day_manager.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_rules.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kOpenDay = "AssoCanvas/PopUpParent/AssoPopUp/ExitBtn";
constexpr const char* kGuestHitBox = "GuestCanvas/GuestArea/HitBox";

/// The game, headless, on the association screen of its first day.
struct Game {
    app::AppContext ctx;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-day";
    std::string error;
    bs::DayManager* day = nullptr;
    bs::PanManager* pans = nullptr;
    bs::GuestManager* guests = nullptr;
    bs::PastryManager* pastries = nullptr;

    template <class T>
    T* At(const char* path) {
        eng::Node* n = Scene().Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }

    bool Start() {
        if (!bench::StartHeadlessGame(ctx, data, 1234, &error)) return false;
        day = At<bs::DayManager>("Managers/DayManager");
        pans = At<bs::PanManager>("Managers/PenManager");
        guests = At<bs::GuestManager>("GuestCanvas/GuestArea/GuestManager");
        pastries = At<bs::PastryManager>("Managers/BurnManager");
        if (!day || !pans || !guests || !pastries) {
            error = "the day, the grill or the guests are missing from the main scene";
            return false;
        }
        return true;
    }
    ~Game() { std::filesystem::remove_all(data); }

    eng::Scene& Scene() { return *ctx.Engine().CurrentScene(); }

    /// Presses and releases on the node's centre, a frame each, as a finger does.
    bool Tap(const std::string& path) {
        eng::Node* n = Scene().Find(path);
        if (!n || !n->ActiveInHierarchy()) {
            error = "cannot tap " + path;
            return false;
        }
        eng::Vec2 p = n->WorldBounds().Center();
        eng::InputSystem& in = ctx.Engine().Input();
        in.InjectPointerMove(p);
        in.InjectPointerDown(p);
        ctx.Frame(kFrame);
        in.InjectPointerUp(p);
        ctx.Frame(kFrame);
        return true;
    }

    /// One move of the player: serve the guest when the stock covers the order, else
    /// work the next pan that needs a touch, else let a frame pass.
    void Move() {
        bs::GuestController& g = *guests->guestCtrl;
        if (g.guest->ActiveSelf() && g.guestName != bs::GuestName::NONE && g.isTextEnd && !g.IsServing() &&
            !g.HasGivenUp()) {
            std::vector<int> stock = g.Stocks();
            bs::guest::Order order = g.CurrentOrder();
            if (g.guestName == bs::GuestName::OZ) order.fillings[0] = bs::guest::LargestStock(stock);
            if (bs::guest::ServeLine(order, stock) >= 0) {
                Tap(kGuestHitBox);
                return;
            }
        }
        bs::PastryManager& pastry = *pastries;
        for (int p = 0; p < bs::kPanCount; ++p) {
            bs::PanController& pan = *pans->Pan(p);
            if (pan.Model().Turning() || pan.Model().Broken()) continue;
            bool takeOff = pan.Model().Turned() && pan.pastryCtrl && pastry.doneness.Window(pan.Model().Progress()) >= 2;
            bool prepare = !pan.Model().Turned() && (pan.Model().HasPastry() || pastry.Stock().Count(0) < 15);
            if (takeOff || prepare) {
                Tap("BurnCanvas/Grill/PenParent/Pen" + std::to_string(p));
                return;
            }
        }
        ctx.Frame(kFrame);
    }
};

constexpr int kMaxDayFrames = 60 * 60 * 10;  // far longer than any day

void PlayDays(benchmark::State& state, bool worked) {
    double wall = 0, game = 0;
    long frames = 0;
    int guests = 0, sold = 0, takings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game g;
        if (!g.Start() || !g.Tap(kOpenDay)) {
            state.SkipWithError(g.error.c_str());
            return;
        }
        bs::DayManager& day = *g.day;
        const long firstFrame = g.Scene().Time().frameCount;
        const double firstTime = g.Scene().Time().unscaledTime;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kMaxDayFrames && !day.isClosed; ++i) {
            if (worked)
                g.Move();
            else
                g.ctx.Frame(kFrame);
        }
        auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (!day.isClosed) {
            state.SkipWithError("the day did not close");
            return;
        }
        wall += std::chrono::duration<double>(t1 - t0).count();
        game += g.Scene().Time().unscaledTime - firstTime;
        frames += g.Scene().Time().frameCount - firstFrame;
        guests = day.settleValueArr[0];
        sold = day.settleValueArr[1];
        takings = day.settleValueArr[2];
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / static_cast<double>(frames) : 0;
    state.counters["guests"] = guests;
    state.counters["sold"] = sold;
    state.counters["takings"] = takings;
}

void BM_IdleDay(benchmark::State& state) { PlayDays(state, false); }
void BM_WorkedDay_AllPans(benchmark::State& state) { PlayDays(state, true); }

BENCHMARK(BM_IdleDay)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WorkedDay_AllPans)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
