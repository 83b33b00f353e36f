#include "platform/scene.h"

#include <algorithm>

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
    DestroyComponentsDeep(root_.get());
    systems_.clear();
    root_.reset();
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
    for (Component* c : shown) {
        if (!c->awoken_ && !c->destroyed_) {
            c->awoken_ = true;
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
    CollectActive(walk_);
    for (size_t i = 0; i < walk_.size(); ++i) {
        Component* c = walk_[i];
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    // 2. Update. A component hidden or marked for destruction (itself or an
    //    ancestor) earlier in the walk is skipped.
    for (size_t i = 0; i < walk_.size(); ++i) {
        Component* c = walk_[i];
        if (c->started_ && c->IsActiveAndEnabled() && !DestroyPendingUp(c->node_)) c->Update();
    }
    // 3. Systems (tweens...), before the sequences, so a sequence that waits out a
    //    tween of the same length sees it finished.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update(time_);
    // 4. Sequences and delayed calls, of every component (delayed calls also run
    //    on hidden nodes).
    CollectAwoken(all_);
    for (Component* c : all_)
        if (!c->destroyed_ && !c->node_->IsDestroyPending()) c->TickTimers(time_.deltaTime, time_.unscaledDeltaTime);
    // 5. Deferred destruction.
    FlushDestroys();
    inTick_ = false;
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
