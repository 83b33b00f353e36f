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

Vec2 LayoutGroup::PreferredSizeOf(Node* node) {
    if (!node) return {};
    Vec2 s = node->Size();
    if (auto* g = node->GetComponent<LayoutGroup>(); g && g->Enabled())
        s = g->PreferredSize();
    else if (auto* l = node->GetComponent<Label>(); l && l->Enabled())
        s = l->PreferredSize();
    if (auto* e = node->GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}

void LayoutGroup::CollectChildren(std::vector<Node*>& out) const {
    out.clear();
    Node* n = GetNode();
    if (!n) return;
    for (int i = 0; i < n->ChildCount(); ++i) {
        Node* c = n->GetChild(i);
        if (!c->ActiveSelf() || c->IsDestroyPending()) continue;
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(c);
    }
}

void LayoutGroup::PlaceChild(Node* child, float x, float y, Vec2 size) {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    child->anchoredPosition = {x + child->pivot.x * size.x, -(y + (1 - child->pivot.y) * size.y)};
}

}  // namespace eng
