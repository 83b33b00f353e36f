/*
 * Hit tests a point against the node's rectangle, works out the colour to draw with, and finds a
 * renderer to measure with. NoteRenderer, called at the start of Draw, stores the renderer that
 * KnownRenderer then offers first, so measuring also works between draws.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/node.h"
#include "platform/ui/ui_system.h"

namespace eng {

bool Graphic::RaycastHit(Vec2 canvasPoint) const {
    return raycastTarget && GetNode() && GetNode()->ContainsWorldPoint(canvasPoint);
}

bool Graphic::RaycastHitIn(Vec2 canvasPoint, const Affine& m, Vec2 size) const {
    // Node::ContainsWorldPoint with the matrix and size handed in.
    const Node* n = GetNode();
    if (!raycastTarget || !n) return false;
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;  // edge-on: nothing to hit
    // Local space has its origin at the pivot: pivot (0.5, 0.5) and size (100, 40) give a
    // rectangle starting at (-50, -20).
    Rect local{-n->pivot.x * size.x, -n->pivot.y * size.y, size.x, size.y};
    return local.Contains(m.Inverse().Apply(canvasPoint));
}

Color Graphic::DrawColor(const DrawContext& ctx) const {
    Color c = GetNode() ? GetNode()->color * stateTint : stateTint;
    c.a *= ctx.alpha;
    return c;
}

IRenderer* Graphic::KnownRenderer() const {
    if (lastRenderer_) return lastRenderer_;
    if (UiSystem* ui = UiSystem::Existing(GetNode()); ui && ui->MeasureRenderer()) return ui->MeasureRenderer();
    if (Engine* e = Engine::Current(); e && e->Initialized()) return &e->Renderer();
    return nullptr;
}

bool Graphic::NoteRenderer(IRenderer& renderer) {
    if (lastRenderer_ == &renderer) return false;
    lastRenderer_ = &renderer;
    // Only an empty place is filled, so a second renderer drawing the same scene does not take
    // over its measuring.
    if (UiSystem* ui = UiSystem::Of(GetNode()); ui && !ui->MeasureRenderer()) ui->SetMeasureRenderer(&renderer);
    return true;
}

}  // namespace eng
