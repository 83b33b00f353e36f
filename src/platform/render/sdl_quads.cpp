// Quads, fills and clips: one picture or colour drawn onto the output, copied 1:1 where
// it is not turned or stretched, in the pieces left visible by what covers it.

#include "platform/render/sdl_renderer_impl.h"

#include <cmath>

namespace eng {

using namespace sdl_render;

// Corners run bottom-left, bottom-right, top-right, top-left, so the edge from 0 to 1 must lie
// level and the edge from 1 to 2 upright. A mirrored or half-turned quad passes; a quarter turn
// does not and goes through the triangle path in Quad. The pixel corners are filled in either way.
bool SdlRenderer::Impl::PixelQuad(const Vec2 corners[4], SDL_FPoint p[4]) const {
    for (int i = 0; i < 4; ++i) {
        Vec2 q = transform.ToPixels(corners[i]);
        p[i] = {q.x, q.y};
    }
    // A hundredth of a pixel absorbs the float error left by the canvas-to-pixel mapping.
    constexpr float e = 0.01f;
    return std::fabs(p[0].y - p[1].y) < e && std::fabs(p[1].x - p[2].x) < e && std::fabs(p[2].y - p[3].y) < e &&
           std::fabs(p[3].x - p[0].x) < e;
}

bool SdlRenderer::Impl::AxisGeometry(const SDL_FPoint p[4], Rect uv, int texW, int texH, AxisCopy& out) {
    // Each edge is rounded by itself, not the width: 10.4 to 20.6 becomes 10 to 21, and a
    // neighbour starting at 20.6 also starts at 21. Min and max keep the size positive for
    // mirrored quads.
    float x0 = std::round(std::min(p[0].x, p[1].x)), x1 = std::round(std::max(p[0].x, p[1].x));
    float y0 = std::round(std::min(p[0].y, p[3].y)), y1 = std::round(std::max(p[0].y, p[3].y));
    // Both edges are whole numbers by now, so this catches exactly a size of zero: 10.6 to 11.4
    // rounds to 11 and 11 and is dropped, while 10.4 to 10.6 still gets one pixel.
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return false;  // edge-on or under a pixel
    out.dst = {x0, y0, x1 - x0, y1 - y0};
    out.flip = SDL_FLIP_NONE;
    if (p[1].x < p[0].x) out.flip |= SDL_FLIP_HORIZONTAL;
    if (p[0].y < p[3].y) out.flip |= SDL_FLIP_VERTICAL;  // bottom edge drawn above the top
    if (texW <= 0 || texH <= 0) return true;  // a fill
    if (uv.w <= 0 || uv.h <= 0) return false;
    // Edges rounded one by one, so quads cut from one picture side by side
    // (filled bars, pies) tile without gaps; never less than one texel.
    auto span = [](float a, float b, int size, int& at, int& len) {
        // Stopping at size - 1 leaves room for one texel after the start. With 100 texels, 0.333
        // to 0.667 takes 33 up to 67, and the next slice starts at 67; a start of 1.0 gives texel
        // 99 alone.
        int s0 = std::clamp(static_cast<int>(std::lround(a * static_cast<float>(size))), 0, size - 1);
        int s1 = std::clamp(static_cast<int>(std::lround(b * static_cast<float>(size))), s0 + 1, size);
        at = s0;
        len = s1 - s0;
    };
    span(uv.x, uv.x + uv.w, texW, out.src.x, out.src.w);
    span(uv.y, uv.y + uv.h, texH, out.src.y, out.src.h);
    return true;
}

void SdlRenderer::Impl::Quad(SDL_Texture* tex, int texW, int texH, const Vec2 corners[4], Rect uv, Color tint, bool opaque,
          const SDL_Rect* pieces, int pieceCount, const OpaqueCore* core,
          const OpaqueCore* hole, bool multiply) {
    // ApplyClip leaves the renderer's former clip in force when the new one is empty, so drawing
    // on would land in the old area.
    if (clipEmpty) return;
    SDL_FPoint p[4];
    bool axisAligned = PixelQuad(corners, p);
    // A shade already holds its tint, so it is multiplied in with plain white.
    SDL_Color col = multiply ? SDL_Color{255, 255, 255, 255} : ToSdl(tint);
    if (col.a == 0) return;
    // Only the tint's alpha decides whether an opaque picture needs blending; a coloured tint at
    // full alpha still covers everything under it.
    const SDL_BlendMode blend = multiply                                  ? SDL_BLENDMODE_MOD
                                : (col.a == 255 && (opaque || !tex)) ? SDL_BLENDMODE_NONE
                                                                         : SDL_BLENDMODE_BLEND;
    // AxisGeometry takes a zero texture size to mean a fill and would leave the source rectangle
    // empty.
    if (tex && (texW <= 0 || texH <= 0)) return;
    if (axisAligned) {
        AxisCopy g;
        if (!AxisGeometry(p, uv, tex ? texW : 0, tex ? texH : 0, g)) return;
        if (!tex) {
            SDL_SetRenderDrawBlendMode(r, blend);
            SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
            if (pieces) {
                // Pieces are already in output pixels, so the geometry worked out above served
                // only to reject an empty quad.
                for (int i = 0; i < pieceCount; ++i) SDL_RenderFillRect(r, &pieces[i]);
            } else {
                SDL_RenderFillRectF(r, &g.dst);
            }
            return;
        }
        // Blend mode and tint stay on the texture from one draw to the next, so all three are set
        // before each copy.
        SDL_SetTextureBlendMode(tex, blend);
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        // At a lower alpha even opaque texels let the background through, so the core may be
        // copied unblended only at 255.
        const bool splitCore = blend == SDL_BLENDMODE_BLEND && col.a == 255 && core && core->w * core->h >= kMinSplitCore;
        // Skipping the hole is right at any tint alpha: a transparent texel changes nothing when
        // blended, and a shade is white there. An unblended copy would overwrite those pixels, so
        // it is excluded.
        const bool splitHole = blend != SDL_BLENDMODE_NONE && hole && hole->w * hole->h >= kMinSplitCore;
        if ((splitCore || splitHole) && g.OneToOne()) {
            // Blending costs several times a copy: the picture's fully opaque
            // middle is copied as it is, a wholly transparent one not at all,
            // and only the rest around it blended.
            const OpaqueCore& m = splitCore ? *core : *hole;
            const int dx = static_cast<int>(g.dst.x), dy = static_cast<int>(g.dst.y);
            // The core or hole is given in texels of the whole picture. With the quad at x 100
            // showing texels from 10 on, a core starting at texel 30 lands at 100 + 30 - 10 = 120.
            // Parts outside the quad fall away in the intersection below.
            const SDL_Rect middle{dx + m.x - g.src.x, dy + m.y - g.src.y, m.w, m.h};
            const SDL_Rect whole{dx, dy, static_cast<int>(g.dst.w), static_cast<int>(g.dst.h)};
            auto copy = [&](const SDL_Rect& d) {
                SDL_Rect src{g.src.x + (d.x - dx), g.src.y + (d.y - dy), d.w, d.h};
                SDL_RenderCopy(r, tex, &src, &d);
            };
            // A scratch list kept between quads to reuse its memory; it must start empty here.
            splitWork.clear();
            for (int i = 0; i < (pieces ? pieceCount : 1); ++i) {
                const SDL_Rect& d = pieces ? pieces[i] : whole;
                SDL_Rect in;
                if (!SDL_IntersectRect(&d, &middle, &in)) {
                    splitWork.push_back(d);
                    continue;
                }
                // For a hole nothing is drawn; cutting it out of the piece is the whole saving.
                if (splitCore) {
                    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
                    copy(in);
                }
                // In a 200 x 200 piece with a 100 x 100 middle, 30,000 pixels are left to blend
                // instead of 40,000.
                Subtract(d, middle, splitWork);
            }
            // The core copies switched blending off; without this the soft rims would overwrite
            // what is under them.
            SDL_SetTextureBlendMode(tex, blend);
            for (const SDL_Rect& d : splitWork) copy(d);
            return;
        }
        // Pieces map to texels by a plain offset only at 1:1. Stretched or flipped pictures are
        // drawn whole, and later commands cover the hidden parts.
        if (pieces && g.OneToOne()) {
            const int dx = static_cast<int>(g.dst.x), dy = static_cast<int>(g.dst.y);
            for (int i = 0; i < pieceCount; ++i) {
                const SDL_Rect& d = pieces[i];
                SDL_Rect src{g.src.x + (d.x - dx), g.src.y + (d.y - dy), d.w, d.h};
                SDL_RenderCopy(r, tex, &src, &d);
            }
        } else if (g.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(r, tex, &g.src, &g.dst);
        } else {
            SDL_RenderCopyExF(r, tex, &g.src, &g.dst, 0, nullptr, static_cast<SDL_RendererFlip>(g.flip));
        }
        return;
    }
    // Texture space: y down, so the quad's bottom edge samples the rectangle's bottom.
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    SDL_Vertex v[4] = {
        {p[0], col, {u0, v1}},
        {p[1], col, {u1, v1}},
        {p[2], col, {u1, v0}},
        {p[3], col, {u0, v0}},
    };
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    if (tex) {
        // Turned edges are smoothed by blending, whatever the picture.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The tint travels in the vertex colours here, so the texture's own modulation goes back
        // to neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(r, blend);
    }
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
}

// Y is mirrored about the reference height: at scale 0.5 without offsets, a clip from y 100 to 300
// on the 1920-high canvas covers pixel rows 810 to 910. The result never reaches beyond `outer`,
// so nested clips only shrink.
SDL_Rect SdlRenderer::Impl::ClipRectFor(Rect c, const SDL_Rect& outer) const {
    const CanvasTransform& tr = transform;
    // Canvas rectangle (y up) -> pixel rectangle (y down), whole pixels covering it.
    float px0 = tr.offsetX + c.x * tr.scale, px1 = tr.offsetX + c.xMax() * tr.scale;
    float py0 = tr.offsetY + (CanvasTransform::kReference.y - c.yMax()) * tr.scale;
    float py1 = tr.offsetY + (CanvasTransform::kReference.y - c.y) * tr.scale;
    // Rounding goes outwards, so 10.3 to 20.2 becomes 10 to 21 and no partly covered pixel is cut
    // off.
    SDL_Rect want{static_cast<int>(std::floor(px0)), static_cast<int>(std::floor(py0)), 0, 0};
    want.w = static_cast<int>(std::ceil(px1)) - want.x;
    want.h = static_cast<int>(std::ceil(py1)) - want.y;
    SDL_Rect out{0, 0, 0, 0};
    if (want.w > 0 && want.h > 0 && !SDL_IntersectRect(&outer, &want, &out)) out = {0, 0, 0, 0};
    if (want.w <= 0 || want.h <= 0) out = {0, 0, 0, 0};
    return out;
}

// The kinds are tried in order: writable, flat, mosaic, bitmap, then SVG raster. Only flat fills
// and rasters receive the visible parts; the others are drawn whole.
void SdlRenderer::Impl::DrawImageNow(const Command& cmd, const SDL_Rect* part, int parts) {
    Texture* t = Get(cmd.id);
    if (!t || t->broken || clipEmpty) return;
    if (t->kind == Texture::Kind::Writable) {
        // Pixel edits gather in memory and are uploaded once, at the next draw. A row is four
        // bytes a pixel, so 256 across makes a pitch of 1024.
        if (t->dirty) {
            SDL_UpdateTexture(t->tex, nullptr, t->pixels.data(), t->texW * 4);
            t->dirty = false;
        }
        Quad(t->tex, t->texW, t->texH, cmd.c, cmd.uv, cmd.color);
        return;
    }
    if (t->source == Texture::Source::Flat) {
        Quad(nullptr, 0, 0, cmd.c, cmd.uv, t->flat * cmd.color, false, part, parts);
        return;
    }
    int cells = static_cast<int>(std::lround(cmd.mosaic));
    if (cells > 0) {
        // More than 256 cells are drawn as 256. If no mosaic can be made, the plain picture is
        // drawn instead.
        if (SDL_Texture* mt = Mosaic(*t, std::min(cells, 256))) {
            Quad(mt, std::min(cells, 256), std::min(cells, 256), cmd.c, cmd.uv, cmd.color);
            return;
        }
    }
    if (t->source == Texture::Source::Bitmap) {
        if (EnsureBitmap(*t)) Quad(t->tex, t->texW, t->texH, cmd.c, cmd.uv, cmd.color);
        return;
    }
    // The size was chosen when the frame was planned; this may wait for the worker still making
    // it.
    if (Raster* ra = Collect(*t, cmd.rasterW, cmd.rasterH)) {
        if (SDL_Texture* shade = Shade(*ra, cmd)) {
            ++shadesCopied;
            Quad(shade, ra->w, ra->h, cmd.c, cmd.uv, cmd.color, false, part, parts, nullptr, &ra->hole, true);
        } else {
            Quad(ra->tex, ra->w, ra->h, cmd.c, cmd.uv, cmd.color, ra->opaque, part, parts, &ra->core, &ra->hole);
        }
    }
}

// ---- commands that draw -------------------------------------------------------------

void SdlRenderer::DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic) {
    Impl& m = *impl_;
    if (!m.Get(id)) return;
    // The reference points into the command list and holds only until the next Record, which may
    // move it.
    Impl::Command& cmd = m.Record(Impl::Command::Kind::Image);
    cmd.id = id;
    std::copy(corners, corners + 4, cmd.c);
    cmd.uv = uv;
    cmd.color = tint;
    cmd.mosaic = mosaic;
}

void SdlRenderer::DrawSolid(const Vec2 corners[4], Color color) {
    Impl::Command& cmd = impl_->Record(Impl::Command::Kind::Solid);
    std::copy(corners, corners + 4, cmd.c);
    cmd.color = color;
}

void SdlRenderer::PushClip(Rect c) { impl_->Record(Impl::Command::Kind::PushClip).clip = c; }

void SdlRenderer::PopClip() { impl_->Record(Impl::Command::Kind::PopClip); }

// Key 0 is taken by the backdrop kept under a dimmer (kUnderDimmer), so callers must use other
// keys.
void SdlRenderer::BeginLayer(uint64_t key) { impl_->Record(Impl::Command::Kind::BeginLayer).layer = key; }

void SdlRenderer::EndLayer() { impl_->Record(Impl::Command::Kind::EndLayer); }

}  // namespace eng
