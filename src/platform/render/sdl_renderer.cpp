#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/raster_pool.h"
#include "platform/services/log.h"

namespace eng {

namespace {

constexpr int kMaxRasterSide = 4096;   // SVGs are never rasterised larger than this
constexpr int kTextCacheEntries = 768;  // line textures kept (least recently used go)
constexpr size_t kTextCachePixels = 24u << 20;
constexpr size_t kMeasureCacheEntries = 8192;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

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
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    if (end == tmp.c_str()) return false;
    std::string_view unit(end);
    return (unit.empty() || unit == "px") && out > 0;
}

// The value of attribute `name` within the <svg ...> start tag.
bool SvgAttribute(std::string_view tag, std::string_view name, std::string_view& value) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        size_t after = pos + name.size();
        bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        if (startsWord && after + 1 < tag.size() && tag[after] == '=' && (tag[after + 1] == '"' || tag[after + 1] == '\'')) {
            char q = tag[after + 1];
            size_t close = tag.find(q, after + 2);
            if (close == std::string_view::npos) return false;
            value = tag.substr(after + 2, close - after - 2);
            return true;
        }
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
    if (SvgAttribute(tag, "width", w) && SvgAttribute(tag, "height", h) && ParseLength(w, out.x) && ParseLength(h, out.y))
        return true;
    std::string_view vb;
    if (SvgAttribute(tag, "viewBox", vb)) {
        std::string s(vb);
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

bool FontHasHangul(FcPattern* p) {
    FcCharSet* cs = nullptr;
    return FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, 0xAC00);
}

std::string MatchFontFile(const char* pattern, bool wantBold) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return file;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match && res == FcResultMatch && FontHasHangul(match)) {
        int weight = 0;
        bool boldEnough = !wantBold ||
                          (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD);
        FcChar8* f = nullptr;
        if (boldEnough && FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f)
            file = reinterpret_cast<const char*>(f);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return file;
}


/// A picture that is one flat rectangle over its whole area (a dimmer): its colour
/// and opacity, so it is drawn as a solid quad and never rasterised.
bool FlatSvgColour(std::string_view data, Vec2 natural, Color& out) {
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
        if (name != "x" && name != "y" && name != "width" && name != "height" && name != "fill" && name != "opacity" &&
            name != "fill-opacity")
            return false;
        if (eq + 1 >= tag.size()) return false;
        char q = tag[eq + 1];
        size_t end = tag.find(q, eq + 2);
        if ((q != '"' && q != '\'') || end == std::string::npos) return false;
        i = end + 1;
    }
    std::string_view v;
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
    if (number("width", -1) != natural.x || number("height", -1) != natural.y) return false;
    if (!SvgAttribute(tag, "fill", v) || v.size() != 7 || v[0] != '#') return false;
    unsigned rgb = 0;
    for (char c : v.substr(1)) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'a' && c <= 'f')                     ? c - 'a' + 10
                : (c >= 'A' && c <= 'F')                     ? c - 'A' + 10
                                                             : -1;
        if (d < 0) return false;
        rgb = rgb * 16 + static_cast<unsigned>(d);
    }
    float opacity = number("opacity", 1), fillOpacity = number("fill-opacity", 1);
    if (opacity < 0 || opacity > 1 || fillOpacity < 0 || fillOpacity > 1) return false;
    out = Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    out.a = opacity * fillOpacity;
    return true;
}

/// A PNG's size from its header, without decoding it.
bool PngSize(const std::filesystem::path& file, Vec2& out) {
    std::ifstream f(file, std::ios::binary);
    unsigned char h[24];
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    auto be = [&](int at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) | h[at + 3];
    };
    uint32_t w = be(16), hgt = be(20);
    if (w == 0 || hgt == 0 || w > 65535 || hgt > 65535) return false;
    out = {static_cast<float>(w), static_cast<float>(hgt)};
    return true;
}

}  // namespace

std::string SdlRenderer::FindKoreanFont(bool bold) {
    // fontconfig is asked once per process; its caches are then released again.
    static std::mutex mutex;
    static bool looked = false;
    static std::string regular, boldFile;
    std::lock_guard<std::mutex> lock(mutex);
    if (!looked) {
        looked = true;
        if (FcInit()) {
            regular = MatchFontFile("NanumGothic:lang=ko", false);
            if (regular.empty()) regular = MatchFontFile("NanumBarunGothic:lang=ko", false);
            if (regular.empty()) regular = MatchFontFile(":lang=ko", false);
            boldFile = MatchFontFile("NanumGothic:bold:lang=ko", true);
            if (boldFile.empty()) boldFile = MatchFontFile("NanumBarunGothic:bold:lang=ko", true);
            FcFini();
        }
    }
    return bold ? boldFile : regular;
}

// ---------------------------------------------------------------------------------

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
        size_t Bytes() const { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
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
        enum class Kind : uint8_t { Image, Solid, Text, PushClip, PopClip } kind = Kind::Image;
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
        // Chosen at the end of the frame: the raster to draw from.
        int rasterW = 0, rasterH = 0;
    };

    SDL_Renderer* r = nullptr;
    std::filesystem::path assets;
    std::string fontFile, boldFontFile;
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

    std::unordered_map<int, TTF_Font*> fonts;  // pixel size * 2 + bold
    std::list<TextLine> lru;                   // most recent first
    std::unordered_map<std::string, std::list<TextLine>::iterator> lines;
    size_t linePixels = 0;
    std::unordered_map<std::string, float> widths;  // measured widths, reference units
    std::string keyBuf;
    bool loggedTextFailure = false;

    ~Impl() {
        pool.reset();  // no job runs past this point, and none still queued will
        for (auto& t : textures) DestroyTexture(t);
        for (auto& l : lru) SDL_DestroyTexture(l.tex);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (ttfStarted) TTF_Quit();
    }

    void DestroyTexture(Texture& t) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
        DropRasters(t);
        for (auto& [n, m] : t.mosaics)
            if (m) SDL_DestroyTexture(m);
        t.mosaics.clear();
    }

    void FreeRaster(Raster& ra) {
        if (ra.job) {
            // Without the pool (shutting down) no job runs any more: one never
            // started has no surface.
            if (pool) pool->Wait(*ra.job);
            if (SDL_Surface* s = RasterPool::Take(*ra.job)) SDL_FreeSurface(s);
            ra.job.reset();
            inFlightBytes -= std::min(inFlightBytes, ra.Bytes());
        }
        ra.queued = false;
        if (ra.tex) SDL_DestroyTexture(ra.tex);
        ra.tex = nullptr;
        rasterBytes -= std::min(rasterBytes, static_cast<size_t>(ra.w) * static_cast<size_t>(ra.h) * 4);
    }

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

    SDL_Texture* FromSurface(SDL_Surface* s, int& w, int& h) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            w = s->w;
            h = s->h;
        }
        return t;
    }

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
    static void ShownSize(const SDL_FPoint p[4], Rect uv, bool axisAligned, int& w, int& h) {
        float fw, fh;
        if (axisAligned) {
            // As the quad will be snapped: a whole picture is then copied 1:1.
            fw = std::fabs(std::round(p[1].x) - std::round(p[0].x));
            fh = std::fabs(std::round(p[0].y) - std::round(p[3].y));
            if (uv.w < 1 || uv.h < 1) {
                fw = std::fabs(p[1].x - p[0].x);
                fh = std::fabs(p[0].y - p[3].y);
            }
        } else {
            fw = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
            fh = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
        }
        if (uv.w > 0 && uv.w < 1) fw /= uv.w;
        if (uv.h > 0 && uv.h < 1) fh /= uv.h;
        w = std::clamp(static_cast<int>(std::lround(fw)), 1, kMaxRasterSide);
        h = std::clamp(static_cast<int>(std::lround(fh)), 1, kMaxRasterSide);
    }

    /// Chooses the raster an image command draws from, queueing it when it is to be
    /// made. A size seen for the first time while a raster of an earlier frame
    /// exists is drawn from that one (an animation passes through many sizes);
    /// asked for again in the next frame, or much larger than anything at hand, it
    /// is made.
    /// Returns true when a raster was started.
    bool Plan(Command& cmd, size_t index) {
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
        bool again = t->wantW == w && t->wantH == h && t->wantFrame + 1 == frame;
        bool blurry = best && (best->w * 5 < w * 4 || best->h * 5 < h * 4);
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
        rasterBytes += ra.Bytes();
        t->rasters.push_back(std::move(ra));
        pending.push_back({cmd.id, w, h});
        return true;
    }

    /// Frees rasters not drawn lately while the rasters take more than their budget.
    void TrimRasters() {
        if (rasterBytes <= kRasterBudgetBytes) return;
        std::vector<std::pair<uint64_t, std::pair<size_t, size_t>>> byAge;
        for (size_t i = 0; i < textures.size(); ++i)
            for (size_t k = 0; k < textures[i].rasters.size(); ++k)
                if (textures[i].rasters[k].lastUsed + 1 < frame) byAge.push_back({textures[i].rasters[k].lastUsed, {i, k}});
        std::sort(byAge.begin(), byAge.end());
        std::vector<std::pair<size_t, size_t>> gone;
        size_t bytes = rasterBytes;
        for (auto& [age, at] : byAge) {
            if (bytes <= kRasterBudgetBytes * 3 / 4) break;
            const Raster& ra = textures[at.first].rasters[at.second];
            bytes -= std::min(bytes, static_cast<size_t>(ra.w) * static_cast<size_t>(ra.h) * 4);
            gone.push_back(at);
        }
        // Erase from the back so the indices still to come stay valid.
        std::sort(gone.begin(), gone.end(), std::greater<>());
        for (auto& [i, k] : gone) {
            FreeRaster(textures[i].rasters[k]);
            textures[i].rasters.erase(textures[i].rasters.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }

    void Start(const Texture& t, Raster& ra) {
        ra.queued = false;
        ra.job = Pool().Submit(t.svg, ra.w, ra.h, format);
        inFlightBytes += ra.Bytes();
    }

    /// Starts the frame's rasters in drawing order, as far ahead of the drawing as
    /// the budget allows (always at least one).
    void StartAhead() {
        const size_t budget = keepRasters ? SIZE_MAX : kTransientAheadBytes;
        while (pendingNext < pending.size() && (inFlightBytes < budget || inFlightBytes == 0)) {
            const Pending& p = pending[pendingNext++];
            Texture* t = Get(p.id);
            if (!t) continue;
            if (Raster* ra = FindRaster(*t, p.w, p.h); ra && ra->queued) Start(*t, *ra);
        }
    }

    /// The raster's texture, waiting for its job when it is still being made.
    Raster* Collect(Texture& t, int w, int h) {
        Raster* ra = FindRaster(t, w, h);
        if (!ra) return nullptr;
        if (ra->queued) Start(t, *ra);
        if (ra->job) {
            Pool().Wait(*ra->job);
            SDL_Surface* s = RasterPool::Take(*ra->job);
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
                    error = SDL_GetError();
                }
                SDL_FreeSurface(s);
            }
            if (!ra->tex) {
                t.broken = true;
                ReportOnce("picture could not be drawn (" + error + ")", t.path);
                DropRasters(t);
                return nullptr;
            }
        }
        return ra->tex ? ra : nullptr;
    }

    /// A bitmap picture's texture, decoded when first drawn.
    bool EnsureBitmap(Texture& t) {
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

    // ---- mosaic ------------------------------------------------------------------

    /// The picture's pixels as RGBA bytes (a copy), about `wantWidth` wide for SVGs.
    SDL_Surface* SourcePixels(const Texture& t, int wantWidth) {
        SDL_Surface* s = nullptr;
        if (t.kind == Texture::Kind::Writable) {
            s = SDL_CreateRGBSurfaceWithFormat(0, t.texW, t.texH, 32, SDL_PIXELFORMAT_RGBA8888);
            if (s) {
                for (int y = 0; y < t.texH; ++y)
                    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &t.pixels[static_cast<size_t>(y * t.texW)],
                                static_cast<size_t>(t.texW) * 4);
            }
        } else if (t.source == Texture::Source::Svg) {
            int pw = std::clamp(wantWidth, 1, kMaxRasterSide);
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

    /// The picture's opacity at uv (0..1, y down), from a coarse alpha copy made once.
    float AlphaAt(Texture& t, Vec2 uv) {
        if (t.kind == Texture::Kind::Writable) {
            if (t.texW <= 0 || t.texH <= 0) return 0;
            int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.texW)), 0, t.texW - 1);
            int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.texH)), 0, t.texH - 1);
            return static_cast<float>(t.pixels[static_cast<size_t>(y * t.texW + x)] & 0xFFu) / 255.f;
        }
        if (t.source == Texture::Source::Flat) return t.flat.a;
        if (!t.maskTried) {
            t.maskTried = true;
            // A few units per texel is plenty for a finger.
            constexpr int kMaskSide = 256;
            int want = std::clamp(static_cast<int>(std::ceil(t.natural.x)), 1, kMaskSide);
            if (t.natural.y > t.natural.x && t.natural.y > 0)
                want = std::clamp(static_cast<int>(std::ceil(kMaskSide * t.natural.x / t.natural.y)), 1, kMaskSide);
            if (SDL_Surface* px = SourcePixels(t, want)) {
                t.maskW = px->w;
                t.maskH = px->h;
                t.hitMask.resize(static_cast<size_t>(px->w) * static_cast<size_t>(px->h));
                for (int y = 0; y < px->h; ++y) {
                    const uint8_t* row = static_cast<const uint8_t*>(px->pixels) + y * px->pitch;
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

    /// The picture averaged into cells x cells blocks, drawn with nearest sampling.
    SDL_Texture* Mosaic(Texture& t, int cells) {
        if (t.kind == Texture::Kind::Writable) return nullptr;  // its pixels change; drawn plain
        auto it = t.mosaics.find(cells);
        if (it != t.mosaics.end()) return it->second;
        SDL_Texture* out = nullptr;
        SDL_Surface* src = SourcePixels(t, std::max(cells * 4, 64));
        SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, cells, cells, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
        if (src && dst) {
            for (int cy = 0; cy < cells; ++cy) {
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
            if (out) SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
        }
        if (src) SDL_FreeSurface(src);
        if (dst) SDL_FreeSurface(dst);
        t.mosaics[cells] = out;  // a failure is remembered too: drawn plain from then on
        return out;
    }

    // ---- submission --------------------------------------------------------------

    /// Canvas corners (BL, BR, TR, TL) -> pixel corners; true when they make an
    /// axis-aligned rectangle.
    bool PixelQuad(const Vec2 corners[4], SDL_FPoint p[4]) const {
        for (int i = 0; i < 4; ++i) {
            Vec2 q = transform.ToPixels(corners[i]);
            p[i] = {q.x, q.y};
        }
        constexpr float e = 0.01f;
        return std::fabs(p[0].y - p[1].y) < e && std::fabs(p[1].x - p[2].x) < e && std::fabs(p[2].y - p[3].y) < e &&
               std::fabs(p[3].x - p[0].x) < e;
    }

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
    static bool AxisGeometry(const SDL_FPoint p[4], Rect uv, int texW, int texH, AxisCopy& out) {
        float x0 = std::round(std::min(p[0].x, p[1].x)), x1 = std::round(std::max(p[0].x, p[1].x));
        float y0 = std::round(std::min(p[0].y, p[3].y)), y1 = std::round(std::max(p[0].y, p[3].y));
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
            int s0 = std::clamp(static_cast<int>(std::lround(a * static_cast<float>(size))), 0, size - 1);
            int s1 = std::clamp(static_cast<int>(std::lround(b * static_cast<float>(size))), s0 + 1, size);
            at = s0;
            len = s1 - s0;
        };
        span(uv.x, uv.x + uv.w, texW, out.src.x, out.src.w);
        span(uv.y, uv.y + uv.h, texH, out.src.y, out.src.h);
        return true;
    }

    /// Canvas corners (BL, BR, TR, TL) -> one quad. Axis-aligned quads go through
    /// RenderCopy (the software renderer blits them); turned or sheared ones through
    /// RenderGeometry. What is opaque and untinted is copied without blending. With
    /// `pieces`, a 1:1 copy or a fill draws only those parts of itself (the rest is
    /// hidden under what comes later).
    void Quad(SDL_Texture* tex, int texW, int texH, const Vec2 corners[4], Rect uv, Color tint, bool opaque = false,
              const SDL_Rect* pieces = nullptr, int pieceCount = 0, const OpaqueCore* core = nullptr,
              const OpaqueCore* hole = nullptr) {
        if (clipEmpty) return;
        SDL_FPoint p[4];
        bool axisAligned = PixelQuad(corners, p);
        SDL_Color col = ToSdl(tint);
        if (col.a == 0) return;
        const SDL_BlendMode blend = (col.a == 255 && (opaque || !tex)) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (tex && (texW <= 0 || texH <= 0)) return;
        if (axisAligned) {
            AxisCopy g;
            if (!AxisGeometry(p, uv, tex ? texW : 0, tex ? texH : 0, g)) return;
            if (!tex) {
                SDL_SetRenderDrawBlendMode(r, blend);
                SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
                if (pieces) {
                    for (int i = 0; i < pieceCount; ++i) SDL_RenderFillRect(r, &pieces[i]);
                } else {
                    SDL_RenderFillRectF(r, &g.dst);
                }
                return;
            }
            SDL_SetTextureBlendMode(tex, blend);
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            const bool splitCore = blend == SDL_BLENDMODE_BLEND && col.a == 255 && core && core->w * core->h >= kMinSplitCore;
            const bool splitHole = blend == SDL_BLENDMODE_BLEND && hole && hole->w * hole->h >= kMinSplitCore;
            if ((splitCore || splitHole) && g.OneToOne()) {
                // Blending costs several times a copy: the picture's fully opaque
                // middle is copied as it is, a wholly transparent one not at all,
                // and only the rest around it blended.
                const OpaqueCore& m = splitCore ? *core : *hole;
                const int dx = static_cast<int>(g.dst.x), dy = static_cast<int>(g.dst.y);
                const SDL_Rect middle{dx + m.x - g.src.x, dy + m.y - g.src.y, m.w, m.h};
                const SDL_Rect whole{dx, dy, static_cast<int>(g.dst.w), static_cast<int>(g.dst.h)};
                auto copy = [&](const SDL_Rect& d) {
                    SDL_Rect src{g.src.x + (d.x - dx), g.src.y + (d.y - dy), d.w, d.h};
                    SDL_RenderCopy(r, tex, &src, &d);
                };
                splitWork.clear();
                for (int i = 0; i < (pieces ? pieceCount : 1); ++i) {
                    const SDL_Rect& d = pieces ? pieces[i] : whole;
                    SDL_Rect in;
                    if (!SDL_IntersectRect(&d, &middle, &in)) {
                        splitWork.push_back(d);
                        continue;
                    }
                    if (splitCore) {
                        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
                        copy(in);
                    }
                    Subtract(d, middle, splitWork);
                }
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                for (const SDL_Rect& d : splitWork) copy(d);
                return;
            }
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
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        } else {
            SDL_SetRenderDrawBlendMode(r, blend);
        }
        SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
    }

    void ApplyClip() {
        const SDL_Rect& c = clips.empty() ? viewport : clips.back();
        clipEmpty = c.w <= 0 || c.h <= 0;
        if (!clipEmpty) SDL_RenderSetClipRect(r, &c);
    }

    /// The pixel rectangle a canvas clip rectangle gives inside `outer`.
    SDL_Rect ClipRectFor(Rect c, const SDL_Rect& outer) const {
        const CanvasTransform& tr = transform;
        // Canvas rectangle (y up) -> pixel rectangle (y down), whole pixels covering it.
        float px0 = tr.offsetX + c.x * tr.scale, px1 = tr.offsetX + c.xMax() * tr.scale;
        float py0 = tr.offsetY + (CanvasTransform::kReference.y - c.yMax()) * tr.scale;
        float py1 = tr.offsetY + (CanvasTransform::kReference.y - c.y) * tr.scale;
        SDL_Rect want{static_cast<int>(std::floor(px0)), static_cast<int>(std::floor(py0)), 0, 0};
        want.w = static_cast<int>(std::ceil(px1)) - want.x;
        want.h = static_cast<int>(std::ceil(py1)) - want.y;
        SDL_Rect out{0, 0, 0, 0};
        if (want.w > 0 && want.h > 0 && !SDL_IntersectRect(&outer, &want, &out)) out = {0, 0, 0, 0};
        if (want.w <= 0 || want.h <= 0) out = {0, 0, 0, 0};
        return out;
    }

    void PushClip(Rect c) {
        clips.push_back(ClipRectFor(c, clips.empty() ? viewport : clips.back()));
        ApplyClip();
    }

    void PopClip() {
        if (!clips.empty()) clips.pop_back();
        ApplyClip();
    }

    // ---- the frame ------------------------------------------------------------------

    static bool Same(const Command& a, const std::string& at, const Command& b, const std::string& bt) {
        if (a.kind != b.kind) return false;
        auto corners = [&] {
            for (int i = 0; i < 4; ++i)
                if (!(a.c[i] == b.c[i])) return false;
            return true;
        };
        auto affine = [](const Affine& x, const Affine& y) {
            return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
        };
        switch (a.kind) {
            case Command::Kind::Image:
                return a.id == b.id && a.mosaic == b.mosaic && corners() && a.uv == b.uv && a.color == b.color &&
                       a.rasterW == b.rasterW && a.rasterH == b.rasterH;
            case Command::Kind::Solid: return corners() && a.color == b.color;
            case Command::Kind::Text:
                return a.size == b.size && a.bold == b.bold && a.color == b.color && affine(a.line, b.line) &&
                       std::string_view(at).substr(a.textAt, a.textLen) == std::string_view(bt).substr(b.textAt, b.textLen);
            case Command::Kind::PushClip: return a.clip == b.clip;
            case Command::Kind::PopClip: return true;
        }
        return false;
    }

    bool SameAsShown() const {
        if (commands.size() != shown.size()) return false;
        for (size_t i = 0; i < commands.size(); ++i)
            if (!Same(commands[i], text, shown[i], shownText)) return false;
        return true;
    }

    void Execute() {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        if (regionPass)
            SDL_RenderFillRect(r, &viewport);
        else
            SDL_RenderClear(r);
        clips.clear();
        ApplyClip();
        for (size_t i = 0; i < commands.size(); ++i) {
            const Command& cmd = commands[i];
            const Visible& v = visible[i];
            if (v.culled) continue;
            const SDL_Rect* part = v.split ? &pieces[v.first] : nullptr;
            const int parts = static_cast<int>(v.count);
            switch (cmd.kind) {
                case Command::Kind::Image:
                    DrawImageNow(cmd, part, parts);
                    if (!keepRasters) ReleaseAfter(cmd, i);
                    StartAhead();
                    break;
                case Command::Kind::Solid: Quad(nullptr, 0, 0, cmd.c, {0, 0, 1, 1}, cmd.color, false, part, parts); break;
                case Command::Kind::Text:
                    DrawTextNow(std::string_view(text).substr(cmd.textAt, cmd.textLen), cmd.size, cmd.bold, cmd.line,
                                cmd.color);
                    break;
                case Command::Kind::PushClip: PushClip(cmd.clip); break;
                case Command::Kind::PopClip: PopClip(); break;
            }
        }
        clips.clear();
        SDL_RenderSetClipRect(r, nullptr);
        clipEmpty = false;
    }

    /// The pixels a command may touch (its clip applied), whether it can be drawn
    /// in parts, and the opaque rectangle it covers (empty: none). Text is never
    /// judged: its size is known only once drawn.
    bool Footprint(const Command& cmd, const SDL_Rect& clip, SDL_Rect& bounds, bool& splittable, SDL_Rect& core) {
        splittable = false;
        core = {0, 0, 0, 0};
        if (cmd.kind == Command::Kind::Text) return false;
        SDL_FPoint p[4];
        bool axis = PixelQuad(cmd.c, p);
        Color colour = cmd.color;
        int texW = 0, texH = 0;
        const Raster* raster = nullptr;
        bool fill = cmd.kind == Command::Kind::Solid;
        if (cmd.kind == Command::Kind::Image) {
            const Texture* t = Get(cmd.id);
            if (!t || t->broken) {
                bounds = {0, 0, 0, 0};
                return true;
            }
            if (t->kind == Texture::Kind::Image && t->source == Texture::Source::Flat) {
                fill = true;
                colour = t->flat * cmd.color;
            } else if (t->kind == Texture::Kind::Image && t->source == Texture::Source::Svg &&
                       static_cast<int>(std::lround(cmd.mosaic)) <= 0) {
                for (const Raster& ra : t->rasters)
                    if (ra.w == cmd.rasterW && ra.h == cmd.rasterH) raster = &ra;
                texW = cmd.rasterW;
                texH = cmd.rasterH;
            }
        }
        const bool opaqueColour = ToSdl(colour).a == 255;
        AxisCopy g;
        if (axis && (fill || raster) && AxisGeometry(p, cmd.uv, fill ? 0 : texW, fill ? 0 : texH, g)) {
            SDL_Rect dst{static_cast<int>(g.dst.x), static_cast<int>(g.dst.y), static_cast<int>(g.dst.w),
                         static_cast<int>(g.dst.h)};
            if (!SDL_IntersectRect(&dst, &clip, &bounds)) bounds = {0, 0, 0, 0};
            splittable = fill || g.OneToOne();
            if (opaqueColour && fill) {
                core = bounds;
            } else if (opaqueColour && raster && raster->tex && !raster->core.Empty() && g.OneToOne()) {
                SDL_Rect c{dst.x + raster->core.x - g.src.x, dst.y + raster->core.y - g.src.y, raster->core.w, raster->core.h};
                if (!SDL_IntersectRect(&c, &bounds, &core)) core = {0, 0, 0, 0};
            }
            return true;
        }
        // Anything else: the box around its corners (a pixel wider for smoothing).
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const SDL_FPoint& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
        box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
        box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
        if (!SDL_IntersectRect(&box, &clip, &bounds)) bounds = {0, 0, 0, 0};
        return true;
    }

    /// `a` less `b`, as up to four rectangles appended to `out`.
    static void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
        SDL_Rect i;
        if (!SDL_IntersectRect(&a, &b, &i)) {
            out.push_back(a);
            return;
        }
        if (i.y > a.y) out.push_back({a.x, a.y, a.w, i.y - a.y});
        if (i.y + i.h < a.y + a.h) out.push_back({a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)});
        if (i.x > a.x) out.push_back({a.x, i.y, i.x - a.x, i.h});
        if (i.x + i.w < a.x + a.w) out.push_back({i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h});
    }

    /// Finds what each command leaves visible: walking back from the last, every
    /// opaque rectangle drawn later hides what lies under it. Pop-ups over the main
    /// screen hide most of it, and an outline's shifted copies most of themselves.
    void ComputeVisibility() {
        const size_t n = commands.size();
        visible.assign(n, {});
        pieces.clear();
        occluders.clear();
        commandClip.resize(n);
        std::vector<SDL_Rect>& stack = work;
        stack.clear();
        for (size_t i = 0; i < n; ++i) {
            const Command& cmd = commands[i];
            if (cmd.kind == Command::Kind::PushClip)
                stack.push_back(ClipRectFor(cmd.clip, stack.empty() ? viewport : stack.back()));
            else if (cmd.kind == Command::Kind::PopClip && !stack.empty())
                stack.pop_back();
            commandClip[i] = stack.empty() ? viewport : stack.back();
        }
        for (size_t k = n; k-- > 0;) {
            const Command& cmd = commands[k];
            if (cmd.kind != Command::Kind::Image && cmd.kind != Command::Kind::Solid) continue;
            SDL_Rect bounds, core;
            bool splittable = false;
            if (!Footprint(cmd, commandClip[k], bounds, splittable, core)) continue;
            Visible& v = visible[k];
            if (bounds.w <= 0 || bounds.h <= 0) {
                v.culled = true;
                continue;
            }
            work.assign(1, bounds);
            bool cut = false;
            for (auto occ = occluders.rbegin(); occ != occluders.rend() && !work.empty() && work.size() <= 16; ++occ) {
                next.clear();
                for (const SDL_Rect& w : work) Subtract(w, *occ, next);
                if (next.size() != work.size() || (next.size() == 1 && !SDL_RectEquals(&next[0], &work[0]))) cut = true;
                work.swap(next);
            }
            if (work.empty()) {
                v.culled = true;
            } else if (cut && splittable) {
                v.split = true;
                v.first = static_cast<uint32_t>(pieces.size());
                v.count = static_cast<uint32_t>(work.size());
                pieces.insert(pieces.end(), work.begin(), work.end());
            }
            if (core.w * core.h >= kMinOccluderArea) occluders.push_back(core);
        }
    }

    /// Frees the raster a command drew from when no later command of the frame needs it.
    void ReleaseAfter(const Command& cmd, size_t index) {
        Texture* t = Get(cmd.id);
        if (!t) return;
        for (size_t k = 0; k < t->rasters.size(); ++k) {
            Raster& ra = t->rasters[k];
            if (ra.w == cmd.rasterW && ra.h == cmd.rasterH && ra.lastCommand == index) {
                FreeRaster(ra);
                t->rasters.erase(t->rasters.begin() + static_cast<std::ptrdiff_t>(k));
                return;
            }
        }
    }

    void DrawImageNow(const Command& cmd, const SDL_Rect* part, int parts) {
        Texture* t = Get(cmd.id);
        if (!t || t->broken || clipEmpty) return;
        if (t->kind == Texture::Kind::Writable) {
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
            if (SDL_Texture* mt = Mosaic(*t, std::min(cells, 256))) {
                Quad(mt, std::min(cells, 256), std::min(cells, 256), cmd.c, cmd.uv, cmd.color);
                return;
            }
        }
        if (t->source == Texture::Source::Bitmap) {
            if (EnsureBitmap(*t)) Quad(t->tex, t->texW, t->texH, cmd.c, cmd.uv, cmd.color);
            return;
        }
        if (Raster* ra = Collect(*t, cmd.rasterW, cmd.rasterH))
            Quad(ra->tex, ra->w, ra->h, cmd.c, cmd.uv, cmd.color, ra->opaque, part, parts, &ra->core, &ra->hole);
    }

    /// The pixels a command may touch, a pixel wider all round (smoothing,
    /// rounding), clipped to the canvas area; false when it cannot be told.
    bool Extent(const Command& cmd, const std::string& texts, SDL_Rect& out) {
        Vec2 c[4];
        if (cmd.kind == Command::Kind::Image || cmd.kind == Command::Kind::Solid) {
            std::copy(cmd.c, cmd.c + 4, c);
        } else if (cmd.kind == Command::Kind::Text) {
            int w = 0, h = 0;
            float toLine = 0;
            if (!TextBox(std::string_view(texts).substr(cmd.textAt, cmd.textLen), cmd.size, cmd.bold, cmd.line, w, h, toLine))
                return false;
            if (w == 0) {
                out = {0, 0, 0, 0};
                return true;
            }
            const float lw = static_cast<float>(w) * toLine, lh = static_cast<float>(h) * toLine;
            Vec2 q[4] = {cmd.line.Apply({0, -lh}), cmd.line.Apply({lw, -lh}), cmd.line.Apply({lw, 0}), cmd.line.Apply({0, 0})};
            std::copy(q, q + 4, c);
        } else {
            return false;
        }
        SDL_FPoint p[4];
        PixelQuad(c, p);
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const SDL_FPoint& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
        x0 = std::clamp(x0, -1e6f, 1e6f), x1 = std::clamp(x1, -1e6f, 1e6f);
        y0 = std::clamp(y0, -1e6f, 1e6f), y1 = std::clamp(y1, -1e6f, 1e6f);
        SDL_Rect box{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2, 0, 0};
        box.w = static_cast<int>(std::ceil(x1)) + 2 - box.x;
        box.h = static_cast<int>(std::ceil(y1)) + 2 - box.y;
        if (!SDL_IntersectRect(&box, &viewport, &out)) out = {0, 0, 0, 0};
        return true;
    }

    /// What differs between this frame's commands and those on screen, as a few
    /// rectangles in `damage`. False when the whole frame is to be drawn: another
    /// number or order of commands, another clip, or too much of the screen.
    bool FindDamage() {
        if (commands.size() != shown.size()) return false;
        std::vector<SDL_Rect>& rects = damage;
        rects.clear();
        for (size_t i = 0; i < commands.size(); ++i) {
            if (Same(commands[i], text, shown[i], shownText)) continue;
            if (commands[i].kind != shown[i].kind) return false;
            SDL_Rect now, before;
            if (!Extent(commands[i], text, now) || !Extent(shown[i], shownText, before)) return false;
            for (const SDL_Rect* add : {&now, &before}) {
                if (add->w <= 0 || add->h <= 0) continue;
                SDL_Rect grown = *add;
                // Rectangles that touch become one, so no pixel is drawn twice.
                for (bool merged = true; merged;) {
                    merged = false;
                    for (size_t k = 0; k < rects.size(); ++k) {
                        if (SDL_HasIntersection(&rects[k], &grown)) {
                            SDL_UnionRect(&rects[k], &grown, &grown);
                            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
                            merged = true;
                            break;
                        }
                    }
                }
                rects.push_back(grown);
            }
            if (rects.size() > kMaxDamageRects) return false;
        }
        long long area = 0;
        for (const SDL_Rect& d : rects) area += static_cast<long long>(d.w) * d.h;
        // Past about half the screen, one whole frame costs less than its parts.
        return area * 2 < static_cast<long long>(viewport.w) * viewport.h;
    }

    void EndFrame() {
        if (!inFrame) return;
        inFrame = false;
        ++frame;
        bool started = false;
        pending.clear();
        pendingNext = 0;
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == Command::Kind::Image) started |= Plan(commands[i], i);
        drawn = !skipUnchanged || invalid || started || !SameAsShown();
        damage.clear();
        if (drawn && partialRedraw && !invalid && FindDamage()) {
            // Only the rectangles that changed, each drawn as a frame of its own
            // clipped to it: what lies wholly outside is culled before it is drawn.
            const SDL_Rect whole = viewport;
            regionPass = true;
            for (const SDL_Rect& d : damage) {
                viewport = d;
                ComputeVisibility();
                StartAhead();
                Execute();
            }
            regionPass = false;
            viewport = whole;
        } else if (drawn) {
            ComputeVisibility();
            StartAhead();
            Execute();
            invalid = false;
        }
        if (!keepRasters)
            for (auto& t : textures) DropRasters(t);
        pending.clear();
        std::swap(commands, shown);
        std::swap(text, shownText);
        commands.clear();
        text.clear();
        TrimRasters();
    }

    Command& Record(Command::Kind kind) {
        commands.emplace_back();
        commands.back().kind = kind;
        return commands.back();
    }

    // ---- text -------------------------------------------------------------------

    TTF_Font* Font(int pixelSize, bool bold) {
        pixelSize = std::clamp(pixelSize, 1, 1024);
        int key = pixelSize * 2 + (bold ? 1 : 0);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        bool ownBold = bold && !boldFontFile.empty();
        TTF_Font* f = TTF_OpenFont((ownBold ? boldFontFile : fontFile).c_str(), pixelSize);
        if (f && bold && !ownBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts[key] = f;
        return f;
    }

    void MakeKey(std::string_view text, int size, bool bold) {
        keyBuf.assign(text);
        keyBuf.push_back('\0');
        keyBuf.append(reinterpret_cast<const char*>(&size), sizeof size);
        keyBuf.push_back(bold ? 'b' : 'r');
    }

    float MeasureWidth(std::string_view text, const TextStyle& style) {
        if (text.empty()) return 0;
        int size = std::max(style.size, 1);
        MakeKey(text, size, style.bold);
        auto it = widths.find(keyBuf);
        if (it != widths.end()) return it->second;
        TTF_Font* f = Font(size, style.bold);
        int w = 0, h = 0;
        std::string z(text);  // SDL_ttf wants a terminated string
        if (!f || TTF_SizeUTF8(f, z.c_str(), &w, &h) != 0) w = 0;
        if (widths.size() >= kMeasureCacheEntries) widths.clear();
        widths.emplace(keyBuf, static_cast<float>(w));
        return static_cast<float>(w);
    }

    const TextLine* Line(std::string_view text, int pixelSize, bool bold) {
        MakeKey(text, pixelSize, bold);
        auto it = lines.find(keyBuf);
        if (it != lines.end()) {
            lru.splice(lru.begin(), lru, it->second);
            return &*it->second;
        }
        TTF_Font* f = Font(pixelSize, bold);
        if (!f) return nullptr;
        std::string z(text);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, z.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) {
            if (!loggedTextFailure) Log("text could not be drawn: {}", TTF_GetError());
            loggedTextFailure = true;
            return nullptr;
        }
        TextLine line;
        line.key = keyBuf;
        line.tex = FromSurface(s, line.w, line.h);
        SDL_FreeSurface(s);
        if (!line.tex) return nullptr;
        lru.push_front(std::move(line));
        lines.emplace(lru.front().key, lru.begin());
        linePixels += static_cast<size_t>(lru.front().w) * static_cast<size_t>(lru.front().h);
        while (lru.size() > 1 && (lru.size() > kTextCacheEntries || linePixels > kTextCachePixels)) {
            TextLine& old = lru.back();
            linePixels -= static_cast<size_t>(old.w) * static_cast<size_t>(old.h);
            SDL_DestroyTexture(old.tex);
            lines.erase(old.key);
            lru.pop_back();
        }
        return &lru.front();
    }

    /// The line's texture for text drawn with `lineToCanvas`, and the factor from
    /// its pixels to the line's units; null when nothing is drawn.
    const TextLine* LineFor(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, float& toLine) {
        // Glyphs are rasterised at the pixel size they appear at (the node's own scale
        // included).
        float nodeScale = std::sqrt(std::fabs(lineToCanvas.a * lineToCanvas.d - lineToCanvas.b * lineToCanvas.c));
        if (!(nodeScale >= 1e-3f)) return nullptr;
        // A node's own scale is taken in steps of about a fifth, and never below a
        // quarter, so a label scaling in with its pop-up renders a handful of sizes
        // rather than one per frame. At rest (scale 1) the step is exact.
        float rasterScale = std::exp2(std::round(std::log2(std::max(nodeScale, 0.25f)) * 4.f) / 4.f);
        int pixelSize = std::clamp(static_cast<int>(std::lround(size * transform.scale * rasterScale)), 1, 1024);
        // The line keeps the texture's own shape; at rest it is copied 1:1 (glyphs are
        // not resampled), and it may differ from the measured width by a pixel of hinting.
        toLine = 1.f / (transform.scale * rasterScale);
        return Line(utf8, pixelSize, bold);
    }

    /// The pixel size of the line's texture (0 x 0: nothing drawn); false when it
    /// cannot be made (then its extent is unknown).
    bool TextBox(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, int& w, int& h, float& toLine) {
        w = h = 0;
        float nodeScale = std::sqrt(std::fabs(lineToCanvas.a * lineToCanvas.d - lineToCanvas.b * lineToCanvas.c));
        if (utf8.empty() || !(nodeScale >= 1e-3f)) return true;
        const TextLine* line = LineFor(utf8, size, bold, lineToCanvas, toLine);
        if (!line) return false;
        w = line->w;
        h = line->h;
        return true;
    }

    void DrawTextNow(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, Color color) {
        if (clipEmpty) return;
        float toLine = 0;
        const TextLine* line = LineFor(utf8, size, bold, lineToCanvas, toLine);
        if (!line) return;
        float w = static_cast<float>(line->w) * toLine, h = static_cast<float>(line->h) * toLine;
        Vec2 corners[4] = {lineToCanvas.Apply({0, -h}), lineToCanvas.Apply({w, -h}), lineToCanvas.Apply({w, 0}),
                           lineToCanvas.Apply({0, 0})};
        Quad(line->tex, line->w, line->h, corners, {0, 0, 1, 1}, color);
    }
};

// ---------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->r = renderer;
    int w = 1080, h = 1920;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // Rasters are kept in the format the renderer takes first, so drawing them
        // converts nothing.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
            uint32_t f = info.texture_formats[0];
            if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f)) impl_->format = f;
        }
    }
    impl_->transform = CanvasTransform::Fit(w, h);
}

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
        if (!std::filesystem::is_regular_file(fontFile)) return fail("font file not found: " + fontFile);
        impl_->fontFile = fontFile;
    } else {
        impl_->fontFile = FindKoreanFont(false);
        impl_->boldFontFile = FindKoreanFont(true);
        if (impl_->fontFile.empty())
            return fail("no Korean font found: install fonts-nanum or name a font file in the settings (fontFile)");
    }
    TTF_Font* probe = impl_->Font(40, false);
    if (!probe) return fail("font could not be opened: " + impl_->fontFile + " (" + TTF_GetError() + ")");
    return true;
}

void SdlRenderer::BeginFrame() {
    Impl& m = *impl_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.r, &w, &h);
    CanvasTransform t = CanvasTransform::Fit(w, h);
    if (t.scale != m.transform.scale || t.offsetX != m.transform.offsetX || t.offsetY != m.transform.offsetY ||
        t.pixelWidth != m.transform.pixelWidth || t.pixelHeight != m.transform.pixelHeight)
        m.invalid = true;
    m.transform = t;
    if (m.rasterScale != t.scale) {
        // Another canvas scale: every picture is shown at other sizes now.
        for (auto& tex : m.textures) m.DropRasters(tex);
        m.rasterScale = t.scale;
    }
    Rect vp = m.transform.Viewport();
    int x0 = static_cast<int>(std::floor(vp.x)), y0 = static_cast<int>(std::floor(vp.y));
    int x1 = static_cast<int>(std::ceil(vp.x + vp.w)), y1 = static_cast<int>(std::ceil(vp.y + vp.h));
    m.viewport = {x0, y0, std::min(x1, w) - x0, std::min(y1, h) - y0};
    m.commands.clear();
    m.text.clear();
    m.inFrame = true;
}

void SdlRenderer::EndFrame() { impl_->EndFrame(); }

bool SdlRenderer::FrameDrawn() const { return impl_->drawn; }
void SdlRenderer::SetSkipUnchangedFrames(bool on) { impl_->skipUnchanged = on; }
void SdlRenderer::SetPartialRedraw(bool on) {
    impl_->partialRedraw = on;
    impl_->invalid = true;
}
std::vector<PixelRect> SdlRenderer::DrawnArea() const {
    std::vector<PixelRect> out;
    for (const SDL_Rect& d : impl_->damage) out.push_back({d.x, d.y, d.w, d.h});
    return out;
}
void SdlRenderer::Invalidate() { impl_->invalid = true; }
void SdlRenderer::SetKeepRasters(bool keep) { impl_->keepRasters = keep; }

const CanvasTransform& SdlRenderer::Transform() const { return impl_->transform; }
const std::string& SdlRenderer::FontFile() const { return impl_->fontFile; }
int SdlRenderer::CachedTextCount() const { return static_cast<int>(impl_->lru.size()); }

int SdlRenderer::CachedRasterCount() const {
    int n = 0;
    for (const auto& t : impl_->textures) n += static_cast<int>(t.rasters.size());
    return n;
}

// ---- images -------------------------------------------------------------------------

TextureId SdlRenderer::LoadImage(const std::string& resourcePath) {
    Impl& m = *impl_;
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
    t.dirty = true;
    m.textures.push_back(std::move(t));
    return static_cast<TextureId>(m.textures.size());
}

uint32_t SdlRenderer::GetPixel(TextureId id, int x, int y) const {
    const Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || x < 0 || y < 0 || x >= t->texW || y >= t->texH) return 0;
    return t->pixels[static_cast<size_t>(y) * static_cast<size_t>(t->texW) + static_cast<size_t>(x)];
}

void SdlRenderer::SetPixel(TextureId id, int x, int y, uint32_t rgba) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || x < 0 || y < 0 || x >= t->texW || y >= t->texH) return;
    uint32_t& px = t->pixels[static_cast<size_t>(y) * static_cast<size_t>(t->texW) + static_cast<size_t>(x)];
    if (px == rgba) return;
    px = rgba;
    t->dirty = true;
    impl_->invalid = true;  // the frame on screen shows the old pixels
}

void SdlRenderer::FlushWritable(TextureId id) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || !t->dirty) return;
    SDL_UpdateTexture(t->tex, nullptr, t->pixels.data(), t->texW * 4);
    t->dirty = false;
}

std::vector<uint32_t> SdlRenderer::ReadPixels(TextureId id, int width, int height) {
    Impl& m = *impl_;
    Impl::Texture* t = m.Get(id);
    std::vector<uint32_t> out;
    if (!t || t->broken || width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide) return out;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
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

void SdlRenderer::DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic) {
    Impl& m = *impl_;
    if (!m.Get(id)) return;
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

// ---- text ---------------------------------------------------------------------------

float SdlRenderer::LineHeight(const TextStyle& style) {
    TTF_Font* f = impl_->Font(std::max(style.size, 1), style.bold);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(style.size);
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Measured at the reference size, so layout does not depend on the window's size.
    return {impl_->MeasureWidth(utf8, style), LineHeight(style)};
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, const Affine& lineToCanvas, Color color) {
    Impl& m = *impl_;
    if (utf8.empty() || color.a <= 0) return;
    Impl::Command& cmd = m.Record(Impl::Command::Kind::Text);
    cmd.size = style.size;
    cmd.bold = style.bold;
    cmd.line = lineToCanvas;
    cmd.color = color;
    cmd.textAt = static_cast<uint32_t>(m.text.size());
    cmd.textLen = static_cast<uint32_t>(utf8.size());
    m.text.append(utf8);
}

}  // namespace eng
