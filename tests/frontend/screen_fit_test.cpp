// Every window shape gets the same 9:16 playfield, centred, with black margins:
// a column on wide windows and tablets, a band on tall phones, nothing on 9:16.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/app_context.h"
#include "platform/engine.h"
#include "platform/headless/headless_target.h"

namespace {

namespace fs = std::filesystem;

// Holds one screenshot as row-major pixels, so the pixel at (x, y) sits at index y * w + x. At()
// does no bounds check, and a Shot from a failed Render has w 0 and no pixels, so check the size
// before reading.
struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    // The mask drops the lowest byte, so 0x000000FF counts as black just like 0.
    bool Black(int x, int y) const { return (At(x, y) & 0xFFFFFF00u) == 0; }
};

// Runs a scene in a fresh context of the given window size and reads the picture back through a
// PNG file. A failed setup is recorded as a test failure and returns an empty Shot.
Shot Render(const std::string& scene, int w, int h) {
    Shot s;
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("bungeo-fit-" + std::to_string(::getpid()));
    std::string error;
    auto assets = app::FindAssetsDir("", &error);
    if (!assets) {
        ADD_FAILURE() << error;
        return s;
    }
    {
        // The inner block destroys the context before remove_all deletes the data folder it was
        // given.
        app::AppContext ctx;
        app::ContextConfig cfg;
        cfg.assetsDir = *assets;
        cfg.dataDir = dir;
        cfg.width = w;
        cfg.height = h;
        cfg.fakeOutsideWorld = true;
        cfg.logToStderr = false;
        if (!ctx.Init(cfg, &error)) {
            ADD_FAILURE() << error;
            return s;
        }
        ctx.Engine().LoadScene(scene);
        for (int i = 0; i < 30; ++i) ctx.Frame(1 / 60.f);
        fs::path png = dir / "fit.png";
        EXPECT_TRUE(ctx.Engine().SaveScreenshot(png.string(), &error)) << error;
        EXPECT_TRUE(eng::ReadPngPixels(png.string(), &s.w, &s.h, &s.px, &error)) << error;
    }
    fs::remove_all(dir);
    return s;
}

TEST(ScreenFit, EveryWindowShapeShowsACentred916PlayfieldWithBlackMargins) {
    struct Case {
        const char* what;
        int w, h;
    };
    const Case cases[] = {
        {"9:16, nothing changes", 540, 960},
        {"a wide desktop window", 800, 450},
        {"a 3:4 tablet: bars left and right", 600, 800},
        {"a 9:19.5 phone: bars above and below", 360, 780},
    };
    for (const char* scene : {"TitleScene", "GameScene"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scene) + ", " + c.what);
            Shot s = Render(scene, c.w, c.h);
            // Must stop the test here: after a failed Render the pixel reads below would index an
            // empty vector.
            ASSERT_EQ(s.w, c.w);
            // The playfield: the largest 9:16 area, centred.
            float scale = std::min(c.w / 1080.f, c.h / 1920.f);
            // For 800x450 the scale is min(0.741, 0.234), so pw is 253 (253.125 cut down) and ph
            // is 450, which gives x0 = 273 and y0 = 0. For 360x780 the area is 360x640 with y0 =
            // 70.
            int pw = static_cast<int>(1080 * scale), ph = static_cast<int>(1920 * scale);
            int x0 = (c.w - pw) / 2, y0 = (c.h - ph) / 2;
            EXPECT_NEAR(static_cast<float>(pw) / static_cast<float>(ph), 9.f / 16.f, 0.01f);
            // The probes sit one pixel clear of the playfield's edge to allow for rounding, so a
            // margin of two pixels or less is not examined.
            if (x0 > 2) {
                for (int y = 0; y < c.h; y += 37) {
                    EXPECT_TRUE(s.Black(0, y) && s.Black(x0 - 2, y)) << "left margin at y " << y;
                    EXPECT_TRUE(s.Black(c.w - 1, y) && s.Black(x0 + pw + 1, y)) << "right margin at y " << y;
                }
            }
            if (y0 > 2) {
                for (int x = 0; x < c.w; x += 37) {
                    EXPECT_TRUE(s.Black(x, 0) && s.Black(x, y0 - 2)) << "top margin at x " << x;
                    EXPECT_TRUE(s.Black(x, c.h - 1) && s.Black(x, y0 + ph + 1)) << "bottom margin at x " << x;
                }
            }
            // Inside, the screen is drawn edge to edge: no black stripe along its sides.
            int lit = 0, tried = 0;
            // Samples three columns, two of them just inside the edges. At 800x450 that is 20 rows
            // and 60 samples, so at least 55 must be lit, which leaves room for some dark pixels
            // in the artwork.
            for (int y = y0 + 4; y < y0 + ph - 4; y += 23)
                for (int x : {x0 + 3, x0 + pw / 2, x0 + pw - 4}) {
                    ++tried;
                    if (!s.Black(x, y)) ++lit;
                }
            EXPECT_GT(lit, tried * 9 / 10);
        }
    }
}

}  // namespace
