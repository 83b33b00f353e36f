/*
 * Keeps a scene's size fitters, layout groups and scroll views in registration order and runs them
 * in that order of kinds. Adding or removing a fitter or group only marks the sorted lists stale;
 * the next layout pass rebuilds them before using them. Each pass copies the active items into
 * scratch lists and looks every item up in the live list just before calling it, because running
 * one item may unregister another.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace eng {

namespace {
// Counts the node itself: null gives 0, a root 1, its child 2.
int Depth(const Node* n) {
    int d = 0;
    for (; n; n = n->Parent()) ++d;
    return d;
}
// Null and duplicates are dropped, so an item registered twice still runs once per pass.
template <class T>
void AddOnce(std::vector<T*>& v, T* x) {
    if (x && std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) {}

UiSystem* UiSystem::Of(const Node* node) {
    Scene* s = node ? node->GetScene() : nullptr;
    return s ? &s->GetSystem<UiSystem>() : nullptr;
}

UiSystem* UiSystem::Existing(const Node* node) {
    Scene* s = node ? node->GetScene() : nullptr;
    return s ? s->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::Add(LayoutGroup* g) {
    AddOnce(groups_, g);
    registrationsChanged_ = true;
}
void UiSystem::Remove(LayoutGroup* g) {
    std::erase(groups_, g);
    registrationsChanged_ = true;
}
void UiSystem::Add(ContentSizeFitter* f) {
    AddOnce(fitters_, f);
    registrationsChanged_ = true;
}
void UiSystem::Remove(ContentSizeFitter* f) {
    std::erase(fitters_, f);
    registrationsChanged_ = true;
}
// Scroll views are not sorted by depth, so no new sort is requested here.
void UiSystem::Add(ScrollRect* s) { AddOnce(scrolls_, s); }
void UiSystem::Remove(ScrollRect* s) { std::erase(scrolls_, s); }

void UiSystem::SortItems() {
    // Depth depends on the parents, so a moved node needs a new sort even when the registrations
    // are unchanged.
    if (!registrationsChanged_ && sortedStructure_ == scene_.StructureVersion()) return;
    registrationsChanged_ = false;
    sortedStructure_ = scene_.StructureVersion();
    // Sizes bottom-up: a fitter's contents are fitted before it. Places top-down: a
    // group sizes its children before they place theirs. Ties in registration order.
    fittersSorted_.clear();
    for (size_t i = 0; i < fitters_.size(); ++i)
        fittersSorted_.push_back({fitters_[i], Depth(fitters_[i]->GetNode()), static_cast<int>(i)});
    // std::sort is not stable, so the index settles ties: depths 2, 3, 3 at indexes 0, 1, 2 run as
    // 1, 2, 0.
    std::sort(fittersSorted_.begin(), fittersSorted_.end(),
              [](auto& a, auto& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
    groupsSorted_.clear();
    for (size_t i = 0; i < groups_.size(); ++i)
        groupsSorted_.push_back({groups_[i], Depth(groups_[i]->GetNode()), static_cast<int>(i)});
    std::sort(groupsSorted_.begin(), groupsSorted_.end(),
              [](auto& a, auto& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
}

void UiSystem::ApplyLayouts() {
    SortItems();
    fitterOrder_.clear();
    for (auto& e : fittersSorted_)
        if (e.item->IsActiveAndEnabled()) fitterOrder_.push_back(e);
    // Filled before any fitter runs, so a group that registers or becomes active during this pass
    // waits for the next one.
    groupOrder_.clear();
    for (auto& e : groupsSorted_)
        if (e.item->IsActiveAndEnabled()) groupOrder_.push_back(e);
    // Items are run only while still registered (one may go away on the way).
    for (auto& e : fitterOrder_)
        if (std::find(fitters_.begin(), fitters_.end(), e.item) != fitters_.end()) e.item->Apply();
    // The search compares pointers only, so an item that was unregistered and freed is not
    // dereferenced.
    for (auto& e : groupOrder_)
        if (std::find(groups_.begin(), groups_.end(), e.item) != groups_.end()) e.item->ApplyIfChanged();
}

void UiSystem::Update(const FrameTime& time) {
    ApplyLayouts();
    scrollOrder_.assign(scrolls_.begin(), scrolls_.end());
    for (ScrollRect* s : scrollOrder_)
        if (std::find(scrolls_.begin(), scrolls_.end(), s) != scrolls_.end() && s->IsActiveAndEnabled())
            s->LateUpdate(time.unscaledDeltaTime);
}

void UiSystem::OnNodeDestroyed(Node* node) {
    // Destroyed components have had OnDisable, which unregistered them; this only
    // guards against a component freed without it.
    auto onNode = [node](Component* c) { return c->GetNode() == node; };
    std::erase_if(groups_, onNode);
    std::erase_if(fitters_, onNode);
    // The sorted entries hold raw pointers too; this makes the next pass rebuild them before it
    // reads any.
    registrationsChanged_ = true;
    std::erase_if(scrolls_, onNode);
}

}  // namespace eng
