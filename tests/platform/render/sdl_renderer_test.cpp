// The SDL renderer on the headless back end: pictures, text, clips, mosaics and the
// letterboxed canvas, checked on the pixels it produces.

#include "platform/render/sdl_renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_target.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace {

namespace fs = std::filesystem;
using eng::Color;
using eng::Rect;
using eng::Vec2;

// Channels are ints so that RgbNear can subtract them without wrapping round.
struct Rgb {
    int r, g, b;
};

/// Canvas rectangle -> the four corners DrawImage takes (BL, BR, TR, TL).
void Corners(Rect r, Vec2 out[4]) {
    // Canvas y grows upward, so r.y is the bottom edge and yMax the top one.
    out[0] = {r.x, r.y};
    out[1] = {r.xMax(), r.y};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.x, r.yMax()};
}

// Gives each test its own picture folder, an output in memory and a renderer drawing into it.
// SetUp opens the reference size, where one canvas unit is one pixel; a test that needs another
// scale calls Open again. Colours are then read back from the output itself.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("bs_render_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Sprite");
        // Left half red, right half blue, 200 x 100 units.
        Write("Sprite/halves.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
              R"(<rect x="0" y="0" width="100" height="100" fill="#FF0000"/>)"
              R"(<rect x="100" y="0" width="100" height="100" fill="#0000FF"/></svg>)");
        // Has no width or height, so its natural size has to come from the viewBox.
        Write("Sprite/boxed.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"><rect width="64" height="32" fill="#00FF00"/></svg>)");
        Open(1080, 1920);
    }
    void TearDown() override {
        // The renderer draws through the target's SDL renderer, so it must be gone before the
        // target closes.
        renderer.reset();
        target.Close();
        std::error_code ec;
        // The error code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        fs::remove_all(dir, ec);
    }
    void Open(int w, int h) {
        // Dropped before the target is opened again, because the old renderer is tied to the SDL
        // renderer the target had until now. References obtained from it, such as its transform,
        // end here too.
        renderer.reset();
        std::string error;
        ASSERT_TRUE(target.Open(w, h, &error)) << error;
        renderer = std::make_unique<eng::SdlRenderer>(target.Renderer());
        ASSERT_TRUE(renderer->Init(dir.string(), "", &error)) << error;
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a picture is loaded from it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    /// The pixel at a canvas point (read back from the surface).
    Rgb At(Vec2 canvas) {
        // Goes through the renderer's own transform, so tests name canvas points whatever the
        // output size. At 540 x 960 the point (100, 100) is pixel (50, 910). The cast picks the
        // pixel that holds the point.
        Vec2 p = renderer->Transform().ToPixels(canvas);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Rgb Pixel(int x, int y) {
        uint32_t v = target.PixelAt(x, y);
        // The packed value has red in the top byte and alpha in the lowest; alpha is left out.
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF)};
    }
    int BrightPixels(Rect canvas) {
        int count = 0;
        // Takes one sample per canvas unit, which equals a pixel count at the reference size. At a
        // smaller scale the same pixel would be counted more than once.
        for (float y = canvas.y; y < canvas.yMax(); y += 1)
            for (float x = canvas.x; x < canvas.xMax(); x += 1) {
                Rgb c = At({x, y});
                // 300 of a possible 765 leaves out black and faint glyph edges. Pure red, with a
                // sum of 255, is not bright by this measure.
                if (c.r + c.g + c.b > 300) ++count;
            }
        return count;
    }

    fs::path dir;
    // Declared before the renderer, so it is destroyed after it.
    eng::HeadlessTarget target;
    std::unique_ptr<eng::SdlRenderer> renderer;
};

::testing::AssertionResult RgbNear(Rgb a, int r, int g, int b) {
    // Allows 40 either way per channel, enough for rounding and soft edges, while half strength
    // (128) stays distinct from both 0 and 255.
    auto close = [](int x, int y) { return x - y <= 40 && y - x <= 40; };
    if (close(a.r, r) && close(a.g, g) && close(a.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.r << "," << a.g << "," << a.b << "), want (" << r << "," << g
                                         << "," << b << ")";
}

TEST_F(SdlRendererTest, PicturesLoadOnceAndKnowTheirNaturalSize) {
    eng::TextureId a = renderer->LoadImage("Sprite/halves.svg");
    ASSERT_NE(a, 0u);
    // The same path gives the same handle, so repeated loads do not add textures.
    EXPECT_EQ(renderer->LoadImage("Sprite/halves.svg"), a);
    EXPECT_EQ(renderer->LoadImage("Sprite/halves"), renderer->LoadImage("Sprite/halves")) << "extension may be left out";
    EXPECT_EQ(renderer->ImageSize(a), (Vec2{200, 100}));
    EXPECT_EQ(renderer->ImageSize(renderer->LoadImage("Sprite/boxed.svg")), (Vec2{64, 32})) << "from the viewBox";
}

TEST_F(SdlRendererTest, AMissingPictureDrawsNothingAndIsReportedOnce) {
    std::vector<std::string> lines;
    eng::Logger logger({}, false);
    logger.SetSink([&](std::string_view l) { lines.emplace_back(l); });
    eng::Services services;
    services.log = &logger;
    // Declared after the logger and the services it refers to, so it goes out of scope before them
    // and leaves no pointer to a dead logger in use.
    eng::ScopedServices scoped(services);

    Write("Sprite/broken.svg", "this is not a picture");
    // Six failed loads of two files, one absent and one that cannot be parsed, may leave two log
    // lines. A failure therefore has to be remembered, or a picture asked for every frame would
    // flood the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(renderer->LoadImage("Sprite/nothing.svg"), 0u);
        EXPECT_EQ(renderer->LoadImage("Sprite/broken.svg"), 0u);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sprite/nothing.svg"), std::string::npos);
    renderer->BeginFrame();
    Vec2 c[4];
    Corners({0, 0, 100, 100}, c);
    // Handle 0 is what a failed load returns, so drawing it has to be harmless and leave the
    // pixels black.
    renderer->DrawImage(0, c, {0, 0, 1, 1}, Color::White());
    renderer->EndFrame();
    EXPECT_TRUE(RgbNear(At({50, 50}), 0, 0, 0));
}

TEST_F(SdlRendererTest, ImagesSampleTheirSourceRectangleAndTakeTheTint) {
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    renderer->BeginFrame();
    Vec2 c[4];
    Corners({0, 0, 400, 200}, c);
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());
    Corners({0, 400, 400, 200}, c);
    // The source rectangle is in fractions of the picture, as x, y, width and height. From 0.5
    // with a width of 0.5 it covers the blue half, stretched over all 400 units.
    renderer->DrawImage(id, c, {0.5f, 0, 0.5f, 1}, Color::White());  // right half only
    Corners({0, 800, 400, 200}, c);
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
    // Mirrored (x scale -1): corners swapped left to right.
    Vec2 m[4] = {{400, 1200}, {0, 1200}, {0, 1400}, {400, 1400}};
    // The picture's left edge goes where the first and last corners are, here at x = 400, so red
    // ends up on the right.
    renderer->DrawImage(id, m, {0, 0, 1, 1}, Color::White());
    renderer->EndFrame();

    struct Case { Vec2 at; Rgb want; };
    // x = 100 lies in the left half of each picture and x = 300 in the right half. The half-opaque
    // one gives 128 over black, and (600, 100) lies beside them all.
    for (const Case& k : {Case{{100, 100}, {255, 0, 0}}, Case{{300, 100}, {0, 0, 255}}, Case{{100, 500}, {0, 0, 255}},
                          Case{{300, 500}, {0, 0, 255}}, Case{{100, 900}, {128, 0, 0}}, Case{{100, 1300}, {0, 0, 255}},
                          Case{{300, 1300}, {255, 0, 0}}, Case{{600, 100}, {0, 0, 0}}}) {
        SCOPED_TRACE(::testing::Message() << k.at.x << "," << k.at.y);
        EXPECT_TRUE(RgbNear(At(k.at), k.want.r, k.want.g, k.want.b));
    }
}

TEST_F(SdlRendererTest, StripsCutFromOnePictureTileWithoutGaps) {
    // A filled bar or a pie is drawn as slices of one picture, here thinner than a
    // texel of the picture and falling between pixels.
    eng::TextureId id = renderer->LoadImage("Sprite/boxed.svg");  // 64 texels across
    renderer->BeginFrame();
    const int strips = 200;
    const float width = 333, left = 10;
    // Each strip is 0.32 texel and 1.665 pixels wide. Neighbours compute their shared edge from
    // the same fraction, so any gap comes from the drawing and not from the corners.
    for (int k = 0; k < strips; ++k) {
        float u0 = static_cast<float>(k) / strips, u1 = static_cast<float>(k + 1) / strips;
        Vec2 c[4];
        Corners({left + u0 * width, 0, (u1 - u0) * width, 100}, c);
        renderer->DrawImage(id, c, {u0, 0, u1 - u0, 1}, Color::White());
    }
    renderer->EndFrame();
    int gaps = 0;
    // Samples pixel centres along the bar. If two strips each covered half a pixel and were
    // blended separately, 1 - 0.5 * 0.5 = 0.75 of the green would remain, about 191, which counts
    // as a gap.
    for (float x = left + 0.5f; x < left + width - 0.5f; x += 1)
        if (At({x, 50}).g < 200) ++gaps;
    EXPECT_EQ(gaps, 0);
    // Guards the other side: closing the seams must not make the bar longer than its 333 units.
    EXPECT_TRUE(RgbNear(At({left + width + 2, 50}), 0, 0, 0));
}

TEST_F(SdlRendererTest, TurnedQuadsCoverTheirShapeOnly) {
    renderer->BeginFrame();
    // A diamond: a square of side 200 turned by 45 degrees around (540, 960).
    float h = 141.4f;
    // 141.4 is half the diagonal of a square of side 200, so the corners lie straight below,
    // right, above and left of the centre.
    Vec2 d[4] = {{540, 960 - h}, {540 + h, 960}, {540, 960 + h}, {540 - h, 960}};
    renderer->DrawSolid(d, Color(0, 1, 0));
    renderer->EndFrame();
    EXPECT_TRUE(RgbNear(At({540, 960}), 0, 255, 0));
    // 120 is within 141.4 on each axis, hence inside the bounding box, but 120 + 120 = 240 exceeds
    // 141.4, hence outside the diamond.
    EXPECT_TRUE(RgbNear(At({540 - 120, 960 - 120}), 0, 0, 0)) << "the corner of the bounding box stays empty";
}

TEST_F(SdlRendererTest, MosaicDrawsBlocksOfAverageColour) {
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    renderer->BeginFrame();
    Vec2 c[4];
    Corners({0, 0, 400, 200}, c);
    // The last argument sets the number of blocks. With 1, equal areas of red and blue average to
    // about (128, 0, 128) everywhere.
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White(), 1);
    Corners({0, 400, 400, 200}, c);
    // With 2, the blocks meet where the colours meet, so each average is a pure colour.
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White(), 2);
    renderer->EndFrame();
    EXPECT_TRUE(RgbNear(At({50, 100}), 128, 0, 128)) << "one block: the whole picture's average";
    EXPECT_TRUE(RgbNear(At({350, 100}), 128, 0, 128));
    EXPECT_TRUE(RgbNear(At({50, 500}), 255, 0, 0));
    EXPECT_TRUE(RgbNear(At({350, 500}), 0, 0, 255));
}

TEST_F(SdlRendererTest, ClipsIntersectAndPop) {
    renderer->BeginFrame();
    Vec2 full[4];
    Corners({0, 0, 1080, 1920}, full);
    renderer->PushClip({100, 100, 400, 400});
    // The overlap with the first clip is the square from 300 to 500. (200, 200) lies in the first
    // clip alone and (600, 600) in the second alone, so both must stay black.
    renderer->PushClip({300, 300, 400, 400});
    renderer->DrawSolid(full, Color(1, 0, 0));
    renderer->PopClip();
    renderer->PopClip();
    Vec2 strip[4];
    Corners({0, 1500, 1080, 100}, strip);
    // Spans the full width after both pops; a clip left in place would keep it from (540, 1550).
    renderer->DrawSolid(strip, Color(0, 0, 1));
    renderer->EndFrame();
    struct Case { Vec2 at; Rgb want; };
    for (const Case& k : {Case{{400, 400}, {255, 0, 0}}, Case{{200, 200}, {0, 0, 0}}, Case{{600, 600}, {0, 0, 0}},
                          Case{{540, 1550}, {0, 0, 255}}}) {
        SCOPED_TRACE(::testing::Message() << k.at.x << "," << k.at.y);
        EXPECT_TRUE(RgbNear(At(k.at), k.want.r, k.want.g, k.want.b));
    }
}

TEST_F(SdlRendererTest, MarginsOutsideTheCanvasStayBlack) {
    // The scale is the smaller of 900 / 1080 and 960 / 1920, so 0.5. The canvas is then 540 pixels
    // wide, with margins of 180 on either side.
    Open(900, 960);  // wider than 9:16: margins left and right
    const eng::CanvasTransform& t = renderer->Transform();
    ASSERT_GT(t.offsetX, 10);
    renderer->BeginFrame();
    Vec2 huge[4];
    Corners({-2000, -2000, 5000, 6000}, huge);  // far beyond the canvas
    renderer->DrawSolid(huge, Color(1, 1, 1));
    renderer->EndFrame();
    int mid = 480;
    // Five pixels either side of the edge avoid rounding at the border itself. On the right the
    // canvas ends at pixel 719 and the check reads 724.
    EXPECT_TRUE(RgbNear(Pixel(static_cast<int>(t.offsetX) - 5, mid), 0, 0, 0));
    EXPECT_TRUE(RgbNear(Pixel(static_cast<int>(t.offsetX) + 5, mid), 255, 255, 255));
    EXPECT_TRUE(RgbNear(Pixel(899 - static_cast<int>(t.offsetX) + 5, mid), 0, 0, 0));
}

TEST_F(SdlRendererTest, KoreanTextIsMeasuredDrawnAndCachedPerLine) {
    eng::TextStyle style{60, false};
    Vec2 one = renderer->MeasureText("붕", style);
    Vec2 three = renderer->MeasureText("붕어빵", style);
    EXPECT_GT(one.x, 20);
    // Three syllables of similar width should measure about three times one; the tolerance leaves
    // room for spacing and hinting.
    EXPECT_NEAR(three.x, 3 * one.x, one.x * 0.3f);
    EXPECT_GT(renderer->LineHeight(style), 50);
    EXPECT_GE(renderer->MeasureText("붕어빵", {60, true}).x, three.x);

    eng::Affine at = eng::Affine::Translate({100, 1000});
    renderer->BeginFrame();
    for (int i = 0; i < 3; ++i) renderer->DrawText("붕어빵", style, at, Color::White());
    renderer->DrawText("가게", style, eng::Affine::Translate({100, 700}), Color(1, 0, 0));
    renderer->EndFrame();
    // Four draws of two different lines leave two entries, so repeating a line reuses its texture
    // instead of rendering it again.
    EXPECT_EQ(renderer->CachedTextCount(), 2);
    // The translation gives the top of the line and the glyphs hang below it, so the search covers
    // the strip from 1000 - LineHeight up to 1000.
    int lit = BrightPixels({100, 1000 - renderer->LineHeight(style), three.x, renderer->LineHeight(style)});
    EXPECT_GT(lit, 200) << "glyphs were drawn";
    EXPECT_EQ(BrightPixels({100 + three.x + 10, 900, 200, 100}), 0) << "nothing beyond the line";
    // The red line is red: colour comes from the texture's colour mod.
    int red = 0;
    for (float x = 100; x < 100 + three.x; x += 1)
        for (float y = 700 - 60; y < 700; y += 1) {
            Rgb c = At({x, y});
            // Strong red with little green counts glyph cores and skips the black ground as well
            // as any white text.
            if (c.r > 150 && c.g < 60) ++red;
        }
    EXPECT_GT(red, 100);
}

TEST_F(SdlRendererTest, TextScalingWithItsNodeRendersAFewSizesOnly) {
    eng::TextStyle style{48, false};
    renderer->BeginFrame();
    for (int f = 1; f <= 30; ++f) {  // a label growing from nothing, as a pop-up opens
        float s = f / 30.f;
        // The scale is applied first, around the text's own origin, and the result is then moved.
        // In the other order the position would be scaled too and the label would drift in from
        // the corner.
        renderer->DrawText("정산", style, eng::Affine::Translate({300, 900}) * eng::Affine::Scale({s, s}), Color::White());
    }
    renderer->EndFrame();
    // Thirty scales must share at most 12 renderings, so neighbouring scales have to use the same
    // one. A rendering per scale would fill the cache each time a pop-up opens.
    EXPECT_LE(renderer->CachedTextCount(), 12);
    // At rest the line is as wide as measured, give or take hinting.
    renderer->BeginFrame();
    renderer->DrawText("정산", style, eng::Affine::Translate({300, 900}), Color::White());
    renderer->EndFrame();
    float w = renderer->MeasureText("정산", style).x;
    // Glyph pixels in the last fifth of the measured width show that the line is not too narrow;
    // the next check, from 4 units past its end, that it is not too wide.
    EXPECT_GT(BrightPixels({300 + w * 0.8f, 900 - 48, w * 0.2f, 48}), 0);
    EXPECT_EQ(BrightPixels({300 + w + 4, 900 - 48, 40, 48}), 0);
}

TEST_F(SdlRendererTest, WritableTexturesKeepTheirPixelsAndShowThem) {
    eng::TextureId id = renderer->CreateWritableTexture(4, 4);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(renderer->ImageSize(id), (Vec2{4, 4}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) renderer->SetPixel(id, x, y, 0x00FF00FFu);
    renderer->SetPixel(id, 0, 0, 0xFF0000FFu);
    renderer->SetPixel(id, 99, 0, 0xFFFFFFFFu);  // outside: ignored
    EXPECT_EQ(renderer->GetPixel(id, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(renderer->GetPixel(id, 3, 3), 0x00FF00FFu);
    // Reading outside gives 0, just as writing outside does nothing, so callers may run over the
    // edge.
    EXPECT_EQ(renderer->GetPixel(id, -1, 0), 0u);

    renderer->BeginFrame();
    Vec2 c[4];
    Corners({0, 0, 400, 400}, c);
    // The writes above show up without a call to FlushWritable, so drawing has to pick up pending
    // pixels by itself.
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());
    renderer->EndFrame();
    // Each texture pixel covers 100 x 100 units. Row 0 is at the top while canvas y grows upward,
    // so pixel (0, 0) covers x 0 to 100 and y 300 to 400.
    EXPECT_TRUE(RgbNear(At({50, 350}), 255, 0, 0)) << "pixel (0, 0) is the top-left corner";
    EXPECT_TRUE(RgbNear(At({350, 50}), 0, 255, 0));
}

TEST_F(SdlRendererTest, APicturesOpacityIsKnownAtEveryPointOfIt) {
    // A dimmer with a round clear hole in the middle, a half-clear flat plate, a
    // written texture and a bitmap-free failure.
    Write("Sprite/hole.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)"
          R"(<path d="M0,0 L400,0 L400,200 L0,200 Z M140,100 A60,60 0 1 0 260,100 A60,60 0 1 0 140,100 Z" fill="#102030" )"
          R"(fill-rule="evenodd" opacity="0.62"/></svg>)");
    Write("Sprite/plate.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect x="0" y="0" width="10" )"
          R"(height="10" fill="#FFFFFF" opacity="0.25"/></svg>)");
    // Points are fractions measured from the top-left. The hole has a radius of 60 around (200,
    // 100), so (0.5, 0.05), which is (200, 10), lies 90 from its centre and is dim.
    eng::TextureId hole = renderer->LoadImage("Sprite/hole.svg");
    ASSERT_NE(hole, 0u);
    EXPECT_NEAR(renderer->AlphaAt(hole, {0.5f, 0.5f}), 0.f, 0.02f) << "the hole";
    EXPECT_NEAR(renderer->AlphaAt(hole, {0.05f, 0.1f}), 0.62f, 0.02f) << "the dim part";
    EXPECT_NEAR(renderer->AlphaAt(hole, {0.5f, 0.05f}), 0.62f, 0.02f) << "above the hole";
    EXPECT_NEAR(renderer->AlphaAt(hole, {1.5f, -1.f}), 0.62f, 0.02f) << "outside: the nearest edge";
    EXPECT_NEAR(renderer->AlphaAt(renderer->LoadImage("Sprite/plate.svg"), {0.5f, 0.5f}), 0.25f, 0.01f);

    eng::TextureId w = renderer->CreateWritableTexture(2, 1);
    // Alpha 0x80 is 128 / 255, about 0.5. The left pixel is never written and stays clear, so 0.2
    // and 0.8 across fall on different pixels.
    renderer->SetPixel(w, 1, 0, 0xFFFFFF80u);
    EXPECT_EQ(renderer->AlphaAt(w, {0.2f, 0.5f}), 0.f);
    EXPECT_NEAR(renderer->AlphaAt(w, {0.8f, 0.5f}), 0.5f, 0.01f);
    EXPECT_EQ(renderer->AlphaAt(0, {0.5f, 0.5f}), 0.f) << "no picture, nothing to touch";
}

TEST_F(SdlRendererTest, APicturesPixelsAreReadAtTheSizeAsked) {
    // What a scratch card's cover is painted from: exactly width x height, rows from the top.
    Write("Sprite/flat.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#336699"/></svg>)");
    // 40 x 6 values in rows, so index 5 * 40 + 39 = 239 is the last one, the bottom-right corner.
    auto halves = renderer->ReadPixels(renderer->LoadImage("Sprite/halves.svg"), 40, 6);
    ASSERT_EQ(halves.size(), 240u);
    EXPECT_EQ(halves[0], 0xFF0000FFu) << "left half red";
    EXPECT_EQ(halves[5 * 40 + 39], 0x0000FFFFu) << "right half blue, bottom row included";

    auto flat = renderer->ReadPixels(renderer->LoadImage("Sprite/flat.svg"), 3, 2);
    EXPECT_EQ(flat, std::vector<uint32_t>(6, 0x336699FFu)) << "a flat picture is its colour";

    eng::TextureId w = renderer->CreateWritableTexture(2, 1);
    renderer->SetPixel(w, 1, 0, 0x11223344u);
    // Two pixels grown to four: columns 0 and 1 repeat the left one, 2 and 3 the right one. The
    // written value comes back unchanged, not blended with its clear neighbour.
    auto grown = renderer->ReadPixels(w, 4, 2);
    ASSERT_EQ(grown.size(), 8u);
    EXPECT_EQ(grown[3], 0x11223344u) << "a writable texture, sampled to the size asked";
    EXPECT_EQ(grown[0], 0u);

    // An empty result stands for both a picture that failed to load and a size without area, so
    // callers must check for it before indexing.
    EXPECT_TRUE(renderer->ReadPixels(renderer->LoadImage("Sprite/missing.svg"), 4, 4).empty());
    EXPECT_TRUE(renderer->ReadPixels(renderer->LoadImage("Sprite/halves.svg"), 0, 4).empty());
}

TEST_F(SdlRendererTest, PicturesAreRasterisedAtTheSizeTheyAreShown) {
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    Vec2 c[4];
    auto draw = [&](Rect r) {
        Corners(r, c);
        renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());
    };
    renderer->BeginFrame();
    draw({0, 0, 400, 200});
    draw({600, 0, 60, 30});
    renderer->EndFrame();
    EXPECT_EQ(renderer->CachedRasterCount(), 2) << "one raster per size shown";
    // Copied 1:1, the halves meet on a pixel edge: no blend across it.
    Vec2 left = renderer->Transform().ToPixels({199.5f, 100});
    // At scale 1 the point 199.5 lies in column 199, the last red one, and the next column is the
    // first blue one. The comparison is exact, without the usual tolerance, because any resampling
    // would mix the two. The shift drops alpha.
    EXPECT_EQ(target.PixelAt(static_cast<int>(left.x), static_cast<int>(left.y)) >> 8, 0xFF0000u);
    EXPECT_EQ(target.PixelAt(static_cast<int>(left.x) + 1, static_cast<int>(left.y)) >> 8, 0x0000FFu);
    EXPECT_TRUE(RgbNear(At({610, 15}), 255, 0, 0));
    EXPECT_TRUE(RgbNear(At({650, 15}), 0, 0, 255));

    struct Step {
        const char* what;
        Rect shown;
        int rasters;
    };
    // Only the 400 x 200 one is drawn from now on; the small one stays until
    // something needs room.
    const Step steps[] = {
        {"a size seen once is drawn from the nearest raster", {0, 0, 300, 150}, 2},
        {"asked for again the next frame, it is made", {0, 0, 300, 150}, 3},
        {"much larger than any raster: made at once", {0, 0, 800, 400}, 4},
    };
    // Each step builds on the rasters left by the one before, so the order of the table matters. A
    // size passed through for one frame costs no raster, which keeps a growing picture from making
    // one per frame.
    for (const Step& st : steps) {
        renderer->BeginFrame();
        draw(st.shown);
        renderer->EndFrame();
        EXPECT_EQ(renderer->CachedRasterCount(), st.rasters) << st.what;
        // A quarter and three quarters across fall well inside the red and the blue half, so a
        // raster stretched from another size still has to show them in place.
        EXPECT_TRUE(RgbNear(At({st.shown.w * 0.25f, 50}), 255, 0, 0)) << st.what;
        EXPECT_TRUE(RgbNear(At({st.shown.w * 0.75f, 50}), 0, 0, 255)) << st.what;
    }
}

TEST_F(SdlRendererTest, AFlatRectanglePictureIsDrawnAsAFillWithoutARaster) {
    Write("Sprite/dim.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                            R"(<rect x="0" y="0" width="100" height="100" fill="#FF0000" opacity="0.5"/></svg>)");
    eng::TextureId dim = renderer->LoadImage("Sprite/dim.svg");
    ASSERT_NE(dim, 0u);
    EXPECT_EQ(renderer->ImageSize(dim), (Vec2{100, 100}));
    Vec2 c[4];
    renderer->BeginFrame();
    Corners({0, 0, 400, 400}, c);
    renderer->DrawSolid(c, Color(1, 1, 1));
    renderer->DrawImage(dim, c, {0, 0, 1, 1}, Color::White());
    Corners({500, 0, 100, 100}, c);
    // A tint multiplies channel by channel: red (1, 0, 0) times blue (0, 0, 1) is black, and the
    // picture's own 0.5 opacity still applies.
    renderer->DrawImage(dim, c, {0, 0, 1, 1}, Color(0, 0, 1, 1));  // tinted: blue at half opacity
    renderer->EndFrame();
    // Nothing is rasterised for a picture that is one flat rectangle, at either of the two sizes
    // drawn.
    EXPECT_EQ(renderer->CachedRasterCount(), 0);
    // Half-opaque red over white keeps red at 255 and halves the other two channels to about 128.
    EXPECT_TRUE(RgbNear(At({200, 200}), 255, 128, 128));
    EXPECT_TRUE(RgbNear(At({550, 50}), 0, 0, 0)) << "red tinted blue is black, at half opacity over black";
}

TEST_F(SdlRendererTest, WhatAnOpaquePictureCoversLaterIsStillRightWhereItShows) {
    // A white fill, a picture opaque all over (boxed.svg) covering its middle, and
    // a translucent strip across both: the fill is drawn only where it shows.
    eng::TextureId box = renderer->LoadImage("Sprite/boxed.svg");
    // Each frame must look the same, whether or not the renderer already uses the picture's
    // opacity to leave out what lies under it.
    for (int frame = 0; frame < 3; ++frame) {  // from the second frame, the picture is known to be opaque
        renderer->BeginFrame();
        Vec2 c[4];
        Corners({100, 100, 600, 600}, c);
        renderer->DrawSolid(c, Color(1, 1, 1));
        // Covers x 200 to 520 and y 200 to 360 of the white square, leaving white showing on every
        // side of it.
        Corners({200, 200, 320, 160}, c);
        renderer->DrawImage(box, c, {0, 0, 1, 1}, Color::White());
        Corners({0, 250, 1080, 20}, c);
        renderer->DrawSolid(c, Color(1, 0, 0, 0.5f));
        renderer->EndFrame();
        SCOPED_TRACE(frame);
        struct Case {
            Vec2 at;
            Rgb want;
        };
        // The strip at y 260 is half-opaque red: over the green picture it gives (128, 128, 0),
        // over white (255, 128, 128) and over black (128, 0, 0). A wrongly skipped part of the
        // fill would turn the white cases dark.
        for (const Case& k : {Case{{150, 150}, {255, 255, 255}}, Case{{650, 650}, {255, 255, 255}},
                              Case{{300, 300}, {0, 255, 0}}, Case{{300, 260}, {128, 128, 0}},
                              Case{{150, 260}, {255, 128, 128}}, Case{{50, 260}, {128, 0, 0}},
                              Case{{50, 50}, {0, 0, 0}}}) {
            SCOPED_TRACE(::testing::Message() << k.at.x << "," << k.at.y);
            EXPECT_TRUE(RgbNear(At(k.at), k.want.r, k.want.g, k.want.b));
        }
    }
}

TEST_F(SdlRendererTest, APictureWhollyUnderAnOpaqueFillIsNotDrawnAndItsRasterGoesWithTheRenderer) {
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    Vec2 c[4];
    renderer->BeginFrame();
    Corners({100, 100, 200, 100}, c);
    renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());
    // Opaque and larger than the picture on every side, so nothing of the picture can show.
    Corners({0, 0, 600, 600}, c);
    renderer->DrawSolid(c, Color(0, 1, 0));
    renderer->EndFrame();
    EXPECT_TRUE(RgbNear(At({150, 150}), 0, 255, 0));
    EXPECT_EQ(renderer->CachedRasterCount(), 1) << "made for the frame, never drawn";
    // Destruction has to cope with unfinished work. TearDown resets the pointer again, which does
    // nothing when it is already empty.
    renderer.reset();  // with its raster still in the workers' hands
}

TEST_F(SdlRendererTest, AnUnchangedFrameIsNotDrawnAgainWhenAsked) {
    renderer->SetSkipUnchangedFrames(true);
    Vec2 c[4];
    Corners({0, 0, 200, 200}, c);
    // Draws the same fill and text each time, with the colour as the one difference, and returns
    // whether the frame reached the output.
    auto frame = [&](Color colour) {
        renderer->BeginFrame();
        renderer->DrawSolid(c, colour);
        renderer->DrawText("가게", {40, false}, eng::Affine::Translate({300, 900}), Color::White());
        renderer->EndFrame();
        return renderer->FrameDrawn();
    };
    EXPECT_TRUE(frame(Color(1, 0, 0)));
    EXPECT_FALSE(frame(Color(1, 0, 0)));
    EXPECT_TRUE(RgbNear(At({100, 100}), 255, 0, 0)) << "what was drawn stays";
    EXPECT_TRUE(frame(Color(0, 1, 0))) << "a changed colour";
    EXPECT_FALSE(frame(Color(0, 1, 0)));
    // Tells the renderer that the output no longer holds the last frame, so an identical frame has
    // to be drawn once more.
    renderer->Invalidate();
    EXPECT_TRUE(frame(Color(0, 1, 0))) << "the output was lost";
    // With skipping switched off, even an identical frame is drawn.
    renderer->SetSkipUnchangedFrames(false);
    EXPECT_TRUE(frame(Color(0, 1, 0)));
}

TEST_F(SdlRendererTest, AFrameChangedInPlacesRedrawsOnlyThereAndShowsWhatAWholeDrawingShows) {
    // The scale is 270 / 1080 = 0.25, so the label at y 1503 lands on pixel edge 375.75 from the
    // bottom. Redrawn areas must be rounded outward to cover such edges.
    Open(270, 480);  // a quarter scale: pictures, text and edges off whole pixels
    renderer->SetSkipUnchangedFrames(true);
    renderer->SetPartialRedraw(true);
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    struct Scene {
        Rect moving;
        std::string label;
        Color veil;
        bool extra = false;
    };
    auto draw = [&](const Scene& k) {
        Vec2 c[4];
        renderer->BeginFrame();
        Corners({0, 0, 1080, 1920}, c);
        renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());  // opaque, under everything
        Corners(k.moving, c);
        renderer->DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
        renderer->DrawText(k.label, {60, false}, eng::Affine::Translate({101, 1503}), Color::White());
        Corners({300, 300, 500, 500}, c);
        // Being translucent and on top, it has to be blended again wherever the picture below
        // moves, over freshly drawn pixels. Blending it onto its own earlier result would darken
        // that area.
        renderer->DrawSolid(c, k.veil);  // over the moving picture's path
        if (k.extra) {
            Corners({900, 100, 100, 100}, c);
            renderer->DrawSolid(c, Color(0, 1, 0));
        }
        renderer->EndFrame();
    };
    auto pixels = [&] {
        std::vector<uint32_t> out;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 270; ++x) out.push_back(target.PixelAt(x, y));
        return out;
    };
    struct Step {
        const char* what;
        Scene scene;
        bool partial;  // drawn in parts rather than whole
    };
    // Changing an existing draw call is expected to redraw in parts. Adding or removing one, as in
    // the last two steps, redraws everything, and so does the first frame. Each step is compared
    // with the frame before it, so the order matters.
    const Step steps[] = {
        {"first frame", {{200.3f, 400.7f, 300, 150}, "가게 1", Color(0, 0, 0, 0.4f)}, false},
        {"the picture moves under the veil", {{330.1f, 450.2f, 300, 150}, "가게 1", Color(0, 0, 0, 0.4f)}, true},
        {"the label changes", {{330.1f, 450.2f, 300, 150}, "가게 12", Color(0, 0, 0, 0.4f)}, true},
        {"the veil darkens", {{330.1f, 450.2f, 300, 150}, "가게 12", Color(0, 0, 0, 0.6f)}, true},
        {"one more fill", {{330.1f, 450.2f, 300, 150}, "가게 12", Color(0, 0, 0, 0.6f), true}, false},
        {"it goes again", {{330.1f, 450.2f, 300, 150}, "가게 12", Color(0, 0, 0, 0.6f)}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        draw(step.scene);
        ASSERT_TRUE(renderer->FrameDrawn());
        // An empty list means the frame was drawn whole. The list is copied here because the
        // second drawing below replaces it.
        const std::vector<eng::PixelRect> area = renderer->DrawnArea();
        EXPECT_EQ(!area.empty(), step.partial);
        long long drawnPixels = 0;
        for (const eng::PixelRect& r : area) drawnPixels += static_cast<long long>(r.w) * r.h;
        // The limit is 32400 pixels. The largest single change, the veil, covers 125 x 125 =
        // 15625. A frame drawn whole passes too, as its list is empty.
        EXPECT_LT(drawnPixels, 270 * 480 / 4) << "only around what changed";
        const std::vector<uint32_t> inParts = pixels();
        // Forces the same scene to be drawn whole, which gives the reference to compare the
        // partial result with, pixel by pixel.
        renderer->Invalidate();
        draw(step.scene);
        EXPECT_TRUE(renderer->DrawnArea().empty());
        // Compared inside EXPECT_TRUE so that a failure does not print the pixel vectors.
        EXPECT_TRUE(inParts == pixels()) << "the same pixels as the whole frame";
    }
}

TEST_F(SdlRendererTest, BackdropsKeptComposedShowWhatDrawingThemEveryFrameShows) {
    // Half scale: edges and labels off whole pixels. A second renderer draws every
    // frame whole and without backdrops, for the pixels to compare with.
    Open(540, 960);
    eng::HeadlessTarget plainTarget;
    std::string error;
    ASSERT_TRUE(plainTarget.Open(540, 960, &error)) << error;
    eng::SdlRenderer plain(plainTarget.Renderer());
    ASSERT_TRUE(plain.Init(dir.string(), "", &error)) << error;
    struct Scene {
        Rect guest;          // moves over the first run, not a backdrop itself
        std::string sign;    // a label in the first run
        Rect inlay;          // a faded picture on the second run's base
        bool underBase = false;  // a picture under the second run's base
    };
    // Three runs: one that starts the frame (composed on black), one lying on an
    // opaque fill of its own, and one over other pictures, never kept (it blends
    // with what is under it).
    auto draw = [&](eng::SdlRenderer& to, const Scene& k) {
        // Told apart by address: the fixture's renderer gets the layer calls, the plain one gets
        // the same drawing without them.
        const bool marked = &to == renderer.get();
        eng::TextureId id = to.LoadImage("Sprite/halves.svg");
        Vec2 c[4];
        auto begin = [&](uint64_t key) {
            if (marked) to.BeginLayer(key);
        };
        auto end = [&] {
            if (marked) to.EndLayer();
        };
        to.BeginFrame();
        // Layers 1 and 2 follow each other with nothing drawn between them, and together they form
        // the first run.
        begin(1);
        Corners({0, 1100, 1080, 700}, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color::White());
        end();
        begin(2);
        Corners({101, 1300.5f, 700, 500}, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
        to.DrawText(k.sign, {60, false}, eng::Affine::Translate({150, 1450}), Color(1, 1, 0));
        end();
        // Drawn between the runs, so it lies above the first run. A kept copy of that run must not
        // contain it, or the guest would leave a trail.
        Corners(k.guest, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.7f));
        // Lies wholly under the brown fill of the second run and changes no pixel, but it does
        // change what is drawn before that run.
        if (k.underBase) {
            Corners({200, 300, 300, 300}, c);
            to.DrawImage(id, c, {0, 0, 1, 1}, Color::White());
        }
        begin(3);
        // Opaque over its whole area, so this run looks the same whatever lies beneath and can be
        // kept on its own.
        Corners({0, 0, 1080, 1000}, c);
        to.DrawSolid(c, Color(0.4f, 0.25f, 0.1f));
        Corners(k.inlay, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.6f));
        end();
        Corners({500, 400, 400, 300}, c);
        to.DrawSolid(c, Color(0, 0, 1));  // hides part of the second run
        // Translucent and partly over the brown fill and the first run, so its pixels depend on
        // what is there and no copy of it could be reused.
        begin(4);
        Corners({300, 1000, 600, 400}, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
        end();
        to.EndFrame();
    };
    auto pixels = [](const eng::HeadlessTarget& t) {
        std::vector<uint32_t> out;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) out.push_back(t.PixelAt(x, y));
        return out;
    };
    const std::pair<const char*, Scene> steps[] = {
        {"first frames", {{600, 1200, 300, 150}, "가게", {100, 100, 400, 300}}},
        {"the guest walks over the first run", {{650.3f, 1250.7f, 300, 150}, "가게", {100, 100, 400, 300}}},
        {"the first run's label changes", {{650.3f, 1250.7f, 300, 150}, "가게 2", {100, 100, 400, 300}}},
        {"the second run's inlay moves", {{650.3f, 1250.7f, 300, 150}, "가게 2", {170.5f, 130, 400, 300}}},
        {"a picture comes under the second run's base", {{650.3f, 1250.7f, 300, 150}, "가게 2", {170.5f, 130, 400, 300}, true}},
        {"the guest walks again", {{700, 1150, 300, 150}, "가게 2", {170.5f, 130, 400, 300}, true}},
    };
    // Both modes go through the same steps on the same renderer, so the second one also starts
    // with whatever the first left in its caches.
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "a window redrawn in parts" : "drawn whole");
        renderer->SetSkipUnchangedFrames(partial);
        renderer->SetPartialRedraw(partial);
        int most = 0;
        for (const auto& [what, scene] : steps) {
            SCOPED_TRACE(what);
            draw(plain, scene);
            const std::vector<uint32_t> whole = pixels(plainTarget);
            // Changed, then held still: drawn directly, composed, then copied.
            for (int frame = 0; frame < 3; ++frame) {
                draw(*renderer, scene);
                // Counted for drawn frames alone, because with skipping on an unchanged frame may
                // not be drawn at all.
                if (renderer->FrameDrawn()) most = std::max(most, renderer->BackdropsCopied());
                EXPECT_TRUE(whole == pixels(target)) << "frame " << frame;
            }
        }
        // At most the two runs, the opening one and the one on its own fill. A third would mean
        // that the translucent run had been kept.
        EXPECT_EQ(most, 2) << "the run over other pictures is never kept";
    }
}

TEST_F(SdlRendererTest, APopUpHeldOpenOverItsDimmerShowsWhatDrawingItAllShows) {
    // A second renderer draws the same frames with the dimmer in two halves, the
    // same pixels that no renderer takes for a dimmer, for the pixels to compare with.
    Open(540, 960);
    eng::HeadlessTarget plainTarget;
    std::string error;
    ASSERT_TRUE(plainTarget.Open(540, 960, &error)) << error;
    eng::SdlRenderer plain(plainTarget.Renderer());
    ASSERT_TRUE(plain.Init(dir.string(), "", &error)) << error;
    Write("Sprite/dimmer.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)"
          R"(<rect x="0" y="0" width="1080" height="1920" fill="#1A0E06" opacity="0.62"/></svg>)");
    struct Scene {
        Rect guest;         // under the dimmer
        std::string clock;  // a label under the dimmer
        Rect popUp;         // over it
        bool dimmed = true;
        bool asPicture = false;  // the dimmer a one-colour picture rather than a fill
    };
    auto draw = [&](eng::SdlRenderer& to, const Scene& k) {
        // Two halves put down the same pixels as one dimmer, but neither covers the whole canvas.
        const bool halves = &to == &plain;
        eng::TextureId id = to.LoadImage("Sprite/halves.svg");
        eng::TextureId dim = to.LoadImage("Sprite/dimmer.svg");
        Vec2 c[4];
        to.BeginFrame();
        to.BeginLayer(1);
        Corners({0, 0, 1080, 1920}, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color::White());
        to.EndLayer();
        Corners(k.guest, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.7f));
        // A clip opened and closed under the dimmer, so what is kept must include the label as cut
        // at x = 200 and not the whole of it.
        to.PushClip({0, 1700, 200, 220});  // cuts the label
        to.DrawText(k.clock, {60, false}, eng::Affine::Translate({100, 1850}), Color(1, 1, 0));
        to.PopClip();
        if (k.dimmed) {
            // The source's vertical fraction runs from the top while canvas y runs from the
            // bottom. The lower half, y 0 to 960, therefore reads from 1 - 960 / 1920 = 0.5, and
            // the upper half from 0.
            for (Rect half : halves ? std::vector<Rect>{{0, 0, 1080, 960}, {0, 960, 1080, 960}}
                                    : std::vector<Rect>{{0, 0, 1080, 1920}}) {
                Corners(half, c);
                if (k.asPicture)
                    to.DrawImage(dim, c, {half.x / 1080, 1 - half.yMax() / 1920, half.w / 1080, half.h / 1920},
                                 Color::White());
                else
                    to.DrawSolid(c, Color(0.1f, 0.05f, 0.02f, 0.62f));
            }
        }
        // Translucent over the dimmer, so an error in the kept pixels beneath would show through
        // the pop-up as well as beside it.
        Corners(k.popUp, c);
        to.DrawImage(id, c, {0, 0, 1, 1}, Color(1, 1, 1, 0.8f));
        to.DrawText("보관함", {60, true}, eng::Affine::Translate({k.popUp.x + 40, k.popUp.yMax() - 40}), Color::White());
        to.EndFrame();
    };
    auto pixels = [](const eng::HeadlessTarget& t) {
        std::vector<uint32_t> out;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) out.push_back(t.PixelAt(x, y));
        return out;
    };
    struct Step {
        const char* what;
        Scene scene;
        // Chooses the failure text. The expected count is 1 either way, since without a dimmer the
        // single layer is still copied.
        bool kept;  // the frame under the dimmer copied once it held still
    };
    const Step steps[] = {
        {"the pop-up opens", {{600, 1200, 300, 150}, "03:00", {140, 400, 800, 1000}}, true},
        {"the pop-up scrolls", {{600, 1200, 300, 150}, "03:00", {140, 430.5f, 800, 1000}}, true},
        {"the clock under the dimmer ticks", {{600, 1200, 300, 150}, "02:59", {140, 430.5f, 800, 1000}}, true},
        {"the guest under it walks", {{650.3f, 1250.7f, 300, 150}, "02:59", {140, 430.5f, 800, 1000}}, true},
        {"a dimmer drawn as a picture", {{650.3f, 1250.7f, 300, 150}, "02:59", {140, 430.5f, 800, 1000}, true, true}, true},
        {"the pop-up closes", {{650.3f, 1250.7f, 300, 150}, "02:59", {140, 430.5f, 800, 1000}, false}, false},
    };
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "a window redrawn in parts" : "drawn whole");
        renderer->SetSkipUnchangedFrames(partial);
        renderer->SetPartialRedraw(partial);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            draw(plain, step.scene);
            const std::vector<uint32_t> whole = pixels(plainTarget);
            // Changed, then held still: drawn directly, composed, then copied.
            int most = 0;
            for (int frame = 0; frame < 3; ++frame) {
                // Makes every frame a drawn one, even with skipping on; otherwise a still scene
                // would not reach the copying step in the second mode.
                renderer->Invalidate();
                draw(*renderer, step.scene);
                most = std::max(most, renderer->BackdropsCopied());
                EXPECT_TRUE(whole == pixels(target)) << "frame " << frame;
            }
            // The frame under the dimmer counts as one, whatever backdrops it holds.
            EXPECT_EQ(most, 1) << (step.kept ? "kept under the dimmer" : "the backdrop alone");
        }
    }
}

TEST_F(SdlRendererTest, PicturesTintedBlackFromTheirShadesBlendAsSdlBlendsTheTint) {
    // Every opacity from clear to opaque, in changing colours, over every shade
    // of the three channels: the first frame blends SDL's tinted copy, the later
    // ones multiply by the shade made once. 256 x 200 units, 1:1 at this size.
    Write("Sprite/ramp.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="200" viewBox="0 0 256 200"><defs>)"
          R"(<linearGradient id="a" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FF2000" stop-opacity="0"/>)"
          R"(<stop offset="1" stop-color="#10A0FF" stop-opacity="1"/></linearGradient></defs>)"
          R"svg(<rect width="256" height="200" fill="url(#a)"/></svg>)svg");
    // An opaque ring around a clear middle: the middle is left out of the copy.
    Write("Sprite/ring.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)"
          R"(<path d="M0 0H400V400H0Z M60 60V340H340V60Z" fill="#FFCC00" fill-rule="evenodd"/></svg>)");
    const eng::TextureId ramp = renderer->LoadImage("Sprite/ramp.svg");
    const eng::TextureId ring = renderer->LoadImage("Sprite/ring.svg");
    auto draw = [&](float alpha) {
        Vec2 c[4];
        renderer->BeginFrame();
        // 64 bands of 4 units stack up to 256, more than the ramp's 200. Red rises and green falls
        // by about 4 of 255 per band, while blue runs through its range several times, so the
        // three channels meet the ramp in different mixtures.
        for (int k = 0; k < 64; ++k) {  // bands of every channel's values, 4 apart
            Corners({0, 1500.f - 4.f * static_cast<float>(k), 1080, 4}, c);
            const float v = static_cast<float>(k) / 63.f;
            renderer->DrawSolid(c, Color(v, 1 - v, std::fmod(v * 5, 1.f)));
        }
        // Exactly the picture's natural size at whole coordinates, which gives the 1:1 copy that
        // the shade path needs.
        Corners({100, 1300, 256, 200}, c);
        renderer->DrawImage(ramp, c, {0, 0, 1, 1}, Color(0, 0, 0, alpha));
        Corners({500, 1150, 400, 400}, c);
        renderer->DrawImage(ring, c, {0, 0, 1, 1}, Color(0, 0, 0, alpha));
        Corners({700, 1100, 300, 300}, c);
        renderer->DrawSolid(c, Color(0, 0.5f, 0));  // hides part of the ring: drawn in pieces
        renderer->EndFrame();
    };
    auto pixels = [&] {
        std::vector<uint32_t> out;
        // Pixel rows count from the top, so rows 380 to 799 are canvas y from 1540 down to 1120.
        // That takes in the whole ramp and most of the ring.
        for (int y = 380; y < 800; ++y)
            for (int x = 0; x < 1080; ++x) out.push_back(target.PixelAt(x, y));
        return out;
    };
    // Near-clear and near-opaque values are included because an error of one step in rounding
    // shows most easily at the ends.
    for (float alpha : {1.f / 255, 57.f / 255, 128.f / 255, 200.f / 255, 254.f / 255}) {
        SCOPED_TRACE(alpha * 255);
        draw(alpha);
        EXPECT_EQ(renderer->ShadesCopied(), 0) << "a tint seen once is blended";
        const std::vector<uint32_t> blended = pixels();
        for (int frame = 1; frame < 3; ++frame) {
            draw(alpha);
            // Two, for the ramp and the ring, from the second frame with the same tint on. The
            // pixels must equal the blended ones exactly, or the shadow would flicker when the
            // method changes.
            EXPECT_EQ(renderer->ShadesCopied(), 2) << "frame " << frame;
            EXPECT_TRUE(blended == pixels()) << "frame " << frame;
        }
    }
    draw(0.5f);
    EXPECT_EQ(renderer->ShadesCopied(), 0) << "a tint a picture shows in passing is blended";
    Vec2 c[4];
    renderer->BeginFrame();
    // The ramp is stretched from 256 x 200 to 300 x 220, and the ring below it gets some red in
    // its tint. Either one rules out the shade, although the opacity is the same as in the frame
    // before.
    Corners({100, 1300, 300, 220}, c);
    renderer->DrawImage(ramp, c, {0, 0, 1, 1}, Color(0, 0, 0, 0.5f));
    Corners({500, 1150, 400, 400}, c);
    renderer->DrawImage(ring, c, {0, 0, 1, 1}, Color(0.2f, 0, 0, 0.5f));
    renderer->EndFrame();
    EXPECT_EQ(renderer->ShadesCopied(), 0) << "stretched, or tinted in a colour";
    // Two frames, since one alone would be blended in any case; the count is read after the
    // second.
    for (int frame = 0; frame < 2; ++frame) draw(1);
    EXPECT_EQ(renderer->ShadesCopied(), 0) << "wholly black: its opaque middle is copied";
}

TEST_F(SdlRendererTest, PicturesWithAnOpaqueOrAClearMiddleBlendOnlyAroundIt) {
    // 400 x 400 units, 1:1 at this size: a half-transparent rim around an opaque
    // blue middle, and an opaque red ring around a clear middle.
    Write("Sprite/framed.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)"
          R"(<rect x="0" y="0" width="400" height="400" fill="#FFFFFF" fill-opacity="0.5"/>)"
          R"(<rect x="40" y="40" width="320" height="320" fill="#0000FF"/></svg>)");
    Write("Sprite/ring.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)"
          R"(<path d="M0 0H400V400H0Z M60 60V340H340V60Z" fill="#FF0000" fill-rule="evenodd"/></svg>)");
    const eng::TextureId framed = renderer->LoadImage("Sprite/framed.svg");
    const eng::TextureId ring = renderer->LoadImage("Sprite/ring.svg");
    struct Case {
        const char* what;
        eng::TextureId id;
        Color tint;
        bool coveredAtTheEdge;  // an opaque fill drawn over its left part (drawn in pieces)
        Rgb rim, middle;
    };
    // Over the green ground a half-opaque white rim gives (128, 255, 128). Faded by half again its
    // opacity is 0.25, giving (64, 255, 64), and the blue middle becomes (0, 128, 128). The faded
    // red ring gives (128, 128, 0), and a clear middle leaves the green alone.
    const Case cases[] = {
        {"opaque middle", framed, Color::White(), false, {128, 255, 128}, {0, 0, 255}},
        {"opaque middle, in pieces", framed, Color::White(), true, {128, 255, 128}, {0, 0, 255}},
        {"opaque middle, faded", framed, Color(1, 1, 1, 0.5f), false, {64, 255, 64}, {0, 128, 128}},
        {"clear middle", ring, Color::White(), false, {255, 0, 0}, {0, 255, 0}},
        {"clear middle, in pieces", ring, Color::White(), true, {255, 0, 0}, {0, 255, 0}},
        {"clear middle, faded", ring, Color(1, 1, 1, 0.5f), false, {128, 128, 0}, {0, 255, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int frame = 0; frame < 2; ++frame) {  // made in the first, drawn from in the second
            Vec2 c[4];
            renderer->BeginFrame();
            Corners({0, 0, 1080, 1920}, c);
            renderer->DrawSolid(c, Color(0, 1, 0));
            Corners({300, 700, 400, 400}, c);
            renderer->DrawImage(k.id, c, {0, 0, 1, 1}, k.tint);
            // The white fill spans x 100 to 430 and the picture starts at 300, so its left 130
            // units are hidden and the visible rest must be assembled from pieces.
            if (k.coveredAtTheEdge) {
                Corners({100, 600, 330, 600}, c);
                renderer->DrawSolid(c, Color(1, 1, 1));
            }
            renderer->EndFrame();
        }
        // The picture spans x 300 to 700 and y 700 to 1100. Points 20 units inside its edge lie in
        // the rim of both pictures, 40 units wide in one and 60 in the other.
        EXPECT_TRUE(RgbNear(At({680, 900}), k.rim.r, k.rim.g, k.rim.b)) << "the rim, right";
        EXPECT_TRUE(RgbNear(At({500, 1080}), k.rim.r, k.rim.g, k.rim.b)) << "the rim, top";
        EXPECT_TRUE(RgbNear(At({500, 900}), k.middle.r, k.middle.g, k.middle.b)) << "the middle";
        EXPECT_TRUE(RgbNear(At({600, 1000}), k.middle.r, k.middle.g, k.middle.b)) << "the middle, off centre";
        EXPECT_TRUE(RgbNear(At({750, 900}), 0, 255, 0)) << "beside it";
        if (k.coveredAtTheEdge) {
            EXPECT_TRUE(RgbNear(At({320, 900}), 255, 255, 255)) << "under the fill";
        }
    }
}

TEST_F(SdlRendererTest, WithoutKeepingRastersAFrameLeavesNoneBehind) {
    // Trades speed for memory: rasters serve the frame they were made for and are then dropped.
    renderer->SetKeepRasters(false);
    eng::TextureId id = renderer->LoadImage("Sprite/halves.svg");
    renderer->BeginFrame();
    Vec2 c[4];
    // Six widths from 200 to 700, stacked 300 units apart, so the frame needs several sizes of the
    // same picture at once.
    for (int i = 0; i < 6; ++i) {
        Corners({0, 300.f * static_cast<float>(i), 200.f + 100.f * static_cast<float>(i), 100}, c);
        renderer->DrawImage(id, c, {0, 0, 1, 1}, Color::White());
    }
    renderer->EndFrame();
    EXPECT_EQ(renderer->CachedRasterCount(), 0);
    for (int i = 0; i < 6; ++i) {
        // Repeats the sizes used above; adding 50 reaches the middle of a picture 100 units high.
        // Dropping the rasters must not happen before they have been drawn.
        float w = 200.f + 100.f * static_cast<float>(i), y = 300.f * static_cast<float>(i) + 50;
        EXPECT_TRUE(RgbNear(At({w * 0.25f, y}), 255, 0, 0)) << i;
        EXPECT_TRUE(RgbNear(At({w * 0.75f, y}), 0, 0, 255)) << i;
    }
}

TEST_F(SdlRendererTest, ANamedFontFileThatIsMissingIsAClearError) {
    // A second renderer on the same target, so the failed Init leaves the fixture's own renderer
    // as it was.
    eng::SdlRenderer other(target.Renderer());
    std::string error;
    // A font asked for by name must not be replaced silently by another: Init returns false and
    // the message names the file.
    EXPECT_FALSE(other.Init(dir.string(), (dir / "nope.ttf").string(), &error));
    EXPECT_NE(error.find("nope.ttf"), std::string::npos) << error;
}

}  // namespace
