#pragma once
// IRenderer on an SDL_Renderer: a window's (GPU or software) or a software one
// drawing into a surface (headless). Pictures are SVG (rasterised at the size they
// are shown, re-rasterised when the window's scale changes a lot) or PNG; text is
// drawn with SDL_ttf in a Korean font, one cached texture per line.
//
// The 1080 x 1920 reference canvas is fitted into the output letterboxed (see
// CanvasTransform); BeginFrame clears everything to black and keeps drawing inside
// the canvas area, so the margins stay black.
//
// This header names SDL types only by forward declaration: game code may include it.

#include <memory>
#include <string>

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

    /// Starts a frame: fits the canvas to the current output size, clears to black
    /// and restricts drawing to the canvas area.
    void BeginFrame();
    /// Ends a frame: drops unbalanced clips. Presenting is the caller's business.
    void EndFrame();
    /// The canvas-to-pixels mapping of the current frame.
    const CanvasTransform& Transform() const;
    /// The font file in use (for logs and tests).
    const std::string& FontFile() const;
    /// Line textures currently cached.
    int CachedTextCount() const;

    // IRenderer
    TextureId LoadImage(const std::string& resourcePath) override;
    Vec2 ImageSize(TextureId id) const override;
    TextureId CreateWritableTexture(int width, int height) override;
    uint32_t GetPixel(TextureId id, int x, int y) const override;
    void SetPixel(TextureId id, int x, int y, uint32_t rgba) override;
    void FlushWritable(TextureId id) override;
    void DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic = 0) override;
    void DrawSolid(const Vec2 corners[4], Color color) override;
    void PushClip(Rect canvasRect) override;
    void PopClip() override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    void DrawText(std::string_view utf8, const TextStyle& style, const Affine& lineToCanvas, Color color) override;

    /// The Korean font fontconfig offers (bold: its bold face), or "" when none.
    static std::string FindKoreanFont(bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
