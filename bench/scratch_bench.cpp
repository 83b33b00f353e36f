// The lottery card's scratch mask on the real game (headless): what one touch
// report costs while a finger drags over the card, and what a fresh mask costs when
// the card is shown. A report runs inside a frame, so it must stay far below one
// (goal: a report under 1 ms, even a flick across the whole card in one frame); the
// share is a running count, so it costs nothing here however much is cleared.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app_context.h"
#include "headless_game.h"
#include "treasures/lottery_manager.h"
#include "treasures/lottery_scratch.h"

namespace {

/// The game with a card bought and shown.
struct Card {
    app::AppContext ctx;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bungeo-bench-scratch";
    std::string error;
    bs::ScratchMask* mask = nullptr;

    bool Start() {
        if (!bench::StartHeadlessGame(ctx, data, 1234, &error)) return false;
        eng::Node* node = ctx.Engine().CurrentScene()->Find("Managers/LottoManager");
        bs::LottoManager* lotto = node ? node->GetComponent<bs::LottoManager>() : nullptr;
        if (!lotto) {
            error = "the lottery is missing from the main scene";
            return false;
        }
        lotto->LottoBtnDown();
        lotto->YesBtnDown();
        if (!lotto->IsCardShown() || !lotto->scratchMask) {
            error = "the card did not show";
            return false;
        }
        mask = lotto->scratchMask;
        return true;
    }
    ~Card() { std::filesystem::remove_all(data); }
};

/// Drags of `step` mask pixels a report, row after row, over a mask renewed when
/// half of it is gone (so the reveal never starts).
void Drag(benchmark::State& state, int step) {
    Card c;
    if (!c.Start()) {
        state.SkipWithError(c.error.c_str());
        return;
    }
    bs::ScratchMask& m = *c.mask;
    int x = 0, y = m.scratchRadius, dir = 1;
    for (auto _ : state) {
        x += dir * step;
        if (x < 0 || x >= m.Width()) {
            dir = -dir;
            x = x < 0 ? 0 : m.Width() - 1;
            y += m.scratchRadius;
            if (y >= m.Height()) y = m.scratchRadius;
        }
        benchmark::DoNotOptimize(m.Scratch(x, y));
        if (m.Percentage() > 50) {
            state.PauseTiming();
            m.Reset();
            m.Scratch(x, y);
            state.ResumeTiming();
        }
    }
    state.counters["px_per_report"] = step;
}

void BM_ScratchReport_Finger(benchmark::State& state) { Drag(state, 15); }
void BM_ScratchReport_Flick(benchmark::State& state) { Drag(state, 800); }

void BM_FreshMask(benchmark::State& state) {
    Card c;
    if (!c.Start()) {
        state.SkipWithError(c.error.c_str());
        return;
    }
    for (auto _ : state) c.mask->Reset();
    state.counters["pixels"] = c.mask->Width() * c.mask->Height();
}

}  // namespace

BENCHMARK(BM_ScratchReport_Finger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScratchReport_Flick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreshMask)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
