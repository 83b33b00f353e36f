/*
 * Turns one engine frame into a list of draw calls and replays that list with SDL on a surface of
 * its own, so the two can be timed and compared. Recorder takes the renderer's place during one
 * draw pass: it passes loads and measurements to the real renderer and writes the draws into a
 * DrawList. RawTwin replays the list strictly in order, because later items cover earlier ones and
 * clips nest. Record the scene while it stands still, build the twin, call Prepare, then Draw as
 * often as needed; the list does not follow later changes in the scene.
 */
#pragma once
// A frame of the real game drawn twice: by the engine, and by a raw twin that
// draws the same pictures, labels and positions with plain SDL calls, the way a
// careful hand-written SDL game would: every picture made once into a texture at
// its natural size (IMG_Load of the SVG) and every label line once (SDL_ttf), then
// each frame cleared and drawn with SDL_RenderCopy, blending on, stretched to the
// size shown. The draw list comes from the engine's own draw pass, recorded.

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
    // One struct serves every kind and each kind fills its own part: Image path, c, uv and color;
    // Solid c and color; Text text, style, line and color; PushClip clip; PopClip nothing. The
    // rest keep their defaults.
    struct Item {
        enum class Kind { Image, Solid, Text, PushClip, PopClip } kind = Kind::Image;
        std::string path;  // Image; "" for a texture the game writes (not drawn by the twin)
        // Corners in canvas units, y up. Copy reads c[0] to c[1] as the width and c[0] to c[3] as
        // the height, so an upright picture runs bottom left, bottom right, top right, top left.
        eng::Vec2 c[4]{};
        eng::Rect uv{};
        eng::Color color{};
        std::string text;
        eng::TextStyle style{};
        eng::Affine line{};
        eng::Rect clip{};
    };
    std::vector<Item> items;
    int images = 0, texts = 0, solids = 0;
};

/// An IRenderer that records the draw calls and measures with the real renderer.
class Recorder final : public eng::IRenderer {
public:
    Recorder(eng::IRenderer& real, DrawList& out) : real_(real), out_(out) {}

    // Remembers which path an id came from, since DrawImage is given the id alone. A failed load
    // (id 0) is not remembered.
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
    // An id that was not loaded through this recorder keeps an empty path: it still counts in
    // images, but RawTwin passes over it.
    void DrawImage(eng::TextureId id, const eng::Vec2 c[4], eng::Rect uv, eng::Color tint, float) override {
        DrawList::Item& it = Add(DrawList::Item::Kind::Image);
        auto p = paths_.find(id);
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
    // Measured by the real renderer, so that layout depending on text size comes out as it does in
    // the engine's own frame.
    eng::Vec2 MeasureText(std::string_view t, const eng::TextStyle& s) override { return real_.MeasureText(t, s); }
    float LineHeight(const eng::TextStyle& s) override { return real_.LineHeight(s); }
    // Invisible text is dropped here, so texts counts labels that put something on the picture.
    // The view is copied into a string because the list outlives this call.
    void DrawText(std::string_view t, const eng::TextStyle& s, const eng::Affine& line, eng::Color color) override {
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
    // The reference holds until the next Add, which may move the vector's storage.
    DrawList::Item& Add(DrawList::Item::Kind k) {
        out_.items.emplace_back();
        out_.items.back().kind = k;
        return out_.items.back();
    }
    eng::IRenderer& real_;
    DrawList& out_;
    std::map<eng::TextureId, std::string> paths_;
};

/// The hand-written twin: its own software renderer on a surface of the same size.
class RawTwin {
public:
    RawTwin(int w, int h, std::string assets) : assets_(std::move(assets)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        r_ = SDL_CreateSoftwareRenderer(surface_);
        TTF_Init();
        t_ = eng::CanvasTransform::Fit(w, h);
    }
    // Textures belong to the renderer and fonts to SDL_ttf, so they go before their owners; the
    // surface goes last because the renderer draws into it.
    ~RawTwin() {
        for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : lines_) SDL_DestroyTexture(t.tex);
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(surface_);
    }

    /// Makes every texture the list needs (once, as a game does while loading).
    void Prepare(const DrawList& list) {
        // Draw makes missing textures through the same two lookups, so leaving this step out would
        // move the loading into the first Draw and its timing.
        for (const auto& it : list.items) {
            if (it.kind == DrawList::Item::Kind::Image && !it.path.empty()) Picture(it.path);
            if (it.kind == DrawList::Item::Kind::Text) Line(it);
        }
    }

    void Draw(const DrawList& list) {
        // Drops a clip left by an earlier Draw, which would cut off the first items of this one.
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        clips_.clear();
        for (const auto& it : list.items) {
            switch (it.kind) {
                case DrawList::Item::Kind::Image:
                    if (!it.path.empty()) {
                        const Tex& t = Picture(it.path);
                        Copy(t, it.c, it.uv, it.color);
                    }
                    break;
                case DrawList::Item::Kind::Solid: {
                    SDL_FRect d = Bounds(it.c);
                    SDL_SetRenderDrawColor(r_, Byte(it.color.r), Byte(it.color.g), Byte(it.color.b), Byte(it.color.a));
                    SDL_RenderFillRectF(r_, &d);
                    break;
                }
                case DrawList::Item::Kind::Text: {
                    const Tex& t = Line(it);
                    // Line's texture is already at its final pixel size, while the corners must be
                    // in the line's own units. Dividing by both scales cancels what Apply and
                    // ToPixels multiply in: a texture 60 px wide with canvas scale 0.5 and node
                    // scale 2 gives s = 1 and w = 60, which lands on 60 px again.
                    float s = t_.scale * NodeScale(it.line);
                    float w = static_cast<float>(t.w) / s, h = static_cast<float>(t.h) / s;
                    // The line's origin is its top left corner and y runs up, so the text hangs
                    // from 0 down to -h.
                    eng::Vec2 c[4] = {it.line.Apply({0, -h}), it.line.Apply({w, -h}), it.line.Apply({w, 0}), it.line.Apply({0, 0})};
                    Copy(t, c, {0, 0, 1, 1}, it.color);
                    break;
                }
                case DrawList::Item::Kind::PushClip: {
                    SDL_FRect f = Bounds(it.clip);
                    SDL_Rect c{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                               static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
                    // A nested clip can only narrow the one around it. The stack holds the
                    // narrowed rectangles, so a pop restores the outer clip without working it out
                    // again.
                    if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &c, &c);
                    clips_.push_back(c);
                    SDL_RenderSetClipRect(r_, &clips_.back());
                    break;
                }
                case DrawList::Item::Kind::PopClip:
                    if (!clips_.empty()) clips_.pop_back();
                    SDL_RenderSetClipRect(r_, clips_.empty() ? nullptr : &clips_.back());
                    break;
            }
        }
        // SDL may queue draw calls. Flushing puts their cost inside the caller's timing and the
        // pixels on the surface before Surface() is read.
        SDL_RenderFlush(r_);
    }

    // The twin keeps ownership; the pointer is good until the twin is destroyed.
    SDL_Surface* Surface() const { return surface_; }

private:
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    // Clamps, then rounds to nearest: 0.5 gives 128, and 1 gives 255 without overflowing.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
    // The square root of the area factor, which turning and mirroring leave unchanged: a uniform
    // scale of 2 has determinant 4 and gives 2.
    static float NodeScale(const eng::Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

    // The upright pixel box around four corners. Taking minimum and maximum after the conversion
    // is needed because y changes direction there, so the corner lowest on the canvas has the
    // largest pixel y.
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

    // A failed load is stored as an empty Tex, so the file is not tried again each frame and Copy
    // skips it. References into the map stay valid when other pictures are added.
    const Tex& Picture(const std::string& path) {
        auto it = pictures_.find(path);
        if (it != pictures_.end()) return it->second;
        Tex t;
        std::string file = assets_ + "/" + path;
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
        if (SDL_Surface* s = IMG_Load(file.c_str())) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        return pictures_[path] = t;
    }

    const Tex& Line(const DrawList::Item& it) {
        // The font size in real pixels, so glyphs are drawn without stretching: style size 40 at
        // canvas scale 0.5 and node scale 1 opens a 20 px font.
        int px = std::max(1, static_cast<int>(std::lround(it.style.size * t_.scale * NodeScale(it.line))));
        // The zero byte keeps text and size apart: without it "1" at 23 px and "12" at 3 px would
        // share a key. Colour is left out because Copy applies it.
        std::string key = it.text + '\0' + std::to_string(px) + (it.style.bold ? "b" : "r");
        auto found = lines_.find(key);
        if (found != lines_.end()) return found->second;
        // Regular and bold of one size get neighbouring keys: 20 px gives 40 and 41.
        int fk = px * 2 + (it.style.bold ? 1 : 0);
        // A reference into the map, so the font opened below is kept for later lines of the same
        // size and weight.
        TTF_Font*& f = fonts_[fk];
        if (!f) {
            std::string file = eng::SdlRenderer::FindKoreanFont(it.style.bold);
            if (file.empty()) file = eng::SdlRenderer::FindKoreanFont(false);
            f = TTF_OpenFont(file.c_str(), px);
        }
        Tex t;
        // White glyphs take on exactly the colour that Copy multiplies in, so one texture serves a
        // label in several colours.
        if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, it.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        return lines_[key] = t;
    }

    /// SDL_RenderCopy of the part `uv` of a texture onto a quad: axis-aligned quads
    /// as a rectangle, turned ones about their centre, mirrored ones flipped.
    void Copy(const Tex& t, const eng::Vec2 c[4], eng::Rect uv, eng::Color color) {
        if (!t.tex || color.a <= 0) return;
        // Textures are shared between items and keep their last tint, so both colour and alpha are
        // set on every copy.
        SDL_SetTextureColorMod(t.tex, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(t.tex, Byte(color.a));
        // The casts round down, so a thin slice could become 0 px and draw nothing: 0.01 of 64 px
        // is 0.64, raised here to 1.
        SDL_Rect src{static_cast<int>(uv.x * t.w), static_cast<int>(uv.y * t.h), std::max(1, static_cast<int>(uv.w * t.w)),
                     std::max(1, static_cast<int>(uv.h * t.h))};
        eng::Vec2 p[4];
        for (int i = 0; i < 4; ++i) p[i] = t_.ToPixels(c[i]);
        eng::Vec2 ex = p[1] - p[0], ey = p[3] - p[0];
        float w = ex.Length(), h = ey.Length();
        if (w < 0.5f || h < 0.5f) return;
        float angle = std::atan2(ex.y, ex.x) * 180.f / 3.14159265f;
        int flip = SDL_FLIP_NONE;
        // An unmirrored quad has its width pointing right and its height pointing up, which makes
        // this cross product negative in pixels. A quad mirrored left to right makes it positive
        // with an angle of 180 degrees; the half turn and the vertical flip together give the
        // left-right mirror.
        if (ex.x * ey.y - ex.y * ey.x > 0) flip |= SDL_FLIP_VERTICAL;  // y runs down in pixels
        eng::Vec2 centre = (p[0] + p[2]) * 0.5f;
        // The rectangle as it would lie before turning, centred on the middle of the diagonal,
        // because SDL turns it about its own centre when given no pivot.
        SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r_, t.tex, &src, &dst);
        else
            SDL_RenderCopyExF(r_, t.tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    std::string assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    eng::CanvasTransform t_;
    std::map<std::string, Tex> pictures_;
    std::map<std::string, Tex> lines_;
    std::map<int, TTF_Font*> fonts_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace bench
