#include "platform/ui/layout_group.h"

#include "platform/node.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_system.h"

namespace eng {

void LayoutGroup::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(GetNode())) ui->Add(this);
}

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::Existing(GetNode())) ui->Remove(this);
}

void LayoutGroup::Parts::Refresh(Node* n) {
    if (n == node && n->Components().size() == components) return;
    node = n;
    components = n->Components().size();
    element = n->GetComponent<LayoutElement>();
    group = n->GetComponent<LayoutGroup>();
    label = n->GetComponent<Label>();
}

Vec2 LayoutGroup::PreferredSizeOf(const Parts& parts, Vec2 size) {
    Vec2 s = size;
    if (parts.group && parts.group->Enabled())
        s = parts.group->PreferredSize();
    else if (parts.label && parts.label->Enabled())
        s = parts.label->PreferredSize();
    if (LayoutElement* e = parts.element; e && e->Enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}

Vec2 LayoutGroup::PreferredSizeOf(Node* node) {
    if (!node) return {};
    Parts parts;
    parts.Refresh(node);
    return PreferredSizeOf(parts, node->Size());
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    parts_.clear();
    own_ = {};
    Node* n = GetNode();
    if (!n) return;
    own_ = n->Size();
    // A group marked for destruction takes its children with it.
    const bool goneWithGroup = n->IsDestroyPending();
    if (partCache_.size() < static_cast<size_t>(n->ChildCount())) partCache_.resize(static_cast<size_t>(n->ChildCount()));
    for (int i = 0; i < n->ChildCount(); ++i) {
        Node* c = n->GetChild(i);
        if (!c->ActiveSelf() || goneWithGroup || c->DestroyMarked()) continue;
        Parts& p = partCache_[static_cast<size_t>(i)];
        p.Refresh(c);
        if (LayoutElement* e = p.element; e && e->Enabled() && e->ignoreLayout) continue;
        children_.push_back(c);
        parts_.push_back(&p);
    }
}

void LayoutGroup::SetChildSize(Node* child, Vec2 size, Vec2 own) {
    child->sizeDelta = {size.x - own.x * (child->anchorMax.x - child->anchorMin.x),
                        size.y - own.y * (child->anchorMax.y - child->anchorMin.y)};
}

void LayoutGroup::PlaceChild(Node* child, float x, float y, Vec2 size) {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    child->anchoredPosition = {x + child->pivot.x * size.x, -(y + (1 - child->pivot.y) * size.y)};
}

}  // namespace eng
