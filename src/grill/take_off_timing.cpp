#include "grill/take_off_timing.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "grill/grill_screen.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {

namespace {

// Indexed by the value of Timing, so the order must match the enum's.
constexpr const char* kWords[4] = {"일찍", "좋음", "완벽", "늦음"};

// The scale's zones: before the best window, the window, its middle half, after it.
const eng::Color kEarly = eng::Color::FromBytes(0x9F, 0xD0, 0xF2);
const eng::Color kBest = eng::Color::FromBytes(0x6F, 0xB8, 0x48);
const eng::Color kPerfect = eng::Color::FromBytes(0xFF, 0xE0, 0x4A);
const eng::Color kLate = eng::Color::FromBytes(0xA8, 0x40, 0x2E);

// Without colour the zones still differ: dots before the window, plain in it, its
// middle half taller and outlined, stripes after it, each framed in dark.
constexpr const char* kZonePatterns[4] = {"Sprite/Cue/band_early.svg", "", "Sprite/Cue/band_perfect.svg",
                                          "Sprite/Cue/band_late.svg"};
constexpr float kZoneGap = 1;

// The marker's rows: the word, the pointer above the scale, the scale (14).
constexpr int kWordSize = 40;
constexpr float kWordH = 54, kTickH = 24, kMarkerH = kWordH + kTickH + 2 + 14 + 6;

}  // namespace

Timing TimingOf(const DonenessWindows& table, float percent) {
    const float lo = table.pastryTimeArr[2][0], hi = table.pastryTimeArr[2][1];
    if (percent < lo) return Timing::Early;
    if (percent >= hi) return Timing::Late;
    const float quarter = (hi - lo) * 0.25f;
    return percent >= lo + quarter && percent < hi - quarter ? Timing::Perfect : Timing::Good;
}

std::string_view TimingWord(Timing t) { return kWords[static_cast<size_t>(t)]; }

int TimingTally::SharePercent() const {
    const int total = Total();
    if (total <= 0) return 0;
    // The sum and the product are formed in long long, so large counts can't overflow before the
    // division. Two hits out of three give 200 / 3, shown as 66.
    return static_cast<int>((static_cast<long long>(Count(Timing::Good)) + Count(Timing::Perfect)) * 100 / total);
}

void TakeOffTiming::Start() { LayOutGauges(); }

void TakeOffTiming::LayOutGauges() {
    PastryManager* bm = pastryMgr;
    if (!bm) return;
    const auto& t = bm->doneness.pastryTimeArr;
    // The scale runs to the end of the last window that has one, past the best one.
    scaleEnd = std::max({t[3][1], t[2][1] + 1.f, 1.f});
    const float unit = gaugeWidth / scaleEnd;
    const float lo = t[2][0], hi = t[2][1], quarter = (hi - lo) * 0.25f;
    auto zone = [&](eng::Node* gauge, const char* name, float from, float to) {
        if (eng::Node* z = gauge ? gauge->Find(name) : nullptr) {
            from = std::clamp(from, 0.f, scaleEnd);
            to = std::clamp(to, from, scaleEnd);
            // A unit's gap at each end lets the dark frame under the scale show
            // between two zones, so each reads apart from its neighbours in grey too.
            z->anchoredPosition.x = from * unit + kZoneGap;
            z->sizeDelta.x = std::max(0.f, (to - from) * unit - 2 * kZoneGap);
        }
    };
    for (Marker& m : markers) {
        eng::Node* gauge = m.root ? m.root->Find("Gauge") : nullptr;
        zone(gauge, "Early", 0, lo);
        zone(gauge, "Best", lo, hi);
        zone(gauge, "Perfect", lo + quarter, hi - quarter);
        zone(gauge, "Late", hi, scaleEnd);
    }
}

Timing TakeOffTiming::Record(int pan, float percent) {
    PastryManager* bm = pastryMgr;
    Timing t = bm ? TimingOf(bm->doneness, percent) : Timing::Good;
    tally.Add(t);
    if (pan < 0 || pan >= kPanCount) return t;
    Marker& m = markers[static_cast<size_t>(pan)];
    if (!m.root) return t;
    if (m.text) m.text->SetText(TimingWord(t));
    if (m.tick) m.tick->anchoredPosition.x = std::clamp(percent, 0.f, scaleEnd) * gaugeWidth / scaleEnd;
    m.root->groupAlpha = 1;
    m.root->SetActive(true);
    m.shown = 0;
    return t;
}

void TakeOffTiming::Update() {
    const float dt = Time().deltaTime;
    for (Marker& m : markers) {
        if (m.shown < 0 || !m.root) continue;
        m.shown += dt;
        if (m.shown >= kShowSeconds + kFadeSeconds) {
            m.shown = -1;
            m.root->SetActive(false);
        } else if (m.shown > kShowSeconds) {
            // The alpha falls evenly after the full showing: at 1.35 s it is 1 - 0.15 / 0.3, or
            // one half.
            m.root->groupAlpha = 1 - (m.shown - kShowSeconds) / kFadeSeconds;
        }
    }
}

TakeOffTiming* BuildTakeOffTiming(GameSceneRefs& refs) {
    auto* timing = refs.managers->AddChild("TakeOffTiming")->AddComponent<TakeOffTiming>();
    eng::Node* area = ui::Stretched(refs.pastryCanvas, "TimingArea");
    for (int p = 0; p < kPanCount; ++p) {
        PanPlace at = PanCenter(p);
        // Over the lower half of the pan, clear of the bonus labels at its top.
        // The word on top, large enough to read at a glance on a phone; below it the
        // pointer's own row, so it never runs through the word; the scale at the bottom.
        eng::Node* root = ui::Place(area, fmt::format("Timing{}", p), at.x - 110, at.y + 20, 220, kMarkerH);
        ui::AddImage(ui::Stretched(root, "Back"), "Sprite/UI/name_plate.svg")->raycastTarget = false;
        eng::Label* text = ui::AddLabel(ui::Place(root, "Text", 0, 0, 220, kWordH), "", kWordSize, ui::kCream);
        text->bold = true;
        text->wordWrap = false;
        text->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});

        eng::Node* gauge = ui::Place(root, "Gauge", 10, kWordH + kTickH + 2, timing->gaugeWidth, 14);
        // The frame: a dark band under the zones, a little taller than they are.
        eng::Node* frame = gauge->AddChild("Frame");
        frame->anchorMin = {0, 0.5f};
        frame->anchorMax = {1, 0.5f};
        frame->sizeDelta = {4, 14};
        frame->color = eng::Color::FromBytes(0x2B, 0x1A, 0x0C);
        ui::AddImage(frame, "")->raycastTarget = false;
        const std::pair<const char*, eng::Color> zones[4] = {
            {"Early", kEarly}, {"Best", kBest}, {"Perfect", kPerfect}, {"Late", kLate}};
        for (size_t i = 0; i < 4; ++i) {
            auto [name, color] = zones[i];
            eng::Node* z = gauge->AddChild(name);
            z->SetAnchor({0, 0.5f});
            z->pivot = {0, 0.5f};
            z->sizeDelta = {0, name == std::string_view("Perfect") ? 14.f : 10.f};
            z->color = color;
            ui::AddImage(z, "")->raycastTarget = false;
            if (*kZonePatterns[i])
                ui::AddImage(ui::Stretched(z, "Pattern"), kZonePatterns[i])->raycastTarget = false;
        }
        eng::Node* tick = gauge->AddChild("Tick");
        tick->SetAnchor({0, 1});
        tick->pivot = {0.5f, 0};
        tick->sizeDelta = {18, kTickH};
        tick->anchoredPosition = {0, -2};
        ui::AddImage(tick, "Sprite/Cue/timing_tick.svg")->raycastTarget = false;

        root->SetActive(false);
        TakeOffTiming::Marker& m = timing->markers[static_cast<size_t>(p)];
        m.root = root;
        m.tick = tick;
        m.text = text;
    }
    return timing;
}

}  // namespace bs
