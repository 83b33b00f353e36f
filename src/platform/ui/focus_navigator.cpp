#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/input_system.h"
#include "platform/input/pointer_events.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace eng {

namespace {

constexpr unsigned kPressBits = kHandlerBit<PointerDownHandler> | kHandlerBit<PointerClickHandler>;
// Centres this close in height read as one row.
constexpr float kRowTolerance = 24;
// A touch area covering this share of the screen is a backdrop, not a button.
constexpr float kBackdropShare = 0.9f;

bool HasPressHandler(const Node* n) {
    for (const auto& c : n->Components())
        if (c->Enabled() && (c->HandlerBits() & kPressBits)) return true;
    return false;
}

/// The scroll view whose content holds `n`, if any.
ScrollRect* ScrollOf(const Node* n) {
    for (const Node* a = n->Parent(); a; a = a->Parent())
        if (auto* sr = a->GetComponent<ScrollRect>(); sr && sr->Enabled() && sr->content && n->IsDescendantOf(sr->content))
            return sr;
    return nullptr;
}

Vec2 CentreOf(const Node* n) { return n->WorldBounds().Center(); }

/// Forgets the focused node when it is freed.
class FocusTracker : public SceneSystem {
public:
    explicit FocusTracker(Scene&) {}
    void Update(const FrameTime&) override {}
    void OnNodeDestroyed(Node* node) override {
        if (slot && *slot == node) *slot = nullptr;
    }
    Node** slot = nullptr;
};

}  // namespace

InputSystem* FocusNavigator::Input() const {
    Scene* s = GetScene();
    return s ? &s->GetSystem<InputSystem>() : nullptr;
}

void FocusNavigator::Awake() {
    if (Scene* s = GetScene()) s->GetSystem<FocusTracker>().slot = &focused_;
}

void FocusNavigator::OnDestroy() {
    if (Scene* s = GetScene())
        if (auto* t = s->FindSystem<FocusTracker>(); t && t->slot == &focused_) t->slot = nullptr;
}

namespace {
/// A scroll view with nothing to press in it, showing only part of its content (a
/// long text): the ring may rest on it so the arrows can scroll it.
bool IsScrollText(Node* n) {
    auto* sr = n->GetComponent<ScrollRect>();
    if (!sr || !sr->Enabled() || !sr->content || !sr->CanScroll()) return false;
    bool pressable = false;
    auto find = [&](auto& self, Node* x) -> void {
        if (pressable || !x->ActiveSelf()) return;
        if (HasPressHandler(x)) pressable = true;
        for (int i = 0; i < x->ChildCount(); ++i) self(self, x->GetChild(i));
    };
    find(find, sr->content);
    return !pressable;
}
}  // namespace

namespace {
bool IsBackdropSized(const Rect& b) {
    return b.w * b.h >= kBackdropShare * CanvasTransform::kReference.x * CanvasTransform::kReference.y;
}
}  // namespace

bool FocusNavigator::BackdropPoint(Node* n, Vec2* at) {
    InputSystem* in = Input();
    if (!in) return false;
    // Its pop-up usually covers the middle: try the middle, then towards the edges.
    const Rect b = n->WorldBounds();
    const Vec2 probes[] = {{0.5f, 0.5f}, {0.5f, 0.04f}, {0.5f, 0.96f}, {0.06f, 0.5f}, {0.94f, 0.5f},
                           {0.06f, 0.04f}, {0.94f, 0.04f}, {0.06f, 0.96f}, {0.94f, 0.96f}};
    for (Vec2 f : probes) {
        const Vec2 p{b.x + f.x * b.w, b.y + f.y * b.h};
        if (in->Reaches(n, p)) {
            if (at) *at = p;
            return true;
        }
    }
    return false;
}

FocusNavigator::Kind FocusNavigator::Classify(Node* n) {
    if (!n || !n->ActiveInHierarchy() || n->IsDestroyPending()) return Kind::None;
    InputSystem* in = Input();
    if (!in) return Kind::None;
    if (!HasPressHandler(n)) {
        if (!IsScrollText(n)) return Kind::None;
        auto* sr = n->GetComponent<ScrollRect>();
        Node* view = sr->viewport ? sr->viewport : n;
        Node* hit = in->TargetAt(CentreOf(view));
        return hit && (hit == n || hit->IsDescendantOf(n)) ? Kind::Normal : Kind::None;
    }
    for (const auto& c : n->Components()) {
        if (!c->Enabled()) continue;
        if (auto* k = dynamic_cast<const KeyShortcut*>(c.get()); k && !k->inFocusRing) return Kind::None;
        if (auto* sel = dynamic_cast<const Selectable*>(c.get())) {
            if (!sel->Interactable() || dynamic_cast<const Scrollbar*>(sel)) return Kind::None;
        }
    }
    Rect b = n->WorldBounds();
    if (b.w <= 0 || b.h <= 0) return Kind::None;
    if (IsBackdropSized(b)) return BackdropPoint(n, nullptr) ? Kind::Backdrop : Kind::None;
    if (in->Reaches(n)) return Kind::Normal;
    // Out of a scroll view's window: pressable while the view can be touched, the
    // outermost handler of its item only (the ring scrolls it into view).
    ScrollRect* sr = ScrollOf(n);
    if (!sr) return Kind::None;
    for (const Node* a = n->Parent(); a && a != sr->content; a = a->Parent())
        if (HasPressHandler(a)) return Kind::None;
    Node* view = sr->viewport ? sr->viewport : sr->GetNode();
    Node* hit = in->TargetAt(CentreOf(view));
    return hit && (hit == sr->GetNode() || hit->IsDescendantOf(sr->GetNode())) ? Kind::Normal : Kind::None;
}

bool FocusNavigator::AnyNormal() {
    Scene* s = GetScene();
    if (!s) return false;
    bool any = false;
    s->ForEachShownNode([&](Node* n) {
        if (!any && (HasPressHandler(n) || n->GetComponent<ScrollRect>()) && Classify(n) == Kind::Normal) any = true;
    });
    return any;
}

bool FocusNavigator::Pressable(Node* n) {
    switch (Classify(n)) {
        case Kind::Normal: return true;
        // A pop-up closed only by a touch outside it: its backdrop is the way on.
        case Kind::Backdrop: return !AnyNormal();
        case Kind::None: return false;
    }
    return false;
}

std::vector<Node*> FocusNavigator::Candidates() {
    struct Entry {
        Node* node;
        Vec2 key;  // where it sorts: its centre, or its scroll view's top-left corner
        int tree;
    };
    std::vector<Entry> entries;
    Scene* s = GetScene();
    if (!s) return {};
    std::vector<Node*> shown;
    s->ForEachShownNode([&](Node* n) {
        if (HasPressHandler(n) || n->GetComponent<ScrollRect>()) shown.push_back(n);
    });
    std::vector<Entry> backdrops;
    for (size_t i = 0; i < shown.size(); ++i) {
        Node* n = shown[i];
        const Kind kind = Classify(n);
        if (kind == Kind::None) continue;
        if (kind == Kind::Backdrop) {
            backdrops.push_back({n, CentreOf(n), static_cast<int>(i)});
            continue;
        }
        Vec2 key = CentreOf(n);
        // A scroll view's items keep together, in their list's order.
        if (ScrollRect* sr = ScrollOf(n)) {
            Rect v = (sr->viewport ? sr->viewport : sr->GetNode())->WorldBounds();
            key = {v.x, v.yMax()};
        }
        entries.push_back({n, key, static_cast<int>(i)});
    }
    // Full-screen touch areas only when nothing else can be pressed (a result that a
    // touch anywhere closes); otherwise they are what closes a pop-up by mistake.
    if (entries.empty()) entries = std::move(backdrops);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key.y != b.key.y) return a.key.y > b.key.y;
        return a.tree < b.tree;
    });
    // Rows from the top, each from the left.
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && entries[start].key.y - entries[end].key.y <= kRowTolerance) ++end;
        std::sort(entries.begin() + static_cast<long>(start), entries.begin() + static_cast<long>(end),
                  [](const Entry& a, const Entry& b) {
                      if (a.key.x != b.key.x) return a.key.x < b.key.x;
                      return a.tree < b.tree;
                  });
        start = end;
    }
    std::vector<Node*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.node);
    return out;
}

void FocusNavigator::Focus(Node* node) {
    focused_ = node;
    shown_ = node != nullptr;
    if (node) {
        RevealInScroll(node);
        lastCentre_ = CentreOf(node);
        hasLast_ = true;
    }
    Place();
}

bool FocusNavigator::Offer(Node* node) {
    if (!node || !Pressable(node)) return false;
    focused_ = node;
    RevealInScroll(node);
    lastCentre_ = CentreOf(node);
    hasLast_ = true;
    Place();
    return true;
}

bool FocusNavigator::EnsureFocus() {
    if (focused_ && Pressable(focused_)) return true;
    std::vector<Node*> cands = Candidates();
    if (cands.empty()) {
        focused_ = nullptr;
        Place();
        return false;
    }
    Node* best = cands.front();
    if (hasLast_) {
        float bestD = std::numeric_limits<float>::infinity();
        for (Node* c : cands)
            if (float d = (CentreOf(c) - lastCentre_).Length(); d < bestD) {
                bestD = d;
                best = c;
            }
    }
    Focus(best);
    return true;
}

void FocusNavigator::Step(int step) {
    shown_ = true;
    std::vector<Node*> cands = Candidates();
    if (cands.empty()) {
        Focus(nullptr);
        return;
    }
    auto it = std::find(cands.begin(), cands.end(), focused_);
    if (it == cands.end()) {
        EnsureFocus();
        return;
    }
    const long n = static_cast<long>(cands.size());
    long i = ((it - cands.begin()) + step) % n;
    if (i < 0) i += n;
    Focus(cands[static_cast<size_t>(i)]);
}

void FocusNavigator::Move(Vec2 dir) {
    shown_ = true;
    if (!EnsureFocus()) return;
    // What is focused may turn the move into its own (a carousel's next item).
    for (Node* a = focused_; a; a = a->Parent()) {
        for (const auto& c : a->Components()) {
            if (!c->Enabled() || !(c->HandlerBits() & kHandlerBit<MoveHandler>)) continue;
            if (auto* h = dynamic_cast<MoveHandler*>(c.get()); h && h->OnMove(focused_, dir)) {
                EnsureFocus();
                return;
            }
        }
    }
    std::vector<Node*> cands = Candidates();
    const Vec2 from = CentreOf(focused_);
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    bool bestInCone = false;
    for (Node* c : cands) {
        if (c == focused_) continue;
        Vec2 d = CentreOf(c) - from;
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        bool inCone = across <= along;
        float score = along + 2 * across;
        // Within 45 degrees of the key's direction beats anything further aside.
        if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = c;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    if (best) {
        Focus(best);
        return;
    }
    // Nothing that way: on through the reading order, round at the end.
    Step(dir.x > 0 || dir.y < 0 ? 1 : -1);
}

bool FocusNavigator::Press() {
    InputSystem* in = Input();
    if (!shown_ || !in || !EnsureFocus()) return false;
    Node* n = focused_;
    if (auto* slider = n->GetComponent<Slider>()) return slider->TakeKeyFocus();
    if (!HasPressHandler(n)) return false;  // a text to scroll: the arrows do that
    RevealInScroll(n);
    Vec2 at = CentreOf(n);
    if (IsBackdropSized(n->WorldBounds())) {
        if (!BackdropPoint(n, &at)) return false;
    } else {
        Node* hit = in->TargetAt(at);
        if (!hit || !(hit == n || hit->IsDescendantOf(n))) return false;
    }
    in->InjectPointerDown(at, InputSystem::kKeyPointer);
    in->InjectPointerUp(at, InputSystem::kKeyPointer);
    return true;
}

void FocusNavigator::RevealInScroll(Node* n) {
    for (Node* item = n; item;) {
        ScrollRect* sr = ScrollOf(item);
        if (!sr) break;
        sr->Reveal(item);
        item = sr->GetNode();  // a list inside a list: the outer one shows the inner one
    }
}

bool FocusNavigator::OnKeyPressed(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::PadLeftShoulder:  // a controller's step back (its right shoulder is Tab)
        case Key::Enter: break;
        default: return false;
    }
    if (!shown_) {
        // The first key shows where the ring is; the next ones move it or press.
        shown_ = true;
        bool any = EnsureFocus();
        if (!any) shown_ = false;
        return any;
    }
    switch (key) {
        case Key::Tab: Step(1); break;
        case Key::PadLeftShoulder: Step(-1); break;
        case Key::Left: Move({-1, 0}); break;
        case Key::Right: Move({1, 0}); break;
        case Key::Up: Move({0, 1}); break;
        case Key::Down: Move({0, -1}); break;
        case Key::Enter: return Press();
        default: break;
    }
    return focused_ != nullptr;
}

void FocusNavigator::Update() {
    if (!shown_) return;
    InputSystem* in = Input();
    // The pointer is back in use: the ring goes until the next navigation key.
    if (in && in->AnyPointerDown(InputSystem::kKeyPointer)) {
        shown_ = false;
        Place();
        return;
    }
    if (focused_ && Pressable(focused_))
        lastCentre_ = CentreOf(focused_);
    else
        EnsureFocus();
    Place();
}

void FocusNavigator::Place() {
    Node* ring = GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr;
    if (!ring) return;
    const bool on = shown_ && focused_;
    if (ring->ActiveSelf() != on) ring->SetActive(on);
    if (!on) return;
    Rect b = focused_->WorldBounds();
    // Round the whole screen the ring goes inside its edge, where it can be seen.
    const float m = IsBackdropSized(b) ? -2 * margin : margin;
    ring->sizeDelta = {b.w + 2 * m, b.h + 2 * m};
    ring->SetWorldPosition(b.Center());
}

}  // namespace eng
