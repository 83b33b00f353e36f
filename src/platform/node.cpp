/*
 * Keeps the tree of nodes that a scene is made of: parents own their children, and nodes own their
 * components. Changes to the tree are reported to the scene, and while it runs, components are
 * told when their node becomes shown or hidden, which needs the node and all its ancestors active.
 * Layout is computed on demand from anchors, pivot and parent size; sizes and matrices are not
 * cached, so a changed field counts at the next query. Destruction is queued while the scene runs
 * and immediate otherwise.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

#include "platform/component.h"
#include "platform/scene.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

}  // namespace

void DeliverShown(Node* n);
void DeliverHidden(Node* n);

unsigned long long Node::madeCounter_ = 0;

Node::Node(std::string name) : name_(std::move(name)), made_(++madeCounter_) {}

Node::~Node() {
    // Children first, then our components, so a component's destructor never sees
    // a half-torn subtree beneath it.
    children_.clear();
    components_.clear();
}

// The walk stops before the parentless root, so the root's name is left out: B under A under the
// root gives "A/B", and the root itself gives an empty string. Find on the root takes this form,
// though among siblings of one name it picks the first.
std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n && n->parent_; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, since the node is taken out before it is put back: moving A to
// 2 in [A, B, C] leaves [B, C], then gives [B, C, A]. Out-of-range values are clamped, so a large
// index means last.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    if (scene_) scene_->MarkOrderChanging();
    auto owned = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(owned));
}

void Node::SetAsLastSibling() { if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// No shown hooks are needed here, because the new node has no components yet; AttachComponent
// wakes each one as it arrives.
Node* Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = scene_;
    children_.push_back(std::move(child));
    if (scene_) scene_->MarkStructureChanged();
    return raw;
}

// Empty segments are skipped, so "/A//B" means "A/B" and an empty path returns this node. There is
// no backtracking: with two children named A, only the first is searched for B, even when just the
// second has one.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty()) continue;
        const Node* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == seg) { next = ch.get(); break; }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view name) {
    if (name_ == name) return this;
    for (auto& ch : children_)
        if (Node* f = ch->FindDeep(name)) return f;
    return nullptr;
}

void Node::FindAllWithTag(std::string_view tag, std::vector<Node*>& out) {
    if (tag_ == tag) out.push_back(this);
    for (auto& ch : children_) ch->FindAllWithTag(tag, out);
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Refuses a node without a parent, and a target inside its own subtree, which would make a cycle.
// Hidden hooks run before the move and see the old place; shown hooks run after it and see the new
// one. A move between two shown parents sends neither. Layout fields are kept, so the node may
// land elsewhere on the screen.
void Node::SetParent(Node* newParent) {
    if (!parent_ || !newParent || newParent == parent_ || newParent == this || newParent->IsDescendantOf(this)) return;
    bool running = scene_ && scene_->Running();
    bool wasShown = ActiveInHierarchy();
    bool willShow = activeSelf_ && newParent->ActiveInHierarchy();
    if (running && wasShown && !willShow) DeliverHidden(this);
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (scene_) scene_->MarkOrderChanging();
    auto owned = std::move(*it);
    sib.erase(it);
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
    SetSceneRecursive(newParent->scene_);
    if (scene_ && scene_->Running() && !wasShown && willShow) DeliverShown(this);
}

// Timers must leave the old scene's registry before scene_ is overwritten, as that pointer is the
// way to it; NoteTimers comes after, when the new scene is in place.
void Node::SetSceneRecursive(Scene* s) {
    if (s != scene_) {
        // Moving to another scene's tree: its timers now run with that scene.
        for (auto& c : components_)
            if (c->inTimerRegistry_ && scene_) scene_->UnregisterTimers(c.get());
        scene_ = s;
        if (s) s->MarkStructureChanged();
        for (auto& c : components_) c->NoteTimers();
    }
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

// On a hidden node or in a scene not running, Awake and OnEnable are not called here; DeliverShown
// reaches the component later through ShownFromTree.
void Node::AttachComponent(std::unique_ptr<Component> c, bool wantsUpdate) {
    Component* raw = c.get();
    raw->node_ = this;
    raw->wantsUpdate_ = wantsUpdate;
    components_.push_back(std::move(c));
    if (scene_) scene_->MarkStructureChanged();
    raw->NoteTimers();  // calls set up before the component had a node
    if (scene_ && scene_->Running() && ActiveInHierarchy()) {
        raw->MarkAwoken();
        raw->Awake();
        // Tested after Awake, because Awake may itself have disabled the component, caused the
        // enable to be sent or detached it.
        if (raw->enabled_ && !raw->enableSent_ && raw->node_) {
            raw->enableSent_ = true;
            raw->OnEnable();
        }
    }
}

// ---- shown / hidden ------------------------------------------------------------

void DeliverShown(Node* n) {
    if (!n->ActiveSelf()) return;
    // Index loops: a hook may add components or children; those added here are
    // handled by AttachComponent / their own activation.
    size_t count = n->Components().size();
    // The second bound is read afresh each time, in case a hook removes components and the list
    // gets shorter than count.
    for (size_t i = 0; i < count && i < n->Components().size(); ++i) {
        Component* c = n->Components()[i].get();
        c->ShownFromTree();
    }
    for (int i = 0; i < n->ChildCount(); ++i) DeliverShown(n->GetChild(i));
}

// Runs in the reverse order of DeliverShown: children before their parent, last to first, then
// components last to first. A child that is itself inactive is skipped with its subtree, which was
// not shown.
void DeliverHidden(Node* n) {
    if (!n->ActiveSelf()) return;
    for (int i = n->ChildCount() - 1; i >= 0; --i) DeliverHidden(n->GetChild(i));
    const auto& comps = n->Components();
    for (size_t i = comps.size(); i-- > 0;) {
        if (i >= comps.size()) continue;
        comps[i]->HiddenFromTree();
    }
}

// Both Deliver functions return at once for a node whose own flag is off, so the flag is set
// before DeliverShown and cleared only after DeliverHidden. Under a hidden parent just the flag
// changes, and the hooks wait until the parent is shown.
void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentShown = !parent_ || parent_->ActiveInHierarchy();
    bool running = scene_ && scene_->Running();
    if (scene_) scene_->MarkActiveChanged();
    if (!active) {
        // Notify while still shown so hooks can read the tree as it was.
        if (running && parentShown) DeliverHidden(this);
        activeSelf_ = false;
    } else {
        activeSelf_ = true;
        if (running && parentShown) DeliverShown(this);
    }
}

// ---- transform --------------------------------------------------------------------

void Node::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With a stretch the pivot only decides where anchoredPosition points from.
    sizeDelta = {-(left + right), -(bottom + top)};
    // Uses the current pivot, so set the pivot first. With left 10, right 30 and pivot 0.5, x is 5
    // - 15 = -10 and sizeDelta.x is -40: in a parent 200 wide the node is 160 wide and spans 10 to
    // 170.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

Vec2 Node::ParentSize() const { return parent_ ? parent_->Size() : Vec2{0, 0}; }

// The anchors' share of the parent plus sizeDelta: anchors 0.25 to 0.75 in a parent 200 wide with
// sizeDelta 20 give 120. With equal anchors the size is sizeDelta alone.
Vec2 Node::SizeIn(Vec2 ps) const {
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Climbs to the root on every call, where the parent size counts as zero.
Vec2 Node::Size() const { return SizeIn(ParentSize()); }

// Solves SizeIn for sizeDelta with the parent's present size; a node with spread anchors still
// grows and shrinks with its parent afterwards.
void Node::SetSize(Vec2 size) {
    Vec2 ps = ParentSize();
    sizeDelta = {size.x - ps.x * (anchorMax.x - anchorMin.x), size.y - ps.y * (anchorMax.y - anchorMin.y)};
}

namespace {
// The point the anchored position is measured from, in the parent's space (whose
// origin is the parent's pivot).
Vec2 AnchorReferenceIn(const Node& n, Vec2 parentSize, Vec2 parentPivot) {
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25,
    // which in a parent 200 wide with pivot 0.5 lies at (0.25 - 0.5) * 200 = -50.
    float fx = Lerp(n.anchorMin.x, n.anchorMax.x, n.pivot.x);
    float fy = Lerp(n.anchorMin.y, n.anchorMax.y, n.pivot.y);
    return {(fx - parentPivot.x) * parentSize.x, (fy - parentPivot.y) * parentSize.y};
}
Vec2 AnchorReference(const Node& n) {
    const Node* p = n.Parent();
    if (!p) return {0, 0};
    return AnchorReferenceIn(n, p->Size(), p->pivot);
}
}  // namespace

Vec2 Node::LocalPosition() const { return AnchorReference(*this) + anchoredPosition; }

void Node::SetLocalPosition(Vec2 p) { anchoredPosition = p - AnchorReference(*this); }

// The pivot is the origin: a 100 by 40 node with pivot 0.5 gives x -50, y -20.
Rect Node::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

namespace {
// Turns about x and y only foreshorten the other axis, without perspective: 60 degrees about y
// halves the width. Scale applies first, then the z turn, then the move.
Affine ComposeLocal(const Node& n, Vec2 localPosition) {
    // Nearly every node is unturned: cos(0) is exactly 1, so skipping the call for it
    // changes no bit, and the hit tests compose a matrix for every node they pass.
    float sx = n.localRotation.y == 0 ? n.localScale.x : n.localScale.x * std::cos(n.localRotation.y * kDegToRad);
    float sy = n.localRotation.x == 0 ? n.localScale.y : n.localScale.y * std::cos(n.localRotation.x * kDegToRad);
    if (n.localRotation.z != 0) return Affine::Translate(localPosition) * Affine::Rotate(n.localRotation.z) * Affine::Scale({sx, sy});
    // Translate * Scale written out term for term, less the products by 1: the same
    // bits, signs of zero included.
    return {sx + 0.f, 0.f * sx + 0.f, 0.f + 0.f * sy, 0.f + sy, 0.f + localPosition.x, 0.f + localPosition.y};
}
}  // namespace

Affine Node::LocalMatrix() const { return ComposeLocal(*this, LocalPosition()); }

// The caller passes the parent's own size and pivot, which saves the climb that LocalMatrix makes
// through Size.
Affine Node::LocalMatrixIn(Vec2 parentSize, Vec2 parentPivot) const {
    Vec2 ref = parent_ ? AnchorReferenceIn(*this, parentSize, parentPivot) : Vec2{0, 0};
    return ComposeLocal(*this, ref + anchoredPosition);
}

Affine Node::WorldMatrix() const {
    // Top-down, so every size along the chain is computed once.
    constexpr int kMaxDepth = 64;
    const Node* chain[kMaxDepth];
    int depth = 0;
    for (const Node* n = this; n; n = n->parent_) {
        if (depth == kMaxDepth) {  // absurdly deep: the plain (slower) way
            Affine m = LocalMatrix();
            for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
            return m;
        }
        chain[depth++] = n;
    }
    Affine m;
    Vec2 parentSize{0, 0}, parentPivot{0, 0};
    for (int i = depth - 1; i >= 0; --i) {
        const Node* n = chain[i];
        // The matrix needs the parent's size and pivot, so these are replaced by the node's own
        // only afterwards, ready for the next one down.
        m = m * n->LocalMatrixIn(parentSize, parentPivot);
        parentSize = n->SizeIn(parentSize);
        parentPivot = n->pivot;
    }
    return m;
}

// This is where the pivot lands, so the node's own scale and rotation play no part.
Vec2 Node::WorldPosition() const {
    return parent_ ? parent_->WorldMatrix().Apply(LocalPosition()) : LocalPosition();
}

void Node::SetWorldPosition(Vec2 p) {
    if (!parent_) { SetLocalPosition(p); return; }
    SetLocalPosition(parent_->WorldMatrix().Inverse().Apply(p));
}

// The upright box around the four transformed corners; a 100 by 100 node turned by 45 degrees
// gives one about 141 wide.
Rect Node::WorldBounds() const {
    Affine m = WorldMatrix();
    Rect r = LocalRect();
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.x, r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& v : c) { x0 = std::min(x0, v.x); x1 = std::max(x1, v.x); y0 = std::min(y0, v.y); y1 = std::max(y1, v.y); }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Takes the point back into local space, so a turned node is tested by its real outline and not by
// the larger WorldBounds.
bool Node::ContainsWorldPoint(Vec2 p) const {
    Affine m = WorldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;  // edge-on: nothing to hit
    return LocalRect().Contains(m.Inverse().Apply(p));
}

float Node::EffectiveGroupAlpha() const {
    float a = 1;
    for (const Node* n = this; n; n = n->parent_) a *= n->groupAlpha;
    return a;
}

// ---- destruction --------------------------------------------------------------

void Node::Destroy() {
    // While the scene runs, the node stays in the tree until the scene handles its queue, and
    // repeated calls do nothing. Otherwise it is deleted before this returns, so the caller must
    // not touch it again; one without a parent is left alone.
    if (destroyPending_) return;
    if (scene_ && scene_->Running()) {
        destroyPending_ = true;
        scene_->MarkActiveChanged();
        scene_->QueueDestroy(this);
        return;
    }
    if (parent_) parent_->RemoveChildNow(this);
}

void Node::RemoveChildNow(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return;
    if (scene_) scene_->MarkStructureChanged();
    // Systems hear of it while the node is still whole and in the tree, so they can drop their
    // pointers to it.
    if (scene_) scene_->NotifyDestroyed(child);
    // Taken out of the list before it dies, so destructors that look at the parent find a list
    // without this child.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned.reset();
}

}  // namespace eng
