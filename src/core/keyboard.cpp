#include "core/keyboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

// Over every canvas of the game, so the ring shows on the pause and quit pop-ups too.
constexpr int kFocusOrder = 200;

const eng::Color kRingDark = eng::Color::FromBytes(0x2B, 0x1A, 0x0C);
const eng::Color kRingLight = eng::Color::FromBytes(0xFF, 0xD8, 0x3B);

/// Four bars of `thickness` along the inside of the parent's edges, `inset` in.
void Frame(eng::Node* parent, const char* name, float inset, float thickness, eng::Color color) {
    eng::Node* frame = ui::Stretched(parent, name);
    struct Bar {
        const char* name;
        eng::Vec2 anchorMin, anchorMax, pivot;
    };
    // Each bar's pivot sits on the edge it hugs, so its thickness grows inward from that edge.
    const Bar bars[4] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}},
                         {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}},
                         {"Left", {0, 0}, {0, 1}, {0, 0.5f}},
                         {"Right", {1, 0}, {1, 1}, {1, 0.5f}}};
    for (const Bar& b : bars) {
        eng::Node* n = frame->AddChild(b.name);
        n->anchorMin = b.anchorMin;
        n->anchorMax = b.anchorMax;
        n->pivot = b.pivot;
        // Equal y anchors mean the bar runs along the top or bottom edge; the side bars span y
        // from 0 to 1.
        const bool across = b.anchorMin.y == b.anchorMax.y;
        // Along the edge the size is relative to the parent, across it absolute. In a 100 by 100
        // ring, inset 3 and thickness 8 give a top bar 94 long and 8 high.
        n->sizeDelta = across ? eng::Vec2{-2 * inset, thickness} : eng::Vec2{thickness, -2 * inset};
        // The offset always points inward: down from the top, up from the bottom, right from the
        // left edge, left from the right edge.
        n->anchoredPosition = across ? eng::Vec2{0, b.pivot.y == 1 ? -inset : inset}
                                     : eng::Vec2{b.pivot.x == 0 ? inset : -inset, 0};
        n->color = color;
        // The bars must not catch taps, or they would block the button they surround.
        ui::AddImage(n, "")->raycastTarget = false;
    }
}

}  // namespace

eng::FocusNavigator* BuildFocusRing(eng::Scene& scene) {
    eng::Node* canvas = eng::Canvas::Create(scene, "FocusCanvas", kFocusOrder);
    eng::Node* nav = ui::Stretched(canvas, "Navigator");
    auto* navigator = nav->AddComponent<eng::FocusNavigator>();
    navigator->margin = 10;
    eng::Node* ring = ui::Centered(nav, "Ring", 100, 100);
    // Dark, light, dark: the ring reads on the cream pop-ups and on the dark grill.
    Frame(ring, "Outer", 0, 14, kRingDark);
    Frame(ring, "Band", 3, 8, kRingLight);
    ring->SetActive(false);
    return navigator;
}

namespace {

void BuildHelpPopUp(eng::Node* canvas, KeyHelp& help) {
    eng::Node* pop = ui::Stretched(canvas, "HelpPopUp");
    ui::Dimmer(pop, "Back");
    eng::Node* panel = ui::Centered(pop, "Panel", 940, 1420);
    ui::AddImage(panel, "Sprite/UI/popup_large.svg");
    ui::AddImage(ui::Centered(panel, "Header", 640, 130, 0, 660), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(panel, "Title", 600, 110, 0, 665), "키보드 조작", 52, eng::Color::White())->bold = true;
    ui::AddLabel(ui::Centered(panel, "Hint", 820, 90, 0, 540), "틀의 키를 누를 때마다 반죽 → 재료 → 뒤집기 → 꺼내기", 32,
                 ui::kInk);

    const auto& rows = KeyBindings();
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = 440.f - 92.f * static_cast<float>(i);
        eng::Node* row = ui::Centered(panel, fmt::format("Row{}", i), 840, 84, 0, y);
        eng::Node* key = ui::Place(row, "Key", 0, 2, 270, 80);
        ui::AddImage(key, "Sprite/UI/key_cap.svg");
        eng::Label* k = ui::AddLabel(ui::Place(key, "Text", 10, 0, 250, 72), rows[i].keys, 34, ui::kInk);
        k->bold = true;
        k->wordWrap = false;
        eng::Label* pad = ui::AddLabel(ui::Place(row, "Pad", 280, 0, 170, 84), rows[i].pad, 30, ui::kInk);
        pad->bold = true;
        pad->wordWrap = false;
        ui::AddLabel(ui::Place(row, "Text", 460, 0, 380, 84), rows[i].action, 32, ui::kInk, eng::TextAnchor::MiddleLeft);
    }
    eng::Node* close = ui::Centered(panel, "CloseBtn", 360, 120, 0, -600);
    ui::AddTextButton(close, "Sprite/UI/btn_green.svg", "닫기")->onClick.AddListener([&help] { help.Close(); });
    pop->SetActive(false);
    help.popUp = pop;
}

}  // namespace

const std::vector<KeyBinding>& KeyBindings() {
    // The controller's column: the d-pad and A work the pan under the cursor.
    static const std::vector<KeyBinding> rows = {
        {"1  2  3  4", "위 줄 붕어빵 틀", "십자 + A"},
        {"Q  W  E  R", "가운데 줄 붕어빵 틀", "십자 + A"},
        {"A  S  D  F", "아래 줄 붕어빵 틀", "십자 + A"},
        {"Space", "손님에게 붕어빵 건네기", "X"},
        {"Tab  ← ↑ → ↓", "버튼 고르기, 긴 글 넘기기", "LB RB 십자"},
        {"Enter", "고른 버튼 누르기, 복권 긁기", "A"},
        {"P", "일시 정지 / 계속하기", "Start"},
        {"Esc", "뒤로 (두 번: 종료 창)", "B"},
        {"F1", "이 도움말 열기 / 닫기", "Back"},
        {"F11", "전체 화면 켜기 / 끄기", ""},
    };
    return rows;
}

// The node's own active flag is the only open state, so nothing can fall out of step with it.
// Before the pop-up is built this is false.
bool KeyHelp::IsOpen() const { return popUp && popUp->ActiveSelf(); }

void KeyHelp::Open() {
    if (!popUp || IsOpen()) return;
    // Reading the keys mid-day must not cost the stall its guests.
    if (pause) pause->PauseIfRunning();
    popUp->SetActive(true);
    Sfx("UIButton");
}

void KeyHelp::Close() {
    if (!IsOpen()) return;
    popUp->SetActive(false);
    Sfx("UIButton");
}

bool KeyHelp::OnKeyPressed(eng::Key key) {
    // Other keys are reported as not handled, even while the help is open.
    if (key != eng::Key::F1) return false;
    if (IsOpen())
        Close();
    else
        Open();
    return true;
}

bool EscapeCloser::IsCloseButton(std::string_view name) {
    for (std::string_view n : {"CloseBtn", "ExitBtn", "NoBtn", "BackBtn", "ResumeBtn"})
        if (name == n) return true;
    return false;
}

eng::Node* EscapeCloser::Target() {
    eng::Scene* scene = GetScene();
    if (!scene) return nullptr;
    eng::InputSystem& in = scene->GetSystem<eng::InputSystem>();
    // Top first: canvases from the highest sorting order down, later nodes before earlier.
    std::vector<eng::Node*> canvases;
    eng::Node* root = scene->Root();
    for (int i = 0; i < root->ChildCount(); ++i) canvases.push_back(root->GetChild(i));
    std::stable_sort(canvases.begin(), canvases.end(), [](const eng::Node* a, const eng::Node* b) {
        return eng::Canvas::OrderOf(a) > eng::Canvas::OrderOf(b);
    });
    eng::Node* found = nullptr;
    auto walk = [&](auto& self, eng::Node* n) -> void {
        if (found || !n->ActiveSelf()) return;
        for (int i = n->ChildCount() - 1; i >= 0 && !found; --i) self(self, n->GetChild(i));
        // The association's own exit opens the business day: that is no closing.
        if (!found && IsCloseButton(n->Name()) && !(n->Parent() && n->Parent()->Name() == "AssoPopUp") &&
            in.Reaches(n))
            found = n;
    };
    for (eng::Node* c : canvases) {
        walk(walk, c);
        if (found) break;
    }
    return found;
}

bool EscapeCloser::OnKeyPressed(eng::Key key) {
    if (key != eng::Key::Escape) return false;
    eng::Node* close = Target();
    return close && GetScene()->GetSystem<eng::InputSystem>().TapNode(close);
}

// ---- the pan cursor -----------------------------------------------------------------------

bool PanCursor::PansReachable() {
    eng::Scene* scene = GetScene();
    if (!scene) return false;
    eng::InputSystem& in = scene->GetSystem<eng::InputSystem>();
    for (eng::Node* p : pans)
        if (in.Reaches(p)) return true;
    return false;
}

void PanCursor::Place() {
    if (!mark || index_ < 0 || index_ >= static_cast<int>(pans.size())) return;
    const eng::Node* pan = pans[static_cast<size_t>(index_)];
    // The mark sits in the same frame as the pans (both fill the grill).
    mark->anchorMin = pan->anchorMin;
    mark->anchorMax = pan->anchorMax;
    mark->pivot = pan->pivot;
    mark->anchoredPosition = pan->anchoredPosition;
    mark->sizeDelta = pan->sizeDelta + eng::Vec2{16, 16};
}

bool PanCursor::OnKeyPressed(eng::Key key) {
    using eng::Key;
    const bool move = key == Key::PadUp || key == Key::PadDown || key == Key::PadLeft || key == Key::PadRight;
    if (!move && key != Key::PadA) return false;
    if (pans.size() != static_cast<size_t>(kColumns * kRows) || !PansReachable()) return false;
    if (key == Key::PadA) {
        if (!shown_ || (ring && ring->Focused())) return false;  // A presses what the ring is on
        eng::Node* pan = pans[static_cast<size_t>(index_)];
        GetScene()->GetSystem<eng::InputSystem>().TapNode(pan);
        return true;  // a pan mid-turn takes no tap, but A stays the pan's
    }
    if (shown_ && !(ring && ring->Focused())) {
        int col = index_ % kColumns, row = index_ / kColumns;
        if (key == Key::PadLeft) col = std::max(0, col - 1);
        if (key == Key::PadRight) col = std::min(kColumns - 1, col + 1);
        if (key == Key::PadUp) row = std::max(0, row - 1);
        if (key == Key::PadDown) row = std::min(kRows - 1, row + 1);
        index_ = row * kColumns + col;
    }
    // The first press shows the cursor where it was; the ring gives way to it.
    shown_ = true;
    if (ring) ring->Focus(nullptr);
    Place();
    if (mark) mark->SetActive(true);
    return true;
}

void PanCursor::Update() {
    if (!shown_) return;
    eng::Scene* scene = GetScene();
    bool hide = !scene || (ring && ring->Focused()) || !PansReachable();
    // A press of the mouse or a finger means the controller was put down.
    if (scene && scene->GetSystem<eng::InputSystem>().AnyPointerDown(eng::InputSystem::kKeyPointer)) hide = true;
    if (hide) {
        shown_ = false;
        if (mark) mark->SetActive(false);
    }
}

KeyHelp* BuildKeyHelp(eng::Node* canvas, eng::Node* managers, PauseGame* pause) {
    auto* help = managers->AddChild("KeyHelp")->AddComponent<KeyHelp>();
    help->pause = pause;
    BuildHelpPopUp(canvas, *help);
    return help;
}

void BuildKeyboard(eng::Scene& scene, GameSceneRefs& refs) {
    eng::FocusNavigator* ring = BuildFocusRing(scene);
    refs.focusRing = ring;
    BuildKeyHelp(refs.systemCanvas, refs.managers, refs.pauseGame);
    refs.managers->AddChild("EscapeCloser")->AddComponent<EscapeCloser>();

    // A controller: the pan cursor on the grill, Y opens the stock bag.
    if (refs.grill) {
        eng::Node* mark = ui::Stretched(refs.grill, "PanCursor");
        Frame(mark, "Outer", 0, 14, kRingDark);
        Frame(mark, "Band", 3, 8, kRingLight);
        mark->SetActive(false);
        auto* cursor = refs.grill->AddComponent<PanCursor>();
        cursor->mark = mark;
        cursor->ring = ring;
        cursor->pans = refs.pans;
    }
    if (refs.stockBagBtn)
        refs.stockBagBtn->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{eng::Key::PadY}, true);  // still a stop of the ring

    // P pauses, and on the pause pop-up resumes (the one a tap could reach takes it).
    if (refs.pauseBtn) refs.pauseBtn->GetNode()->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{eng::Key::P}, true);
    if (refs.resumeBtn)
        refs.resumeBtn->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{eng::Key::P}, true);
}

}  // namespace bs
