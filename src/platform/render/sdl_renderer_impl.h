#pragma once

// The software renderer's state, shared by the files that work on it: pictures and
// their rasters (sdl_pictures.cpp), quads, fills and clips (sdl_quads.cpp), the frame's
// commands, what they hide and what changed (sdl_layers.cpp), text (sdl_text.cpp). Only
// those files include it.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/raster_pool.h"
#include "platform/render/sdl_renderer.h"
#include "platform/services/log.h"

namespace eng {

namespace sdl_render {

constexpr int kMaxRasterSide = 4096;  // SVGs are never rasterised larger than this

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

inline SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace sdl_render

struct SdlRenderer::Impl {
    /// One rasterisation of an SVG at a pixel size. Until its job is collected the
    /// texture is null.
    struct Raster {
        int w = 0, h = 0;
        SDL_Texture* tex = nullptr;
        bool opaque = false;
        OpaqueCore core;        // hides what is under it, copied 1:1
        OpaqueCore hole;        // wholly transparent: a 1:1 copy leaves it out
        uint64_t lastUsed = 0;  // frame number
        uint64_t made = 0;      // the frame that asked for it
        size_t lastCommand = 0; // the frame's last command drawing from it
        bool queued = false;    // to be made, its job not started yet
        std::shared_ptr<RasterPool::Job> job;
        // The picture tinted black at `shadeAlpha`, made over white: what it keeps
        // of the colour under each pixel, drawn multiplying (see Shade).
        SDL_Texture* shade = nullptr;
        uint8_t shadeAlpha = 0;
        uint8_t askedAlpha = 0;  // the last black tint drawn without a shade, and when
        uint64_t askedFrame = 0;
        size_t Bytes() const { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
        size_t Held() const { return shade ? 2 * Bytes() : Bytes(); }
    };
    struct Texture {
        enum class Kind { Image, Writable } kind = Kind::Image;
        enum class Source { Svg, Bitmap, Flat } source = Source::Svg;
        std::string path;        // resource path (images)
        std::filesystem::path file;
        std::shared_ptr<SvgSource> svg;
        Vec2 natural{};          // reference units
        Color flat;              // Source::Flat: the rectangle's colour
        std::vector<Raster> rasters;  // Source::Svg, by size
        // The size last asked for and not rasterised (drawn from another raster),
        // and the frame that asked: asked for again in the next frame, it is made.
        int wantW = 0, wantH = 0;
        uint64_t wantFrame = 0;
        bool broken = false;     // could not be drawn (reported once)
        SDL_Texture* tex = nullptr;  // bitmaps (decoded on first draw) and writable textures
        int texW = 0, texH = 0;
        std::unordered_map<int, SDL_Texture*> mosaics;  // cells across -> texture
        std::vector<uint32_t> pixels;  // writable: 0xRRGGBBAA
        bool dirty = false;
        // Opacity at a coarse size, for touches that pass through transparent
        // parts; made when first asked (empty until then, or when it failed).
        std::vector<uint8_t> hitMask;
        int maskW = 0, maskH = 0;
        bool maskTried = false;
    };
    struct TextLine {
        std::string key;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    /// One draw call of the frame, kept until the frame ends: the pictures it needs
    /// are then rasterised together, and an unchanged frame is not drawn again.
    struct Command {
        enum class Kind : uint8_t { Image, Solid, Text, PushClip, PopClip, BeginLayer, EndLayer } kind = Kind::Image;
        bool bold = false;
        int size = 0;
        TextureId id = 0;
        float mosaic = 0;
        Vec2 c[4]{};
        Rect uv{};
        Color color{};
        Affine line{};
        uint32_t textAt = 0, textLen = 0;
        Rect clip{};
        uint64_t layer = 0;  // BeginLayer: the backdrop's key
        // Chosen at the end of the frame: the raster to draw from.
        int rasterW = 0, rasterH = 0;
    };

    SDL_Renderer* r = nullptr;
    std::filesystem::path assets;
    std::string fontFile, boldFontFile;
    std::string latinFontFile, latinBoldFontFile;  // for lines without Hangul in a Latin language
    bool ttfStarted = false;
    CanvasTransform transform;
    float rasterScale = 0;  // the canvas scale the rasters were made for
    uint32_t format = SDL_PIXELFORMAT_ARGB8888;  // what the output draws fastest from
    std::vector<Texture> textures;  // id = index + 1
    std::unordered_map<std::string, TextureId> byPath;
    std::unordered_set<std::string> reportedMissing;
    std::vector<SDL_Rect> clips;
    bool clipEmpty = false;
    SDL_Rect viewport{0, 0, 1, 1};
    std::unique_ptr<RasterPool> pool;
    size_t rasterBytes = 0;
    // Rasters this frame still has to start, in the order it draws them, and the
    // bytes of those started and not yet collected.
    struct Pending {
        TextureId id;
        int w, h;
    };
    std::vector<Pending> pending;
    size_t pendingNext = 0;
    size_t inFlightBytes = 0;
    // Off: rasters go when the frame that drew them ends, and only so many are
    // made ahead of the drawing (a run drawing now and then keeps its memory low).
    bool keepRasters = true;
    static constexpr size_t kTransientAheadBytes = size_t{12} << 20;
    uint64_t frame = 0;

    std::vector<Command> commands, shown;  // this frame's; the one on screen
    /// What of each command is drawn: all of it, nothing (hidden under opaque
    /// pictures or fills drawn later), or some rectangles of it.
    struct Visible {
        uint32_t first = 0, count = 0;  // in `pieces`
        bool culled = false, split = false;
    };
    std::vector<Visible> visible;
    std::vector<SDL_Rect> pieces, work, next, occluders, commandClip;
    static constexpr int kMinOccluderArea = 128 * 128;
    static constexpr int kMinSplitCore = 64 * 64;  // smaller: one blended copy costs less than five
    std::vector<SDL_Rect> splitWork;
    std::string text, shownText;
    bool inFrame = false;
    bool skipUnchanged = false;
    bool invalid = true;   // what is on screen is not `shown`
    bool drawn = false;    // the last EndFrame drew
    // Redrawing only what changed: allowed when the output keeps its pixels from
    // one frame to the next (a window's surface in memory), and the rectangles the
    // last frame drew (empty: all of it).
    bool partialRedraw = false;
    std::vector<SDL_Rect> damage;
    bool regionPass = false;  // Execute draws inside `viewport` only, cleared first
    static constexpr size_t kMaxDamageRects = 8;

    /// Backdrops kept composed, by key: the commands the texture was drawn from
    /// and those the run drew in the last frame drawn (made again from them when
    /// they come twice running), and the pixels it covers.
    struct Backdrop {
        SDL_Texture* tex = nullptr;
        int texW = 0, texH = 0;
        std::vector<Command> made, last;
        std::string madeText, lastText;
        SDL_Rect area{};
        bool valid = false;
        uint64_t seen = 0;  // the last frame drawn with it
    };
    std::unordered_map<uint64_t, Backdrop> backdrops;
    bool backdropsStale = false;  // the output changed: every backdrop is made again
    bool backdropsFailed = false; // the output takes no texture targets
    /// A run of backdrops in this frame (commands first ... last, from its first
    /// BeginLayer to its last EndLayer), copied from its texture when `use`.
    struct Run {
        size_t first = 0, last = 0;
        uint64_t key = 0;
        SDL_Rect area{};
        bool use = false;
    };
    std::vector<Run> runs;
    int backdropsCopied = 0;  // runs the last frame drawn copied
    int shadesCopied = 0;     // copies the last frame drawn made from shades
    std::vector<int32_t> runEnding;  // per command: the used run it ends, or -1
    static constexpr int kMinBackdropArea = 256 * 256;  // smaller: blending it costs little

    /// Finds the frame's runs of backdrops and which of them to copy from their
    /// texture, drawing again those that changed and held still since.
    void PlanBackdrops();
    /// The pixels a command draws (its own area, before what hides it); false when
    /// it cannot be told.
    bool DrawnBounds(const Command& cmd, SDL_Rect& out);
    bool SameRun(size_t first, size_t last, const std::vector<Command>& v, const std::string& vt) const;
    void KeepRun(size_t first, size_t last, std::vector<Command>& v, std::string& vt) const;
    bool MakeBackdrop(Backdrop& b, const Run& run);
    void FreeBackdrops();
    /// A translucent fill over the whole canvas: a pop-up's dimmer.
    bool IsDimmer(const Command& cmd);
    /// Everything up to the frame's last dimmer, the dimmer too, kept composed as
    /// one backdrop (copied opaque) while it stays the same: a pop-up held open
    /// over a still screen blends only its own pixels.
    void PlanUnderDimmer();
    static constexpr uint64_t kUnderDimmer = 0;  // never a node's key
    /// Draws a picture, fill or line of text (anything else draws nothing).
    void DrawOne(const Command& cmd, const SDL_Rect* part, int parts);
    /// Fills `work` with what of `bounds` the occluders found so far leave
    /// uncovered; true when they cut it.
    bool Uncovered(const SDL_Rect& bounds);

    std::unordered_map<int, TTF_Font*> fonts;  // pixel size * 4 + Latin * 2 + bold
    std::list<TextLine> lru;                   // most recent first
    std::unordered_map<std::string, std::list<TextLine>::iterator> lines;
    size_t linePixels = 0;
    std::unordered_map<std::string, float> widths;  // measured widths, reference units
    std::string keyBuf;
    bool loggedTextFailure = false;

    ~Impl();

    void DestroyTexture(Texture& t);

    void FreeRaster(Raster& ra);

    void DropRasters(Texture& t) {
        for (Raster& ra : t.rasters) FreeRaster(ra);
        t.rasters.clear();
    }

    Texture* Get(TextureId id) {
        if (id == 0 || id > textures.size()) return nullptr;
        return &textures[id - 1];
    }
    const Texture* Get(TextureId id) const {
        if (id == 0 || id > textures.size()) return nullptr;
        return &textures[id - 1];
    }

    void ReportOnce(const std::string& what, const std::string& path) {
        if (reportedMissing.insert(path).second) Log("{}: {}", what, path);
    }

    SDL_Texture* FromSurface(SDL_Surface* s, int& w, int& h);

    // ---- rasters ------------------------------------------------------------------

    static constexpr size_t kMaxRastersPerPicture = 4;
    static constexpr size_t kRasterBudgetBytes = size_t{48} << 20;

    RasterPool& Pool() {
        if (!pool) pool = std::make_unique<RasterPool>(RasterPool::DefaultThreads());
        return *pool;
    }

    Raster* FindRaster(Texture& t, int w, int h) {
        for (Raster& ra : t.rasters)
            if (ra.w == w && ra.h == h) return &ra;
        return nullptr;
    }

    /// The pixel size the whole picture is shown at, for a quad showing `uv` of it.
    static void ShownSize(const SDL_FPoint p[4], Rect uv, bool axisAligned, int& w, int& h);

    /// Chooses the raster an image command draws from, queueing it when it is to be
    /// made. A size seen for the first time while a raster of an earlier frame
    /// exists is drawn from that one (an animation passes through many sizes);
    /// asked for again in the next frame, or much larger than anything at hand, it
    /// is made.
    /// Returns true when a raster was started.
    bool Plan(Command& cmd, size_t index);

    /// Frees rasters not drawn lately while the rasters take more than their budget.
    void TrimRasters();

    void Start(const Texture& t, Raster& ra) {
        ra.queued = false;
        ra.job = Pool().Submit(t.svg, ra.w, ra.h, format);
        inFlightBytes += ra.Bytes();
    }

    /// Starts the frame's rasters in drawing order, as far ahead of the drawing as
    /// the budget allows (always at least one).
    void StartAhead();

    /// The raster's texture, waiting for its job when it is still being made.
    Raster* Collect(Texture& t, int w, int h);

    /// A black tint at alpha m (under 255) blends each pixel to d * (255 - a * m / 255) / 255,
    /// SDL's own arithmetic: a copy of it made once (the picture tinted over white)
    /// and drawn multiplying gives the same pixels for half the work. Made the second
    /// frame a raster is drawn 1:1 at the same tint (a fade passes through many);
    /// null until then, or when the output takes no texture targets.
    SDL_Texture* Shade(Raster& ra, const Command& cmd);

    /// A bitmap picture's texture, decoded when first drawn.
    bool EnsureBitmap(Texture& t);

    // ---- mosaic ------------------------------------------------------------------

    /// The picture's pixels as RGBA bytes (a copy), about `wantWidth` wide for SVGs.
    SDL_Surface* SourcePixels(const Texture& t, int wantWidth);

    /// The picture's opacity at uv (0..1, y down), from a coarse alpha copy made once.
    float AlphaAt(Texture& t, Vec2 uv);

    /// The picture averaged into cells x cells blocks, drawn with nearest sampling.
    SDL_Texture* Mosaic(Texture& t, int cells);

    // ---- submission --------------------------------------------------------------

    /// Canvas corners (BL, BR, TR, TL) -> pixel corners; true when they make an
    /// axis-aligned rectangle.
    bool PixelQuad(const Vec2 corners[4], SDL_FPoint p[4]) const;

    /// Where an axis-aligned quad lands: whole pixels, snapped (crisp edges, and a
    /// picture shown at its raster size is copied 1:1 instead of being resampled),
    /// and the texels it takes. False when it covers no pixel.
    struct AxisCopy {
        SDL_FRect dst{};
        SDL_Rect src{};
        int flip = SDL_FLIP_NONE;
        bool OneToOne() const {
            return flip == SDL_FLIP_NONE && src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h);
        }
    };
    static bool AxisGeometry(const SDL_FPoint p[4], Rect uv, int texW, int texH, AxisCopy& out);

    /// Canvas corners (BL, BR, TR, TL) -> one quad. Axis-aligned quads go through
    /// RenderCopy (the software renderer blits them); turned or sheared ones through
    /// RenderGeometry. What is opaque and untinted is copied without blending. With
    /// `pieces`, a 1:1 copy or a fill draws only those parts of itself (the rest is
    /// hidden under what comes later).
    /// With `multiply`, `tex` is a shade: drawn multiplying what is under it, untinted.
    void Quad(SDL_Texture* tex, int texW, int texH, const Vec2 corners[4], Rect uv, Color tint, bool opaque = false,
              const SDL_Rect* pieces = nullptr, int pieceCount = 0, const OpaqueCore* core = nullptr,
              const OpaqueCore* hole = nullptr, bool multiply = false);

    void ApplyClip() {
        const SDL_Rect& c = clips.empty() ? viewport : clips.back();
        clipEmpty = c.w <= 0 || c.h <= 0;
        if (!clipEmpty) SDL_RenderSetClipRect(r, &c);
    }

    /// The pixel rectangle a canvas clip rectangle gives inside `outer`.
    SDL_Rect ClipRectFor(Rect c, const SDL_Rect& outer) const;

    void PushClip(Rect c) {
        clips.push_back(ClipRectFor(c, clips.empty() ? viewport : clips.back()));
        ApplyClip();
    }

    void PopClip() {
        if (!clips.empty()) clips.pop_back();
        ApplyClip();
    }

    // ---- the frame ------------------------------------------------------------------

    static bool Same(const Command& a, const std::string& at, const Command& b, const std::string& bt);

    bool SameAsShown() const;

    void Execute();

    /// The pixels a command may touch (its clip applied), whether it can be drawn
    /// in parts, and the opaque rectangle it covers (empty: none). Text is never
    /// judged: its size is known only once drawn.
    bool Footprint(const Command& cmd, const SDL_Rect& clip, SDL_Rect& bounds, bool& splittable, SDL_Rect& core);

    /// `a` less `b`, as up to four rectangles appended to `out`.
    static void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out);

    /// Finds what each command leaves visible: walking back from the last, every
    /// opaque rectangle drawn later hides what lies under it. Pop-ups over the main
    /// screen hide most of it, and an outline's shifted copies most of themselves.
    void ComputeVisibility();

    /// Frees the raster a command drew from when no later command of the frame needs it.
    void ReleaseAfter(const Command& cmd, size_t index);

    void DrawImageNow(const Command& cmd, const SDL_Rect* part, int parts);

    /// The pixels a command may touch, a pixel wider all round (smoothing,
    /// rounding), clipped to the canvas area; false when it cannot be told.
    bool Extent(const Command& cmd, const std::string& texts, SDL_Rect& out);

    /// What differs between this frame's commands and those on screen, as a few
    /// rectangles in `damage`. False when the whole frame is to be drawn: another
    /// number or order of commands, another clip, or too much of the screen.
    bool FindDamage();

    void EndFrame();

    Command& Record(Command::Kind kind) {
        commands.emplace_back();
        commands.back().kind = kind;
        return commands.back();
    }

    // ---- text -------------------------------------------------------------------

    TTF_Font* Font(int pixelSize, bool bold, bool latin = false);
    // Whether `text` is drawn with the Latin font: the language in force writes in
    // Latin letters, the font was found, and the text has no Hangul (nor other wide
    // letters, which the Latin font lacks).
    bool UseLatin(std::string_view text) const;

    void MakeKey(std::string_view text, int size, bool bold, bool latin = false);

    float MeasureWidth(std::string_view text, const TextStyle& style);

    const TextLine* Line(std::string_view text, int pixelSize, bool bold);

    /// The line's texture for text drawn with `lineToCanvas`, and the factor from
    /// its pixels to the line's units; null when nothing is drawn.
    const TextLine* LineFor(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, float& toLine);

    /// The pixel size of the line's texture (0 x 0: nothing drawn); false when it
    /// cannot be made (then its extent is unknown).
    bool TextBox(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, int& w, int& h, float& toLine);

    void DrawTextNow(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, Color color);
};

}  // namespace eng
