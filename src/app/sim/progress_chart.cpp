#include "app/sim/progress_chart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/sim/simulator.h"
#include "core/ui_manager.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/services/language.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"

namespace app {

namespace {

// The game's palette: outlines, paper, and the colours of gold and gains.
constexpr eng::Color kBrown = eng::Color::FromBytes(0x5A, 0x34, 0x14);
constexpr eng::Color kPaper = eng::Color::FromBytes(0xFF, 0xF4, 0xE0);
constexpr eng::Color kPanel = eng::Color::FromBytes(0xFF, 0xFB, 0xF3);
constexpr eng::Color kGrid = eng::Color::FromBytes(0xE9, 0xD6, 0xB8);
constexpr eng::Color kGold = eng::Color::FromBytes(0xF0, 0x8A, 0x24);
constexpr eng::Color kProfit = eng::Color::FromBytes(0x5B, 0xA3, 0x50);
constexpr eng::Color kLoss = eng::Color::FromBytes(0xD9, 0x53, 0x4F);
constexpr eng::Color kFillingMark = eng::Color::FromBytes(0x8B, 0x5A, 0x2B);
constexpr eng::Color kTreasureMark = eng::Color::FromBytes(0x7B, 0x5B, 0xD6);

// The shared formatter takes an int, so v is narrowed and has to fit in one.
std::string Amount(long long v) { return bs::UIManager::GetThousandCommaText(static_cast<int>(v)); }

/// A round step for about `ticks` grid lines over `range`.
double NiceStep(double range, int ticks) {
    // log10 has no finite result for zero and none for a negative range, so those get a step of 1.
    if (range <= 0) return 1;
    double raw = range / ticks;
    // mag is the power of ten at or below raw, and the step is the first of 1, 2, 2.5, 5 or 10
    // times mag that reaches raw. A range of 1234 over 5 ticks gives raw 246.8 and mag 100, so 200
    // is too small and the step is 250.
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * mag) return m * mag;
    // Reached when rounding in log10 or pow leaves raw a hair above the last candidate.
    return 10 * mag;
}

struct Axis {
    double lo = 0, hi = 1, step = 1;
    static Axis For(double lo, double hi) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
        // Whole amounts: a flat run (a player who spends everything ends each day on
        // 0) still gets a few steps of at least 1, so no two labels read the same.
        if (hi - lo < 5) hi = lo + 5;
        Axis a;
        a.step = std::max(1.0, NiceStep(hi - lo, 5));
        a.lo = std::floor(lo / a.step) * a.step;
        a.hi = std::ceil(hi / a.step) * a.step;
        return a;
    }
};

class ChartView final : public eng::Component, public eng::Drawable {
public:
    ChartView(const SimResult& result, std::string title, std::string subtitle)
        : r_(result), title_(std::move(title)), subtitle_(std::move(subtitle)) {}

    void Draw(eng::DrawContext& ctx) override {
        eng::IRenderer& g = ctx.renderer;
        Fill(g, {0, 0, 1080, 1920}, kPaper);
        Text(g, title_, 58, true, {540, 1850}, kBrown, 0.5f);
        Text(g, subtitle_, 36, false, {540, 1770}, kBrown, 0.5f);

        const eng::Rect goldArea{170, 1040, 850, 600}, netArea{170, 330, 850, 520};
        std::vector<double> gold, net;
        for (const SimDay& d : r_.days) {
            // The bank's savings are the player's gold as much as the purse is (a
            // player who banks every evening ends each day with an empty purse).
            gold.push_back(d.gold + Cell(d, "bank_balance") - Cell(d, "bank_debt"));
            net.push_back(d.paid);
        }
        // The gold line starts from the new game's gold, so the axis covers it too.
        double gLo = std::min(gold.empty() ? 0 : *std::min_element(gold.begin(), gold.end()), double(r_.startGold));
        double gHi = std::max(gold.empty() ? 1 : *std::max_element(gold.begin(), gold.end()), double(r_.startGold));
        double nLo = net.empty() ? 0 : *std::min_element(net.begin(), net.end());
        double nHi = net.empty() ? 1 : *std::max_element(net.begin(), net.end());
        Panel(g, goldArea, "하루를 마친 뒤의 골드 (예금 포함)", Axis::For(gLo, gHi));
        Panel(g, netArea, "하루 정산 골드", Axis::For(nLo, nHi));
        Marks(g, goldArea, netArea);
        GoldLine(g, goldArea, Axis::For(gLo, gHi), gold);
        NetBars(g, netArea, Axis::For(nLo, nHi), net);
        Legend(g);
    }

private:
    // ---- primitives ----------------------------------------------------------------------
    static void Fill(eng::IRenderer& g, eng::Rect r, eng::Color c) {
        eng::Vec2 q[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
        g.DrawSolid(q, c);
    }
    static void Line(eng::IRenderer& g, eng::Vec2 a, eng::Vec2 b, float width, eng::Color c) {
        eng::Vec2 d = b - a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len <= 0) return;
        eng::Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
        eng::Vec2 q[4] = {a - n, b - n, b + n, a + n};
        g.DrawSolid(q, c);
    }
    /// One line of text; `align` 0 puts `at` on its left edge, 0.5 its centre, 1 its
    /// right edge; `at.y` is the line's middle.
    static void Text(eng::IRenderer& g, const std::string& korean, int size, bool bold, eng::Vec2 at, eng::Color c,
                     float align) {
        const std::string s = eng::language::Text(korean);
        eng::TextStyle style{size, bold};
        eng::Vec2 sz = g.MeasureText(s, style);
        g.DrawText(s, style, eng::Affine::Translate({at.x - sz.x * align, at.y + sz.y * 0.5f}), c);
    }
    void Picture(eng::IRenderer& g, const std::string& path, eng::Rect r) {
        if (path.empty()) return;
        eng::TextureId id = g.LoadImage(path);
        if (!id) return;
        eng::Vec2 q[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
        g.DrawImage(id, q, {0, 0, 1, 1}, eng::Color::White());
    }

    // ---- the chart ------------------------------------------------------------------------
    /// A part's cell as a number, 0 when it is empty or missing.
    double Cell(const SimDay& d, std::string_view column) const {
        const auto c = r_.PartCell(d, column);
        return c && !c->empty() ? std::stod(*c) : 0;
    }
    int Days() const { return std::max<int>(1, static_cast<int>(r_.days.size())); }
    /// x of day d (1-based) in an area: days sit in the middle of equal slots.
    static float DayX(eng::Rect a, int d, int days) { return a.x + a.w * (static_cast<float>(d) - 0.5f) / days; }
    static float ValueY(eng::Rect a, const Axis& ax, double v) {
        return a.y + static_cast<float>((v - ax.lo) / (ax.hi - ax.lo)) * a.h;
    }

    void Panel(eng::IRenderer& g, eng::Rect a, const std::string& name, const Axis& ax) {
        Fill(g, {a.x - 6, a.y - 6, a.w + 12, a.h + 12}, kBrown);
        Fill(g, a, kPanel);
        Text(g, name, 40, true, {a.x, a.yMax() + 50}, kBrown, 0);
        for (double v = ax.lo; v <= ax.hi + ax.step * 0.01; v += ax.step) {
            float y = ValueY(a, ax, v);
            Line(g, {a.x, y}, {a.xMax(), y}, std::abs(v) < ax.step * 0.01 ? 3.f : 1.5f, v == 0 ? kBrown : kGrid);
            Text(g, Amount(std::llround(v)), 26, false, {a.x - 16, y}, kBrown, 1);
        }
        int days = Days();
        // Day labels in round steps (1, 2, 5, 10, 20, 50, ...), about ten of them.
        int every = 1;
        for (int mag = 1; every * 10 < days; mag *= 10)
            for (int m : {1, 2, 5, 10})
                if (every * 10 < days) every = m * mag;
        for (int d = 1; d <= days; ++d) {
            if (d != 1 && d % every != 0) continue;
            Text(g, std::to_string(d), 26, false, {DayX(a, d, days), a.y - 34}, kBrown, 0.5f);
        }
        // The unit under the day labels, clear of the last one (centred on its slot).
        Text(g, "(일)", 26, false, {a.xMax(), a.y - 70}, kBrown, 1);
    }

    void GoldLine(eng::IRenderer& g, eng::Rect a, const Axis& ax, const std::vector<double>& gold) {
        int days = Days();
        // The line starts at the left edge with the gold held before day 1, so the first segment
        // shows that day's change.
        eng::Vec2 prev{a.x, ValueY(a, ax, r_.startGold)};
        for (size_t i = 0; i < gold.size(); ++i) {
            eng::Vec2 p{DayX(a, static_cast<int>(i) + 1, days), ValueY(a, ax, gold[i])};
            Line(g, prev, p, 7, kGold);
            prev = p;
        }
        // At 60 days a slot is about 14 units wide, less than the 16 of a marker, so longer runs
        // show the bare line. The markers get a loop of their own to lie on top of all segments.
        if (gold.size() <= 60)
            for (size_t i = 0; i < gold.size(); ++i) {
                eng::Vec2 p{DayX(a, static_cast<int>(i) + 1, days), ValueY(a, ax, gold[i])};
                Fill(g, {p.x - 8, p.y - 8, 16, 16}, kBrown);
                Fill(g, {p.x - 5, p.y - 5, 10, 10}, kGold);
            }
    }

    void NetBars(eng::IRenderer& g, eng::Rect a, const Axis& ax, const std::vector<double>& net) {
        int days = Days();
        // A bar takes 70 % of its day's slot, 59.5 of 85 units in a ten-day run, and stays at
        // least 2 wide so that long runs remain visible.
        float w = std::max(2.f, a.w / days * 0.7f);
        float zero = ValueY(a, ax, 0);
        for (size_t i = 0; i < net.size(); ++i) {
            float x = DayX(a, static_cast<int>(i) + 1, days);
            float y = ValueY(a, ax, net[i]);
            // A loss lies below the zero line, so the lower of the two heights is the rectangle's
            // origin and their distance its height.
            Fill(g, {x - w / 2, std::min(y, zero), w, std::abs(y - zero)}, net[i] < 0 ? kLoss : kProfit);
        }
    }

    void Marks(eng::IRenderer& g, eng::Rect goldArea, eng::Rect netArea) {
        int days = Days();
        // Pictures only where they fit: beside the last column of pictures, and as
        // many as the panel's height holds; the dashed line marks every gain.
        float lastPictures = -1e9f, lastLine = -1e9f;
        for (const SimDay& d : r_.days) {
            if (d.gains.empty()) continue;
            float x = DayX(goldArea, d.day, days);
            eng::Color c = kFillingMark;
            for (const SimGain& gain : d.gains)
                if (gain.kind == SimGain::Kind::Treasure) c = kTreasureMark;
            // A dashed line down through both panels; over a long run, days with
            // gains a few pixels apart share one, so the lines never merge into a band.
            if (x - lastLine >= 8) {
                lastLine = x;
                for (eng::Rect a : {goldArea, netArea})
                    for (float y = a.y; y < a.yMax(); y += 28) Line(g, {x, y}, {x, std::min(y + 14, a.yMax())}, 3, c);
            }
            // Pictures stay inside the panel, clear of the axis labels.
            x = std::clamp(x, goldArea.x + 38, goldArea.xMax() - 38);
            if (x - lastPictures < 70) continue;
            lastPictures = x;
            float top = goldArea.yMax() - 70;
            for (const SimGain& gain : d.gains) {
                if (top < goldArea.y + 4) break;
                Fill(g, {x - 34, top - 4, 68, 68}, gain.kind == SimGain::Kind::Treasure ? kTreasureMark : kFillingMark);
                Fill(g, {x - 30, top, 60, 60}, kPanel);
                if (!gain.icon.empty()) Picture(g, gain.icon, {x - 28, top + 2, 56, 56});
                else Text(g, gain.name.substr(0, gain.name.find_first_of(" ")), 18, true, {x, top + 30}, kBrown, 0.5f);
                top -= 76;
            }
        }
    }

    // Positions are fixed by hand, so a longer label means moving the entries to its right. The
    // colours have to stay those used in GoldLine, NetBars and Marks.
    void Legend(eng::IRenderer& g) {
        float y = 190;
        Fill(g, {120, y - 6, 60, 12}, kGold);
        Text(g, "골드", 32, false, {196, y}, kBrown, 0);
        Fill(g, {320, y - 20, 24, 40}, kProfit);
        Fill(g, {350, y - 20, 24, 40}, kLoss);
        Text(g, "순수익 / 손실", 32, false, {390, y}, kBrown, 0);
        Line(g, {660, y - 22}, {660, y + 22}, 4, kFillingMark);
        Text(g, "재료 획득", 32, false, {680, y}, kBrown, 0);
        Line(g, {860, y - 22}, {860, y + 22}, 4, kTreasureMark);
        Text(g, "보물 획득", 32, false, {880, y}, kBrown, 0);
        Text(g, fmt::format("게임 속 {:.0f}분 · 실제 {:.1f}초", r_.gameSeconds / 60.0, r_.wallSeconds), 28, false,
             {540, 90}, kBrown, 0.5f);
    }

    const SimResult& r_;
    std::string title_, subtitle_;
};

}  // namespace

bool DrawProgressChart(eng::Engine& engine, const SimConfig& config, const SimResult& result,
                       const std::filesystem::path& file, std::string* error) {
    std::string title = fmt::format("붕어빵 가게 · {}일 시뮬레이션", result.days.size());
    std::string subtitle = fmt::format("{} 플레이어 · 시드 {} · 골드 {} → {}", config.player, config.seed,
                                       Amount(result.startGold), Amount(result.days.empty() ? result.startGold : result.days.back().gold));
    // The chart reads the run's rows where they are rather than copying a thousand days
    // of them twice: the scene is built, drawn and saved before this returns, and the
    // simulator's engine goes with the run.
    engine.RegisterScene("SimChart", std::vector<eng::SceneBuildStep>{[&result, title, subtitle](eng::Scene& scene) {
        eng::Node* canvas = eng::Canvas::Create(scene, "ChartCanvas", 0);
        eng::Node* chart = canvas->AddChild("Chart");
        chart->Stretch();
        chart->AddComponent<ChartView>(result, title, subtitle);
    }});
    if (!engine.LoadScene("SimChart")) {
        if (error) *error = "the chart scene could not be built";
        return false;
    }
    return engine.SaveScreenshot(file.string(), error);
}

}  // namespace app
