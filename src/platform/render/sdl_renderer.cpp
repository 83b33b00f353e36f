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
    struct Texture {
        enum class Kind { Image, Writable } kind = Kind::Image;
        std::string path;        // resource path (images)
        std::filesystem::path file;
        bool svg = false;
        std::string svgData;     // kept to rasterise again at another scale
        Vec2 natural{};          // reference units
        SDL_Texture* tex = nullptr;
        int texW = 0, texH = 0;
        float rasterScale = 0;   // pixel scale the SVG was rasterised at
        std::unordered_map<int, SDL_Texture*> mosaics;  // cells across -> texture
        std::vector<uint32_t> pixels;  // writable: 0xRRGGBBAA
        bool dirty = false;
    };
    struct TextLine {
        std::string key;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };

    SDL_Renderer* r = nullptr;
    std::filesystem::path assets;
    std::string fontFile, boldFontFile;
    bool ttfStarted = false;
    CanvasTransform transform;
    std::vector<Texture> textures;  // id = index + 1
    std::unordered_map<std::string, TextureId> byPath;
    std::unordered_set<std::string> reportedMissing;
    std::vector<SDL_Rect> clips;
    bool clipEmpty = false;
    SDL_Rect viewport{0, 0, 1, 1};

    std::unordered_map<int, TTF_Font*> fonts;  // pixel size * 2 + bold
    std::list<TextLine> lru;                   // most recent first
    std::unordered_map<std::string, std::list<TextLine>::iterator> lines;
    size_t linePixels = 0;
    std::unordered_map<std::string, float> widths;  // measured widths, reference units
    std::string keyBuf;
    bool loggedTextFailure = false;

    ~Impl() {
        for (auto& t : textures) DestroyTexture(t);
        for (auto& l : lru) SDL_DestroyTexture(l.tex);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (ttfStarted) TTF_Quit();
    }

    static void DestroyTexture(Texture& t) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
        for (auto& [n, m] : t.mosaics) SDL_DestroyTexture(m);
        t.mosaics.clear();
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

    /// Rasterises an SVG `pixelWidth` wide (its height follows the picture's shape).
    SDL_Surface* RasteriseSvg(const Texture& t, int pixelWidth) {
        int pw = std::clamp(pixelWidth, 1, kMaxRasterSide);
        int ph = std::clamp(static_cast<int>(std::ceil(pw * t.natural.y / std::max(t.natural.x, 1e-3f))), 1, kMaxRasterSide);
        SDL_RWops* rw = SDL_RWFromConstMem(t.svgData.data(), static_cast<int>(t.svgData.size()));
        if (!rw) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
        SDL_RWclose(rw);
        return s;
    }

    bool RasteriseAtScale(Texture& t, float scale) {
        SDL_Surface* s = RasteriseSvg(t, static_cast<int>(std::ceil(t.natural.x * scale)));
        if (!s) return false;
        int w = 0, h = 0;
        SDL_Texture* tex = FromSurface(s, w, h);
        SDL_FreeSurface(s);
        if (!tex) return false;
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = tex;
        t.texW = w;
        t.texH = h;
        t.rasterScale = scale;
        return true;
    }

    /// Keeps an SVG sharp: rasterised again when the pixel scale moved by over a quarter.
    void EnsureRaster(Texture& t) {
        if (!t.svg || !t.tex) return;
        float ratio = transform.scale / t.rasterScale;
        if (ratio > 1.25f || ratio < 0.8f) RasteriseAtScale(t, transform.scale);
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
        } else if (t.svg) {
            s = RasteriseSvg(t, wantWidth);
        } else {
            s = IMG_Load(t.file.string().c_str());
        }
        if (!s) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        return rgba;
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

    /// Canvas corners (BL, BR, TR, TL) -> one quad. Axis-aligned quads go through
    /// RenderCopy (the software renderer blits them); turned or sheared ones through
    /// RenderGeometry.
    void Quad(SDL_Texture* tex, int texW, int texH, const Vec2 corners[4], Rect uv, Color tint) {
        if (clipEmpty) return;
        SDL_FPoint p[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 q = transform.ToPixels(corners[i]);
            p[i] = {q.x, q.y};
        }
        SDL_Color col = ToSdl(tint);
        if (col.a == 0) return;
        constexpr float e = 0.01f;
        bool axisAligned = std::fabs(p[0].y - p[1].y) < e && std::fabs(p[1].x - p[2].x) < e &&
                           std::fabs(p[2].y - p[3].y) < e && std::fabs(p[3].x - p[0].x) < e;
        if (axisAligned) {
            // Snapped to whole pixels: crisp edges, and a picture shown at its raster
            // size is copied 1:1 instead of being resampled.
            float x0 = std::round(std::min(p[0].x, p[1].x)), x1 = std::round(std::max(p[0].x, p[1].x));
            float y0 = std::round(std::min(p[0].y, p[3].y)), y1 = std::round(std::max(p[0].y, p[3].y));
            if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return;  // edge-on or under a pixel
            SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            if (!tex) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
                SDL_RenderFillRectF(r, &dst);
                return;
            }
            int flip = SDL_FLIP_NONE;
            if (p[1].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
            if (p[0].y < p[3].y) flip |= SDL_FLIP_VERTICAL;  // bottom edge drawn above the top
            // Edges rounded one by one, so quads cut from one picture side by side
            // (filled bars, pies) tile without gaps; never less than one texel.
            auto span = [](float a, float b, int size, int& at, int& len) {
                int s0 = std::clamp(static_cast<int>(std::lround(a * static_cast<float>(size))), 0, size - 1);
                int s1 = std::clamp(static_cast<int>(std::lround(b * static_cast<float>(size))), s0 + 1, size);
                at = s0;
                len = s1 - s0;
            };
            if (uv.w <= 0 || uv.h <= 0 || texW <= 0 || texH <= 0) return;
            SDL_Rect src;
            span(uv.x, uv.x + uv.w, texW, src.x, src.w);
            span(uv.y, uv.y + uv.h, texH, src.y, src.h);
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, tex, &src, &dst);
            else
                SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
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
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        } else {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
    }

    void ApplyClip() {
        const SDL_Rect& c = clips.empty() ? viewport : clips.back();
        clipEmpty = c.w <= 0 || c.h <= 0;
        if (!clipEmpty) SDL_RenderSetClipRect(r, &c);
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
};

// ---------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->r = renderer;
    int w = 1080, h = 1920;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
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
    m.transform = CanvasTransform::Fit(w, h);
    SDL_RenderSetClipRect(m.r, nullptr);
    SDL_SetRenderDrawBlendMode(m.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
    SDL_RenderClear(m.r);
    Rect vp = m.transform.Viewport();
    int x0 = static_cast<int>(std::floor(vp.x)), y0 = static_cast<int>(std::floor(vp.y));
    int x1 = static_cast<int>(std::ceil(vp.x + vp.w)), y1 = static_cast<int>(std::ceil(vp.y + vp.h));
    m.viewport = {x0, y0, std::min(x1, w) - x0, std::min(y1, h) - y0};
    m.clips.clear();
    m.ApplyClip();
}

void SdlRenderer::EndFrame() {
    impl_->clips.clear();
    SDL_RenderSetClipRect(impl_->r, nullptr);
    impl_->clipEmpty = false;
}

const CanvasTransform& SdlRenderer::Transform() const { return impl_->transform; }
const std::string& SdlRenderer::FontFile() const { return impl_->fontFile; }
int SdlRenderer::CachedTextCount() const { return static_cast<int>(impl_->lru.size()); }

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
    Impl::Texture t;
    t.path = resourcePath;
    t.file = file;
    t.svg = EndsWith(file.string(), ".svg");
    bool ok = false;
    if (!fs::is_regular_file(file, ec)) {
        m.ReportOnce("picture not found", resourcePath);
    } else if (t.svg) {
        if (!ReadFile(file, t.svgData) || !SvgNaturalSize(t.svgData, t.natural)) {
            m.ReportOnce("picture has no readable size", resourcePath);
        } else if (!m.RasteriseAtScale(t, m.transform.scale)) {
            m.ReportOnce(std::string("picture could not be drawn (") + IMG_GetError() + ")", resourcePath);
        } else {
            ok = true;
        }
    } else {
        SDL_Surface* s = IMG_Load(file.string().c_str());
        if (s) {
            t.tex = m.FromSurface(s, t.texW, t.texH);
            t.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
            ok = t.tex != nullptr;
        }
        if (!ok) m.ReportOnce(std::string("picture could not be loaded (") + IMG_GetError() + ")", resourcePath);
    }
    TextureId id = 0;
    if (ok) {
        m.textures.push_back(std::move(t));
        id = static_cast<TextureId>(m.textures.size());
    } else {
        Impl::DestroyTexture(t);
    }
    m.byPath.emplace(resourcePath, id);
    return id;
}

Vec2 SdlRenderer::ImageSize(TextureId id) const {
    const Impl::Texture* t = impl_->Get(id);
    return t ? t->natural : Vec2{};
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
    t->pixels[static_cast<size_t>(y) * static_cast<size_t>(t->texW) + static_cast<size_t>(x)] = rgba;
    t->dirty = true;
}

void SdlRenderer::FlushWritable(TextureId id) {
    Impl::Texture* t = impl_->Get(id);
    if (!t || t->kind != Impl::Texture::Kind::Writable || !t->dirty) return;
    SDL_UpdateTexture(t->tex, nullptr, t->pixels.data(), t->texW * 4);
    t->dirty = false;
}

void SdlRenderer::DrawImage(TextureId id, const Vec2 corners[4], Rect uv, Color tint, float mosaic) {
    Impl& m = *impl_;
    Impl::Texture* t = m.Get(id);
    if (!t || !t->tex) return;
    if (t->kind == Impl::Texture::Kind::Writable) FlushWritable(id);
    m.EnsureRaster(*t);
    SDL_Texture* tex = t->tex;
    int w = t->texW, h = t->texH;
    int cells = static_cast<int>(std::lround(mosaic));
    if (cells > 0) {
        cells = std::min(cells, 256);
        if (SDL_Texture* mt = m.Mosaic(*t, cells)) {
            tex = mt;
            w = h = cells;
        }
    }
    m.Quad(tex, w, h, corners, uv, tint);
}

void SdlRenderer::DrawSolid(const Vec2 corners[4], Color color) { impl_->Quad(nullptr, 0, 0, corners, {0, 0, 1, 1}, color); }

void SdlRenderer::PushClip(Rect c) {
    Impl& m = *impl_;
    const CanvasTransform& tr = m.transform;
    // Canvas rectangle (y up) -> pixel rectangle (y down), whole pixels covering it.
    float px0 = tr.offsetX + c.x * tr.scale, px1 = tr.offsetX + c.xMax() * tr.scale;
    float py0 = tr.offsetY + (CanvasTransform::kReference.y - c.yMax()) * tr.scale;
    float py1 = tr.offsetY + (CanvasTransform::kReference.y - c.y) * tr.scale;
    SDL_Rect want{static_cast<int>(std::floor(px0)), static_cast<int>(std::floor(py0)), 0, 0};
    want.w = static_cast<int>(std::ceil(px1)) - want.x;
    want.h = static_cast<int>(std::ceil(py1)) - want.y;
    const SDL_Rect& outer = m.clips.empty() ? m.viewport : m.clips.back();
    SDL_Rect out{0, 0, 0, 0};
    if (want.w > 0 && want.h > 0 && !SDL_IntersectRect(&outer, &want, &out)) out = {0, 0, 0, 0};
    if (want.w <= 0 || want.h <= 0) out = {0, 0, 0, 0};
    m.clips.push_back(out);
    m.ApplyClip();
}

void SdlRenderer::PopClip() {
    Impl& m = *impl_;
    if (!m.clips.empty()) m.clips.pop_back();
    m.ApplyClip();
}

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
    if (utf8.empty() || color.a <= 0 || m.clipEmpty) return;
    // Glyphs are rasterised at the pixel size they appear at (the node's own scale
    // included).
    float nodeScale = std::sqrt(std::fabs(lineToCanvas.a * lineToCanvas.d - lineToCanvas.b * lineToCanvas.c));
    if (nodeScale < 1e-3f) return;
    // A node's own scale is taken in steps of about a fifth, and never below a
    // quarter, so a label scaling in with its pop-up renders a handful of sizes
    // rather than one per frame. At rest (scale 1) the step is exact.
    float rasterScale = std::exp2(std::round(std::log2(std::max(nodeScale, 0.25f)) * 4.f) / 4.f);
    int pixelSize = std::clamp(static_cast<int>(std::lround(style.size * m.transform.scale * rasterScale)), 1, 1024);
    const Impl::TextLine* line = m.Line(utf8, pixelSize, style.bold);
    if (!line) return;
    // The line keeps the texture's own shape; at rest it is copied 1:1 (glyphs are
    // not resampled), and it may differ from the measured width by a pixel of hinting.
    float toLine = 1.f / (m.transform.scale * rasterScale);
    float w = static_cast<float>(line->w) * toLine, h = static_cast<float>(line->h) * toLine;
    Vec2 corners[4] = {lineToCanvas.Apply({0, -h}), lineToCanvas.Apply({w, -h}), lineToCanvas.Apply({w, 0}),
                       lineToCanvas.Apply({0, 0})};
    m.Quad(line->tex, line->w, line->h, corners, {0, 0, 1, 1}, color);
}

}  // namespace eng
