#pragma once
// Clips the drawing of the node's descendants to the node's rectangle, and hides
// them from the pointer outside it (a scroll view's viewport).

#include "platform/component.h"
#include "platform/render/drawable.h"

namespace eng {

class RectMask : public Component, public Clipper {
public:
    /// The node's rectangle in canvas space (its bounds when turned).
    Rect ClipRect() const override;
};

}  // namespace eng
