// Text: finding a Korean font, measuring lines, and rendering each line once into a
// texture kept in a least-recently-used cache.

#include "platform/render/sdl_renderer_impl.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <mutex>

#include "platform/services/language.h"

namespace eng {

using namespace sdl_render;

namespace {

constexpr int kTextCacheEntries = 768;  // line textures kept (least recently used go)
constexpr size_t kTextCachePixels = 24u << 20;
constexpr size_t kMeasureCacheEntries = 8192;

bool FontHasHangul(FcPattern* p) {
    FcCharSet* cs = nullptr;
    return FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, 0xAC00);
}

// The file of the font fontconfig matches to `pattern`, when `accept` takes the
// match and, for a bold face, the match is bold enough; empty otherwise.
template <typename Accept>
std::string MatchedFile(const char* pattern, bool wantBold, Accept accept) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return file;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match && res == FcResultMatch && accept(match)) {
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

std::string MatchFontFile(const char* pattern, bool wantBold) { return MatchedFile(pattern, wantBold, FontHasHangul); }

// A Latin font by its family name: fontconfig answers every question with some
// font, so the answer is taken only when it is the family asked for.
std::string MatchLatinFontFile(const char* family, bool wantBold) {
    std::string pattern = std::string(family) + (wantBold ? ":bold" : "");
    return MatchedFile(pattern.c_str(), wantBold, [family](FcPattern* match) {
        FcChar8* fam = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            if (fam && std::string_view(reinterpret_cast<const char*>(fam)) == family) return true;
        return false;
    });
}

}  // namespace

std::string SdlRenderer::FindLatinFont(bool bold) {
    static std::mutex mutex;
    static bool looked = false;
    static std::string regular, boldFile;
    std::lock_guard<std::mutex> lock(mutex);
    if (!looked) {
        looked = true;
        if (FcInit()) {
            // DejaVu Sans Condensed (fonts-dejavu-extra): round and open like the
            // game's Korean face, and narrow enough that English fits boxes measured
            // for Korean; plain DejaVu Sans (fonts-dejavu-core) when it is missing.
            for (const char* family : {"DejaVu Sans Condensed", "DejaVu Sans"}) {
                regular = MatchLatinFontFile(family, false);
                boldFile = MatchLatinFontFile(family, true);
                if (!regular.empty()) break;
            }
            FcFini();
        }
    }
    return bold ? boldFile : regular;
}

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

bool SdlRenderer::Impl::UseLatin(std::string_view text) const {
    if (latinFontFile.empty() || !language::Latin()) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0xE1) return false;  // a letter from U+1000 on
    return true;
}

TTF_Font* SdlRenderer::Impl::Font(int pixelSize, bool bold, bool latin) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    latin = latin && !latinFontFile.empty();
    int key = pixelSize * 4 + (latin ? 2 : 0) + (bold ? 1 : 0);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    const std::string& regularFile = latin ? latinFontFile : fontFile;
    const std::string& boldFile = latin ? latinBoldFontFile : boldFontFile;
    bool ownBold = bold && !boldFile.empty();
    TTF_Font* f = TTF_OpenFont((ownBold ? boldFile : regularFile).c_str(), pixelSize);
    if (f && bold && !ownBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts[key] = f;
    return f;
}

void SdlRenderer::Impl::MakeKey(std::string_view text, int size, bool bold, bool latin) {
    keyBuf.assign(text);
    keyBuf.push_back('\0');
    keyBuf.append(reinterpret_cast<const char*>(&size), sizeof size);
    keyBuf.push_back(bold ? 'b' : 'r');
    if (latin) keyBuf.push_back('l');
}

float SdlRenderer::Impl::MeasureWidth(std::string_view text, const TextStyle& style) {
    if (text.empty()) return 0;
    int size = std::max(style.size, 1);
    const bool latin = UseLatin(text);
    MakeKey(text, size, style.bold, latin);
    auto it = widths.find(keyBuf);
    if (it != widths.end()) return it->second;
    TTF_Font* f = Font(size, style.bold, latin);
    int w = 0, h = 0;
    std::string z(text);  // SDL_ttf wants a terminated string
    if (!f || TTF_SizeUTF8(f, z.c_str(), &w, &h) != 0) w = 0;
    if (widths.size() >= kMeasureCacheEntries) widths.clear();
    widths.emplace(keyBuf, static_cast<float>(w));
    return static_cast<float>(w);
}

const SdlRenderer::Impl::TextLine* SdlRenderer::Impl::Line(std::string_view text, int pixelSize, bool bold) {
    const bool latin = UseLatin(text);
    MakeKey(text, pixelSize, bold, latin);
    auto it = lines.find(keyBuf);
    if (it != lines.end()) {
        lru.splice(lru.begin(), lru, it->second);
        return &*it->second;
    }
    TTF_Font* f = Font(pixelSize, bold, latin);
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

const SdlRenderer::Impl::TextLine* SdlRenderer::Impl::LineFor(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, float& toLine) {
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

bool SdlRenderer::Impl::TextBox(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, int& w, int& h, float& toLine) {
    w = h = 0;
    float nodeScale = std::sqrt(std::fabs(lineToCanvas.a * lineToCanvas.d - lineToCanvas.b * lineToCanvas.c));
    if (utf8.empty() || !(nodeScale >= 1e-3f)) return true;
    const TextLine* line = LineFor(utf8, size, bold, lineToCanvas, toLine);
    if (!line) return false;
    w = line->w;
    h = line->h;
    return true;
}

void SdlRenderer::Impl::DrawTextNow(std::string_view utf8, int size, bool bold, const Affine& lineToCanvas, Color color) {
    if (clipEmpty) return;
    float toLine = 0;
    const TextLine* line = LineFor(utf8, size, bold, lineToCanvas, toLine);
    if (!line) return;
    float w = static_cast<float>(line->w) * toLine, h = static_cast<float>(line->h) * toLine;
    Vec2 corners[4] = {lineToCanvas.Apply({0, -h}), lineToCanvas.Apply({w, -h}), lineToCanvas.Apply({w, 0}),
                       lineToCanvas.Apply({0, 0})};
    Quad(line->tex, line->w, line->h, corners, {0, 0, 1, 1}, color);
}

// ---- text ---------------------------------------------------------------------------

float SdlRenderer::LineHeight(const TextStyle& style) {
    TTF_Font* f = impl_->Font(std::max(style.size, 1), style.bold, language::Latin());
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
