#pragma once
// Base of the layout groups: they place the node's shown children (hidden ones and
// those with LayoutElement::ignoreLayout are skipped) inside the node's rectangle
// less the padding, every frame after the Updates (UiSystem), so adding, hiding or
// resizing children just works. A placed child is pinned to the group's top-left
// corner; its pivot is kept, so it still scales and turns about its own pivot.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/ui_types.h"

namespace eng {

class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where the block of children sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The size the group needs for its shown children, padding included.
    virtual Vec2 PreferredSize() = 0;
    /// Places (and, where the group controls them, sizes) the shown children now.
    virtual void ApplyLayout() = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// What a layout gives `node` when it may choose: LayoutElement sizes, else the
    /// preferred size of its layout group or label, else its current size.
    static Vec2 PreferredSizeOf(Node* node);

protected:
    /// The children a layout places, in order (reuses `out`).
    void CollectChildren(std::vector<Node*>& out) const;
    /// Pins `child` to the group's top-left corner: its rectangle's left edge `x`
    /// right of the corner and its top edge `y` below it, at `size`.
    static void PlaceChild(Node* child, float x, float y, Vec2 size);

    std::vector<Node*> children_;  // reused by the layouts
};

}  // namespace eng
