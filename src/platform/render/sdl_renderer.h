#pragma once
// IRenderer on an SDL_Renderer: a window's (GPU or software) or a software one
// drawing into a surface (headless). Text is drawn with SDL_ttf in a Korean font,
// one cached texture per line. Pictures are SVG or PNG:
//   - loading one reads only its size; an SVG that is one flat rectangle (a
//     dimmer) is drawn as a solid quad and never rasterised;
//   - an SVG is rasterised at the pixel size it is shown at, in the output's pixel
//     format, so it is copied 1:1 (kept per picture and size; all dropped when the
//     canvas scale changes). A size seen only in passing (an animation) is drawn
//     from the nearest raster at hand until it is asked for two frames running;
//   - what is opaque and untinted is copied without blending, as are opaque fills.
//
// The draw calls of a frame are kept until EndFrame. The pictures the frame needs
// are then rasterised in parallel on worker threads while the frame is drawn in
// order, waiting only for the one it is about to copy.
//
// Backdrops (BeginLayer ... EndLayer) that come first in the frame, or lie wholly
// on an opaque picture or fill of their own, are kept composed in a texture of
// their own once they have drawn the same two frames running, and copied 1:1 and
// unblended while they stay the same: the same pixels for far less blending. So is
// everything under a pop-up's dimmer (a translucent fill over the whole canvas),
// the dimmer too, while the screen under it holds still.
//
// A picture tinted black (a locked look, a shadow) and copied 1:1 is drawn from a
// shade made once for its tint, multiplying what is under it: the pixels SDL's
// tinted blend gives, for half the work.
//
// The 1080 x 1920 reference canvas is fitted into the output letterboxed (see
// CanvasTransform); each frame clears everything to black and keeps drawing inside
// the canvas area, so the margins stay black.
//
// This header names SDL types only by forward declaration: game code may include it.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/renderer.h"

struct SDL_Renderer;

namespace eng {

class SdlRenderer final : public IRenderer {
public:
    /// Draws with `renderer`, which the caller keeps alive longer than this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Opens the fonts. `fontFile` empty: a Korean font through fontconfig
    /// (NanumGothic, else any font with Hangul). False with *error set when no usable
    /// font exists or the named file cannot be opened.
    bool Init(const std::string& assetsDir, const std::string& fontFile, std::string* error);

    /// Starts a frame: fits the canvas to the current output size. Draw calls are
    /// kept until EndFrame.
    void BeginFrame();
    /// Ends a frame: clears to black and draws the frame's calls inside the canvas
    /// area (unbalanced clips are dropped). Presenting is the caller's business.
    void EndFrame();
    /// Whether the last EndFrame drew. With SetSkipUnchangedFrames on, a frame whose
    /// draw calls are those of the frame already drawn is not drawn again (a window
    /// then keeps showing it).
    bool FrameDrawn() const;
    void SetSkipUnchangedFrames(bool on);
    /// On, for an output that keeps its pixels between frames (a window's surface
    /// in memory): a frame that differs from the one drawn only in some places
    /// redraws only the rectangles around them, and DrawnArea names them.
    void SetPartialRedraw(bool on);
    /// The rectangles the last drawn frame changed; empty when it drew all of it.
    std::vector<PixelRect> DrawnArea() const;
    /// What the output shows is no longer the last frame drawn (exposed, reset): the
    /// next frame is drawn whatever it holds.
    void Invalidate();
    /// On (the default), rasters stay for the frames to come. Off, for a run that
    /// draws now and then (a headless screenshot): each goes once its frame no
    /// longer needs it, and only a few megabytes of them are made ahead of the
    /// drawing, so memory stays low.
    void SetKeepRasters(bool keep);
    /// The canvas-to-pixels mapping of the current frame.
    const CanvasTransform& Transform() const;
    /// The font file in use (for logs and tests).
    const std::string& FontFile() const;
    /// Line textures currently cached.
    int CachedTextCount() const;
    /// Picture rasters currently kept (or being made).
    int CachedRasterCount() const;
    /// Runs of backdrops the last frame drawn copied from their kept textures.
    int BackdropsCopied() const;
    /// Pictures tinted black the last frame drawn copied from their shades.
    int ShadesCopied() const;

    // IRenderer
    TextureId LoadImage(const std::string& resourcePath) override;
    Vec2 ImageSize(TextureId id) const override;
    float AlphaAt(TextureId id, Vec2 uv) override;
    TextureId CreateWritableTexture(int width, int height) override;
    uint32_t GetPixel(TextureId id, int x, int y) const override;
    void SetPixel(TextureId id, int x, int y, uint32_t rgba) override;
    void FlushWritable(TextureId id) override;
    std::vector<uint32_t> ReadPixels(TextureId id, int width, int height) override;
    void DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic = 0) override;
    void DrawSolid(const Vec2 corners[4], Color color) override;
    void PushClip(Rect canvasRect) override;
    void PopClip() override;
    void BeginLayer(uint64_t key) override;
    void EndLayer() override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    void DrawText(std::string_view utf8, const TextStyle& style, const Affine& lineToCanvas, Color color) override;

    /// The Korean font fontconfig offers (bold: its bold face), or "" when none.
    static std::string FindKoreanFont(bool bold);
    /// The Latin font for English lines (DejaVu), or "" when none is installed.
    static std::string FindLatinFont(bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
