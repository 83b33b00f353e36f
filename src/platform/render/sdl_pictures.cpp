// Pictures: loading them, rasterising SVGs at the size they are shown (off the frame
// thread), keeping and trimming those rasters, and reading pixels back.

#include "platform/render/sdl_renderer_impl.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

using namespace sdl_render;

namespace {

// Only the characters of `s` are lowered, so `suffix` must be given in lower case: "Icon.SVG"
// matches ".svg", but nothing could match ".SVG".
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Binary mode keeps the bytes as stored. `out` is left untouched when the file cannot be opened.
bool ReadFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

// A number at the start of `s` in px (or unitless); false for other units.
bool ParseLength(std::string_view s, float& out) {
    // strtof needs a terminated string and a view into a larger buffer has no terminator, hence
    // the copy.
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    if (end == tmp.c_str()) return false;
    std::string_view unit(end);
    // "24" and "24px" pass, "100%", "2em" and "24 px" do not, nor do zero and negative lengths.
    // `out` has been written by then even when the answer is false.
    return (unit.empty() || unit == "px") && out > 0;
}

// The value of attribute `name` within the <svg ...> start tag.
bool SvgAttribute(std::string_view tag, std::string_view name, std::string_view& value) {
    // Returns a view into `tag`, so the text behind it must outlive `value`. `value` is unchanged
    // when the attribute is not found.
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        size_t after = pos + name.size();
        // A hit must follow whitespace, or a search for "width" would stop at "stroke-width". The
        // name must also touch its '=' and the quote: `width = "5"` is not recognised.
        bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        if (startsWord && after + 1 < tag.size() && tag[after] == '=' && (tag[after + 1] == '"' || tag[after + 1] == '\'')) {
            char q = tag[after + 1];
            size_t close = tag.find(q, after + 2);
            if (close == std::string_view::npos) return false;
            value = tag.substr(after + 2, close - after - 2);
            return true;
        }
        // A hit inside another word is stepped over and the search goes on behind it.
        pos = after;
    }
    return false;
}

/// The SVG's own size: its width/height attributes, else its viewBox.
bool SvgNaturalSize(std::string_view data, Vec2& out) {
    size_t start = data.find("<svg");
    if (start == std::string_view::npos) return false;
    size_t end = data.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = data.substr(start, end - start);
    std::string_view w, h;
    // Both lengths must be usable, or neither counts: width="100%" beside height="50" falls
    // through to the viewBox. A half-written `out` does no harm there, since the viewBox branch
    // sets both parts.
    if (SvgAttribute(tag, "width", w) && SvgAttribute(tag, "height", h) && ParseLength(w, out.x) && ParseLength(h, out.y))
        return true;
    std::string_view vb;
    if (SvgAttribute(tag, "viewBox", vb)) {
        std::string s(vb);
        // The four numbers may be parted by commas or spaces; with commas turned to spaces,
        // "0,0,24,12" reads as 0 0 24 12 and gives 24 by 12.
        for (char& c : s)
            if (c == ',') c = ' ';
        std::istringstream in(s);
        float x, y, vw, vh;
        if (in >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
            out = {vw, vh};
            return true;
        }
    }
    return false;
}


/// A picture that is one flat rectangle over its whole area (a dimmer): its colour
/// and opacity, so it is drawn as a solid quad and never rasterised.
bool FlatSvgColour(std::string_view data, Vec2 natural, Color& out) {
    // Accepts one shape of file: the svg start tag, whitespace, a single self-closed rect,
    // whitespace, the svg end tag. A comment, a group or a second shape between them makes it
    // false, and LoadImage then treats the picture as an ordinary SVG.
    size_t svg = data.find("<svg");
    if (svg == std::string_view::npos) return false;
    size_t open = data.find('>', svg);
    if (open == std::string_view::npos) return false;
    std::string_view rest = data.substr(open + 1);
    auto skipSpace = [](std::string_view v) {
        size_t i = 0;
        while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i]))) ++i;
        return v.substr(i);
    };
    rest = skipSpace(rest);
    if (rest.substr(0, 5) != "<rect") return false;
    size_t close = rest.find("/>");
    if (close == std::string_view::npos) return false;
    // SvgAttribute only accepts a name that follows whitespace; the leading space guarantees that
    // for the first attribute.
    std::string tag(" ");
    tag.append(rest.substr(5, close - 5));
    if (skipSpace(rest.substr(close + 2)).substr(0, 6) != "</svg>") return false;
    // Only the attributes of a plain filled rectangle may appear.
    for (size_t i = 0; i < tag.size();) {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        size_t eq = tag.find('=', i);
        if (i >= tag.size()) break;
        if (eq == std::string::npos) return false;
        std::string_view name(tag.data() + i, eq - i);
        // Anything outside this list, such as rx, stroke, style or transform, could change the
        // look beyond a flat fill, so the picture is left to the rasteriser.
        if (name != "x" && name != "y" && name != "width" && name != "height" && name != "fill" && name != "opacity" &&
            name != "fill-opacity")
            return false;
        if (eq + 1 >= tag.size()) return false;
        char q = tag[eq + 1];
        size_t end = tag.find(q, eq + 2);
        if ((q != '"' && q != '\'') || end == std::string::npos) return false;
        // Continue behind the closing quote, so a value is never mistaken for a name.
        i = end + 1;
    }
    std::string_view v;
    // Gives `fallback` for a missing attribute and -1 for one that is not a plain number, such as
    // "50%". Each use below rejects -1: x and y must be 0, the size must equal the positive
    // natural size, and an opacity must not be negative.
    auto number = [&](const char* name, float fallback) {
        float f = fallback;
        if (SvgAttribute(tag, name, v)) {
            std::string t(v);
            char* e = nullptr;
            f = std::strtof(t.c_str(), &e);
            if (e == t.c_str() || *e != '\0') return -1.f;
        }
        return f;
    };
    if (number("x", 0) != 0 || number("y", 0) != 0) return false;
    // The comparison is exact, and a missing width or height yields -1, so only a rect stating the
    // full size of the picture counts as covering it.
    if (number("width", -1) != natural.x || number("height", -1) != natural.y) return false;
    // Only the six-digit form is read; "#fff", "none" and colour names go to the rasteriser.
    if (!SvgAttribute(tag, "fill", v) || v.size() != 7 || v[0] != '#') return false;
    unsigned rgb = 0;
    for (char c : v.substr(1)) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'a' && c <= 'f')                     ? c - 'a' + 10
                : (c >= 'A' && c <= 'F')                     ? c - 'A' + 10
                                                             : -1;
        if (d < 0) return false;
        // Each digit shifts the earlier ones up by four bits, so "#1a2b3c" becomes 0x1A2B3C. The
        // casts to uint8_t below keep the low byte of each shift: 0x1A, 0x2B, 0x3C.
        rgb = rgb * 16 + static_cast<unsigned>(d);
    }
    float opacity = number("opacity", 1), fillOpacity = number("fill-opacity", 1);
    if (opacity < 0 || opacity > 1 || fillOpacity < 0 || fillOpacity > 1) return false;
    out = Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    // The two opacities multiply: 0.5 and 0.5 leave an alpha of 0.25.
    out.a = opacity * fillOpacity;
    return true;
}

/// A PNG's size from its header, without decoding it.
bool PngSize(const std::filesystem::path& file, Vec2& out) {
    std::ifstream f(file, std::ios::binary);
    // The bytes read are the 8-byte signature, the first chunk's 4-byte length and 4-byte type,
    // then width at 16 and height at 20. A shorter file fails the read.
    unsigned char h[24];
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // PNG stores integers with the high byte first, whatever the machine: 00 00 02 80 is 2 * 256 +
    // 128 = 640.
    auto be = [&](int at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) | h[at + 3];
    };
    uint32_t w = be(16), hgt = be(20);
    // False here does not condemn the file: LoadImage then decodes it to learn its size.
    if (w == 0 || hgt == 0 || w > 65535 || hgt > 65535) return false;
    out = {static_cast<float>(w), static_cast<float>(hgt)};
    return true;
}

}  // namespace

void SdlRenderer::Impl::DestroyTexture(Texture& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    t.tex = nullptr;
    DropRasters(t);
    // An entry may be null, because Mosaic stores its failures as well.
    for (auto& [n, m] : t.mosaics)
        if (m) SDL_DestroyTexture(m);
    t.mosaics.clear();
}

// Releases what the raster holds and takes it out of the byte counts, but leaves the entry in its
// vector; Plan and TrimRasters erase it themselves right afterwards.
void SdlRenderer::Impl::FreeRaster(Raster& ra) {
    if (ra.job) {
        // Without the pool (shutting down) no job runs any more: one never
        // started has no surface.
        if (pool) pool->Wait(*ra.job);
        // A finished job may hold a surface that Collect never fetched. It has to be taken before
        // the job is dropped, or it would leak.
        if (SDL_Surface* s = RasterPool::Take(*ra.job)) SDL_FreeSurface(s);
        ra.job.reset();
        // The counters are unsigned, so never more than what is left is subtracted; going below
        // zero would wrap to a huge count and look like a full budget.
        inFlightBytes -= std::min(inFlightBytes, ra.Bytes());
    }
    ra.queued = false;
    rasterBytes -= std::min(rasterBytes, ra.Held());
    if (ra.tex) SDL_DestroyTexture(ra.tex);
    ra.tex = nullptr;
    if (ra.shade) SDL_DestroyTexture(ra.shade);
    ra.shade = nullptr;
}

// Returns a multiply texture standing in for a black, partly transparent picture, or null when the
// caller must blend `ra.tex` itself. Each texel is white darkened by the picture's alpha times the
// colour's: for an opaque texel at alpha 128 it is about 127, and multiplying the screen by
// 127/255 equals blending black over it at 128/255.
SDL_Texture* SdlRenderer::Impl::Shade(Raster& ra, const Command& cmd) {
    const SDL_Color col = ToSdl(cmd.color);
    // Wholly black, its opaque middle is copied unblended already.
    if (col.r != 0 || col.g != 0 || col.b != 0 || col.a == 0 || col.a == 255) return nullptr;
    SDL_FPoint p[4];
    AxisCopy g;
    // The texture is made at the raster's own size, so it is used only where raster pixels land
    // one to one on screen pixels.
    if (!PixelQuad(cmd.c, p) || !AxisGeometry(p, cmd.uv, ra.w, ra.h, g) || !g.OneToOne()) return nullptr;
    if (ra.shade && ra.shadeAlpha == col.a) return ra.shade;
    // The same alpha must be asked for in two different frames before the texture is built. At
    // alpha 128, frame 10 notes it and returns null, however often it asks; frame 11 builds it. A
    // fade that changes alpha every frame thus never pays for a build.
    if (ra.askedAlpha != col.a || ra.askedFrame == frame) {
        if (ra.askedAlpha != col.a) ra.askedFrame = frame;
        ra.askedAlpha = col.a;
        return nullptr;
    }
    if (!SDL_RenderTargetSupported(r)) return nullptr;
    // When only the alpha has changed, the existing texture is redrawn in place, so its bytes are
    // counted once, on creation.
    if (!ra.shade) {
        ra.shade = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, ra.w, ra.h);
        if (!ra.shade) return nullptr;
        rasterBytes += ra.Bytes();
    }
    // Drawn between a frame's commands, maybe into a backdrop: its target and clip
    // come back after.
    SDL_Texture* was = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, ra.shade) != 0) {
        SDL_DestroyTexture(ra.shade);
        ra.shade = nullptr;
        rasterBytes -= std::min(rasterBytes, ra.Bytes());
        return nullptr;
    }
    // Without a clip the copy below reaches the whole raster, not just the part the current
    // command may touch.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    // White is the neutral value for multiplying: where the picture is transparent, the screen
    // stays as it is.
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(ra.tex, SDL_BLENDMODE_BLEND);
    // The colour and alpha mods set here stay on `ra.tex` after the function returns.
    SDL_SetTextureColorMod(ra.tex, 0, 0, 0);
    SDL_SetTextureAlphaMod(ra.tex, col.a);
    SDL_RenderCopy(r, ra.tex, nullptr, nullptr);
    SDL_SetRenderTarget(r, was);
    ApplyClip();
    SDL_SetTextureBlendMode(ra.shade, SDL_BLENDMODE_MOD);
    ra.shadeAlpha = col.a;
    return ra.shade;
}

// `w` and `h` are written only on success, and the surface remains the caller's to free.
SDL_Texture* SdlRenderer::Impl::FromSurface(SDL_Surface* s, int& w, int& h) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        w = s->w;
        h = s->h;
    }
    return t;
}

// Finds the pixel size the whole picture would need so that the part shown by `uv` fills the quad.
// p[0] to p[1] is the width edge, p[0] to p[3] the height edge.
void SdlRenderer::Impl::ShownSize(const SDL_FPoint p[4], Rect uv, bool axisAligned, int& w, int& h) {
    float fw, fh;
    if (axisAligned) {
        // As the quad will be snapped: a whole picture is then copied 1:1.
        fw = std::fabs(std::round(p[1].x) - std::round(p[0].x));
        fh = std::fabs(std::round(p[0].y) - std::round(p[3].y));
        // With only a part shown, the unrounded edges are used: the division below would magnify a
        // rounding error.
        if (uv.w < 1 || uv.h < 1) {
            fw = std::fabs(p[1].x - p[0].x);
            fh = std::fabs(p[0].y - p[3].y);
        }
    } else {
        fw = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        fh = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
    }
    // A quad 50 pixels wide showing a quarter of the picture needs the whole picture 200 wide. A
    // zero extent is skipped, which avoids dividing by it.
    if (uv.w > 0 && uv.w < 1) fw /= uv.w;
    if (uv.h > 0 && uv.h < 1) fh /= uv.h;
    // At least 1, as a quad may shrink below half a pixel, and no more than the largest side a
    // raster may have.
    w = std::clamp(static_cast<int>(std::lround(fw)), 1, kMaxRasterSide);
    h = std::clamp(static_cast<int>(std::lround(fh)), 1, kMaxRasterSide);
}

// Chooses the raster a command will draw and notes its size in the command. True means a new
// raster was queued in `pending`; false means one already serves, or the command needs none.
bool SdlRenderer::Impl::Plan(Command& cmd, size_t index) {
    Texture* t = Get(cmd.id);
    if (!t || t->kind != Texture::Kind::Image || t->source != Texture::Source::Svg || t->broken) return false;
    if (static_cast<int>(std::lround(cmd.mosaic)) > 0) return false;
    SDL_FPoint p[4];
    bool axisAligned = PixelQuad(cmd.c, p);
    int w = 0, h = 0;
    ShownSize(p, cmd.uv, axisAligned, w, h);
    cmd.rasterW = w;
    cmd.rasterH = h;
    if (Raster* exact = FindRaster(*t, w, h)) {
        exact->lastUsed = frame;
        exact->lastCommand = index;
        return false;
    }
    // Only rasters of earlier frames stand in: every size a frame asks for first
    // is made (a picture shown at two sizes on a screenshot is sharp at both).
    Raster* best = nullptr;  // the smallest at least as large, else the largest
    for (Raster& ra : t->rasters) {
        if (ra.made == frame) continue;
        bool covers = ra.w >= w && ra.h >= h;
        if (!best) { best = &ra; continue; }
        bool bestCovers = best->w >= w && best->h >= h;
        if (covers ? (!bestCovers || ra.w * ra.h < best->w * best->h) : (!bestCovers && ra.w * ra.h > best->w * best->h))
            best = &ra;
    }
    // True when the previous frame wanted this same size, a sign that the picture has stopped
    // growing or shrinking.
    bool again = t->wantW == w && t->wantH == h && t->wantFrame + 1 == frame;
    // Blurry means below four fifths of the wanted size on either side. For 200 wide, a raster of
    // 160 still passes (800 < 800 is false) and one of 159 does not.
    bool blurry = best && (best->w * 5 < w * 4 || best->h * 5 < h * 4);
    // While a size keeps changing, an older raster is stretched instead of making one per frame.
    // With 180x90 at hand, frame 7 asks for 200x100 and draws the old one; if frame 8 asks for
    // 200x100 again, it is made.
    if (best && !again && !blurry) {
        t->wantW = w;
        t->wantH = h;
        t->wantFrame = frame;
        best->lastUsed = frame;
        best->lastCommand = index;
        cmd.rasterW = best->w;
        cmd.rasterH = best->h;
        return false;
    }
    if (t->rasters.size() >= kMaxRastersPerPicture) {
        // The one used longest ago makes room, unless this frame draws it.
        auto old = std::min_element(t->rasters.begin(), t->rasters.end(),
                                    [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
        // If even the oldest was used in this frame, all of them were. None is dropped then, and
        // the list grows past its limit.
        if (old->lastUsed != frame) {
            FreeRaster(*old);
            t->rasters.erase(old);
        }
    }
    Raster ra;
    ra.w = w;
    ra.h = h;
    ra.lastUsed = frame;
    ra.made = frame;
    ra.lastCommand = index;
    ra.queued = true;
    // Counted from the moment it is queued, before any pixels exist, so the total covers work
    // still to come. FreeRaster takes it off again.
    rasterBytes += ra.Bytes();
    t->rasters.push_back(std::move(ra));
    // Identified by id and size rather than by pointer: later insertions and erasures in `rasters`
    // move its elements.
    pending.push_back({cmd.id, w, h});
    return true;
}

// Does nothing until the budget is exceeded, then drops the longest unused rasters until three
// quarters of it remain. The gap keeps a total near the limit from causing a trim every frame.
void SdlRenderer::Impl::TrimRasters() {
    if (rasterBytes <= kRasterBudgetBytes) return;
    std::vector<std::pair<uint64_t, std::pair<size_t, size_t>>> byAge;
    for (size_t i = 0; i < textures.size(); ++i)
        for (size_t k = 0; k < textures[i].rasters.size(); ++k)
            if (textures[i].rasters[k].lastUsed + 1 < frame) byAge.push_back({textures[i].rasters[k].lastUsed, {i, k}});
    std::sort(byAge.begin(), byAge.end());
    std::vector<std::pair<size_t, size_t>> gone;
    // A running copy for choosing what goes; FreeRaster lowers the real counter later.
    size_t bytes = rasterBytes;
    for (auto& [age, at] : byAge) {
        if (bytes <= kRasterBudgetBytes * 3 / 4) break;
        const Raster& ra = textures[at.first].rasters[at.second];
        bytes -= std::min(bytes, ra.Held());
        gone.push_back(at);
    }
    // Erase from the back so the indices still to come stay valid.
    std::sort(gone.begin(), gone.end(), std::greater<>());
    for (auto& [i, k] : gone) {
        FreeRaster(textures[i].rasters[k]);
        textures[i].rasters.erase(textures[i].rasters.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void SdlRenderer::Impl::StartAhead() {
    const size_t budget = keepRasters ? SIZE_MAX : kTransientAheadBytes;
    // Starting stops once the bytes in flight reach the budget. With nothing in flight one is
    // started regardless, or a raster larger than the budget would hold up the queue.
    while (pendingNext < pending.size() && (inFlightBytes < budget || inFlightBytes == 0)) {
        const Pending& p = pending[pendingNext++];
        Texture* t = Get(p.id);
        if (!t) continue;
        // Entries whose raster has gone, or was already started by Collect, are passed over.
        if (Raster* ra = FindRaster(*t, p.w, p.h); ra && ra->queued) Start(*t, *ra);
    }
}

// Returns the raster ready to draw, waiting for its job if need be, or null if there is none or it
// failed. The texture is made here, from the surface the job left behind.
SdlRenderer::Impl::Raster* SdlRenderer::Impl::Collect(Texture& t, int w, int h) {
    Raster* ra = FindRaster(t, w, h);
    if (!ra) return nullptr;
    if (ra->queued) Start(t, *ra);
    if (ra->job) {
        Pool().Wait(*ra->job);
        SDL_Surface* s = RasterPool::Take(*ra->job);
        // Everything wanted from the job is copied out before it is released a few lines below.
        ra->opaque = ra->job->opaque;
        ra->core = ra->job->core;
        ra->hole = ra->job->hole;
        std::string error = ra->job->error;
        const uint32_t pixelFormat = ra->job->pixelFormat;
        ra->job.reset();
        inFlightBytes -= std::min(inFlightBytes, ra->Bytes());
        if (s) {
            ra->tex = SDL_CreateTexture(r, pixelFormat, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
            if (ra->tex) {
                SDL_UpdateTexture(ra->tex, nullptr, s->pixels, s->pitch);
                SDL_SetTextureBlendMode(ra->tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(ra->tex, SDL_ScaleModeLinear);
            } else {
                // Read at once, before another SDL call can replace the message.
                error = SDL_GetError();
            }
            SDL_FreeSurface(s);
        }
        if (!ra->tex) {
            // One failure marks the whole picture broken, so Plan queues no more rasters for it.
            t.broken = true;
            ReportOnce("picture could not be drawn (" + error + ")", t.path);
            // `ra` points into this texture's rasters and must not be used after this call.
            DropRasters(t);
            return nullptr;
        }
    }
    return ra->tex ? ra : nullptr;
}

// Decodes at most once: later calls find either the texture or the broken mark and return at once.
bool SdlRenderer::Impl::EnsureBitmap(Texture& t) {
    if (t.tex || t.broken) return t.tex != nullptr;
    SDL_Surface* s = IMG_Load(t.file.string().c_str());
    if (s) {
        t.tex = FromSurface(s, t.texW, t.texH);
        SDL_FreeSurface(s);
    }
    if (!t.tex) {
        t.broken = true;
        ReportOnce(std::string("picture could not be loaded (") + IMG_GetError() + ")", t.path);
    }
    return t.tex != nullptr;
}

// Returns a new RGBA32 surface that the caller must free, or null on failure or for a flat
// picture, which has no pixels. `wantWidth` matters only for an SVG; the others come at their own
// size.
SDL_Surface* SdlRenderer::Impl::SourcePixels(const Texture& t, int wantWidth) {
    SDL_Surface* s = nullptr;
    if (t.kind == Texture::Kind::Writable) {
        // Writable pixels are 32-bit values with red in the top byte and alpha in the lowest,
        // which is what RGBA8888 means. The conversion at the end turns them into the byte order
        // R, G, B, A.
        s = SDL_CreateRGBSurfaceWithFormat(0, t.texW, t.texH, 32, SDL_PIXELFORMAT_RGBA8888);
        if (s) {
            // Copied row by row, as the surface's pitch need not equal the width times 4.
            for (int y = 0; y < t.texH; ++y)
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &t.pixels[static_cast<size_t>(y * t.texW)],
                            static_cast<size_t>(t.texW) * 4);
        }
    } else if (t.source == Texture::Source::Svg) {
        int pw = std::clamp(wantWidth, 1, kMaxRasterSide);
        // The height follows the picture's proportions: 100 by 50 at a wanted width of 64 gives
        // 32. The lower bound on the divisor guards against a zero width.
        int ph = std::clamp(static_cast<int>(std::ceil(pw * t.natural.y / std::max(t.natural.x, 1e-3f))), 1, kMaxRasterSide);
        s = RasterPool::Rasterise(*t.svg, pw, ph, SDL_PIXELFORMAT_RGBA32, nullptr, nullptr);
    } else if (t.source == Texture::Source::Bitmap) {
        s = IMG_Load(t.file.string().c_str());
    }
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

float SdlRenderer::Impl::AlphaAt(Texture& t, Vec2 uv) {
    if (t.kind == Texture::Kind::Writable) {
        if (t.texW <= 0 || t.texH <= 0) return 0;
        // A coordinate of exactly 1 would land one past the last texel; clamping brings it back to
        // the edge.
        int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.texW)), 0, t.texW - 1);
        int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.texH)), 0, t.texH - 1);
        return static_cast<float>(t.pixels[static_cast<size_t>(y * t.texW + x)] & 0xFFu) / 255.f;
    }
    if (t.source == Texture::Source::Flat) return t.flat.a;
    if (!t.maskTried) {
        // Set before the attempt, so a picture that fails is not tried again at every query.
        t.maskTried = true;
        // A few units per texel is plenty for a finger.
        constexpr int kMaskSide = 256;
        int want = std::clamp(static_cast<int>(std::ceil(t.natural.x)), 1, kMaskSide);
        // For a tall picture the height is what gets limited: 100 by 400 gives a width of 256 *
        // 100 / 400 = 64, hence a mask 64 by 256. A bitmap ignores this and gets a mask at its own
        // size.
        if (t.natural.y > t.natural.x && t.natural.y > 0)
            want = std::clamp(static_cast<int>(std::ceil(kMaskSide * t.natural.x / t.natural.y)), 1, kMaskSide);
        if (SDL_Surface* px = SourcePixels(t, want)) {
            t.maskW = px->w;
            t.maskH = px->h;
            t.hitMask.resize(static_cast<size_t>(px->w) * static_cast<size_t>(px->h));
            for (int y = 0; y < px->h; ++y) {
                const uint8_t* row = static_cast<const uint8_t*>(px->pixels) + y * px->pitch;
                // Only the fourth byte, alpha, is kept: one byte per texel instead of four.
                for (int x = 0; x < px->w; ++x) t.hitMask[static_cast<size_t>(y * px->w + x)] = row[x * 4 + 3];
            }
            SDL_FreeSurface(px);
        }
    }
    if (t.hitMask.empty()) return 1;  // unknown: the whole rectangle counts
    int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.maskW)), 0, t.maskW - 1);
    int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.maskH)), 0, t.maskH - 1);
    return static_cast<float>(t.hitMask[static_cast<size_t>(y * t.maskW + x)]) / 255.f;
}

SDL_Texture* SdlRenderer::Impl::Mosaic(Texture& t, int cells) {
    if (t.kind == Texture::Kind::Writable) return nullptr;  // its pixels change; drawn plain
    auto it = t.mosaics.find(cells);
    if (it != t.mosaics.end()) return it->second;
    SDL_Texture* out = nullptr;
    // Aims for at least four source texels across each cell, and never fewer than 64 in all, so
    // the averages have something to work with.
    SDL_Surface* src = SourcePixels(t, std::max(cells * 4, 64));
    SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, cells, cells, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (src && dst) {
        for (int cy = 0; cy < cells; ++cy) {
            // The integer bounds meet without gap or overlap: 10 rows in 4 cells split at 0, 2, 5,
            // 7, 10. When there are more cells than rows, the maximum still gives each cell one
            // row.
            int y0 = cy * src->h / cells, y1 = std::max(y0 + 1, (cy + 1) * src->h / cells);
            for (int cx = 0; cx < cells; ++cx) {
                int x0 = cx * src->w / cells, x1 = std::max(x0 + 1, (cx + 1) * src->w / cells);
                // Alpha-weighted average, so transparent edges do not darken the cell.
                double sr = 0, sg = 0, sb = 0, sa = 0;
                int n = 0;
                for (int y = y0; y < y1 && y < src->h; ++y) {
                    const uint8_t* row = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
                    for (int x = x0; x < x1 && x < src->w; ++x) {
                        const uint8_t* px = row + x * 4;
                        double a = px[3];
                        sr += px[0] * a;
                        sg += px[1] * a;
                        sb += px[2] * a;
                        sa += a;
                        ++n;
                    }
                }
                uint8_t* o = static_cast<uint8_t*>(dst->pixels) + cy * dst->pitch + cx * 4;
                if (sa > 0) {
                    // One opaque red texel beside one transparent black gives 255 * 255 / 255 =
                    // 255, full red; the transparency shows only in the alpha, 255 / 2, rounded to
                    // 128.
                    o[0] = static_cast<uint8_t>(sr / sa + 0.5);
                    o[1] = static_cast<uint8_t>(sg / sa + 0.5);
                    o[2] = static_cast<uint8_t>(sb / sa + 0.5);
                } else {
                    o[0] = o[1] = o[2] = 0;
                }
                o[3] = static_cast<uint8_t>(n ? sa / n + 0.5 : 0);
            }
        }
        int w = 0, h = 0;
        out = FromSurface(dst, w, h);
        // Replaces the linear filter set by FromSurface, which would blur the cells into each
        // other when stretched.
        if (out) SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    t.mosaics[cells] = out;  // a failure is remembered too: drawn plain from then on
    return out;
}

// ---- images -------------------------------------------------------------------------

TextureId SdlRenderer::LoadImage(const std::string& resourcePath) {
    Impl& m = *impl_;
    // Failures are stored under their path as id 0, so a missing picture is searched for and
    // reported once.
    auto found = m.byPath.find(resourcePath);
    if (found != m.byPath.end()) return found->second;

    namespace fs = std::filesystem;
    fs::path file = fs::path(resourcePath).is_absolute() ? fs::path(resourcePath) : m.assets / resourcePath;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        // The game names pictures without their extension at times.
        for (const char* ext : {".svg", ".png"}) {
            fs::path alt = file;
            alt += ext;
            if (fs::is_regular_file(alt, ec)) { file = alt; break; }
        }
    }
    // Only the size is read now; pixels are made when the picture is first drawn,
    // at the size it is drawn at.
    Impl::Texture t;
    t.path = resourcePath;
    t.file = file;
    bool ok = false;
    if (!fs::is_regular_file(file, ec)) {
        m.ReportOnce("picture not found", resourcePath);
    } else if (EndsWith(file.string(), ".svg")) {
        std::string data;
        if (!ReadFile(file, data) || !SvgNaturalSize(data, t.natural)) {
            m.ReportOnce("picture has no readable size", resourcePath);
        } else if (FlatSvgColour(data, t.natural, t.flat)) {
            t.source = Impl::Texture::Source::Flat;
            ok = true;
        } else {
            t.source = Impl::Texture::Source::Svg;
            t.svg = std::make_shared<SvgSource>();
            ok = t.svg->Prepare(std::move(data), t.natural.x, t.natural.y);
            if (!ok) m.ReportOnce("picture has no readable size", resourcePath);
        }
    } else {
        t.source = Impl::Texture::Source::Bitmap;
        ok = PngSize(file, t.natural);
        if (!ok) {
            // Not a PNG we can size from its header: decode it now to know.
            ok = m.EnsureBitmap(t);
            if (ok) t.natural = {static_cast<float>(t.texW), static_cast<float>(t.texH)};
        }
        if (!ok) m.ReportOnce("picture could not be loaded", resourcePath);
    }
    TextureId id = 0;
    if (ok) {
        m.textures.push_back(std::move(t));
        // Ids are positions plus one, which leaves 0 free to mean no picture.
        id = static_cast<TextureId>(m.textures.size());
    } else {
        m.DestroyTexture(t);
    }
    m.byPath.emplace(resourcePath, id);
    return id;
}

Vec2 SdlRenderer::ImageSize(TextureId id) const {
    const Impl::Texture* t = impl_->Get(id);
    return t ? t->natural : Vec2{};
}

float SdlRenderer::AlphaAt(TextureId id, Vec2 uv) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->broken) return 0;
    return impl_->AlphaAt(*t, uv);
}

// The size is clamped, so it can differ from the one asked for; ImageSize tells the real one.
// Returns 0 if SDL cannot make the texture.
TextureId SdlRenderer::CreateWritableTexture(int width, int height) {
    Impl& m = *impl_;
    width = std::clamp(width, 1, kMaxRasterSide);
    height = std::clamp(height, 1, kMaxRasterSide);
    Impl::Texture t;
    t.kind = Impl::Texture::Kind::Writable;
    t.tex = SDL_CreateTexture(m.r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t.tex) {
        Log("writable texture could not be made: {}", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    t.texW = width;
    t.texH = height;
    t.natural = {static_cast<float>(width), static_cast<float>(height)};
    t.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    // A new streaming texture has no defined contents; the mark makes the first FlushWritable
    // upload the cleared pixels.
    t.dirty = true;
    m.textures.push_back(std::move(t));
    return static_cast<TextureId>(m.textures.size());
}

// Reads the copy in memory, so values set since the last flush are seen. A wrong id or a point
// outside gives 0, the same as a transparent black pixel.
uint32_t SdlRenderer::GetPixel(TextureId id, int x, int y) const {
    const Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || x < 0 || y < 0 || x >= t->texW || y >= t->texH) return 0;
    return t->pixels[static_cast<size_t>(y) * static_cast<size_t>(t->texW) + static_cast<size_t>(x)];
}

void SdlRenderer::SetPixel(TextureId id, int x, int y, uint32_t rgba) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || x < 0 || y < 0 || x >= t->texW || y >= t->texH) return;
    uint32_t& px = t->pixels[static_cast<size_t>(y) * static_cast<size_t>(t->texW) + static_cast<size_t>(x)];
    // Writing the value already there neither causes an upload nor marks the frame as outdated.
    if (px == rgba) return;
    px = rgba;
    t->dirty = true;
    impl_->invalid = true;  // the frame on screen shows the old pixels
}

// Uploads the whole picture at once, so many SetPixel calls cost a single transfer. Rows are
// packed, hence the pitch of the width times 4 bytes.
void SdlRenderer::FlushWritable(TextureId id) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || !t->dirty) return;
    SDL_UpdateTexture(t->tex, nullptr, t->pixels.data(), t->texW * 4);
    t->dirty = false;
}

// Gives `width` times `height` values, row by row, with red in the top byte and alpha in the
// lowest, the layout GetPixel and SetPixel use. The result is empty when the picture is broken,
// the size is out of range or the pixels cannot be made.
std::vector<uint32_t> SdlRenderer::ReadPixels(TextureId id, int width, int height) {
    Impl& m = *impl_;
    Impl::Texture* t = m.Get(id);
    std::vector<uint32_t> out;
    if (!t || t->broken || width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide) return out;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A flat picture has no surface to read, so its one colour is repeated.
    if (t->kind == Impl::Texture::Kind::Image && t->source == Impl::Texture::Source::Flat) {
        const SDL_Color c = ToSdl(t->flat);
        out.assign(count, (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a);
        return out;
    }
    SDL_Surface* s = nullptr;
    if (t->kind == Impl::Texture::Kind::Image && t->source == Impl::Texture::Source::Svg && t->svg) {
        // Rasterised at the size asked, so the pixels are as sharp as drawing it there.
        s = RasterPool::Rasterise(*t->svg, width, height, SDL_PIXELFORMAT_RGBA32, nullptr, nullptr);
    } else {
        s = m.SourcePixels(*t, width);  // a bitmap or a writable texture, at its own size
    }
    if (!s) return out;
    // RGBA32 is the bytes R, G, B, A in memory; any other size is sampled nearest.
    out.resize(count);
    const auto* bytes = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < height; ++y) {
        // Scaling picks one source row per output row: 4 rows read as 2 take rows 0 and 2, and 2
        // rows read as 4 take 0, 0, 1, 1.
        const int sy = std::min(s->h - 1, y * s->h / height);
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(s->w - 1, x * s->w / width);
            const uint8_t* p = bytes + sy * s->pitch + sx * 4;
            out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
        }
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace eng
