#include "platform/render/draw_pass.h"

#include <algorithm>
#include <cstdint>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"

namespace eng {

void DrawPass::Draw(Scene& scene, IRenderer& renderer) {
    Node* root = scene.Root();
    if (!root->ActiveSelf()) return;
    canvases_.clear();
    for (int i = 0; i < root->ChildCount(); ++i) canvases_.push_back(root->GetChild(i));
    // Insertion sort: stable, in place (stable_sort would allocate every frame), and
    // the handful of canvases is nearly always in order already.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Node* n = canvases_[i];
        int order = Canvas::OrderOf(n);
        size_t j = i;
        for (; j > 0 && Canvas::OrderOf(canvases_[j - 1]) > order; --j) canvases_[j] = canvases_[j - 1];
        canvases_[j] = n;
    }

    // The root itself: its own drawables first (rare), then the canvases.
    Affine rootWorld = root->LocalMatrixIn({0, 0}, {0, 0});
    Vec2 rootSize = root->SizeIn({0, 0});
    float rootAlpha = root->groupAlpha;
    if (rootAlpha <= 0) return;
    DrawContext ctx{renderer, rootAlpha, rootWorld, rootSize, root};
    for (auto& c : root->Components())
        if (c->Enabled())
            if (Drawable* d = c->AsDrawable()) d->Draw(ctx);
    clips_.clear();
    for (Node* canvas : canvases_) DrawNode(canvas, rootWorld, rootSize, root->pivot, rootAlpha, renderer);
}

namespace {
/// Canvas-space bounds of a node's rectangle under its world matrix.
Rect BoundsOf(const Affine& world, Vec2 size, Vec2 pivot) {
    Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vec2 c[4] = {world.Apply({r.x, r.y}), world.Apply({r.xMax(), r.y}), world.Apply({r.xMax(), r.yMax()}),
                 world.Apply({r.x, r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void DrawPass::DrawNode(Node* n, const Affine& parentWorld, Vec2 parentSize, Vec2 parentPivot, float parentAlpha,
                        IRenderer& renderer) {
    if (!n->ActiveSelf()) return;
    float alpha = parentAlpha * n->groupAlpha;
    if (alpha <= 0) return;  // a faded-out group draws nothing, children included
    DrawContext ctx{renderer, alpha, parentWorld * n->LocalMatrixIn(parentSize, parentPivot), n->SizeIn(parentSize), n};
    const Clipper* clipper = nullptr;
    // Inside a clip (a scroll view's viewport), what lies wholly outside it is not
    // submitted: long lists would otherwise cost as much as if all were visible.
    // A node without area is never culled: its drawable may draw past its rectangle.
    bool culled = false;
    if (!clips_.empty() && ctx.size.x > 0 && ctx.size.y > 0) {
        Rect seen = clips_.back().Intersect(BoundsOf(ctx.world, ctx.size, n->pivot));
        culled = seen.w <= 0 || seen.h <= 0;
    }
    // Index loop: drawing must not add components, but a bad widget should not crash us.
    const auto& comps = n->Components();
    const bool layer = n->backdrop != Node::Backdrop::None && !culled && !inBackdrop_;
    if (layer) {
        renderer.BeginLayer(reinterpret_cast<uintptr_t>(n));
        inBackdrop_ = true;
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->Enabled()) continue;
        if (!culled)
            if (Drawable* d = c->AsDrawable()) d->Draw(ctx);
        if (!clipper) clipper = c->AsClipper();
    }
    const bool withChildren = layer && n->backdrop == Node::Backdrop::WithChildren;
    if (layer && !withChildren) {
        renderer.EndLayer();
        inBackdrop_ = false;
    }
    if (n->ChildCount() == 0) {
        if (withChildren) {
            renderer.EndLayer();
            inBackdrop_ = false;
        }
        return;
    }
    if (clipper) {
        Rect clip = clipper->ClipRect();
        clips_.push_back(clips_.empty() ? clip : clips_.back().Intersect(clip));
        renderer.PushClip(clip);
    }
    for (int i = 0; i < n->ChildCount(); ++i) DrawNode(n->GetChild(i), ctx.world, ctx.size, n->pivot, alpha, renderer);
    if (clipper) {
        renderer.PopClip();
        clips_.pop_back();
    }
    if (withChildren) {
        renderer.EndLayer();
        inBackdrop_ = false;
    }
}

}  // namespace eng
