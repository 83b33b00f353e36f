/*
 * Resizes a node to its content's preferred size, registering with the scene's UiSystem while
 * enabled.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_system.h"

namespace eng {

void ContentSizeFitter::Apply() {
    Node* n = GetNode();
    if (!n || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    parts_.Refresh(n);
    const Vec2 size = n->Size();
    Vec2 pref = LayoutGroup::PreferredSizeOf(parts_, size);
    // Starting from the current size keeps an Unconstrained axis as it is: 300x80 with preferred
    // 250x120 and only a vertical fit gives 300x120.
    Vec2 s = size;
    if (horizontalFit == FitMode::PreferredSize) s.x = pref.x;
    if (verticalFit == FitMode::PreferredSize) s.y = pref.y;
    if (s != size) n->SetSize(s);
}

void ContentSizeFitter::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(GetNode())) ui->Add(this);
}

void ContentSizeFitter::OnDisable() {
    if (UiSystem* ui = UiSystem::Existing(GetNode())) ui->Remove(this);
}

}  // namespace eng
