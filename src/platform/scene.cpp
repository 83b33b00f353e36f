#include "platform/scene.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/component.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->scene_ = this;
    // The root spans the reference canvas with its origin at the lower-left corner.
    root_->anchorMin = root_->anchorMax = {0, 0};
    root_->pivot = {0, 0};
    root_->sizeDelta = {1080, 1920};
}

namespace {
void DestroyComponentsDeep(Node* n) {
    for (int i = n->ChildCount() - 1; i >= 0; --i) DestroyComponentsDeep(n->GetChild(i));
    for (size_t i = n->Components().size(); i-- > 0;) n->Components()[i]->DestroyFromTree();
}
}  // namespace

Scene::~Scene() {
    running_ = false;
    for (Component* c : timers_) c->inTimerRegistry_ = false;
    timers_.clear();
    DestroyComponentsDeep(root_.get());
    bySlot_.clear();
    systems_.clear();
    root_.reset();
}

size_t Scene::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Node* Scene::Find(std::string_view path) const { return root_->Find(path); }

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    root_->FindAllWithTag(tag, out);
    return out;
}

namespace {
template <class Fn>
void WalkAll(Node* n, Fn& fn) {
    fn(n);
    for (int i = 0; i < n->ChildCount(); ++i) WalkAll(n->GetChild(i), fn);
}
}  // namespace

void Scene::Begin() {
    if (running_) return;
    running_ = true;
    // Creation phase: all Awakes first, then all OnEnables, so no component's
    // OnEnable runs before another's Awake.
    std::vector<Component*> shown;
    ForEachShownNode([&](Node* n) {
        for (auto& c : n->Components()) shown.push_back(c.get());
    });
    MarkActiveChanged();
    for (Component* c : shown) {
        if (!c->awoken_ && !c->destroyed_) {
            c->MarkAwoken();
            c->Awake();
        }
    }
    for (Component* c : shown) {
        if (c->enabled_ && !c->enableSent_ && !c->destroyed_ && c->node_->ActiveInHierarchy()) {
            c->enableSent_ = true;
            c->OnEnable();
        }
    }
}

namespace {
// A node marked for destruction takes its subtree with it: none of it runs again.
bool DestroyPendingUp(const Node* n) {
    for (; n; n = n->Parent())
        if (n->IsDestroyPending()) return true;
    return false;
}
}  // namespace

void Scene::CollectActive(std::vector<Component*>& out) {
    out.clear();
    ForEachShownNode([&](Node* n) {
        for (auto& c : n->Components())
            if (c->enabled_ && c->awoken_ && !c->destroyed_) out.push_back(c.get());
    });
}

void Scene::Tick(float realDeltaSeconds) {
    if (!running_) Begin();
    inTick_ = true;
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDeltaSeconds;
    time_.frameCount++;

    // 1. Start, for components that have not started (also those shown this frame).
    //    The active list is collected again only after a change; until then every
    //    component on it has started (one that could not start was hidden or
    //    switched off on the way, which is a change).
    if (walkVersion_ != activeVersion_) {
        CollectActive(walk_);
        walkVersion_ = activeVersion_;
        updaters_.clear();
        for (Component* c : walk_)
            if (c->wantsUpdate_) updaters_.push_back(c);
        for (size_t i = 0; i < walk_.size(); ++i) {
            Component* c = walk_[i];
            if (!c->started_ && c->IsActiveAndEnabled()) {
                c->started_ = true;
                c->Start();
            }
        }
    }
    // 2. Update. A component hidden or marked for destruction (itself or an
    //    ancestor) earlier in the walk is skipped; while nothing has changed since
    //    the list was made, all of it is still active.
    for (size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (activeVersion_ == walkVersion_ || (c->started_ && c->IsActiveAndEnabled() && !DestroyPendingUp(c->node_)))
            c->Update();
    }
    // 3. Systems (tweens...), before the sequences, so a sequence that waits out a
    //    tween of the same length sees it finished.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update(time_);
    // 4. Sequences and delayed calls, of every component (delayed calls also run
    //    on hidden nodes).
    RunTimers();
    // 5. Deferred destruction.
    FlushDestroys();
    inTick_ = false;
}

void Scene::NumberNodes() {
    if (numberedVersion_ == structureVersion_) return;
    numberedVersion_ = structureVersion_;
    // The tree's shape changes often (a node made or gone), so this walks the child
    // lists themselves, in tree order, with a stack kept from one numbering to the next.
    static thread_local std::vector<Node*> stack;
    stack.clear();
    stack.push_back(root_.get());
    unsigned next = 0;
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->order_ = next++;
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
}

unsigned long long Scene::OrderKey(const Component* c) {
    const Node* n = c->node_;
    size_t index = 0;
    while (index < n->components_.size() && n->components_[index].get() != c) ++index;
    return (static_cast<unsigned long long>(n->order_) << 20) | index;
}

bool Scene::TreeBefore(const Component* a, const Component* b) {
    const Node* na = a->node_;
    const Node* nb = b->node_;
    if (na == nb) {
        for (const auto& c : na->components_) {
            if (c.get() == a) return true;
            if (c.get() == b) return false;
        }
        return false;
    }
    int da = 0, db = 0;
    for (const Node* n = na->parent_; n; n = n->parent_) ++da;
    for (const Node* n = nb->parent_; n; n = n->parent_) ++db;
    const Node* x = na;
    const Node* y = nb;
    for (int d = da; d > db; --d) x = x->parent_;
    for (int d = db; d > da; --d) y = y->parent_;
    // One node lies on the other's way up: the ancestor comes first.
    if (x == y) return da < db;
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    if (!x->parent_) return false;  // in no common tree: no order
    for (const auto& ch : x->parent_->children_) {
        if (ch.get() == x) return true;
        if (ch.get() == y) return false;
    }
    return false;
}

void Scene::KeyThePass() {
    if (passKeyed_) return;
    passKeyed_ = true;
    NumberNodes();
    for (Timed& t : pass_)
        if (t.c) t.key = OrderKey(t.c);
}

void Scene::MarkOrderChanging() {
    // The step's later joiners are placed by the tree as it began: key it while the
    // tree still is that way.
    if (inTimerPass_) KeyThePass();
    MarkStructureChanged();
}

void Scene::RegisterTimers(Component* c) {
    if (c->inTimerRegistry_) return;
    c->inTimerRegistry_ = true;
    timers_.push_back(c);
    if (inTimerPass_) joined_.push_back(c);
}

void Scene::UnregisterTimers(Component* c) {
    if (!c->inTimerRegistry_) return;
    c->inTimerRegistry_ = false;
    std::erase(timers_, c);
    std::erase(joined_, c);
    if (!inTimerPass_) return;
    // The entry keeps its place for the rest of the step: it needs its key first.
    for (Timed& t : pass_)
        if (t.c == c) {
            KeyThePass();
            t.c = nullptr;
        }
}

void Scene::RunTimers() {
    // The step visits, in tree order, the components that were awoken and alive when
    // it began; only those with sequences or delayed calls have anything to do, and
    // they are the ones listed. A component that gets its first one during the step
    // is still visited in this step when it comes later in the tree.
    if (timers_.empty()) return;
    const unsigned long long awokenBefore = Component::awakeCounter_;
    const unsigned long long madeBefore = Node::madeCounter_;
    pass_.clear();
    for (Component* c : timers_)
        if (c->awoken_ && !c->destroyed_) pass_.push_back({0, c});
    auto byKey = [](const Timed& a, const Timed& b) { return a.key < b.key; };
    // The list keeps the tree order from frame to frame. While the tree keeps its
    // shape the last numbering still holds; after a change the few listed components
    // are compared where they stand, and the whole tree (thousands of nodes) is
    // numbered again only when the step needs keys: a component joining it midway, or
    // a node moving or going away during it.
    passKeyed_ = numberedVersion_ == structureVersion_;
    bool sorted;
    if (passKeyed_) {
        for (Timed& t : pass_) t.key = OrderKey(t.c);
        sorted = std::is_sorted(pass_.begin(), pass_.end(), byKey);
        if (!sorted) std::sort(pass_.begin(), pass_.end(), byKey);
    } else {
        auto inTree = [](const Timed& a, const Timed& b) { return TreeBefore(a.c, b.c); };
        sorted = std::is_sorted(pass_.begin(), pass_.end(), inTree);
        if (!sorted) std::sort(pass_.begin(), pass_.end(), inTree);
    }
    if (!sorted) {
        // The next frames, with the same tree and the same components, find the step
        // sorted already (the order is total, so it is the same whichever order they
        // were listed in).
        std::stable_partition(timers_.begin(), timers_.end(),
                              [](const Component* c) { return c->awoken_ && !c->destroyed_; });
        for (size_t i = 0; i < pass_.size(); ++i) timers_[i] = pass_[i].c;
    }
    inTimerPass_ = true;
    joined_.clear();
    const float dt = time_.deltaTime, realDt = time_.unscaledDeltaTime;
    for (size_t i = 0; i < pass_.size(); ++i) {
        Component* c = pass_[i].c;
        // Nothing is marked for destruction while the queue is empty (the root aside),
        // and climbing every listed node's ancestors each frame is not free.
        const bool anyPending = !destroyQueue_.empty() || root_->DestroyMarked();
        if (c && !c->destroyed_ && !(anyPending && c->node_->IsDestroyPending())) c->TickTimers(dt, realDt);
        if (joined_.empty()) continue;
        for (Component* j : joined_) {
            // Awoken after the step began, or on a node made since: not part of it.
            if (!j->awoken_ || j->awakeStamp_ > awokenBefore || j->destroyed_ || j->node_->made_ > madeBefore)
                continue;
            KeyThePass();
            const unsigned long long at = pass_[i].key;
            Timed t{OrderKey(j), j};
            if (t.key <= at) continue;  // its turn has passed: next frame
            pass_.insert(std::upper_bound(pass_.begin() + static_cast<std::ptrdiff_t>(i) + 1, pass_.end(), t, byKey), t);
        }
        joined_.clear();
    }
    inTimerPass_ = false;
    std::erase_if(timers_, [](Component* c) {
        if (!c->destroyed_ && c->HasTimers()) return false;
        c->inTimerRegistry_ = false;
        return true;
    });
}

void Scene::CollectAwoken(std::vector<Component*>& out) {
    out.clear();
    auto collect = [&](Node* n) {
        for (auto& c : n->Components())
            if (c->awoken_ && !c->destroyed_) out.push_back(c.get());
    };
    WalkAll(root_.get(), collect);
}

void Scene::AppPause(bool paused) {
    std::vector<Component*> all;
    CollectAwoken(all);
    for (Component* c : all)
        if (!c->destroyed_) c->OnAppPause(paused);
}

void Scene::AppFocus(bool focused) {
    std::vector<Component*> all;
    CollectAwoken(all);
    for (Component* c : all)
        if (!c->destroyed_) c->OnAppFocus(focused);
}

void Scene::AppQuit() {
    std::vector<Component*> all;
    CollectAwoken(all);
    for (Component* c : all)
        if (!c->destroyed_) c->OnAppQuit();
}

void Scene::QueueDestroy(Node* n) { destroyQueue_.push_back(n); }

void Scene::NotifyDestroyed(Node* n) {
    // Components first (children before parents), then the systems forget the nodes.
    DestroyComponentsDeep(n);
    std::vector<Node*> nodes;
    auto collect = [&](Node* x) { nodes.push_back(x); };
    WalkAll(n, collect);
    for (auto& sys : systems_)
        for (Node* x : nodes) sys->OnNodeDestroyed(x);
}

void Scene::FlushDestroys() {
    // A destroyed node may destroy others in its OnDestroy: loop until quiet.
    while (!destroyQueue_.empty()) {
        std::vector<Node*> batch;
        batch.swap(destroyQueue_);
        for (Node* n : batch) {
            // Skip nodes already freed with a destroyed ancestor earlier in the batch.
            bool alive = false;
            auto check = [&](Node* x) { if (x == n) alive = true; };
            WalkAll(root_.get(), check);
            if (!alive || !n->Parent()) continue;
            n->Parent()->RemoveChildNow(n);
        }
    }
}

}  // namespace eng
