#pragma once
// What the scene needs from a renderer. The SDL back end implements it on an
// SDL_Renderer (a window's, or a software one drawing into a surface when headless).
// Positions given to Draw* are in canvas (reference) units, y up; the renderer maps
// them to pixels with the canvas-to-screen transform it was given for the frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

using TextureId = uint32_t;  ///< 0 is "no texture"

struct TextStyle {
    int size = 40;           ///< font size in reference units
    bool bold = false;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // ---- images -------------------------------------------------------------
    /// Loads a picture by resource path ("Sprite/Pen/empty.svg"). SVG is rasterised
    /// at its own size times the current pixel scale, so it stays sharp. Cached;
    /// returns 0 (and logs once) when it cannot be loaded.
    virtual TextureId LoadImage(const std::string& resourcePath) = 0;
    /// Natural size of a loaded picture in reference units (the SVG's width/height).
    virtual Vec2 ImageSize(TextureId id) const = 0;
    /// The picture's opacity (0 ... 1) at a point of it, in 0..1 texture space
    /// (y down), for touches that should pass through its transparent parts. A
    /// renderer that cannot tell says 1: the whole rectangle counts as covered.
    virtual float AlphaAt(TextureId /*id*/, Vec2 /*uv*/) { return 1.f; }

    /// A texture whose pixels the game reads and writes (RGBA8, row-major, y down).
    virtual TextureId CreateWritableTexture(int width, int height) = 0;
    virtual uint32_t GetPixel(TextureId id, int x, int y) const = 0;   ///< 0xRRGGBBAA
    virtual void SetPixel(TextureId id, int x, int y, uint32_t rgba) = 0;
    /// Uploads pending SetPixel changes (called by the renderer before drawing it).
    virtual void FlushWritable(TextureId id) = 0;
    /// A picture's pixels at exactly width x height (0xRRGGBBAA, row-major, y down),
    /// for game code that paints with them, such as a scratch card's cover written
    /// into a writable texture. Empty when the picture cannot be read; a renderer
    /// that keeps no pixels (a test's recorder) gives none.
    virtual std::vector<uint32_t> ReadPixels(TextureId /*id*/, int /*width*/, int /*height*/) { return {}; }

    // ---- drawing (between BeginFrame and EndFrame) -----------------------------
    /// Draws a textured quad; corners in order bottom-left, bottom-right, top-right,
    /// top-left; uv is the source rectangle in 0..1 texture space (y down).
    /// `mosaic` > 0 draws the picture as blocks of that many cells across (the
    /// per-image material parameter); 0 draws it plain.
    virtual void DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic = 0) = 0;
    /// A solid quad.
    virtual void DrawSolid(const Vec2 corners[4], Color color) = 0;
    /// Restricts drawing to an axis-aligned canvas rectangle (nested clips intersect).
    virtual void PushClip(Rect canvasRect) = 0;
    virtual void PopClip() = 0;
    /// Around the pictures of one node that seldom change (a backdrop): a renderer
    /// may keep what they draw composed and copy it while they stay the same. `key`
    /// names the node from one frame to the next. Calls pair up and never nest.
    virtual void BeginLayer(uint64_t /*key*/) {}
    virtual void EndLayer() {}

    // ---- text -------------------------------------------------------------------
    /// Width and height in reference units of one line of UTF-8 text.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
    /// Line height in reference units for the style.
    virtual float LineHeight(const TextStyle& style) = 0;
    /// Draws one line of text. `lineToCanvas` maps the line's own space (origin at
    /// the line's top-left corner, x right, y up, reference units; the glyphs lie
    /// between y = 0 and y = -LineHeight) to canvas space, so text turns and
    /// squashes with its node.
    virtual void DrawText(std::string_view utf8, const TextStyle& style, const Affine& lineToCanvas,
                          Color color) = 0;
};

}  // namespace eng
