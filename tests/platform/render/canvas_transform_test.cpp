// Fitting the 1080 x 1920 reference canvas into outputs of every shape.

#include <gtest/gtest.h>

#include "platform/render/canvas.h"

namespace {

using eng::CanvasTransform;
using eng::Vec2;

TEST(CanvasTransform, FitsTheReferenceLetterboxedAndCentred) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {1080, 1920, 1.f, 0, 0},        // the reference itself
        {540, 960, 0.5f, 0, 0},         // the default window
        {1080, 2400, 1.f, 0, 240},      // a taller phone: bars above and below
        {1920, 1080, 0.5625f, 656, 0},  // landscape: bars left and right
        {1000, 1000, 0.5208333f, 218, 0},
        {541, 960, 0.5f, 0, 0},         // one spare pixel column: offset stays whole
        {2160, 3840, 2.f, 0, 0},        // hi-DPI output of a 1080 x 1920 window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        CanvasTransform t = CanvasTransform::Fit(c.w, c.h);
        EXPECT_NEAR(t.scale, c.scale, 1e-5);
        EXPECT_FLOAT_EQ(t.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(t.offsetY, c.offsetY);
        // Corners: canvas (0, 0) is the bottom-left of the canvas area, y flips.
        Vec2 bl = t.ToPixels({0, 0}), tr = t.ToPixels({1080, 1920});
        EXPECT_FLOAT_EQ(bl.x, c.offsetX);
        EXPECT_NEAR(bl.y, c.offsetY + 1920 * c.scale, 1e-2);
        EXPECT_NEAR(tr.x, c.offsetX + 1080 * c.scale, 1e-2);
        EXPECT_FLOAT_EQ(tr.y, c.offsetY);
        EXPECT_LE(tr.x, static_cast<float>(c.w) + 0.01f);
        EXPECT_LE(bl.y, static_cast<float>(c.h) + 0.01f);
        // Pixels back to canvas units, as the pointer needs.
        Vec2 back = t.ToCanvas(t.ToPixels({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-2);
        EXPECT_NEAR(back.y, 456, 1e-2);
    }
}

TEST(CanvasTransform, ADegenerateOutputStillMapsSomewhere) {
    CanvasTransform t = CanvasTransform::Fit(0, 0);
    EXPECT_GT(t.scale, 0);
    Vec2 p = t.ToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
