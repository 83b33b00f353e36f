// Scroll views: normalized position, clamping and springing back, gliding, linked
// scrollbars, and the mouse wheel.

#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_test_support.h"

namespace {

using eng::ScrollRect;
using eng::Vec2;

/// A 400 x 400 view at the canvas centre over a 1000-tall list of ten rows.
class ScrollTest : public uitest::UiTest {
protected:
    // The order matters: the rows go in and the listener is attached before the scene begins, and
    // the closing frame lets the layout size the content, so each test body starts with a settled
    // list resting at its top.
    ScrollTest() {
        view = eng::MakeScrollView(canvas, "Scroll", {0, 0}, {400, 400});
        content = eng::ScrollContent(view);
        eng::AddVerticalLayout(content);
        for (int i = 0; i < 10; ++i) eng::MakeSolid(content, "Row" + std::to_string(i), {1, 1, 1, 1}, {}, {400, 100});
        scroll = view->GetComponent<ScrollRect>();
        scroll->onValueChanged.AddListener([this](Vec2 p) { events.push_back(p.y); });
        scene.Begin();
        Frame();
    }
    // At the default step 30 frames are half a second, which the wheel tests take as enough for a
    // glide to settle.
    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Grows as the list scrolls towards its bottom, up to 1000 - 400 = 600 for ten rows, and turns
    // negative when the list is pulled down past its top.
    float Top() const { return content->anchoredPosition.y; }  // 0: the list's top at the view's top

    eng::Node* view;
    eng::Node* content;
    ScrollRect* scroll;
    std::vector<float> events;
};

TEST_F(ScrollTest, NormalizedPositionRunsFromTopToBottom) {
    EXPECT_EQ(content->Size().y, 1000) << "the content grew with its rows";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    struct Case {
        float normalized, top;
    };
    // The expected top is (1 - normalized) * 600, so 0.25 gives 0.75 * 600 = 450.
    for (Case c : {Case{0, 600}, Case{0.5f, 300}, Case{1, 0}, Case{0.25f, 450}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(Top(), c.top, 1e-3) << c.normalized;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5);
    }
    // The loop ended on 0.25, so the newest event must carry that value; older entries are not
    // looked at.
    Frame();
    EXPECT_NEAR(events.back(), 0.25f, 1e-5) << "the change is reported";
}

TEST_F(ScrollTest, PulledPastTheEndItStretchesThenSpringsBack) {
    // The pointer is driven by hand rather than with Drag, because the stretch has to be read
    // while the finger is still down.
    Input().InjectPointerDown(At({0, 0}));
    Input().InjectPointerMove(At({0, -100}));
    Input().InjectPointerMove(At({0, -300}));
    EXPECT_LT(Top(), 0) << "pulled down past the top";
    EXPECT_GT(Top(), -300) << "but less than the finger moved";
    Input().InjectPointerUp(At({0, -300}));
    Frames(60);
    EXPECT_NEAR(Top(), 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    // No frames run after this drag, so the position is already exact at release and no spring had
    // time to correct it.
    Drag({0, 0}, {0, -300});
    EXPECT_EQ(Top(), 0) << "a clamped list stops at its end";
    Drag({0, 0}, {0, 2000});
    EXPECT_NEAR(Top(), 600, 1e-3);
}

TEST_F(ScrollTest, AFlickGlidesAndSlowsDown) {
    Input().InjectPointerDown(At({0, 0}));
    for (int i = 1; i <= 6; ++i) {
        // The frame after each move gives the motion a duration: 20 units in 1/60 s is about 1200
        // units a second. Moves without frames between them would take no scene time.
        Input().InjectPointerMove(At({0, 20.f * i}));
        Frame();
    }
    Input().InjectPointerUp(At({0, 120}));
    float released = Top();
    EXPECT_GT(scroll->Velocity().y, 0);
    Frames(10);
    float after = Top();
    EXPECT_GT(after, released) << "keeps moving after the finger lifted";
    Frames(300);
    // An exact zero means the speed is cut off at some point, not just left to shrink for ever.
    EXPECT_EQ(scroll->Velocity().y, 0) << "and comes to rest";
    EXPECT_LE(Top(), 600 + 0.5f);
}

TEST_F(ScrollTest, ALinkedScrollbarFollowsAndScrolls) {
    eng::Node* barNode = eng::AttachScrollbar(view, "", "", 20);
    auto* bar = barNode->GetComponent<eng::Scrollbar>();
    Frame();
    // The handle's size is the visible share of the content, 400 / 1000 = 0.4.
    EXPECT_FLOAT_EQ(bar->Size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_EQ(bar->onValueChanged.ListenerCount(), 0) << "the link is not one of the game's listeners";
    std::vector<float> heard;
    // Attached after the bar has settled, so the single entry expected below comes from the scroll
    // call alone.
    bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_NEAR(bar->Value(), 0, 1e-5);
    ASSERT_EQ(heard.size(), 1u) << "scrolling the content is heard on the bar";
    EXPECT_NEAR(heard[0], 0, 1e-5);
    // Read back without a frame: the bar moves the content within the call, to 0.5 * 600 = 300.
    bar->SetValue(0.5f);
    EXPECT_NEAR(Top(), 300, 1e-3) << "moving the bar moves the content";

    // A game may fix the handle (size 0): the view keeps it until the content changes.
    bar->SetSize(0);
    Frames(2);
    EXPECT_EQ(bar->Size(), 0);
    // An eleventh row makes the content 1100 tall, which ends the fixed handle and brings back the
    // computed share, about 0.364.
    eng::MakeSolid(content, "Row10", {1, 1, 1, 1}, {}, {400, 100});
    Frames(2);
    EXPECT_NEAR(bar->Size(), 400.f / 1100, 1e-5);
}

TEST_F(ScrollTest, AShortListRestsAtTheTop) {
    // Two rows stay, 200 tall in a 400 view, so there is no range to scroll and a drag either way
    // must end at the top.
    for (int i = 2; i < 10; ++i) content->Find("Row" + std::to_string(i))->SetActive(false);
    Frames(2);
    EXPECT_EQ(content->Size().y, 200);
    EXPECT_EQ(Top(), 0);
    Drag({0, 0}, {0, 150});
    Frames(60);
    EXPECT_NEAR(Top(), 0, 0.5f) << "springs back to the top";
}

TEST_F(ScrollTest, TheWheelGlidesANotchAtATimeAndStopsAtTheEnds) {
    struct Case {
        const char* what;
        float startTop;
        std::vector<Vec2> notches;  // one event each, in a frame of its own
        float top;                  // where the list rests
    };
    // Taken from the component, so the expected positions follow its setting.
    const float step = scroll->wheelStep;
    const Case cases[] = {
        {"one notch towards the player", 0, {{0, -1}}, step},
        {"three notches, one a frame", 0, {{0, -1}, {0, -1}, {0, -1}}, 3 * step},
        {"a touchpad's fine steps add up", 0, {{0, -0.25f}, {0, -0.25f}, {0, -0.5f}}, step},
        {"back up", 400, {{0, 1}}, 400 - step},
        {"past the bottom it rests at the bottom", 500, {{0, -3}}, 600},
        {"past the top it rests at the top", 100, {{0, 2}}, 0},
        {"a sideways wheel leaves a vertical list alone", 200, {{2, 0}}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns a top offset into a normalized position: 400 gives 1 - 400 / 600, about 0.33.
        scroll->SetVerticalNormalizedPosition(1 - c.startTop / 600);
        Frame();
        for (Vec2 n : c.notches) {
            Input().InjectScroll(At({0, 0}), n);
            Frame();
        }
        // Only one frame has passed since the last notch, so a moving list must still be more than
        // 1 unit from its goal. The sideways case ends where it starts and is left out.
        if (c.top != c.startTop) {
            EXPECT_GT(std::fabs(Top() - c.top), 1) << "it glides there rather than jumps";
        }
        Frames(30);
        EXPECT_NEAR(Top(), c.top, 0.5f);
        // Much tighter than the resting tolerance: the wheel, unlike a finger, may not stretch the
        // list past its ends.
        EXPECT_GE(Top(), -0.01f) << "never pulled past the top";
        EXPECT_LE(Top(), 600.01f) << "nor past the bottom";
    }
}

TEST_F(ScrollTest, TheWheelScrollsOnlyTheViewUnderThePointerAndADragTakesOver) {
    // The view reaches 200 units from the centre each way, so a pointer at 400 misses it.
    EXPECT_FALSE(Input().InjectScroll(At({0, 400}), {0, -1})) << "nothing scrolls outside the view";
    Frames(30);
    EXPECT_EQ(Top(), 0);

    EXPECT_TRUE(Input().InjectScroll(At({100, 100}), {0, -2}));
    Frame();
    Input().InjectPointerDown(At({0, 0}));
    Input().InjectPointerMove(At({0, 50}));
    // Read after the drag's own move, so any later change could only come from a glide still
    // running.
    const float grabbed = Top();
    Frames(30);
    EXPECT_NEAR(Top(), grabbed, 0.01f) << "a finger on the list stops the wheel's glide";
    Input().InjectPointerUp(At({0, 50}));
}

TEST_F(ScrollTest, ASidewaysListTakesBothWheels) {
    // At 600 below the centre the strip is clear of the fixture's own view, which would otherwise
    // compete for the wheel.
    eng::Node* strip = eng::MakeScrollView(canvas, "Strip", {0, -600}, {400, 200}, false);
    eng::Node* row = eng::ScrollContent(strip);
    eng::AddHorizontalLayout(row);
    for (int i = 0; i < 5; ++i) eng::MakeSolid(row, "Cell" + std::to_string(i), {1, 1, 1, 1}, {}, {200, 200});
    auto* side = strip->GetComponent<ScrollRect>();
    Frames(2);
    ASSERT_EQ(row->Size().x, 1000);
    for (Vec2 n : {Vec2{1, 0}, Vec2{0, -1}}) {  // the sideways wheel; the plain wheel rolled towards the player
        // Back to the left edge, since the first wheel has already moved the strip.
        side->SetHorizontalNormalizedPosition(0);
        Input().InjectScroll(At({0, -600}), n);
        Frames(30);
        // Sideways the sign is reversed: scrolling on makes x negative, where the vertical list's
        // y grows.
        EXPECT_NEAR(row->anchoredPosition.x, -side->wheelStep, 0.5f) << n.x << "," << n.y << ": the strip moves left";
    }
}

}  // namespace

namespace {

// Separate from ScrollTest, whose constructor begins the scene at full scale; here the scale must
// be zero before that.
class ScrollInPopUpTest : public uitest::UiTest {};

TEST_F(ScrollInPopUpTest, AListInAPopUpGrowingFromNothingStaysAtItsTop) {
    eng::Node* pop = canvas->AddChild("PopUp");
    eng::Node* view = eng::MakeScrollView(pop, "Scroll", {0, 0}, {400, 400});
    eng::Node* content = eng::ScrollContent(view);
    eng::AddVerticalLayout(content);
    for (int i = 0; i < 10; ++i) eng::MakeSolid(content, "Row" + std::to_string(i), {1, 1, 1, 1}, {}, {400, 100});
    pop->localScale = {0, 0, 1};
    scene.Begin();
    // The first pass keeps the scale at 0 and the last reaches 29/30, so the list is checked at
    // every size on the way, starting with none.
    for (int i = 0; i < 30; ++i) {
        pop->localScale = {i / 30.f, i / 30.f, 1};
        Frame();
        ASSERT_FLOAT_EQ(content->anchoredPosition.y, 0) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(view->GetComponent<eng::ScrollRect>()->VerticalNormalizedPosition(), 1);
}

}  // namespace
