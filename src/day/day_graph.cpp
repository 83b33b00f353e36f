/*
 * Keeps the record of recent daily results and draws it as bars joined by a line, with a value
 * axis and day labels. BuildDayGraph creates the nodes once, hidden, and stores them in the
 * graph's arrays; ShowGraph afterwards only places, relabels, shows and hides them. AddDayValue
 * has to run before DrawGraph for the new day to appear. The static helpers turn values into an
 * axis top, shares and positions, and the drawing is a task because it waits while the newest bar
 * grows.
 */
#include "day/day_graph.h"

#include <cmath>

#include <fmt/format.h>

#include "core/amounts.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/day_manager.h"
#include "platform/node.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

eng::IPrefs* Prefs() { return eng::GetServices().prefs; }

/// A loss's amount stands just over its flat bar, in the settlement's loss red.
constexpr float kLossLabelY = 18;
const eng::Color kLossRed = eng::Color::FromBytes(0xDD, 0x41, 0x3B);

void SetLabel(eng::Node* n, const std::string& text) {
    if (auto* l = n ? n->GetComponent<eng::Label>() : nullptr) l->SetText(text);
}

}  // namespace

// ---- the arithmetic ---------------------------------------------------------------------

int DayGraph::SetYMaximum(const std::vector<int>& values) {
    // Starting at 0 gives 0 for an empty list or one of losses only. With 100, -50 and 400 the
    // result is 600, so the tallest bar fills two thirds of the height.
    int top = 0;
    for (int v : values) top = std::max(top, v);
    // Held inside an int: a day's result near the int's edge must not overflow it.
    return WholeAmount(static_cast<float>(top) * 1.5f);
}

int DayGraph::AxisTop(const std::vector<int>& values) {
    // A top of 0 would turn every side label into $0, so a record such as -50, 0 is drawn on an
    // axis of 100.
    int top = SetYMaximum(values);
    return top > 0 ? top : kLeanTop;
}

// The cast comes before the subtraction, so an empty list gives -1 instead of wrapping around as
// an unsigned size would.
int DayGraph::CheckDayNum(const std::vector<int>& values) { return static_cast<int>(values.size()) - 1; }

bool DayGraph::CheckGraph(const std::vector<int>& values) {
    int zeros = 0;
    for (int v : values) zeros += v == 0 ? 1 : 0;
    // Only seven zeros count: a fresh record of three zero days gives false and is drawn with its
    // full axis.
    return zeros == kSlots;
}

float DayGraph::BarShare(int value, int yMax) {
    // Keeps the division below from dividing by zero. Otherwise 400 on an axis of 600 gives 0.667,
    // and a loss is cut to 0.
    if (yMax == 0) return 0;
    float h = static_cast<float>(value) / static_cast<float>(yMax);
    return h < 0 ? 0 : h;
}

float DayGraph::BarX(int i, float width) {
    // The wide step is 107.25. In a plot 750 wide, room is (750 - 65 - 55) / 6 = 105, so the step
    // shrinks to 105: bar 6 stands at 695 and its label ends at 750. A plot of 120 or less leaves
    // no room and keeps the wide step, so the bars neither coincide nor run backwards.
    float step = kSpacing * kSpread;
    const float room = (width - kSpacing - kLabelHalfWidth) / static_cast<float>(kSlots - 1);
    if (room > 0 && room < step) step = room;
    return kSpacing + step * static_cast<float>(i);
}

float DayGraph::GetAngleFromVectorFloat(eng::Vec2 dir) {
    float n = std::atan2(dir.y, dir.x) * 180.f / 3.14159265358979f;
    // atan2 gives -180 to 180, so the direction (1, -1) turns from -45 into 315.
    if (n < 0) n += 360;
    return n;
}

std::string DayGraph::ValueLabel(int j, int yMax) {
    // For a top of 600, j = 3 gives 257.14 and the label $257. The highest label, j = 6, reads
    // $514; the top itself has none.
    float v = static_cast<float>(j) / static_cast<float>(kSlots) * static_cast<float>(yMax);
    return fmt::format("${}", static_cast<long>(std::lround(v)));
}

std::string DayGraph::DayLabel(int day) { return fmt::format("{}일", day); }

model::Calendar DayGraph::Days() const {
    if (dayMgr) return dayMgr->Calendar();
    // No day in this scene: the stored number, as the calendar reads it.
    model::Calendar c;
    c.Load(SaveLoadManager::StoredOpenDay());
    return c;
}

// ---- the record -----------------------------------------------------------------------

void DayGraph::Init() {
    // Set even when nothing is loaded, so that a later enable does not replace values added since
    // by AddDayValue.
    IsInit = true;
    if (!graphContainer) graphContainer = GetNode()->Find("GraphContainer");
    eng::IPrefs* p = Prefs();
    if (p && p->HasKey(PrefKey::DayPlaying)) {
        dayData = SaveLoadManager::LoadDayGoldDataToJson();
        valueList = dayData.dayGoldList;
    }
}

void DayGraph::OnEnable() {
    if (!IsInit) Init();
}

void DayGraph::OnDisable() {
    for (eng::Node* b : box)
        if (b) {
            // A growth still running would go on writing the scale after the reset. At height 0
            // the newest bar can grow from the ground again next time.
            eng::KillTweens(b);
            b->localScale = {1, 0, 1};
        }
}

void DayGraph::AddDayValue(int net) {
    // The stored record must be in the lists before the append. Otherwise the save below would
    // overwrite it with this one day, and a later Init would replace the drawn list.
    if (!IsInit) Init();
    if (valueList.size() >= DayData::kMaxDays) valueList.erase(valueList.begin());
    if (dayData.dayGoldList.size() >= DayData::kMaxDays) dayData.dayGoldList.erase(dayData.dayGoldList.begin());
    valueList.push_back(net);
    dayData.dayGoldList.push_back(net);
    SaveLoadManager::SaveDayGoldDataToJson(dayData);
}

// ---- drawing ----------------------------------------------------------------------------

float DayGraph::Height() const { return graphContainer ? graphContainer->Size().y : 0; }
float DayGraph::Width() const { return graphContainer ? graphContainer->Size().x : 0; }

void DayGraph::DrawGraph() { StartSequence(ShowGraph()); }

void DayGraph::CreateDotConnection(int index, eng::Vec2 a, eng::Vec2 b) {
    eng::Node* line = dotConnection[static_cast<size_t>(index)];
    if (!line) return;
    // The piece is centred on the midpoint, as long as the distance and turned to its direction.
    // From (65, 0) to (170, 140) that is length 175 at (117.5, 70), turned by about 53 degrees.
    eng::Vec2 dir = b - a;
    line->sizeDelta = {dir.Length(), kLineThickness};
    line->anchoredPosition = a + dir * 0.5f;
    line->localRotation = {0, 0, GetAngleFromVectorFloat(dir)};
    Show(line, true);
}

eng::Task DayGraph::ShowGraph() {
    const float H = Height();
    const float W = Width();
    // Counts the bars still to come after the current one. It falls by one per bar, so d > 0 marks
    // an older bar and d == 0 the newest, which grows.
    int d = CheckDayNum(valueList);
    yMaximum = AxisTop(valueList);
    const bool empty = CheckGraph(valueList);

    for (int j = 0; j < kSlots; ++j) {
        eng::Node* label = labelTemplateY[static_cast<size_t>(j)];
        eng::Node* tick = dashTemplateY[static_cast<size_t>(j)];
        const float y = H * static_cast<float>(j) / static_cast<float>(kSlots);
        // A week of zeros shows its $0 alone.
        const bool shown = !empty || j == 0;
        if (label) {
            label->anchoredPosition = {kLabelYX, y};
            SetLabel(label, ValueLabel(j, yMaximum));
            Show(label, shown);
        }
        if (tick) {
            tick->anchoredPosition = {kLabelYX, y};
            Show(tick, !empty);
        }
    }

    // Slots beyond the values (a fresh record) stay out of sight.
    const int count = static_cast<int>(valueList.size());
    for (int i = count; i < kSlots; ++i) {
        const auto k = static_cast<size_t>(i);
        for (eng::Node* n : {box[k], labelTemplateX[k], dashTemplateX[k], dotArr[k], lossLabel[k]}) Show(n, false);
    }
    // Joining n bars takes n - 1 pieces: with three values, pieces 0 and 1 are used and 2 to 6
    // hidden. The max keeps an empty list from starting at index -1.
    for (int i = std::max(count - 1, 0); i < kSlots; ++i) Show(dotConnection[static_cast<size_t>(i)], false);

    // The newest bar is the last settled day.
    const model::Calendar days = Days();

    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<size_t>(i);
        const float x = BarX(i, W);
        const float share = empty ? 0 : BarShare(valueList[k], yMaximum);
        eng::Node* bar = box[k];
        eng::Node* dot = dotArr[k];
        if (bar) {
            bar->anchoredPosition = {x, 0};
            Show(bar, true);
        }
        if (dot) {
            dot->anchoredPosition = {x, 0};
            Show(dot, true);
        }
        if (d > 0) {
            if (bar) bar->localScale = {1, share, 1};
            if (dot) dot->anchoredPosition = {x, H * share};
        } else if (bar) {
            eng::DoScaleY(bar, share, kGrowSeconds)
                .SetEase(eng::Ease::OutCubic)
                .OnUpdate([bar, dot, H] {
                    if (dot) dot->anchoredPosition.y = H * bar->localScale.y;
                });
            // Holds back the newest day's tick, line piece and labels until its bar stands at full
            // height.
            co_await eng::WaitSeconds(kGrowSeconds);
        }

        if (eng::Node* tick = dashTemplateX[k]) {
            tick->anchoredPosition = {x, kLabelXY};
            Show(tick, !empty);
        }
        if (i > 0) {
            const float prevX = BarX(i - 1, W);
            const float prevShare = empty ? 0 : BarShare(valueList[k - 1], yMaximum);
            CreateDotConnection(i - 1, {prevX, H * prevShare}, {x, H * share});
        }
        if (eng::Node* label = labelTemplateX[k]) {
            label->anchoredPosition = {x, kLabelXY};
            SetLabel(label, DayLabel(days.GraphDay(count, d)));
            Show(label, true);
        }
        if (eng::Node* loss = lossLabel[k]) {
            const int v = valueList[k];
            loss->anchoredPosition = {x, kLossLabelY};
            if (v < 0) SetLabel(loss, UIManager::GetThousandCommaText(v));
            Show(loss, v < 0);
        }
        // Lowered only after the day label has used it.
        --d;
    }
}

// ---- the panel ----------------------------------------------------------------------------

DayGraph* BuildDayGraph(eng::Node* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::Node* root = ui::Centered(parent, "DayGraph", size.x, size.y, pos.x, pos.y);
    ui::AddImage(root, "Sprite/Graph/background.svg");
    auto* graph = root->AddComponent<DayGraph>();

    // The panel's picture draws the axes and seven grid lines: the container sits on
    // them (measured on the 940 x 660 picture and scaled with the panel). Left of the
    // axis, room for the amounts at a readable size.
    const float kx = size.x / 940.f, ky = size.y / 660.f;
    eng::Node* c = root->AddChild("GraphContainer");
    // On a panel of 940 x 660 this leaves a plot of 750 x 490.
    c->Stretch(150 * kx, 100 * ky, 40 * kx, 70 * ky);
    graph->graphContainer = c;
    const float H = c->Size().y;

    // Makes a hidden child whose position counts from the plot's bottom left corner, the origin
    // that BarX and the heights in ShowGraph use.
    auto pinned = [c](std::string name, eng::Vec2 pivot, eng::Vec2 sz) {
        eng::Node* n = c->AddChild(std::move(name));
        n->SetAnchor({0, 0});
        n->pivot = pivot;
        n->sizeDelta = sz;
        n->SetActive(false);
        return n;
    };
    const eng::Color ink = ui::kInk;
    // Children draw in the order they are made, so the loops go from back to front: side ticks,
    // bars, line pieces, dots, then ticks and labels.
    for (int j = 0; j < DayGraph::kSlots; ++j) {
        eng::Node* t = pinned(fmt::format("DashY{}", j), {0, 0.5f}, {25, 4});
        t->color = ink;
        ui::AddImage(t, "");
        graph->dashTemplateY[static_cast<size_t>(j)] = t;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        // Made at the plot's full height with the pivot at the foot, so that scaling y by a share
        // gives the bar's height and it grows upwards.
        eng::Node* b = pinned(fmt::format("Box{}", i), {0.5f, 0}, {56, H});
        ui::AddImage(b, "Sprite/Graph/bar.svg");
        b->localScale = {1, 0, 1};
        graph->box[static_cast<size_t>(i)] = b;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        eng::Node* l = pinned(fmt::format("DotConnection{}", i), {0.5f, 0.5f}, {0, DayGraph::kLineThickness});
        ui::AddImage(l, "Sprite/Graph/line.svg");
        graph->dotConnection[static_cast<size_t>(i)] = l;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        eng::Node* d = pinned(fmt::format("Dot{}", i), {0.5f, 0.5f}, {28, 28});
        ui::AddImage(d, "Sprite/Graph/dot.svg");
        graph->dotArr[static_cast<size_t>(i)] = d;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        eng::Node* t = pinned(fmt::format("DashX{}", i), {0.5f, 0}, {6, 20});
        ui::AddImage(t, "Sprite/Graph/tick.svg");
        graph->dashTemplateX[static_cast<size_t>(i)] = t;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        // The width of 110 is twice kLabelHalfWidth, which BarX relies on; change both together.
        eng::Node* l = pinned(fmt::format("LabelX{}", i), {0.5f, 1}, {110, 44});
        ui::AddLabel(l, "", 28, ink)->bold = true;
        graph->labelTemplateX[static_cast<size_t>(i)] = l;
    }
    for (int i = 0; i < DayGraph::kSlots; ++i) {
        eng::Node* l = pinned(fmt::format("LossLabel{}", i), {0.5f, 0}, {120, 38});
        ui::AddLabel(l, "", 28, kLossRed)->bold = true;
        graph->lossLabel[static_cast<size_t>(i)] = l;
    }
    for (int j = 0; j < DayGraph::kSlots; ++j) {
        // The amounts are read as the bars are: at the smallest readable size.
        eng::Node* l = pinned(fmt::format("LabelY{}", j), {1, 0.5f}, {120, 40});
        ui::AddLabel(l, "", 28, ink, eng::TextAnchor::MiddleRight);
        graph->labelTemplateY[static_cast<size_t>(j)] = l;
    }
    root->SetActive(false);
    return graph;
}

}  // namespace bs
