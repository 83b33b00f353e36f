// Every picture and sound the game ships must load and show something: a broken
// SVG would otherwise only be noticed as an empty spot on some screen.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_context.h"

namespace {

namespace fs = std::filesystem;

// Checks the asset folder on disk directly with SDL and SDL_image, without starting the game.
// Assets() gives each test its root, FilesUnder and ReadAll feed the SVG test, and CoveredShare
// judges the pixels that come out. The SVG test finds its pictures by walking the tree, while the
// folder and sound tests work from fixed lists, so a new set or clip is covered there only once it
// is listed.
fs::path Assets() {
    std::string error;
    auto dir = app::FindAssetsDir("", &error);
    EXPECT_TRUE(dir) << error;
    return dir.value_or(fs::path{});
}

std::vector<fs::path> FilesUnder(const fs::path& root, const std::string& ext) {
    std::vector<fs::path> out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    // Directory iteration has no defined order; sorting makes failures come in the same order on
    // every machine.
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Share of pixels that are not fully transparent.
double CoveredShare(SDL_Surface* s) {
    // RGBA32 means the bytes lie as R, G, B, A on either byte order, so byte 3 of a pixel is its
    // alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be larger than width times 4 because of padding.
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] > 0) ++covered;
    }
    double share = static_cast<double>(covered) / (static_cast<double>(rgba->w) * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

TEST(Assets, EverySvgRendersAtItsOwnSizeAndShowsSomething) {
    std::vector<fs::path> svgs = FilesUnder(Assets() / "Sprite", ".svg");
    ASSERT_GT(svgs.size(), 100u) << "the picture set looks incomplete";
    // The pattern wants width before height in the same tag, both as bare numbers: "24px" does not
    // match.
    const std::regex sizeRe(R"re(<svg[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)")re");
    for (const fs::path& p : svgs) {
        SCOPED_TRACE(p.string());
        std::string text = ReadAll(p);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, sizeRe)) << "no width/height on the svg element";
        int w = static_cast<int>(std::stof(m[1].str()) + 0.5f), h = static_cast<int>(std::stof(m[2].str()) + 0.5f);
        // The stream reads straight from text without copying it, so text must stay alive and
        // unchanged until the stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* s = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        // A picture may be mostly see-through (a sparkle), but never blank.
        EXPECT_GT(CoveredShare(s), 0.001) << "renders empty";
        SDL_FreeSurface(s);
    }
}

TEST(Assets, FolderSetsHoldOnePicturePerIndexInNameOrder) {
    struct Set { const char* folder; size_t count; };
    const Set sets[] = {{"Sprite/Burn/BurnIcon", 7}, {"Sprite/Burn/BurnMaterial", 12},
                        {"Sprite/Burn/BurnSmallIcon", 12}, {"Sprite/Treasure/Treasure", 12}};
    for (const Set& set : sets) {
        SCOPED_TRACE(set.folder);
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(Assets() / set.folder))
            if (e.path().extension() == ".svg") names.push_back(e.path().filename().string());
        // This is a text sort, so indices need leading zeros: unpadded, "10" would come before "2"
        // and the check below would fail at position 2.
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), set.count);
        // The leading number is the index: sorting by name must keep index order.
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(std::stoul(names[i]), i) << names[i];
    }
}

TEST(Assets, EverySoundNameResolvesToAClipThatDecodes) {
    const char* names[] = {"UIButton", "OpenBag", "GetReward", "GetGold",  "VisitGuest", "SetBurn",
                           "RotatePen", "Grilled", "TouchBurn", "Treasure", "Lighting",   "MainBGM"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        fs::path wav = Assets() / "Sound" / (std::string(name) + ".wav");
        ASSERT_TRUE(fs::is_regular_file(wav));
        SDL_AudioSpec audio;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        ASSERT_NE(SDL_LoadWAV(wav.string().c_str(), &audio, &buf, &len), nullptr) << SDL_GetError();
        EXPECT_GT(len, 0u);
        // Peak below -1 dBFS: no clipping anywhere in the clip.
        if (audio.format == AUDIO_S16LSB) {
            const int16_t* samples = reinterpret_cast<const int16_t*>(buf);
            int peak = 0;
            // Two bytes make one sample, hence len / 2. The limit below is 32768 x 10^(-1/20),
            // about 29204.5.
            for (Uint32 i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            EXPECT_LT(peak, 29205) << "peak above -1 dBFS";
        }
        if (std::string(name) == "MainBGM") {
            // Bytes divided by bytes per second, at two bytes a sample: 44100 Hz stereo takes
            // 176,400 a second, so 30 seconds need 5,292,000 bytes.
            double seconds = static_cast<double>(len) / (audio.freq * audio.channels * 2);
            EXPECT_GE(seconds, 30.0);
        }
        SDL_FreeWAV(buf);
    }
}

}  // namespace
