/*
 * Recorder stands in for the renderer while the engine's draw pass runs and writes the calls into
 * a DrawList. RawTwin::Prepare turns that list into textures and a flat row of ops, and Draw
 * replays the ops onto the twin's own surface. Prepare must therefore run before Draw, which works
 * from the stored ops and not from the list it is handed. Ops borrow their textures from the
 * twin's caches, and those hold them until the twin is destroyed. Positions stay in canvas units
 * in the list and become pixels during Prepare.
 */
#pragma once
// A frame of the real game drawn twice: by the engine, and by a twin that draws
// the same pictures, labels and positions with plain SDL calls, the way a
// competent SDL programmer would hand-write that one frame (see RawTwin: every
// picture and label made ready once, at its shown size and in the target's
// format, then copied 1:1). The draw list comes from the engine's own draw pass,
// recorded.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_pass.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_renderer.h"
#include "platform/scene.h"

namespace bench {

/// What one frame draws, in order, with pictures named by resource path.
struct DrawList {
    struct Item {
        enum class Kind { Image, Solid, Text, PushClip, PopClip } kind = Kind::Image;
        std::string path;  // Image; "" for a texture the game writes (not drawn by the twin)
        // Corners in canvas units, y running up: bottom left, bottom right, top right, top left
        // for an upright picture. The twin takes c[0] to c[1] as the width and c[0] to c[3] as the
        // height, so this order carries turning and mirroring.
        eng::Vec2 c[4]{};
        eng::Rect uv{};
        eng::Color color{};
        std::string text;
        eng::TextStyle style{};
        // Places the label: the line's own origin is its top left corner and the text hangs below
        // it, at negative y.
        eng::Affine line{};
        eng::Rect clip{};
    };
    std::vector<Item> items;
    int images = 0, texts = 0, solids = 0;
};

/// An IRenderer that records the draw calls and measures with the real renderer.
class Recorder final : public eng::IRenderer {
public:
    // Both references are kept, so the renderer and the list must outlive the recorder.
    Recorder(eng::IRenderer& real, DrawList& out) : real_(real), out_(out) {}

    // Hands back the real renderer's id, so size queries on it still work, and remembers the path
    // behind it. A zero id is a failed load and is not remembered.
    eng::TextureId LoadImage(const std::string& path) override {
        eng::TextureId id = real_.LoadImage(path);
        if (id) paths_[id] = path;
        return id;
    }
    eng::Vec2 ImageSize(eng::TextureId id) const override { return real_.ImageSize(id); }
    eng::TextureId CreateWritableTexture(int w, int h) override { return real_.CreateWritableTexture(w, h); }
    uint32_t GetPixel(eng::TextureId id, int x, int y) const override { return real_.GetPixel(id, x, y); }
    void SetPixel(eng::TextureId id, int x, int y, uint32_t rgba) override { real_.SetPixel(id, x, y, rgba); }
    void FlushWritable(eng::TextureId) override {}
    // Records and counts a picture even when its tint is fully transparent or its path is unknown;
    // the twin drops those later, so `images` can exceed the pictures it copies.
    void DrawImage(eng::TextureId id, const eng::Vec2 c[4], eng::Rect uv, eng::Color tint, float) override {
        DrawList::Item& it = Add(DrawList::Item::Kind::Image);
        auto p = paths_.find(id);
        // An id that was not loaded through this recorder leaves the path empty.
        if (p != paths_.end()) it.path = p->second;
        std::copy(c, c + 4, it.c);
        it.uv = uv;
        it.color = tint;
        ++out_.images;
    }
    void DrawSolid(const eng::Vec2 c[4], eng::Color color) override {
        DrawList::Item& it = Add(DrawList::Item::Kind::Solid);
        std::copy(c, c + 4, it.c);
        it.color = color;
        ++out_.solids;
    }
    void PushClip(eng::Rect r) override { Add(DrawList::Item::Kind::PushClip).clip = r; }
    void PopClip() override { Add(DrawList::Item::Kind::PopClip); }
    // Measured by the real renderer, so the recorded layout matches the one the engine draws.
    eng::Vec2 MeasureText(std::string_view t, const eng::TextStyle& s) override { return real_.MeasureText(t, s); }
    float LineHeight(const eng::TextStyle& s) override { return real_.LineHeight(s); }
    void DrawText(std::string_view t, const eng::TextStyle& s, const eng::Affine& line, eng::Color color) override {
        // Unlike pictures, labels with nothing to show are dropped here, so `texts` leaves them
        // out.
        if (t.empty() || color.a <= 0) return;
        DrawList::Item& it = Add(DrawList::Item::Kind::Text);
        it.text = std::string(t);
        it.style = s;
        it.line = line;
        it.color = color;
        ++out_.texts;
    }

    /// Records one frame of the scene (the engine's own draw pass, unchanged).
    static DrawList Record(eng::Scene& scene, eng::IRenderer& real) {
        DrawList list;
        Recorder rec(real, list);
        // Pictures the scene loaded earlier are known by id only: ask again by path.
        eng::DrawPass pass;
        pass.Draw(scene, rec);
        return list;
    }

private:
    // The returned reference holds until the next Add, which may move the vector's items.
    DrawList::Item& Add(DrawList::Item::Kind k) {
        out_.items.emplace_back();
        out_.items.back().kind = k;
        return out_.items.back();
    }
    eng::IRenderer& real_;
    DrawList& out_;
    std::map<eng::TextureId, std::string> paths_;
};

/// The hand-written twin: its own software renderer on a surface of the same
/// size, written as a competent SDL programmer would write this one screen when
/// everything it shows is known in advance. While loading, each picture is
/// rasterised once at the pixel size it is shown at (a stretched one stretched
/// once), converted once to the target's pixel format, mirrored once when shown
/// mirrored; one that is fully opaque is marked so and copied without blending,
/// one that is a single colour is drawn as a fill; each label line is rendered
/// once in its own colour. Each frame then clears and copies every piece 1:1 at a
/// whole-pixel position (only turned pieces go through SDL_RenderCopyEx).
class RawTwin {
public:
    // The surface comes first because the software renderer draws straight into its pixels.
    RawTwin(int w, int h, std::string assets) : assets_(std::move(assets)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        r_ = SDL_CreateSoftwareRenderer(surface_);
        TTF_Init();
        t_ = eng::CanvasTransform::Fit(w, h);
    }
    // The order matters: textures go before the renderer they belong to, fonts before TTF_Quit,
    // and the surface last, since the renderer writes into it.
    ~RawTwin() {
        for (auto& [k, t] : pictures_) {
            SDL_DestroyTexture(t.tex);
            SDL_FreeSurface(t.pixels);
        }
        for (auto& [k, t] : lines_) SDL_DestroyTexture(t.tex);
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(surface_);
    }
    // A copy would free the same textures, fonts and surface twice.
    RawTwin(const RawTwin&) = delete;
    RawTwin& operator=(const RawTwin&) = delete;

    /// Makes every texture the list needs and plans each copy (once, as a game
    /// does while loading).
    void Prepare(const DrawList& list) {
        // The old plan goes but the texture caches stay, so preparing again reuses what is already
        // made.
        ops_.clear();
        for (const auto& it : list.items) {
            Op op;
            switch (it.kind) {
                case DrawList::Item::Kind::Image:
                    // `continue` here leaves the switch and moves on to the next item, so no op is
                    // stored for this one.
                    if (it.path.empty() || it.color.a <= 0 || !PlanPicture(it, op)) continue;
                    break;
                case DrawList::Item::Kind::Solid:
                    if (it.color.a <= 0) continue;
                    op.kind = Op::Kind::Fill;
                    op.dst = Snap(it.c);
                    op.colour = Sdl(it.color);
                    break;
                case DrawList::Item::Kind::Text:
                    if (!PlanText(it, op)) continue;
                    break;
                case DrawList::Item::Kind::PushClip: {
                    SDL_FRect f = Bounds(it.clip);
                    op.kind = Op::Kind::Clip;
                    // Rounded outwards, so a partly covered edge pixel is not cut off: a clip from
                    // 10.4 to 20.2 becomes 10 to 21, 11 pixels wide.
                    op.dst = {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                              static_cast<int>(std::ceil(f.x + f.w)) - static_cast<int>(std::floor(f.x)),
                              static_cast<int>(std::ceil(f.y + f.h)) - static_cast<int>(std::floor(f.y))};
                    break;
                }
                case DrawList::Item::Kind::PopClip: op.kind = Op::Kind::Unclip; break;
            }
            // Empty pieces are dropped, but an empty clip must stay: its Unclip would otherwise
            // pop the clip around it. Turned pieces carry a 1 x 1 `dst` just to pass this test.
            if (op.kind != Op::Kind::Clip && op.kind != Op::Kind::Unclip && (op.dst.w <= 0 || op.dst.h <= 0)) continue;
            ops_.push_back(op);
        }
    }

    void Draw(const DrawList&) {
        // Clears a clip that the last frame may have left set, so the same plan can be drawn again
        // and again.
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        clips_.clear();
        for (const Op& op : ops_) {
            switch (op.kind) {
                case Op::Kind::Copy:
                    // Source and target have the same size, so nothing is scaled; blending and
                    // fading were set on the texture when it was made.
                    SDL_RenderCopy(r_, op.tex, &op.src, &op.dst);
                    break;
                case Op::Kind::Turned:
                    // Turned edges are smoothed by blending, whatever the picture.
                    SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(op.tex, op.colour.r, op.colour.g, op.colour.b);
                    SDL_SetTextureAlphaMod(op.tex, op.colour.a);
                    SDL_RenderCopyExF(r_, op.tex, nullptr, &op.fdst, op.angle, nullptr, SDL_FLIP_NONE);
                    // The same texture may also serve straight copies through the caches, so its
                    // modes are put back to what those expect.
                    SDL_SetTextureBlendMode(op.tex, op.restore);
                    SDL_SetTextureColorMod(op.tex, 255, 255, 255);
                    SDL_SetTextureAlphaMod(op.tex, op.alphaRestore);
                    break;
                case Op::Kind::Fill:
                    // An opaque fill overwrites the pixels, which gives the same result as
                    // blending for less work.
                    SDL_SetRenderDrawBlendMode(r_, op.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(r_, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
                    SDL_RenderFillRect(r_, &op.dst);
                    break;
                case Op::Kind::Clip: {
                    SDL_Rect c = op.dst;
                    // A nested clip can only narrow the one around it: 50 to 150 inside 0 to 100
                    // leaves 50 to 100.
                    if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &c, &c);
                    clips_.push_back(c);
                    // SDL copies the rectangle, so later growth of `clips_` does not matter.
                    SDL_RenderSetClipRect(r_, &clips_.back());
                    break;
                }
                case Op::Kind::Unclip:
                    // Goes back to the surrounding clip, or to none; an unclip without a clip is
                    // harmless.
                    if (!clips_.empty()) clips_.pop_back();
                    SDL_RenderSetClipRect(r_, clips_.empty() ? nullptr : &clips_.back());
                    break;
            }
        }
        // SDL may queue draw calls; flushing runs them now, so the work falls inside the caller's
        // timing and the surface holds the finished picture.
        SDL_RenderFlush(r_);
    }

    // Still owned by the twin. Its pixels are 0xAARRGGBB.
    SDL_Surface* Surface() const { return surface_; }

private:
    // A cached texture with what was measured about it. The cache owns `tex` and `pixels`; labels
    // leave `pixels` null.
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool opaque = false;
        bool flat = false;      // every pixel the same colour
        SDL_Color colour{};     // that colour
        SDL_Surface* pixels = nullptr;  // in the target's format, kept for tinted copies
    };
    // One planned drawing step. Copy reads `src` and `dst`; Fill reads `dst` and `colour`; Clip
    // reads `dst`; Turned reads `fdst`, `angle`, `colour` and the two restore values. `tex` is
    // borrowed from a cache.
    struct Op {
        enum class Kind { Copy, Turned, Fill, Clip, Unclip } kind = Kind::Copy;
        SDL_Texture* tex = nullptr;
        SDL_Rect src{}, dst{};
        SDL_FRect fdst{};
        double angle = 0;
        SDL_Color colour{};
        SDL_BlendMode restore = SDL_BLENDMODE_BLEND;
        uint8_t alphaRestore = 255;
    };
    // Clamps, then rounds to the nearest step: 0.5 gives 128, and values above 1 give 255.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
    static SDL_Color Sdl(eng::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    // The square root of the area factor, so turning and mirroring do not change it: a scale of 2
    // by 2 has determinant 4 and gives 2.
    static float NodeScale(const eng::Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

    // The upright box around the quad in pixels. Taking the minimum and maximum of the corners
    // copes with the y axis changing direction and with mirrored or turned quads.
    SDL_FRect Bounds(const eng::Vec2 c[4]) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 4; ++i) {
            eng::Vec2 p = t_.ToPixels(c[i]);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_FRect Bounds(eng::Rect r) const {
        eng::Vec2 c[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
        return Bounds(c);
    }
    /// The whole pixels a quad covers, its edges rounded.
    SDL_Rect Snap(const eng::Vec2 c[4]) const {
        SDL_FRect f = Bounds(c);
        int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
        return {x0, y0, static_cast<int>(std::lround(f.x + f.w)) - x0, static_cast<int>(std::lround(f.y + f.h)) - y0};
    }

    /// Pixels in the target's format, measured once: opaque? one colour?
    Tex MakeTexture(SDL_Surface* s) {
        Tex t;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!c) return t;
        bool opaque = true, flat = true;
        const uint32_t first = *static_cast<const uint32_t*>(c->pixels);
        for (int y = 0; y < c->h; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
            for (int x = 0; x < c->w; ++x) {
                // Alpha is the top byte; a single pixel that is not 255 makes the whole picture
                // blended.
                opaque &= (row[x] >> 24) == 0xFF;
                flat &= row[x] == first;
            }
        }
        t.tex = SDL_CreateTextureFromSurface(r_, c);
        t.w = c->w;
        t.h = c->h;
        t.opaque = opaque;
        t.flat = flat;
        t.colour = {static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8), static_cast<uint8_t>(first),
                    static_cast<uint8_t>(first >> 24)};
        if (t.tex) SDL_SetTextureBlendMode(t.tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        t.pixels = c;
        return t;
    }

    /// The picture at exactly w x h pixels, mirrored as asked.
    const Tex& Picture(const std::string& path, int w, int h, bool flipX, bool flipY) {
        std::string key = PictureKey(path, w, h, flipX, flipY);
        auto it = pictures_.find(key);
        if (it != pictures_.end()) return it->second;
        Tex t;
        std::string file = assets_ + "/" + path;
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (s && (s->w != w || s->h != h)) {
            // The picture keeps its shape when rasterised: stretched once to the shape shown.
            SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
            if (exact) {
                // With blending on, half-transparent pixels would be darkened against the empty
                // surface; off, colour and alpha are carried over as they are.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect d{0, 0, w, h};
                SDL_BlitScaled(s, nullptr, exact, &d);
            }
            SDL_FreeSurface(s);
            s = exact;
        }
        if (s && (flipX || flipY)) {
            SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
            for (int y = 0; m && y < h; ++y) {
                // Reads from the far end when mirrored: in a row 4 wide, to[0] takes from[3]. If
                // the new surface could not be made, the loop is skipped and the entry stays
                // empty.
                const uint32_t* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                         (flipY ? h - 1 - y : y) * s->pitch);
                uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m->pixels) + y * m->pitch);
                for (int x = 0; x < w; ++x) to[x] = from[flipX ? w - 1 - x : x];
            }
            SDL_FreeSurface(s);
            s = m;
        }
        if (s) {
            t = MakeTexture(s);
            SDL_FreeSurface(s);
        }
        return pictures_[key] = t;
    }

    // Plans one picture as a fill, a straight copy or a turned copy. False means there is nothing
    // to draw or the picture could not be made.
    bool PlanPicture(const DrawList::Item& it, Op& op) {
        eng::Vec2 p[4];
        for (int i = 0; i < 4; ++i) p[i] = t_.ToPixels(it.c[i]);
        eng::Vec2 ex = p[1] - p[0], ey = p[3] - p[0];
        // Straight means that the edges lean by less than a hundredth of a pixel.
        const bool axis = std::fabs(ex.y) < 0.01f && std::fabs(ey.x) < 0.01f;
        const SDL_Color tint = Sdl(it.color);
        if (!axis) {
            float w = ex.Length(), h = ey.Length();
            if (w < 0.5f || h < 0.5f) return false;
            // The lower bound on the uv size keeps an empty one from dividing by zero.
            int rw = std::max(1, static_cast<int>(std::lround(w / std::max(it.uv.w, 1e-3f))));
            int rh = std::max(1, static_cast<int>(std::lround(h / std::max(it.uv.h, 1e-3f))));
            // With y running down, an unmirrored picture has a negative cross product: (w, 0) and
            // (0, -h) give -wh. A positive one means mirrored. One flag is enough, since a
            // sideways mirror equals an upside-down one turned by half, and the angle supplies
            // that half turn.
            const Tex& t = Picture(it.path, rw, rh, false, ex.x * ey.y - ex.y * ey.x > 0);
            if (!t.tex) return false;
            eng::Vec2 centre = (p[0] + p[2]) * 0.5f;
            op.kind = Op::Kind::Turned;
            op.tex = t.tex;
            op.colour = tint;
            op.restore = t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            op.fdst = {centre.x - w / 2, centre.y - h / 2, w, h};
            op.dst = {0, 0, 1, 1};
            // With y running down, atan2 yields clockwise degrees, the direction SDL turns in: an
            // edge pointing straight down, (0, 50), gives 90.
            op.angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979;
            return true;
        }
        SDL_Rect dst = Snap(it.c);
        if (dst.w <= 0 || dst.h <= 0 || it.uv.w <= 0 || it.uv.h <= 0) return false;
        const bool flipX = ex.x < 0, flipY = ey.y > 0;  // y runs down in pixels
        // The whole picture at the size it is shown at; a part of it cut 1:1.
        int rw = std::max(1, static_cast<int>(std::lround(dst.w / it.uv.w)));
        int rh = std::max(1, static_cast<int>(std::lround(dst.h / it.uv.h)));
        const Tex& t = Picture(it.path, rw, rh, flipX, flipY);
        if (!t.tex) return false;
        // In a mirrored picture the part lies at the opposite end: with uv.x 0 and uv.w 0.25, u
        // becomes 0.75, which is pixel 300 of 400.
        float u = flipX ? 1.f - it.uv.x - it.uv.w : it.uv.x, v = flipY ? 1.f - it.uv.y - it.uv.h : it.uv.y;
        SDL_Rect src{std::clamp(static_cast<int>(std::lround(u * static_cast<float>(rw))), 0, rw - 1),
                     std::clamp(static_cast<int>(std::lround(v * static_cast<float>(rh))), 0, rh - 1), dst.w, dst.h};
        // Rounding can push the part past the picture's edge. It is trimmed and `dst` follows, so
        // the copy stays 1:1: from pixel 301 of 400, a width of 100 becomes 99.
        src.w = std::min(src.w, rw - src.x);
        src.h = std::min(src.h, rh - src.y);
        dst.w = src.w;
        dst.h = src.h;
        // Tested before tinting, so a single-colour picture needs no tinted texture; the tint is
        // multiplied into the fill, for example 200 * 128 / 255 = 100.
        if (t.flat) {
            op.kind = Op::Kind::Fill;
            op.dst = dst;
            op.colour = {static_cast<uint8_t>(t.colour.r * tint.r / 255), static_cast<uint8_t>(t.colour.g * tint.g / 255),
                         static_cast<uint8_t>(t.colour.b * tint.b / 255), static_cast<uint8_t>(t.colour.a * tint.a / 255)};
            return true;
        }
        const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        op.kind = Op::Kind::Copy;
        op.src = src;
        op.dst = dst;
        if (plain) {
            op.tex = t.tex;
            return true;
        }
        // A tinted or faded picture: its own texture, tinted once.
        std::string key = PictureKey(it.path, rw, rh, flipX, flipY) + '#' + std::to_string(tint.r) + ',' +
                          std::to_string(tint.g) + ',' + std::to_string(tint.b) + ',' + std::to_string(tint.a);
        auto found = pictures_.find(key);
        if (found == pictures_.end()) {
            Tex tinted;
            // Works on a duplicate, because the untinted pixels may be needed for other tints.
            if (SDL_Surface* s = SDL_DuplicateSurface(t.pixels)) {
                for (int y = 0; y < s->h; ++y) {
                    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                    for (int x = 0; x < s->w; ++x) {
                        uint32_t px = row[x];
                        uint32_t a = (px >> 24) * tint.a / 255, rr = ((px >> 16) & 0xFF) * tint.r / 255,
                                 g = ((px >> 8) & 0xFF) * tint.g / 255, bb = (px & 0xFF) * tint.b / 255;
                        row[x] = (a << 24) | (rr << 16) | (g << 8) | bb;
                    }
                }
                // Measured afresh, so an opaque picture that was faded is now blended.
                tinted = MakeTexture(s);
                SDL_FreeSurface(s);
            }
            found = pictures_.emplace(key, tinted).first;
        }
        op.tex = found->second.tex;
        return op.tex != nullptr;
    }

    /// A label line rendered once in its colour, copied 1:1 (turned ones turned).
    bool PlanText(const DrawList::Item& it, Op& op) {
        const float scale = NodeScale(it.line);
        // The font is opened at the size shown on screen: style size 40 at a node scale of 1.5 and
        // a canvas scale of 1 gives 60 pixels.
        int px = std::max(1, static_cast<int>(std::lround(it.style.size * t_.scale * scale)));
        const SDL_Color colour = Sdl(it.color);
        std::string key = it.text + '\0' + std::to_string(px) + (it.style.bold ? "b" : "r") + std::to_string(colour.r) +
                          ',' + std::to_string(colour.g) + ',' + std::to_string(colour.b) + ',' + std::to_string(colour.a);
        auto found = lines_.find(key);
        if (found == lines_.end()) {
            // Packs size and weight into one number without clashes: 40 regular is 80, 40 bold is
            // 81, 41 regular is 82.
            int fk = px * 2 + (it.style.bold ? 1 : 0);
            // A reference into the map, so opening the font fills the cache. A font that failed to
            // open stays null and is tried again for the next new label.
            TTF_Font*& f = fonts_[fk];
            if (!f) {
                std::string file = eng::SdlRenderer::FindKoreanFont(it.style.bold);
                if (file.empty()) file = eng::SdlRenderer::FindKoreanFont(false);
                f = TTF_OpenFont(file.c_str(), px);
            }
            Tex t;
            // Rendered opaque; the label's own alpha is applied to the texture below.
            if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, it.text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255})
                                   : nullptr) {
                t.tex = SDL_CreateTextureFromSurface(r_, s);
                t.w = s->w;
                t.h = s->h;
                if (t.tex) {
                    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                    if (colour.a < 255) SDL_SetTextureAlphaMod(t.tex, colour.a);
                }
                SDL_FreeSurface(s);
            }
            found = lines_.emplace(key, t).first;
        }
        const Tex& t = found->second;
        if (!t.tex) return false;
        // Pixels per unit of the line, used to turn the texture's size back into line units: 120
        // pixels at 1.5 are 80 units.
        float s = t_.scale * scale;
        float w = static_cast<float>(t.w) / s, h = static_cast<float>(t.h) / s;
        eng::Vec2 c[4] = {it.line.Apply({0, -h}), it.line.Apply({w, -h}), it.line.Apply({w, 0}), it.line.Apply({0, 0})};
        eng::Vec2 p0 = t_.ToPixels(c[0]), p1 = t_.ToPixels(c[1]), p3 = t_.ToPixels(c[3]);
        eng::Vec2 ex = p1 - p0, ey = p3 - p0;
        op.tex = t.tex;
        // The signs matter as well: a mirrored or half-turned line also has straight edges, but a
        // plain copy would show it upright.
        if (std::fabs(ex.y) < 0.01f && std::fabs(ey.x) < 0.01f && ex.x > 0 && ey.y < 0) {
            op.kind = Op::Kind::Copy;
            op.src = {0, 0, t.w, t.h};
            // Just the position of the top left corner is rounded; the size stays the texture's
            // own, so the glyphs are not resampled.
            op.dst = {static_cast<int>(std::lround(p3.x)), static_cast<int>(std::lround(p3.y)), t.w, t.h};
            return true;
        }
        float lw = ex.Length(), lh = ey.Length();
        if (lw < 0.5f || lh < 0.5f) return false;
        eng::Vec2 centre = (p0 + t_.ToPixels(c[2])) * 0.5f;
        op.kind = Op::Kind::Turned;
        // White, because the glyphs already have their colour; only the alpha is still to be
        // applied.
        op.colour = {255, 255, 255, colour.a};
        // Straight copies of the same cached label rely on this alpha, so Draw must put it back
        // rather than 255.
        op.alphaRestore = colour.a;
        op.fdst = {centre.x - lw / 2, centre.y - lh / 2, lw, lh};
        op.dst = {0, 0, 1, 1};
        op.angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979;
        return true;
    }

    static std::string PictureKey(const std::string& path, int w, int h, bool flipX, bool flipY) {
        // The zero character ends the path, so the size and mirror marks cannot run into it.
        return path + '\0' + std::to_string(w) + 'x' + std::to_string(h) + (flipX ? "h" : "") + (flipY ? "v" : "");
    }

    std::string assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    eng::CanvasTransform t_;
    // Holds plain and tinted pictures together; the '#' and tint added to a tinted key keep the
    // two apart.
    std::map<std::string, Tex> pictures_;
    std::map<std::string, Tex> lines_;
    std::map<int, TTF_Font*> fonts_;
    std::vector<Op> ops_;
    // The clips open at this point of Draw, innermost last. Kept as a member so its memory is
    // reused from frame to frame.
    std::vector<SDL_Rect> clips_;
};

}  // namespace bench
