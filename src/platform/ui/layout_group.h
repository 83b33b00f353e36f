#pragma once
// Base of the layout groups: they place the node's shown children (hidden ones and
// those with LayoutElement::ignoreLayout are skipped) inside the node's rectangle
// less the padding, every frame after the Updates (UiSystem), so adding, hiding or
// resizing children just works. A placed child is pinned to the group's top-left
// corner; its pivot is kept, so it still scales and turns about its own pivot.
//
// A layout that has settled is not applied again until something it depends on
// changes: every frame UiSystem compares what the layout reads and writes (the
// group's size and settings, each child's rectangle fields, shown state and
// preferred size) with what it was when applying the layout last changed nothing.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/ui_types.h"

namespace eng {

class Label;
class LayoutElement;

class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where the block of children sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The size the group needs for its shown children, padding included.
    virtual Vec2 PreferredSize() = 0;
    /// Places (and, where the group controls them, sizes) the shown children now.
    virtual void ApplyLayout() = 0;
    /// ApplyLayout, unless the layout has settled (see above) and nothing it
    /// depends on changed since. Returns whether it was applied.
    bool ApplyIfChanged();

    void OnEnable() override;
    void OnDisable() override;

    /// What a layout gives `node` when it may choose: LayoutElement sizes, else the
    /// preferred size of its layout group or label, else its current size.
    static Vec2 PreferredSizeOf(Node* node);

    /// The components of a node that layouts ask about (the first of each kind),
    /// found once and looked for again only when the node gets more components.
    struct Parts {
        const Node* node = nullptr;
        size_t components = 0;
        LayoutElement* element = nullptr;
        LayoutGroup* group = nullptr;
        Label* label = nullptr;
        void Refresh(Node* n);
    };
    /// PreferredSizeOf for a node of size `size` whose parts are known.
    static Vec2 PreferredSizeOf(const Parts& parts, Vec2 size);

protected:
    /// Appends the group's own settings, as raw words, to a layout's fingerprint.
    virtual void AppendSettings(std::vector<uint32_t>& out) const = 0;
    /// Whether ApplyLayout asks the children for their preferred sizes.
    virtual bool ReadsPreferredSizes() const { return false; }
    static void Append(std::vector<uint32_t>& out, float v);
    static void Append(std::vector<uint32_t>& out, Vec2 v) {
        Append(out, v.x);
        Append(out, v.y);
    }
    static void Append(std::vector<uint32_t>& out, const Padding& p);

    /// The children a layout places, in order, and the group's own size (reuses
    /// the members below).
    void CollectChildren();
    /// Pins `child` to the group's top-left corner: its rectangle's left edge `x`
    /// right of the corner and its top edge `y` below it, at `size`.
    static void PlaceChild(Node* child, float x, float y, Vec2 size);
    /// Node::SetSize for a child of this group, whose own size is `own`.
    static void SetChildSize(Node* child, Vec2 size, Vec2 own);

    std::vector<Node*> children_;      // reused by the layouts
    std::vector<const Parts*> parts_;  // the parts of each of children_
    Vec2 own_{};                       // the group node's size, when collected

private:
    /// Everything ApplyLayout reads or writes, as raw words.
    void Fingerprint(std::vector<uint32_t>& out);

    std::vector<Parts> partCache_;     // by child index
    std::vector<uint32_t> settled_;    // the fingerprint of a state the layout keeps as it is
    std::vector<uint32_t> scratch_;
    bool isSettled_ = false;
};

}  // namespace eng
