#pragma once
// Components that draw. The scene's draw pass walks every shown node in tree order
// (parents before children, earlier siblings first, so later ones are on top), one
// canvas after another by sorting order, and calls Draw on each enabled Drawable.
// A Clipper restricts the drawing of the node's children to its rectangle.

#include "platform/render/renderer.h"

namespace eng {

class Node;

struct DrawContext {
    IRenderer& renderer;
    float alpha = 1;   ///< product of the group alphas above and at the node
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& ctx) = 0;
};

class Clipper {
public:
    virtual ~Clipper() = default;
    /// Canvas-space rectangle the node's descendants are clipped to.
    virtual Rect ClipRect() const = 0;
};

}  // namespace eng
