#pragma once
// The yardstick for the game's start-up: a minimal SDL program doing the same kind
// of work as `bungeo-stall --screenshot FILE`, written plainly: a software renderer
// on a 1080 x 1920 surface, the Korean font found through fontconfig and opened,
// one picture (the association book, the largest on the first screen) loaded into
// a texture, one frame with a line of text, and (when a file is named) the PNG.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace bench {

inline std::string KoreanFontFile() {
    std::string file;
    if (!FcInit()) return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("NanumGothic:lang=ko"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();
    return file;
}

/// Draws the minimal frame; writes it to `png` unless empty. False when a step fails.
inline bool MinimalFrame(const std::string& assets, const std::string& png) {
    bool ok = false;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (r && TTF_Init() == 0) {
        IMG_Init(IMG_INIT_PNG);
        TTF_Font* font = TTF_OpenFont(KoreanFontFile().c_str(), 40);
        SDL_Surface* pic = IMG_Load((assets + "/Sprite/Asso/book.svg").c_str());
        if (font && pic) {
            SDL_Texture* tex = SDL_CreateTextureFromSurface(r, pic);
            SDL_Surface* line = TTF_RenderUTF8_Blended(font, "붕어빵 가게", SDL_Color{90, 52, 20, 255});
            SDL_Texture* text = line ? SDL_CreateTextureFromSurface(r, line) : nullptr;
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_Rect dst{110, 300, pic->w, pic->h};
            SDL_RenderCopy(r, tex, nullptr, &dst);
            if (text) {
                SDL_Rect at{400, 500, line->w, line->h};
                SDL_RenderCopy(r, text, nullptr, &at);
            }
            SDL_RenderPresent(r);
            ok = tex && text && (png.empty() || IMG_SavePNG(target, png.c_str()) == 0);
            if (text) SDL_DestroyTexture(text);
            if (line) SDL_FreeSurface(line);
            if (tex) SDL_DestroyTexture(tex);
        }
        if (pic) SDL_FreeSurface(pic);
        if (font) TTF_CloseFont(font);
        IMG_Quit();
        TTF_Quit();
    }
    if (r) SDL_DestroyRenderer(r);
    if (target) SDL_FreeSurface(target);
    return ok;
}

}  // namespace bench
