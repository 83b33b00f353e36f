#include "platform/input/input_system.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/input/key_events.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"

namespace eng {

namespace {

/// The nearest node, from `n` up, with an enabled component implementing one of
/// the handlers in `bits`.
Node* FindHandlerNode(Node* n, unsigned bits) {
    for (; n; n = n->Parent()) {
        for (auto& c : n->Components())
            if (c->Enabled() && (c->HandlerBits() & bits)) return n;
    }
    return nullptr;
}

template <class H>
Node* FindHandlerNode(Node* n) {
    return FindHandlerNode(n, kHandlerBit<H>);
}

Node* FindDragHandlerNode(Node* n) {
    return FindHandlerNode(n, kHandlerBit<BeginDragHandler> | kHandlerBit<DragHandler> | kHandlerBit<EndDragHandler>);
}

/// Calls `fn` on every enabled H component of a shown node. Index loop: a handler
/// may add components; the node itself cannot vanish (destruction is deferred).
template <class H, class Fn>
void Send(Node* n, Fn&& fn) {
    if (!n || !n->ActiveInHierarchy() || n->IsDestroyPending()) return;
    const auto& comps = n->Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->Enabled() || !(c->HandlerBits() & kHandlerBit<H>)) continue;
        if (auto* h = dynamic_cast<H*>(c)) fn(*h);
    }
}

bool ChainHoldsFocus(Node* n, TextInputTarget* focused) {
    // Rare (a press while a field has the focus): the plain casts will do.
    for (; n; n = n->Parent())
        for (auto& c : n->Components())
            if (dynamic_cast<TextInputTarget*>(c.get()) == focused) return true;
    return false;
}

}  // namespace

InputSystem::InputSystem(Scene& scene) : scene_(scene) {}
InputSystem::~InputSystem() = default;

InputSystem::Pointer& InputSystem::GetPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(Pointer{});
    pointers_.back().id = id;
    return pointers_.back();
}

const InputSystem::Pointer* InputSystem::FindPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool InputSystem::IsPointerDown(int pointerId) const {
    const Pointer* p = FindPointer(pointerId);
    return p && p->down;
}

bool InputSystem::AnyPointerDown(int exceptId) const {
    for (const auto& p : pointers_)
        if (p.down && p.id != exceptId) return true;
    return false;
}

Vec2 InputSystem::PointerPosition(int pointerId) const {
    const Pointer* p = FindPointer(pointerId);
    return p ? p->position : Vec2{};
}

PointerEvent InputSystem::MakeEvent(const Pointer& p, Vec2 delta) const {
    PointerEvent ev;
    ev.position = p.position;
    ev.delta = delta;
    ev.pressPosition = p.pressPosition;
    ev.pointerId = p.id;
    ev.pressTarget = p.pressTarget;
    ev.dragging = p.dragging;
    return ev;
}

// ---- hit testing -----------------------------------------------------------------

namespace {
/// The root's children in draw order: by sorting order, ties in tree order. Each
/// canvas's order is read once, as reading it looks through the node's components,
/// and every tap and every covered-button check starts here.
void CanvasesInDrawOrder(Node* root, std::vector<Node*>& out) {
    thread_local std::vector<std::pair<int, Node*>> keyed;
    keyed.clear();
    for (int i = 0; i < root->ChildCount(); ++i) {
        Node* c = root->GetChild(i);
        keyed.emplace_back(Canvas::OrderOf(c), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& k : keyed) out.push_back(k.second);
}
}  // namespace

void InputSystem::HitTest(Node* n, const Vec2* points, Node** hits, unsigned& open, const Affine& parentWorld,
                          Vec2 parentSize, Vec2 parentPivot) {
    if (!n->ActiveSelf()) return;
    // The node's world matrix and size, carried down the walk in the same steps
    // Node::WorldMatrix takes, so targets need not climb the tree for them.
    const Affine world = parentWorld * n->LocalMatrixIn(parentSize, parentPivot);
    const Vec2 size = n->SizeIn(parentSize);
    // The points that go on to the children: a clipper keeps out those outside it.
    unsigned inside = open;
    for (auto& c : n->Components()) {
        if (!c->Enabled()) continue;
        if (const Clipper* clip = c->AsClipper()) {
            const Rect r = clip->ClipRect();
            for (unsigned m = inside; m; m &= m - 1)
                if (const int i = std::countr_zero(m); !r.Contains(points[i])) inside &= ~(1u << i);
            break;
        }
    }
    if (inside) {
        unsigned left = inside;
        for (int i = n->ChildCount() - 1; i >= 0 && left; --i)
            HitTest(n->GetChild(i), points, hits, left, world, size, n->pivot);
        open &= ~(inside & ~left);  // found under a child
    }
    for (auto& c : n->Components()) {
        if (!open) return;
        if (!c->Enabled()) continue;
        if (const RaycastTarget* rt = c->AsRaycastTarget())
            for (unsigned m = open; m; m &= m - 1)
                if (const int i = std::countr_zero(m); rt->RaycastHitIn(points[i], world, size)) {
                    hits[i] = n;
                    open &= ~(1u << i);
                }
    }
}

Node* InputSystem::TargetAt(Vec2 canvasPos) {
    Node* hit = nullptr;
    TargetsAt({&canvasPos, 1}, {&hit, 1});
    return hit;
}

void InputSystem::TargetsAt(std::span<const Vec2> points, std::span<Node*> hits) {
    std::fill(hits.begin(), hits.end(), nullptr);
    Node* root = scene_.Root();
    if (!root->ActiveSelf()) return;
    // The draw order, walked backwards: the canvas drawn last is hit first.
    CanvasesInDrawOrder(root, canvases_);
    const Affine rootWorld = Affine{} * root->LocalMatrixIn({0, 0}, {0, 0});
    const Vec2 rootSize = root->SizeIn({0, 0});
    constexpr size_t kBatch = 32;  // one bit of the mask a point
    for (size_t first = 0; first < points.size() && first < hits.size(); first += kBatch) {
        const size_t count = std::min({kBatch, points.size() - first, hits.size() - first});
        const Vec2* pts = points.data() + first;
        Node** out = hits.data() + first;
        unsigned open = count == kBatch ? ~0u : (1u << count) - 1;
        for (auto it = canvases_.rbegin(); it != canvases_.rend() && open; ++it)
            HitTest(*it, pts, out, open, rootWorld, rootSize, root->pivot);
        for (auto& c : root->Components()) {
            if (!open) break;
            if (const RaycastTarget* rt = c->AsRaycastTarget(); rt && c->Enabled())
                for (unsigned m = open; m; m &= m - 1)
                    if (const int i = std::countr_zero(m); rt->RaycastHitIn(pts[i], rootWorld, rootSize)) {
                        out[i] = root;
                        open &= ~(1u << i);
                    }
        }
    }
}

// ---- hover --------------------------------------------------------------------------

void InputSystem::UpdateHover(Pointer& p, Node* target, const PointerEvent& ev) {
    if (p.hoverValid && p.hovered == target) return;
    chainOld_.clear();
    chainNew_.clear();
    for (Node* n = p.hoverValid ? p.hovered : nullptr; n; n = n->Parent()) chainOld_.push_back(n);
    for (Node* n = target; n; n = n->Parent()) chainNew_.push_back(n);
    // Nodes in both chains (the common ancestors) keep the pointer: they hear nothing.
    size_t keep = 0;
    while (keep < chainOld_.size() && keep < chainNew_.size() &&
           chainOld_[chainOld_.size() - 1 - keep] == chainNew_[chainNew_.size() - 1 - keep])
        ++keep;
    p.hovered = target;
    p.hoverValid = true;
    for (size_t i = 0; i + keep < chainOld_.size(); ++i)
        Send<PointerExitHandler>(chainOld_[i], [&](PointerExitHandler& h) { h.OnPointerExit(ev); });
    for (size_t i = chainNew_.size() - keep; i-- > 0;)
        Send<PointerEnterHandler>(chainNew_[i], [&](PointerEnterHandler& h) { h.OnPointerEnter(ev); });
}

// ---- pointer events ---------------------------------------------------------------

void InputSystem::InjectPointerDown(Vec2 canvasPos, int pointerId) {
    if (IsPointerDown(pointerId)) InjectPointerUp(canvasPos, pointerId);  // a lost release
    Node* target = TargetAt(canvasPos);
    Pointer& p = GetPointer(pointerId);
    Vec2 delta = p.hoverValid ? canvasPos - p.position : Vec2{};
    p.position = canvasPos;
    UpdateHover(p, target, MakeEvent(p, delta));

    // A press outside the focused field ends its editing; a press on it keeps it.
    if (TextFocus* focus = scene_.FindSystem<TextFocus>(); focus && focus->Focused())
        if (!ChainHoldsFocus(target, focus->Focused())) focus->SetFocus(nullptr);

    Pointer& q = GetPointer(pointerId);  // hooks above cannot add pointers, but stay safe
    q.down = true;
    q.dragging = false;
    q.clickEligible = true;
    q.pressPosition = canvasPos;
    q.pressTarget = target;
    q.downHandler = FindHandlerNode<PointerDownHandler>(target);
    q.upHandler = FindHandlerNode<PointerUpHandler>(target);
    q.clickHandler = FindHandlerNode<PointerClickHandler>(target);
    q.dragHandler = FindDragHandlerNode(target);
    PointerEvent ev = MakeEvent(q, delta);
    Send<PointerDownHandler>(q.downHandler, [&](PointerDownHandler& h) { h.OnPointerDown(ev); });
}

void InputSystem::InjectPointerMove(Vec2 canvasPos, int pointerId) {
    Node* target = TargetAt(canvasPos);
    Pointer& p = GetPointer(pointerId);
    Vec2 delta = p.hoverValid || p.down ? canvasPos - p.position : Vec2{};
    p.position = canvasPos;
    UpdateHover(p, target, MakeEvent(p, delta));
    if (!p.down) return;

    if (!p.dragging && p.dragHandler && (canvasPos - p.pressPosition).Length() > kDragThreshold) {
        p.dragging = true;
        p.clickEligible = false;
        PointerEvent ev = MakeEvent(p, delta);
        // Begin-drag goes where the press began so the drag starts at the press point.
        Send<BeginDragHandler>(p.dragHandler, [&](BeginDragHandler& h) { h.OnBeginDrag(ev); });
        // A drag taken over by an ancestor (a scroll view) releases the pressed child.
        if (p.upHandler && p.upHandler != p.dragHandler) {
            Node* up = p.upHandler;
            p.upHandler = nullptr;
            Send<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
        }
        p.downHandler = nullptr;
        p.clickHandler = nullptr;
    }
    if (p.dragging) {
        PointerEvent ev = MakeEvent(p, delta);
        Send<DragHandler>(p.dragHandler, [&](DragHandler& h) { h.OnDrag(ev); });
    }
}

void InputSystem::InjectPointerUp(Vec2 canvasPos, int pointerId) {
    Node* target = TargetAt(canvasPos);
    Pointer& p = GetPointer(pointerId);
    Vec2 delta = canvasPos - p.position;
    p.position = canvasPos;
    if (p.down) {
        // Copy what the release needs: handlers may start another press.
        Node* up = p.upHandler;
        Node* click = p.clickEligible ? p.clickHandler : nullptr;
        Node* drag = p.dragging ? p.dragHandler : nullptr;
        PointerEvent ev = MakeEvent(p, delta);
        p.down = false;
        p.dragging = false;
        p.clickEligible = false;
        p.pressTarget = nullptr;
        p.downHandler = p.upHandler = p.clickHandler = p.dragHandler = nullptr;
        Send<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
        if (click && FindHandlerNode<PointerClickHandler>(target) == click)
            Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(ev); });
        if (drag) Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(ev); });
    }
    Pointer& q = GetPointer(pointerId);
    PointerEvent hoverEv = MakeEvent(q, delta);
    // A finger lifted is gone; the mouse stays where it is.
    UpdateHover(q, pointerId == 0 ? target : nullptr, hoverEv);
}

void InputSystem::InjectPointerLeave(int pointerId) {
    Pointer& p = GetPointer(pointerId);
    UpdateHover(p, nullptr, MakeEvent(p, {}));
}

bool InputSystem::InjectScroll(Vec2 canvasPos, Vec2 amount) {
    if (amount == Vec2{}) return false;
    ScrollEvent ev{canvasPos, amount};
    for (Node* n = TargetAt(canvasPos); n; n = n->Parent()) {
        n = FindHandlerNode(n, kHandlerBit<ScrollHandler>);
        if (!n) return false;
        bool taken = false;
        Send<ScrollHandler>(n, [&](ScrollHandler& h) { taken = taken || h.OnScroll(ev); });
        if (taken) return true;
    }
    return false;
}

// ---- keys and text ------------------------------------------------------------------

namespace {
// Events arrive between frames and belong to the frame about to run; one arriving
// during a Tick belongs to that frame.
long EventFrame(const Scene& s) { return s.InTick() ? s.Time().frameCount : s.Time().frameCount + 1; }
}  // namespace

void InputSystem::InjectBackKey() { backFrame_ = EventFrame(scene_); }

bool InputSystem::BackKeyPressedThisFrame() const { return backFrame_ == EventFrame(scene_); }

void InputSystem::InjectText(std::string_view utf8) {
    if (TextFocus* f = scene_.FindSystem<TextFocus>(); f && f->Focused()) f->Focused()->OnTextInput(utf8);
}

void InputSystem::InjectComposition(std::string_view utf8) {
    if (TextFocus* f = scene_.FindSystem<TextFocus>(); f && f->Focused()) f->Focused()->OnTextComposition(utf8);
}

void InputSystem::InjectEditKey(EditKey key) {
    if (TextFocus* f = scene_.FindSystem<TextFocus>(); f && f->Focused()) f->Focused()->OnEditKey(key);
}

bool InputSystem::InjectKey(Key key) {
    // Draw order (canvases by sorting order, each in tree order), walked backwards.
    keyOrder_.clear();
    Node* root = scene_.Root();
    if (!root->ActiveSelf()) return false;
    std::vector<Node*> canvases;
    CanvasesInDrawOrder(root, canvases);
    auto walk = [this](auto& self, Node* n) -> void {
        if (!n->ActiveSelf()) return;
        keyOrder_.push_back(n);
        for (int i = 0; i < n->ChildCount(); ++i) self(self, n->GetChild(i));
    };
    for (Node* c : canvases) walk(walk, c);
    // A handler may show, hide or add nodes: the order was taken before any of them ran.
    std::vector<Node*> order;
    order.swap(keyOrder_);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node* n = *it;
        if (!n->ActiveInHierarchy() || n->IsDestroyPending()) continue;
        const auto& comps = n->Components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->Enabled() || !(c->HandlerBits() & kHandlerBit<KeyHandler>)) continue;
            if (auto* h = dynamic_cast<KeyHandler*>(c); h && h->OnKeyPressed(key)) {
                order.swap(keyOrder_);
                return true;
            }
        }
    }
    order.swap(keyOrder_);
    return false;
}

bool InputSystem::Reaches(Node* node) { return node && Reaches(node, node->WorldBounds().Center()); }

bool InputSystem::Reaches(Node* node, Vec2 canvasPos) {
    if (!node || !node->ActiveInHierarchy() || node->IsDestroyPending()) return false;
    return HandledBy(TargetAt(canvasPos), node);
}

bool InputSystem::HandledBy(Node* hit, Node* node) {
    return hit && FindHandlerNode(hit, kHandlerBit<PointerDownHandler> | kHandlerBit<PointerClickHandler>) == node;
}

bool InputSystem::TapNode(Node* node) {
    if (!Reaches(node)) return false;
    Vec2 at = node->WorldBounds().Center();
    InjectPointerDown(at, kKeyPointer);
    InjectPointerUp(at, kKeyPointer);
    return true;
}

// ---- scene system -------------------------------------------------------------------

void InputSystem::Update(const FrameTime&) {}

// ---- covers -------------------------------------------------------------------------

bool InputSystem::HitsBefore(const Node* a, const Node* b) {
    // The same order TargetAt walks: canvases from the highest sorting order down
    // (the later one first among equals), later siblings first, children before
    // their parent.
    std::vector<const Node*> ca, cb;
    for (const Node* n = a; n; n = n->Parent()) ca.push_back(n);
    for (const Node* n = b; n; n = n->Parent()) cb.push_back(n);
    std::reverse(ca.begin(), ca.end());
    std::reverse(cb.begin(), cb.end());
    if (ca.empty() || cb.empty() || ca.front() != cb.front()) return false;
    size_t k = 1;
    while (k < ca.size() && k < cb.size() && ca[k] == cb[k]) ++k;
    if (k == ca.size()) return false;  // a is b or one of its ancestors
    if (k == cb.size()) return true;   // a lies inside b
    if (k == 1) {
        const int oa = Canvas::OrderOf(ca[1]), ob = Canvas::OrderOf(cb[1]);
        if (oa != ob) return oa > ob;
    }
    return ca[k]->SiblingIndex() > cb[k]->SiblingIndex();
}

void InputSystem::AddCover(Node* cover) {
    if (cover && std::find(covers_.begin(), covers_.end(), cover) == covers_.end()) covers_.push_back(cover);
}

void InputSystem::RemoveCover(Node* cover) { std::erase(covers_, cover); }

bool InputSystem::UnderCover(Node* node) {
    if (covers_.empty() || !node || !node->ActiveInHierarchy()) return false;
    // The middle of what is on the screen of it: a panel slid mostly out of sight
    // shows only its tab.
    const Rect shown = node->WorldBounds().Intersect(scene_.Root()->WorldBounds());
    const Vec2 at = shown.w > 0 && shown.h > 0 ? shown.Center() : node->WorldBounds().Center();
    if (Reaches(node, at)) return false;
    for (Node* cover : covers_) {
        if (cover == node || !cover->ActiveInHierarchy() || !HitsBefore(cover, node)) continue;
        for (auto& c : cover->Components())
            if (const RaycastTarget* rt = c->AsRaycastTarget(); rt && c->Enabled() && rt->RaycastHit(at)) return true;
    }
    return false;
}

void InputSystem::OnNodeDestroyed(Node* node) {
    RemoveCover(node);
    for (auto& p : pointers_) {
        if (p.pressTarget == node) p.pressTarget = nullptr;
        if (p.downHandler == node) p.downHandler = nullptr;
        if (p.upHandler == node) p.upHandler = nullptr;
        if (p.clickHandler == node) p.clickHandler = nullptr;
        if (p.dragHandler == node) p.dragHandler = nullptr;
        // The tree is still whole here and subtrees are reported parent first, so the
        // hover moves up to the surviving parent, which keeps its entered state.
        if (p.hovered && (p.hovered == node || p.hovered->IsDescendantOf(node))) p.hovered = node->Parent();
    }
}

bool BackKeyPressedThisFrame(Scene& scene) {
    InputSystem* in = scene.FindSystem<InputSystem>();
    return in && in->BackKeyPressedThisFrame();
}

}  // namespace eng
