// One busy frame drawn by the engine (update, draw pass, renderer) against the same
// draw list submitted straight to SDL: 300 sprites and 100 short Korean labels,
// half of them moving, on the software renderer at 1080 x 1920 and 540 x 960.
// The engine should cost at most 1.25 times the raw submission.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/render/sdl_renderer.h"
#include "platform/scene.h"

namespace {

// Both sides pick by i % 5 and kTexts by i % 8, so these lengths and the divisors must change
// together.
const char* const kSprites[] = {
    "Sprite/Burn/BurnSmallIcon/01_vegetable.svg", "Sprite/Burn/BurnSmallIcon/04_cheese.svg",
    "Sprite/Burn/BurnSmallIcon/05_choco.svg",     "Sprite/Burn/BurnSmallIcon/08_greentea.svg",
    "Sprite/Burn/BurnSmallIcon/09_mintchoco.svg",
};
const char* const kTexts[] = {"붕어빵", "팥 3개", "치즈 2개", "1,250", "영업 중", "손님", "골드 +30", "초코"};
constexpr int kSpriteCount = 300;
constexpr int kLabelCount = 100;
// In canvas units: 88 px at 1080 x 1920, 44 px at 540 x 960.
constexpr float kSpriteSize = 88;

// Where item i sits at a time t: a fixed grid, every other item drifting sideways.
void Place(int i, double t, float& x, float& y) {
    // The steps share no factor with their ranges, so the 400 items all get different columns and
    // rows. Item 20 gets x = 40 + 1940 % 1000 = 980 and y = 60 + 1060 = 1120.
    x = 40.f + static_cast<float>((i * 97) % 1000);
    y = 60.f + static_cast<float>((i * 53) % 1800);
    // Even items swing 30 units to either side, and adding i to the angle keeps them out of step
    // with each other.
    if (i % 2 == 0) x += 30.f * static_cast<float>(std::sin(t * 3 + i));
}

std::string Asset(const char* rel) { return std::string(BS_SOURCE_ASSETS_DIR) + "/" + rel; }

// ---- engine side ------------------------------------------------------------------

struct Mover : eng::Component {
    int index = 0;
    // The position is worked out afresh from the scene's time, so no error builds up over frames.
    // BuildBusyScene sets index right after adding the component; without it the node would follow
    // item 0.
    void Update() override {
        float x, y;
        Place(index, Time().time, x, y);
        GetNode()->anchoredPosition = {x, y};
    }
};

struct Sprite : eng::Component, eng::Drawable {
    std::string path;
    eng::TextureId id = 0;
    void Draw(eng::DrawContext& ctx) override {
        // Loaded on the first draw and kept, so the warm-up frames carry the load and not the
        // timed ones.
        if (!id) id = ctx.renderer.LoadImage(path);
        eng::Vec2 s = ctx.size;
        // The node's origin is its pivot, so the corners are offsets from it: a pivot of 0.5 puts
        // them 44 units to each side, which is where the raw side draws its sprites.
        float px = GetNode()->pivot.x * s.x, py = GetNode()->pivot.y * s.y;
        eng::Vec2 c[4] = {ctx.world.Apply({-px, -py}), ctx.world.Apply({s.x - px, -py}),
                          ctx.world.Apply({s.x - px, s.y - py}), ctx.world.Apply({-px, s.y - py})};
        ctx.renderer.DrawImage(id, c, {0, 0, 1, 1}, GetNode()->color.WithAlpha(ctx.alpha));
    }
};

struct Text : eng::Component, eng::Drawable {
    std::string text;
    void Draw(eng::DrawContext& ctx) override {
        eng::Vec2 s = ctx.size;
        // Moves from the pivot to the box's top left corner, where a text line starts. With a
        // pivot of 0.5 and a 200 x 50 box that is (-100, +25), the same offsets the raw side uses.
        eng::Affine line = ctx.world * eng::Affine::Translate({-GetNode()->pivot.x * s.x, (1 - GetNode()->pivot.y) * s.y});
        ctx.renderer.DrawText(text, {40, false}, line, eng::Color(0.35f, 0.2f, 0.08f, ctx.alpha));
    }
};

// Sprites come first and labels after, the order in which the raw loop draws them. Mover goes on
// even items alone, since Place leaves odd ones where they are.
void BuildBusyScene(eng::Scene& s) {
    eng::Node* canvas = eng::Canvas::Create(s, "Canvas");
    for (int i = 0; i < kSpriteCount + kLabelCount; ++i) {
        eng::Node* n = canvas->AddChild("N" + std::to_string(i));
        // Positions count from the canvas's lower left corner, as the raw side's own conversion
        // assumes.
        n->SetAnchor({0, 0});
        float x, y;
        Place(i, 0, x, y);
        n->anchoredPosition = {x, y};
        if (i % 2 == 0) n->AddComponent<Mover>()->index = i;
        if (i < kSpriteCount) {
            n->sizeDelta = {kSpriteSize, kSpriteSize};
            n->AddComponent<Sprite>()->path = kSprites[i % 5];
        } else {
            n->sizeDelta = {200, 50};
            n->AddComponent<Text>()->text = kTexts[i % 8];
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.width = static_cast<int>(state.range(0));
    cfg.height = static_cast<int>(state.range(1));
    cfg.assetsDir = BS_SOURCE_ASSETS_DIR;
    std::string error;
    if (!engine.Init(cfg, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.RegisterScene("Busy", std::vector<eng::SceneBuildStep>{BuildBusyScene});
    engine.LoadScene("Busy");
    // Picture loading and first-time text work happen here, outside the timing; the raw side
    // likewise makes its textures before its loop.
    for (int i = 0; i < 5; ++i) engine.Frame(1 / 60.f);  // warm the caches
    for (auto _ : state) engine.Frame(1 / 60.f);
}

// ---- raw SDL side ---------------------------------------------------------------------

void BM_RawSdlFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    TTF_Init();
    // The larger scale at which the whole 1080 x 1920 canvas fits, with the spare room split
    // evenly. Both registered sizes have the canvas's proportions, so the scale is 1 or 0.5 and
    // the offsets are 0.
    float scale = std::min(w / 1080.f, h / 1920.f);
    float offX = std::floor((w - 1080 * scale) / 2), offY = std::floor((h - 1920 * scale) / 2);

    std::vector<SDL_Texture*> sprites;
    for (const char* p : kSprites) {
        std::ifstream f(Asset(p), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        std::string data = ss.str();
        // Reads straight from data without copying it, so data must live until the stream is
        // closed.
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        int px = static_cast<int>(std::ceil(kSpriteSize * scale));
        // Drawn from the SVG at the size shown, so the timed copies need no resizing. This call
        // leaves the stream open, hence the close that follows.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, px, px);
        SDL_RWclose(rw);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_FreeSurface(s);
        sprites.push_back(t);
    }
    TTF_Font* font = TTF_OpenFont(eng::SdlRenderer::FindKoreanFont(false).c_str(), static_cast<int>(std::lround(40 * scale)));
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textSize;
    for (const char* t : kTexts) {
        // White, so that the colour mod in the loop gives the engine's label colour: 0.35, 0.2 and
        // 0.08 of 255 are 89, 51 and 20.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, t, SDL_Color{255, 255, 255, 255});
        texts.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_SetTextureBlendMode(texts.back(), SDL_BLENDMODE_BLEND);
        textSize.push_back({0, 0, static_cast<float>(s->w), static_cast<float>(s->h)});
        SDL_FreeSurface(s);
    }

    double t = 0;
    for (auto _ : state) {
        // The same 1/60 s step as the engine's frames, so the moving half shifts by a like amount
        // per frame.
        t += 1 / 60.0;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSpriteCount + kLabelCount; ++i) {
            float x, y;
            Place(i, t, x, y);
            if (i < kSpriteCount) {
                // Canvas y runs up and pixel y runs down, so the top edge is measured from 1920.
                // Item 1 sits at (137, 113); at scale 1 its corner is (93, 1920 - 157 = 1763).
                float x0 = offX + (x - kSpriteSize / 2) * scale, y0 = offY + (1920 - (y + kSpriteSize / 2)) * scale;
                SDL_FRect dst{x0, y0, kSpriteSize * scale, kSpriteSize * scale};
                SDL_SetTextureColorMod(sprites[i % 5], 255, 255, 255);
                SDL_SetTextureAlphaMod(sprites[i % 5], 255);
                SDL_RenderCopyF(r, sprites[i % 5], nullptr, &dst);
            } else {
                SDL_Texture* tex = texts[i % 8];
                // The box corner is scaled but the size is not, as the text was made at its final
                // pixel size. Label 301 sits at (237, 1613), so at scale 1 it starts at (137,
                // 282).
                SDL_FRect dst{offX + (x - 100) * scale, offY + (1920 - (y + 25)) * scale, textSize[i % 8].w, textSize[i % 8].h};
                SDL_SetTextureColorMod(tex, 89, 51, 20);
                SDL_RenderCopyF(r, tex, nullptr, &dst);
            }
        }
        // Makes queued calls run within the iteration that issued them.
        SDL_RenderFlush(r);
    }
    for (auto* tex : sprites) SDL_DestroyTexture(tex);
    for (auto* tex : texts) SDL_DestroyTexture(tex);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace

// The arguments arrive as range(0) and range(1), width then height. The second size has a quarter
// of the pixels for the same number of draws, which helps to tell per-pixel cost from per-item
// cost.
BENCHMARK(BM_EngineFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
