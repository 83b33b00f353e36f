#pragma once
// Base of the widgets that draw (Image, Label): a component that is a Drawable and
// a RaycastTarget. Its colour is the node's `color`, times `stateTint` (which a
// button or toggle sets to show pressed and disabled looks without touching the
// node's own colour), times the group alpha the draw pass hands in.

#include "platform/component.h"
#include "platform/input/pointer_events.h"
#include "platform/render/drawable.h"

namespace eng {

class Graphic : public Component, public Drawable, public RaycastTarget {
public:
    /// Whether the pointer can hit this graphic (a hit also blocks what lies under it).
    bool raycastTarget = true;
    /// Set by the selectable that owns this graphic's look; white means "as is".
    Color stateTint = Color::White();

    /// True when raycastTarget is on and the point lies on the node's rectangle.
    bool RaycastHit(Vec2 canvasPoint) const override;
    bool RaycastHitIn(Vec2 canvasPoint, const Affine& world, Vec2 size) const override;

protected:
    /// The node colour times stateTint, its alpha times the context's group alpha.
    Color DrawColor(const DrawContext& ctx) const;
    /// The renderer to measure with now: the one that last drew this graphic, else
    /// the scene's measuring renderer, else the engine's; nullptr when none exists.
    IRenderer* KnownRenderer() const;
    /// Call at the start of Draw; returns true when the renderer changed.
    bool NoteRenderer(IRenderer& renderer);

private:
    IRenderer* lastRenderer_ = nullptr;
};

}  // namespace eng
