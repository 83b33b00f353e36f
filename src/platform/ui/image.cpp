/*
 * Draws a picture, a writable texture or a plain rectangle, whole or partly filled, and tests
 * touches against its opacity. Resolve loads the sprite on first need, from Draw, NativeSize or a
 * hit test, and keeps the id for the renderer that made it. Draw fits the rectangle, then sends it
 * through DrawShape once per outline offset and once for the picture itself; DrawShape crops it
 * for the fill, and the pieces reach the renderer through Quad.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/node.h"
#include "platform/ui/outline.h"

namespace eng {

namespace {
constexpr float kTwoPi = 6.28318530717958f;

/// Angle from `origin` to `d`, turning clockwise (or counter-clockwise), in [0, 2pi).
float TurnAngle(Vec2 origin, Vec2 d, bool clockwise) {
    // With y up, atan2 grows counter-clockwise, so origin minus d is the clockwise turn: from up
    // (90 degrees) to right (0) it is 90. fmod keeps the sign, so a negative rest is lifted by one
    // full turn.
    float a = std::atan2(origin.y, origin.x) - std::atan2(d.y, d.x);
    if (!clockwise) a = -a;
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

Vec2 RadialOrigin(int origin) {
    // The mask maps every int to one of the four sides, so 4 is the bottom again.
    switch (origin & 3) {
        case 1: return {1, 0};
        case 2: return {0, 1};
        case 3: return {-1, 0};
        default: return {0, -1};
    }
}
}  // namespace

void Image::SetSprite(std::string spritePath) {
    // Setting the same path again costs nothing once it has been looked up, so callers may do it
    // every frame. It also means that a picture that failed is not tried again this way.
    if (spritePath == sprite_ && !loadPending_) return;
    sprite_ = std::move(spritePath);
    loaded_ = 0;
    loadedBy_ = nullptr;
    loadPending_ = true;
}

void Image::SetTexture(TextureId texture) { writable_ = texture; }

TextureId Image::Resolve(IRenderer& r) {
    // A writable texture wins over the sprite, whose path and id stay untouched for when
    // SetTexture(0) brings it back.
    if (writable_) return writable_;
    if (sprite_.empty()) return 0;
    // An id is only good for the renderer that made it, so another renderer forces a new load. A
    // failed load is remembered as 0 too, which keeps a missing picture from being loaded again on
    // every draw.
    if (loadPending_ || loadedBy_ != &r) {
        loaded_ = r.LoadImage(sprite_);
        loadedBy_ = &r;
        loadPending_ = false;
    }
    return loaded_;
}

Vec2 Image::NativeSize() {
    IRenderer* r = KnownRenderer();
    if (!r) return {};
    TextureId id = Resolve(*r);
    return id ? r->ImageSize(id) : Vec2{};
}

void Image::SetNativeSize(float scale) {
    Vec2 s = NativeSize();
    if (s.x > 0 && s.y > 0) {
        if (GetNode()) GetNode()->SetSize(s * scale);
        pendingNativeScale_ = 0;
    } else {
        // Draw applies this once the picture has loaded, and a later call replaces the scale that
        // is waiting. Draw tests for > 0, so a waiting scale of 0 or less has no effect.
        pendingNativeScale_ = scale;
    }
}

bool Image::RaycastHit(Vec2 canvasPoint) const {
    if (!Graphic::RaycastHit(canvasPoint)) return false;
    // Written as a negation so that NaN also turns the opacity test off.
    if (!(alphaHitTestMinimumThreshold > 0)) return true;
    const Node* n = GetNode();
    return OpaqueAt(n->WorldMatrix().Inverse().Apply(canvasPoint), n->Size());
}

bool Image::RaycastHitIn(Vec2 canvasPoint, const Affine& world, Vec2 size) const {
    if (!Graphic::RaycastHitIn(canvasPoint, world, size)) return false;
    if (!(alphaHitTestMinimumThreshold > 0)) return true;
    return OpaqueAt(world.Inverse().Apply(canvasPoint), size);
}

// Repeats the pivot rectangle and the preserveAspect fit of Draw; change both together, or touches
// will no longer match what is on screen. The fill is not looked at, so the hidden part of a
// filled picture still takes touches.
bool Image::OpaqueAt(Vec2 local, Vec2 size) const {
    if (sprite_.empty() && !writable_) return true;
    // Hit-testing may come before the first draw: the picture is looked up here.
    auto* self = const_cast<Image*>(this);
    IRenderer* r = self->KnownRenderer();
    if (!r) return true;
    TextureId id = self->Resolve(*r);
    if (!id) return false;  // a picture that failed to load shows nothing to touch
    const Node* n = GetNode();
    Rect rect{-n->pivot.x * size.x, -n->pivot.y * size.y, size.x, size.y};
    if (preserveAspect) {
        Vec2 ns = r->ImageSize(id);
        if (ns.x > 0 && ns.y > 0 && rect.w > 0 && rect.h > 0) {
            // The smaller ratio makes the whole picture fit: 50 x 50 in a 200 x 100 rectangle
            // gives min(4, 2) = 2, so 100 x 100 with 50 left free on either side.
            float s = std::min(rect.w / ns.x, rect.h / ns.y);
            Vec2 fit{ns.x * s, ns.y * s};
            rect = {rect.x + (rect.w - fit.x) * 0.5f, rect.y + (rect.h - fit.y) * 0.5f, fit.x, fit.y};
        }
    }
    if (rect.w <= 0 || rect.h <= 0 || !rect.Contains(local)) return false;
    // Local y runs up while texture v runs down from the top row, so v is measured from yMax.
    Vec2 uv{(local.x - rect.x) / rect.w, (rect.yMax() - local.y) / rect.h};
    return r->AlphaAt(id, uv) >= alphaHitTestMinimumThreshold;
}

void Image::Quad(DrawContext& ctx, TextureId id, Rect q, Rect uv, Color color) {
    // Corners go bottom-left, bottom-right, top-right, top-left. Without a texture the uv window
    // and the mosaic play no part.
    const Vec2 corners[4] = {ctx.world.Apply({q.x, q.y}), ctx.world.Apply({q.xMax(), q.y}),
                             ctx.world.Apply({q.xMax(), q.yMax()}), ctx.world.Apply({q.x, q.yMax()})};
    if (id)
        ctx.renderer.DrawImage(id, corners, uv, color, mosaic);
    else
        ctx.renderer.DrawSolid(corners, color);
}

void Image::DrawRadial(DrawContext& ctx, TextureId id, Rect r, float amount, Color color) {
    // The renderer draws textured rectangles with rectangular texture windows, so
    // the pie is drawn as thin vertical strips, each cut to the part of its centre
    // line inside the pie: exact texture mapping, a staircase finer than a pixel
    // or two at the sizes hearts and clocks are drawn.
    Vec2 c = r.Center();
    Vec2 origin = RadialOrigin(fillOrigin);
    float fill = amount * kTwoPi;
    // A quarter fill from the bottom (0, -1) has sn = 1 and cs = 0, so the clockwise cut is (-1,
    // 0), pointing left.
    float sn = std::sin(fill), cs = std::cos(fill);
    // The cut ray: the origin turned by the fill angle in the fill direction.
    Vec2 cut = fillClockwise ? Vec2{origin.x * cs + origin.y * sn, -origin.x * sn + origin.y * cs}
                             : Vec2{origin.x * cs - origin.y * sn, origin.x * sn + origin.y * cs};
    // About one strip per 4 units: a width of 100 gives 25, made even as 26.
    int strips = std::clamp(static_cast<int>(std::ceil(r.w / 4.f)), 8, 64);
    strips += strips & 1;  // even: no strip centre on the pie's centre line
    const float stripW = r.w / static_cast<float>(strips);
    for (int k = 0; k < strips; ++k) {
        float x0 = r.x + stripW * static_cast<float>(k), x1 = x0 + stripW, xm = (x0 + x1) * 0.5f;
        // The strip's centre line is split at the bottom, at the top and wherever one of the two
        // rays crosses it, four values at most.
        float ys[4] = {r.y, r.yMax(), 0, 0};
        int n = 2;
        for (Vec2 d : {origin, cut}) {
            // The rays are half-lines: one pointing right cannot cut a strip left of the centre,
            // and a vertical one crosses no strip's centre line.
            if (std::fabs(d.x) < 1e-6f || (d.x > 0) != (xm > c.x)) continue;
            float y = c.y + (xm - c.x) * d.y / d.x;
            if (y > r.y && y < r.yMax()) ys[n++] = y;
        }
        for (int i = 1; i < n; ++i)  // at most four values
            for (int j = i; j > 0 && ys[j] < ys[j - 1]; --j) std::swap(ys[j], ys[j - 1]);
        float runStart = 0, runEnd = 0;
        bool run = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (ys[i + 1] - ys[i] < 1e-4f) continue;
            // Pieces end where a ray crosses, so each lies wholly inside or outside the pie and
            // its middle point decides for all of it.
            float ym = (ys[i] + ys[i + 1]) * 0.5f;
            if (TurnAngle(origin, {xm - c.x, ym - c.y}, fillClockwise) > fill) continue;
            // Touching pieces inside the pie are joined into one quad. Two separate runs occur
            // when the unfilled wedge cuts the strip in the middle, so the earlier run is drawn
            // before a new one starts.
            if (run && std::fabs(runEnd - ys[i]) < 1e-4f) {
                runEnd = ys[i + 1];
            } else {
                if (run) {
                    Rect q{x0, runStart, stripW, runEnd - runStart};
                    Quad(ctx, id, q, {(q.x - r.x) / r.w, (r.yMax() - q.yMax()) / r.h, q.w / r.w, q.h / r.h}, color);
                }
                run = true;
                runStart = ys[i];
                runEnd = ys[i + 1];
            }
        }
        if (run) {
            Rect q{x0, runStart, stripW, runEnd - runStart};
            Quad(ctx, id, q, {(q.x - r.x) / r.w, (r.yMax() - q.yMax()) / r.h, q.w / r.w, q.h / r.h}, color);
        }
    }
}

void Image::Draw(DrawContext& ctx) {
    NoteRenderer(ctx.renderer);
    TextureId id = Resolve(ctx.renderer);
    // Waits for an id, so the request survives draws in which the picture could not be loaded.
    if (pendingNativeScale_ > 0 && id) {
        // Takes effect from the next frame: this one's size is already laid out.
        Vec2 s = ctx.renderer.ImageSize(id);
        if (s.x > 0 && s.y > 0 && GetNode()) GetNode()->SetSize(s * pendingNativeScale_);
        pendingNativeScale_ = 0;
    }
    if (!id && !sprite_.empty() && !writable_) return;  // a picture that failed to load
    Color color = DrawColor(ctx);
    // Outlines take their alpha from this colour, so they can be skipped along with the picture.
    if (color.a <= 0) return;

    Vec2 pivot = ctx.node ? ctx.node->pivot : (GetNode() ? GetNode()->pivot : Vec2{0.5f, 0.5f});
    Rect r{-pivot.x * ctx.size.x, -pivot.y * ctx.size.y, ctx.size.x, ctx.size.y};
    if (preserveAspect && id) {
        Vec2 ns = ctx.renderer.ImageSize(id);
        if (ns.x > 0 && ns.y > 0 && r.w > 0 && r.h > 0) {
            float s = std::min(r.w / ns.x, r.h / ns.y);
            Vec2 fit{ns.x * s, ns.y * s};
            r = {r.x + (r.w - fit.x) * 0.5f, r.y + (r.h - fit.y) * 0.5f, fit.x, fit.y};
        }
    }
    if (r.w <= 0 || r.h <= 0) return;

    // Outline effects: the same shape, shifted and in the effect's colour, underneath.
    if (Node* n = GetNode()) {
        for (const auto& c : n->Components()) {
            auto* o = dynamic_cast<const Outline*>(c.get());
            if (!o || !o->Enabled() || o->effectColor.a <= 0) continue;
            const float dx = o->effectDistance.x, dy = o->effectDistance.y;
            // The four diagonals must stay first: without eightDirections the loop below stops
            // after them.
            const Vec2 offsets[8] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}, {dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}};
            Color oc = o->effectColor;
            oc.a *= color.a;
            for (int k = 0; k < (o->eightDirections ? 8 : 4); ++k)
                DrawShape(ctx, id, {r.x + offsets[k].x, r.y + offsets[k].y, r.w, r.h}, oc);
        }
    }
    // Drawn last so that it covers the shifted copies.
    DrawShape(ctx, id, r, color);
}

void Image::DrawShape(DrawContext& ctx, TextureId id, Rect r, Color color) {
    if (type == Type::Simple) {
        Quad(ctx, id, r, {0, 0, 1, 1}, color);
        return;
    }
    float f = std::clamp(fillAmount, 0.f, 1.f);
    if (!(f > 0)) return;  // also NaN
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // A fill of 0.25 from the right on a 200 wide rectangle draws its last 50 units with u
            // from 0.75 to 1, so the picture is uncovered rather than squeezed.
            if (fillOrigin == 1)
                Quad(ctx, id, {r.xMax() - r.w * f, r.y, r.w * f, r.h}, {1 - f, 0, f, 1}, color);
            else
                Quad(ctx, id, {r.x, r.y, r.w * f, r.h}, {0, 0, f, 1}, color);
            break;
        case FillMethod::Vertical:
            // Texture rows run top-down, so the bottom part is the end of the texture.
            if (fillOrigin == 1)
                Quad(ctx, id, {r.x, r.yMax() - r.h * f, r.w, r.h * f}, {0, 0, 1, f}, color);
            else
                Quad(ctx, id, {r.x, r.y, r.w, r.h * f}, {0, 1 - f, 1, f}, color);
            break;
        case FillMethod::Radial360:
            // A full pie is the plain rectangle, drawn as one quad without strips.
            if (f >= 1)
                Quad(ctx, id, r, {0, 0, 1, 1}, color);
            else
                DrawRadial(ctx, id, r, f, color);
            break;
    }
}

}  // namespace eng
