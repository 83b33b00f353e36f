/*
 * Sets the renderer up, opens each frame and takes everything down again, with all state held in
 * Impl. The constructor settles the raster format and a first canvas fit, and Init finds the
 * fonts. BeginFrame then refits the canvas, marks or drops what a new output size makes stale and
 * empties the command list; draw calls are recorded until EndFrame hands over to Impl. The small
 * setters change flags that later frames read, and the getters report what Impl holds.
 */
#include "platform/render/sdl_renderer.h"

#include "platform/render/sdl_renderer_impl.h"

#include <cmath>

namespace eng {

SdlRenderer::Impl::~Impl() {
    pool.reset();  // no job runs past this point, and none still queued will
    for (auto& t : textures) DestroyTexture(t);
    FreeBackdrops();
    for (auto& l : lru) SDL_DestroyTexture(l.tex);
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    if (ttfStarted) TTF_Quit();
}

// ---------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->r = renderer;
    // Without a renderer the reference size stands in, so the transform is usable from the start.
    int w = 1080, h = 1920;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // Rasters are kept in the format the renderer takes first, so drawing them
        // converts nothing.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
            uint32_t f = info.texture_formats[0];
            // Rasters are counted at four bytes a pixel and need transparency, so any other first
            // choice leaves the ARGB8888 default in place.
            if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f)) impl_->format = f;
        }
    }
    impl_->transform = CanvasTransform::Fit(w, h);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SdlRenderer::~SdlRenderer() = default;

bool SdlRenderer::Init(const std::string& assetsDir, const std::string& fontFile, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        return false;
    };
    impl_->assets = assetsDir;
    if (!impl_->ttfStarted) {  // SDL_ttf counts its users: one reference per renderer
        if (TTF_Init() != 0) return fail(std::string("could not start the font library: ") + TTF_GetError());
        impl_->ttfStarted = true;
    }
    if (!fontFile.empty()) {
        // A named file sets the regular font only; boldFontFile is left as it was.
        if (!std::filesystem::is_regular_file(fontFile)) return fail("font file not found: " + fontFile);
        impl_->fontFile = fontFile;
    } else {
        impl_->fontFile = FindKoreanFont(false);
        // A missing bold face is no failure; only the regular font is required.
        impl_->boldFontFile = FindKoreanFont(true);
        if (impl_->fontFile.empty())
            return fail("no Korean font found: install fonts-nanum or name a font file in the settings (fontFile)");
    }
    // Without it, English lines are drawn in the Korean font, which has Latin letters too.
    impl_->latinFontFile = FindLatinFont(false);
    impl_->latinBoldFontFile = FindLatinFont(true);
    // Opening one size now reports an unusable font at start instead of at the first line drawn.
    TTF_Font* probe = impl_->Font(40, false);
    if (!probe) return fail("font could not be opened: " + impl_->fontFile + " (" + TTF_GetError() + ")");
    return true;
}

void SdlRenderer::BeginFrame() {
    Impl& m = *impl_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.r, &w, &h);
    CanvasTransform t = CanvasTransform::Fit(w, h);
    // A change of margins alone counts too, since everything on screen then moves.
    if (t.scale != m.transform.scale || t.offsetX != m.transform.offsetX || t.offsetY != m.transform.offsetY ||
        t.pixelWidth != m.transform.pixelWidth || t.pixelHeight != m.transform.pixelHeight) {
        m.invalid = true;
        m.backdropsStale = true;
    }
    m.transform = t;
    // Tested apart from the check above: going from 1080 x 1920 to 1200 x 1920 keeps the scale at
    // 1, so the rasters survive while the backdrops are made again.
    if (m.rasterScale != t.scale) {
        // Another canvas scale: every picture is shown at other sizes now.
        for (auto& tex : m.textures) m.DropRasters(tex);
        m.rasterScale = t.scale;
    }
    Rect vp = m.transform.Viewport();
    // The canvas area is widened to whole pixels, then cut to the output: x 100.4 with width 500.2
    // covers 100 to 601.
    int x0 = static_cast<int>(std::floor(vp.x)), y0 = static_cast<int>(std::floor(vp.y));
    int x1 = static_cast<int>(std::ceil(vp.x + vp.w)), y1 = static_cast<int>(std::ceil(vp.y + vp.h));
    m.viewport = {x0, y0, std::min(x1, w) - x0, std::min(y1, h) - y0};
    // Commands refer to their text by position in `text`, so both are emptied together. The
    // `shown` copies stay, to compare the new frame with.
    m.commands.clear();
    m.text.clear();
    m.inFrame = true;
}

void SdlRenderer::EndFrame() { impl_->EndFrame(); }

bool SdlRenderer::FrameDrawn() const { return impl_->drawn; }
void SdlRenderer::SetSkipUnchangedFrames(bool on) { impl_->skipUnchanged = on; }
// Forces the next frame to be drawn, as partial redraws build on what the output already holds.
void SdlRenderer::SetPartialRedraw(bool on) {
    impl_->partialRedraw = on;
    impl_->invalid = true;
}
// Copied into plain rectangles so that callers need no SDL types.
std::vector<PixelRect> SdlRenderer::DrawnArea() const {
    std::vector<PixelRect> out;
    for (const SDL_Rect& d : impl_->damage) out.push_back({d.x, d.y, d.w, d.h});
    return out;
}
void SdlRenderer::Invalidate() {
    impl_->invalid = true;
    impl_->backdropsStale = true;  // a GPU may have lost its target textures too
}
void SdlRenderer::SetKeepRasters(bool keep) { impl_->keepRasters = keep; }

const CanvasTransform& SdlRenderer::Transform() const { return impl_->transform; }
const std::string& SdlRenderer::FontFile() const { return impl_->fontFile; }
int SdlRenderer::CachedTextCount() const { return static_cast<int>(impl_->lru.size()); }

int SdlRenderer::CachedRasterCount() const {
    int n = 0;
    for (const auto& t : impl_->textures) n += static_cast<int>(t.rasters.size());
    return n;
}

int SdlRenderer::BackdropsCopied() const { return impl_->backdropsCopied; }
int SdlRenderer::ShadesCopied() const { return impl_->shadesCopied; }

}  // namespace eng
