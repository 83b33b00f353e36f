#pragma once
// Components that draw. The scene's draw pass walks every shown node in tree order
// (parents before children, earlier siblings first, so later ones are on top), one
// canvas after another by sorting order, and calls Draw on each enabled Drawable.
// A Clipper restricts the drawing of the node's children to its rectangle.

#include "platform/math.h"
#include "platform/render/renderer.h"

namespace eng {

class Node;

struct DrawContext {
    IRenderer& renderer;
    float alpha = 1;   ///< product of the group alphas above and at the node
    /// The node's own space -> canvas space, computed once per frame by the draw
    /// pass (equal to node->WorldMatrix(), without climbing the tree).
    Affine world{};
    /// The node's rectangle size (equal to node->Size()).
    Vec2 size{};
    Node* node = nullptr;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    /// Draws the component's graphic. Must not change the tree (no SetActive, no
    /// AddChild): the draw pass is walking it.
    virtual void Draw(DrawContext& ctx) = 0;
};

class Clipper {
public:
    virtual ~Clipper() = default;
    /// Canvas-space rectangle the node's descendants are clipped to.
    virtual Rect ClipRect() const = 0;
};

}  // namespace eng
