/*
 * Holds what the layout groups share: registering with UiSystem, collecting the children to place,
 * finding their preferred sizes and skipping layouts that would change nothing. ApplyIfChanged
 * takes a fingerprint of the group and its children before and after ApplyLayout, and two equal
 * ones mark the layout as settled. The component lookups are cached by child index in partCache_,
 * which both Fingerprint and CollectChildren use.
 */
#include "platform/ui/layout_group.h"

#include <cstring>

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
    // The node is compared too because the cache slot belongs to a child index, and reordering
    // children puts another node in it.
    if (n == node && n->Components().size() == components) return;
    node = n;
    components = n->Components().size();
    element = n->GetComponent<LayoutElement>();
    group = n->GetComponent<LayoutGroup>();
    label = n->GetComponent<Label>();
}

// An enabled group goes before an enabled label, and the element then overrides each axis
// separately: a label of 120 by 40 with preferredWidth 200 gives 200 by 40.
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
    // Has to grow before the loop, since parts_ keeps pointers into this vector and a later resize
    // could leave them dangling.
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

// Comparing bits instead of floats lets a NaN equal itself, so one does not keep a layout from
// settling.
void LayoutGroup::Append(std::vector<uint32_t>& out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out.push_back(bits);
}

void LayoutGroup::Append(std::vector<uint32_t>& out, const Padding& p) {
    Append(out, p.left);
    Append(out, p.right);
    Append(out, p.top);
    Append(out, p.bottom);
}

void LayoutGroup::Fingerprint(std::vector<uint32_t>& out) {
    out.clear();
    Node* n = GetNode();
    if (!n) return;
    // A derived group has to append each setting its layout depends on, or a change to it goes
    // unnoticed once settled.
    AppendSettings(out);
    Append(out, padding);
    out.push_back(static_cast<uint32_t>(childAlignment));
    out.push_back(n->IsDestroyPending() ? 1u : 0u);
    Append(out, n->Size());
    const bool preferred = ReadsPreferredSizes();
    const Vec2 own = n->Size();
    if (partCache_.size() < static_cast<size_t>(n->ChildCount())) partCache_.resize(static_cast<size_t>(n->ChildCount()));
    out.push_back(static_cast<uint32_t>(n->ChildCount()));
    for (int i = 0; i < n->ChildCount(); ++i) {
        Node* c = n->GetChild(i);
        Parts& p = partCache_[static_cast<size_t>(i)];
        p.Refresh(c);
        uintptr_t id = reinterpret_cast<uintptr_t>(c);
        out.push_back(static_cast<uint32_t>(id));
        // Widened to 64 bits first, because shifting a 32-bit address by 32 is undefined.
        out.push_back(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32));
        const LayoutElement* e = p.element && p.element->Enabled() ? p.element : nullptr;
        out.push_back((c->ActiveSelf() ? 1u : 0u) | (c->DestroyMarked() ? 2u : 0u) | (e && e->ignoreLayout ? 4u : 0u));
        Append(out, c->anchorMin);
        Append(out, c->anchorMax);
        Append(out, c->sizeDelta);
        Append(out, c->anchoredPosition);
        Append(out, c->pivot);
        // Left out when the layout ignores preferred sizes, as asking for one may lay out a label.
        if (preferred && c->ActiveSelf()) Append(out, PreferredSizeOf(p, c->SizeIn(own)));
    }
}

bool LayoutGroup::ApplyIfChanged() {
    // Applying the layout to a state that it left unchanged last time would again
    // change nothing: skipped while that state holds.
    Fingerprint(scratch_);
    if (isSettled_ && scratch_ == settled_) return false;
    ApplyLayout();
    // Keeps the state from before the layout, for comparison with the one after it. If a child
    // moved, the two differ and the next call applies again; that call changes nothing, so the one
    // after it is skipped.
    settled_.swap(scratch_);
    Fingerprint(scratch_);
    isSettled_ = scratch_ == settled_;
    return true;
}

// Stretched anchors already contribute their share of the group's size, so it is subtracted: in a
// group 300 wide, a child anchored from 0 to 1 needs a sizeDelta of -100 to be 200 wide.
void LayoutGroup::SetChildSize(Node* child, Vec2 size, Vec2 own) {
    child->sizeDelta = {size.x - own.x * (child->anchorMax.x - child->anchorMin.x),
                        size.y - own.y * (child->anchorMax.y - child->anchorMin.y)};
}

void LayoutGroup::PlaceChild(Node* child, float x, float y, Vec2 size) {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    // The anchored position refers to the pivot, and y turns negative because it points up. At x
    // 10, y 20, size 100 by 40 and a centred pivot, it is (60, -40).
    child->anchoredPosition = {x + child->pivot.x * size.x, -(y + (1 - child->pivot.y) * size.y)};
}

}  // namespace eng
