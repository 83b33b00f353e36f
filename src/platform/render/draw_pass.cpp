#include "platform/render/draw_pass.h"

#include <algorithm>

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
            if (auto* d = dynamic_cast<Drawable*>(c.get())) d->Draw(ctx);
    for (Node* canvas : canvases_) DrawNode(canvas, rootWorld, rootSize, root->pivot, rootAlpha, renderer);
}

void DrawPass::DrawNode(Node* n, const Affine& parentWorld, Vec2 parentSize, Vec2 parentPivot, float parentAlpha,
                        IRenderer& renderer) {
    if (!n->ActiveSelf()) return;
    float alpha = parentAlpha * n->groupAlpha;
    if (alpha <= 0) return;  // a faded-out group draws nothing, children included
    DrawContext ctx{renderer, alpha, parentWorld * n->LocalMatrixIn(parentSize, parentPivot), n->SizeIn(parentSize), n};
    const Clipper* clipper = nullptr;
    // Index loop: drawing must not add components, but a bad widget should not crash us.
    const auto& comps = n->Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->Enabled()) continue;
        if (auto* d = dynamic_cast<Drawable*>(c)) d->Draw(ctx);
        if (!clipper) clipper = dynamic_cast<const Clipper*>(c);
    }
    if (n->ChildCount() == 0) return;
    if (clipper) renderer.PushClip(clipper->ClipRect());
    for (int i = 0; i < n->ChildCount(); ++i) DrawNode(n->GetChild(i), ctx.world, ctx.size, n->pivot, alpha, renderer);
    if (clipper) renderer.PopClip();
}

}  // namespace eng
