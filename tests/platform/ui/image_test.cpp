// Images: what part of the picture a filled image shows, fitting, plain
// rectangles, failed pictures, the mosaic parameter and native size.

#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Image;
using eng::Rect;
using eng::Vec2;

// Draws images into a fake renderer that records quads instead of painting, then compares their
// corners, texture windows and colours with worked-out numbers. The fixture registers the pictures
// and their pixel sizes up front; a sprite that is not in that table counts as failed to load.
// Images sit at the canvas centre, (540, 960), so a 200 x 100 one spans 440 to 640 by 910 to 1010.
// Canvas y grows upwards while texture v grows downwards, so expected windows are flipped
// vertically.
class ImageTest : public uitest::UiTest {
protected:
    ImageTest() {
        renderer.pictures["Sprite/bar.svg"] = {200, 100};
        renderer.pictures["Sprite/wide.svg"] = {100, 50};
        renderer.pictures["Sprite/heart.svg"] = {100, 100};
    }
    Image* Make(const char* sprite, Vec2 size) {
        return eng::MakeImage(canvas, "I", sprite, {}, size)->GetComponent<Image>();
    }
    /// Canvas rectangle of a drawn (axis-aligned) quad.
    static Rect Bounds(const uitest::FakeRenderer::Quad& q) {
        // Corners 0 and 2 are taken as the lower left and the upper right; another corner order in
        // the renderer would give negative sizes here.
        return {q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
    }
};

// Position and texture window have to be cut alike, or the picture would be squeezed instead of
// revealed. A quarter from the right is the strip from 590 to 640 with u starting at 0.75. Three
// tenths from the bottom is the strip at 910 with v starting at 0.7, since v counts from the top.
// An amount of 1.5 counts as 1.
TEST_F(ImageTest, LinearFillShowsTheMatchingPartOfThePicture) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect quad;  // canvas units; the image spans 440..640 x 910..1010
        Rect uv;
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {M::Horizontal, 0, 0.25f, {440, 910, 50, 100}, {0, 0, 0.25f, 1}},
        {M::Horizontal, 1, 0.25f, {590, 910, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {M::Vertical, 0, 0.3f, {440, 910, 200, 30}, {0, 0.7f, 1, 0.3f}},
        {M::Vertical, 1, 0.3f, {440, 980, 200, 30}, {0, 0, 1, 0.3f}},
        {M::Horizontal, 0, 1.5f, {440, 910, 200, 100}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        Image* img = Make("Sprite/bar.svg", {200, 100});
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        Draw();
        ASSERT_EQ(renderer.quads.size(), 1u);
        Rect b = Bounds(renderer.quads[0]);
        EXPECT_NEAR(b.x, c.quad.x, 1e-3) << int(c.method) << "/" << c.origin;
        EXPECT_NEAR(b.y, c.quad.y, 1e-3);
        EXPECT_NEAR(b.w, c.quad.w, 1e-3);
        EXPECT_NEAR(b.h, c.quad.h, 1e-3);
        Rect uv = renderer.quads[0].uv;
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5);
        EXPECT_NEAR(uv.w, c.uv.w, 1e-5);
        EXPECT_NEAR(uv.h, c.uv.h, 1e-5);
        // Removed so that the next case again finds exactly one quad.
        img->GetNode()->Destroy();
    }

    Image* img = Make("Sprite/bar.svg", {200, 100});
    img->fillAmount = 0;
    Draw();
    EXPECT_EQ(renderer.quads.size(), 1u) << "a simple image ignores the fill amount";
    img->type = Image::Type::Filled;
    Draw();
    EXPECT_TRUE(renderer.quads.empty()) << "nothing at 0";
}

// Each case bounds where the wedge may lie and how much it covers. A tenth from the left,
// clockwise, heads upwards and so stays in the top-left quarter. For the 0.8 case the region is
// the whole image, so there the area check does the work.
TEST_F(ImageTest, RadialFillCoversItsShareOfTheCircleFromTheOrigin) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Rect region;  // canvas area every drawn part must lie in (image: 490..590 x 910..1010)
    };
    const Case cases[] = {
        {2, true, 0.25f, {540, 960, 50, 50}},    // from the top, clockwise: the top-right quarter
        {2, false, 0.25f, {490, 960, 50, 50}},   // counter-clockwise: the top-left quarter
        {0, true, 0.5f, {490, 910, 50, 100}},    // from the bottom, clockwise: the left half
        {1, true, 0.5f, {490, 910, 100, 50}},    // from the right, clockwise: the bottom half
        {3, true, 0.1f, {490, 960, 50, 50}},
        {2, true, 0.8f, {490, 910, 100, 100}},
    };
    for (const Case& c : cases) {
        Image* img = Make("Sprite/heart.svg", {100, 100});
        img->type = Image::Type::Filled;
        img->fillMethod = Image::FillMethod::Radial360;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        Draw();
        float area = 0;
        for (const auto& q : renderer.quads) {
            Rect b = Bounds(q);
            area += b.w * b.h;
            EXPECT_GE(b.x, c.region.x - 1e-3) << c.origin << " " << c.amount;
            EXPECT_LE(b.xMax(), c.region.xMax() + 1e-3);
            EXPECT_GE(b.y, c.region.y - 1e-3);
            EXPECT_LE(b.yMax(), c.region.yMax() + 1e-3);
            // The texture window matches the position: no stretching.
            EXPECT_NEAR(q.uv.x * 100 + 490, b.x, 1e-2);
            // The picture is drawn at one unit per pixel, so a window times 100 is a canvas
            // length. The lower edge of the part is v plus its height measured from the top, hence
            // the subtraction from 1.
            EXPECT_NEAR((1 - q.uv.y - q.uv.h) * 100 + 910, b.y, 1e-2);
            EXPECT_NEAR(q.uv.w * 100, b.w, 1e-2);
            EXPECT_NEAR(q.uv.h * 100, b.h, 1e-2);
        }
        // The wedge is made of upright rectangles, which can only approach a slanted edge, so the
        // sum may be off by 250 of the 10000 square units. Parts that overlap would push the sum
        // up and be noticed here.
        EXPECT_NEAR(area, c.amount * 10000, 250) << "origin " << c.origin << " amount " << c.amount;
        img->GetNode()->Destroy();
    }
}

TEST_F(ImageTest, PreserveAspectFitsThePictureCentred) {
    Image* img = Make("Sprite/wide.svg", {200, 200});
    img->preserveAspect = true;
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    Rect b = Bounds(renderer.quads[0]);
    // The 100 x 50 picture grows by 2 until it meets the sides of the 200 x 200 rectangle. It is
    // then 100 tall, which leaves 50 free above and below.
    EXPECT_EQ(b, (Rect{440, 910, 200, 100}));
}

TEST_F(ImageTest, WhatIsDrawnForSpritesTexturesPlainRectanglesAndFailures) {
    Image* img = Make("Sprite/bar.svg", {200, 100});
    img->mosaic = 6;
    img->GetNode()->color = {1, 0.5f, 0.5f, 1};
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_NE(renderer.quads[0].id, 0u);
    EXPECT_EQ(renderer.quads[0].mosaic, 6);
    EXPECT_EQ(renderer.quads[0].color, (eng::Color{1, 0.5f, 0.5f, 1}));

    // A texture set directly takes the place of the sprite, but the sprite is remembered: setting
    // 0 brings it back without another SetSprite.
    img->SetTexture(900);
    Draw();
    EXPECT_EQ(renderer.quads[0].id, 900u);
    img->SetTexture(0);
    Draw();
    EXPECT_NE(renderer.quads[0].id, 900u) << "back to the sprite";

    img->SetSprite("");
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].id, 0u) << "a plain rectangle of the node's colour";

    img->SetSprite("Sprite/missing.svg");
    Draw();
    EXPECT_TRUE(renderer.quads.empty()) << "a picture that failed to load draws nothing";
    EXPECT_TRUE(img->RaycastHit(At({0, 0}))) << "but still catches the pointer";
    // Touch handling is separate from drawing: the image was already invisible, and only this flag
    // makes it let the pointer through.
    img->raycastTarget = false;
    EXPECT_FALSE(img->RaycastHit(At({0, 0})));
}

TEST_F(ImageTest, AnOutlineDrawsTheShapeShiftedUnderThePicture) {
    Image* img = Make("Sprite/bar.svg", {200, 100});
    img->type = Image::Type::Filled;
    img->fillAmount = 0.5f;
    eng::AddOutline(img->GetNode(), {0, 1, 0, 1}, 4)->eightDirections = false;
    Draw();
    // Four shifted copies and then the picture itself. The order matters, because later quads
    // cover earlier ones: drawn first, the picture would vanish under its outline.
    ASSERT_EQ(renderer.quads.size(), 5u);
    EXPECT_EQ(renderer.quads[0].color, (eng::Color{0, 1, 0, 1}));
    // Half of the 200 width is filled, so the copy is 100 wide and moved by 4 on both axes, from
    // (440, 910) to (444, 914). The outline must follow the filled shape, not the full rectangle.
    EXPECT_EQ(Bounds(renderer.quads[0]), (Rect{444, 914, 100, 100})) << "the filled half, shifted";
    EXPECT_EQ(Bounds(renderer.quads[4]), (Rect{440, 910, 100, 100}));
    EXPECT_EQ(renderer.quads[4].color, eng::Color::White());
}

TEST_F(ImageTest, NativeSizeComesFromThePictureEvenBeforeARendererIsKnown) {
    // No size is given, so the picture supplies it: 100 x 50 times the factor 1.5.
    eng::Node* n = eng::MakeImage(canvas, "Native", "Sprite/wide.svg", {}, {}, 1.5f);
    EXPECT_EQ(n->Size(), (Vec2{150, 75}));

    eng::Scene bare("Bare");
    eng::Node* c = eng::Canvas::Create(bare, "Canvas");
    // This scene was built apart from the fixture and has not met a renderer yet, so the picture's
    // size cannot be asked for. The draw below has to replace the placeholder by itself.
    eng::Node* late = eng::MakeImage(c, "Late", "Sprite/wide.svg");
    EXPECT_EQ(late->Size(), (Vec2{100, 100})) << "a placeholder size until a renderer draws it";
    pass.Draw(bare, renderer);
    EXPECT_EQ(late->Size(), (Vec2{100, 50}));
}

TEST_F(ImageTest, WithAnAlphaThresholdTouchesPassThroughTheTransparentParts) {
    // A button under a 200 x 200 dimmer whose middle (a 100 x 100 window) is clear.
    int clicks = 0;
    eng::MakeButton(canvas, "Under", "", {0, 0}, {400, 400}, [&] { ++clicks; });
    Image* dim = Make("Sprite/heart.svg", {200, 200});
    // Alpha is 0 in the middle half of the texture and 0.62 around it. On a 200 x 200 image the
    // clear part reaches 50 from the centre, so (45, -45) is inside it at u = 0.725 and (80, 80)
    // is outside at u = 0.9.
    renderer.alpha = [](Vec2 uv) {
        return uv.x > 0.25f && uv.x < 0.75f && uv.y > 0.25f && uv.y < 0.75f ? 0.f : 0.62f;
    };
    scene.Begin();
    struct Case {
        const char* where;
        Vec2 at;
        float threshold;
        bool reachesButton;
    };
    const Case cases[] = {
        {"the window", {0, 0}, 0.5f, true},
        {"the window's edge", {45, -45}, 0.5f, true},
        {"the dim part", {80, 80}, 0.5f, false},
        {"outside the dimmer", {150, 0}, 0.5f, true},
        {"the dim part, below the threshold", {80, 80}, 0.7f, true},
        {"the window without a threshold", {0, 0}, 0.f, false},
    };
    // A touch is caught when the alpha under it reaches the threshold: 0.62 passes 0.5 but not
    // 0.7. A threshold of 0 turns the test off, so even the clear window blocks the button. The
    // point (150, 0) misses the dimmer altogether but still lies on the 400 wide button.
    for (const Case& c : cases) {
        dim->alphaHitTestMinimumThreshold = c.threshold;
        clicks = 0;
        Tap(c.at);
        EXPECT_EQ(clicks, c.reachesButton ? 1 : 0) << c.where;
        EXPECT_EQ(dim->RaycastHit(At(c.at)), !c.reachesButton) << c.where;
    }
    // A picture that shows at half its height (preserveAspect in a tall rectangle):
    // the empty bands above and below it let touches through too.
    renderer.alpha = nullptr;
    dim->alphaHitTestMinimumThreshold = 0.5f;
    // In 200 x 400 the 100 x 50 picture is fitted to 200 x 100, so it reaches only 50 above the
    // centre. The second point, at 80, is inside the rectangle but outside the picture.
    dim->GetNode()->SetSize({200, 400});
    dim->SetSprite("Sprite/wide.svg");
    dim->preserveAspect = true;
    EXPECT_TRUE(dim->RaycastHit(At({0, 0})));
    EXPECT_FALSE(dim->RaycastHit(At({0, 80}))) << "above the fitted picture";
}

}  // namespace
