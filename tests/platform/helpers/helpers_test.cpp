// The screen helpers: a pop-up's grow-in, the floating effect text, the side
// button's slide, the scroll reset and the touch-position reporter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "platform/helpers/pop_up_animation.h"
#include "platform/helpers/right_side_controller.h"
#include "platform/helpers/scroll_reset.h"
#include "platform/helpers/text_animation.h"
#include "platform/helpers/ui_touch_listener.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Steps the shared UI fixture by time instead of by frame count. Whole frames are run, so a
// requested time is met to within half a frame, and the tests keep their checks clear of the exact
// end of an animation.
class HelpersTest : public uitest::UiTest {
protected:
    /// Frames of 1/60 s for `seconds`.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.1 s gives 6 frames even
        // if the float product lands a hair under 6. A time halfway between two counts may go
        // either way.
        int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(HelpersTest, APopUpGrowsInEachTimeItIsShownEvenWithTheGameFrozen) {
    eng::Node* pop = canvas->AddChild("PopUp");
    auto* grow = pop->AddComponent<eng::PopUpAnimation>();
    grow->vec = {1, 1, 1};
    // Hidden before the scene begins, so the first round of the loop is a real change from hidden
    // to shown, like the second.
    pop->SetActive(false);
    scene.Begin();
    scene.SetTimeScale(0);  // a pop-up over the pause pop-up still appears

    // The second round would fail if the animation ran once per node instead of once per showing,
    // or if hiding left the full scale behind.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        pop->SetActive(true);
        // No frame has run since SetActive, so activation itself must zero the scale. Otherwise
        // the pop-up would flash at full size for one frame.
        EXPECT_EQ(pop->localScale, (Vec3{0, 0, 0})) << "starts from nothing";
        // About 12 frames in, the growth is under way and may already be past 1, hence the upper
        // bound of 1.2. By 0.4 s it has to be finished, although the time scale is 0.
        Run(0.2f);
        EXPECT_GT(pop->localScale.x, 0.5f);
        EXPECT_LT(pop->localScale.x, 1.2f);
        Run(0.2f);
        EXPECT_EQ(pop->localScale, (Vec3{1, 1, 1})) << "ends exactly on its scale";
        pop->SetActive(false);
        EXPECT_EQ(pop->localScale, (Vec3{0, 0, 0})) << "hidden, it is put back to nothing";
    }
    // The overshoot of out-back: somewhere on the way it is bigger than it ends.
    pop->SetActive(true);
    // The peak falls between the two instants checked above, so the largest scale is gathered
    // frame by frame. The 30 frames cover 0.5 s, longer than the 0.4 s by which the growth has
    // ended.
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        most = std::max(most, pop->localScale.x);
    }
    EXPECT_GT(most, 1.01f);
}

TEST_F(HelpersTest, AnEffectTextRisesFadesAndHidesThenRestsWhereItWas) {
    eng::Node* n = canvas->AddChild("Bonus");
    // The resting place for the whole test: a rise of 50 takes y from 20 to 70 while x stays at
    // 10.
    n->anchoredPosition = {10, 20};
    n->color = eng::Color::FromBytes(0xE8, 0x6A, 0x1A);
    n->AddComponent<eng::Label>("+ 슈퍼 프로틴");
    auto* rise = n->AddComponent<eng::TextAnimation>();
    n->SetActive(false);
    scene.Begin();

    rise->Play();
    EXPECT_TRUE(n->ActiveSelf());
    Run(eng::TextAnimation::kRiseSeconds);
    EXPECT_NEAR(n->anchoredPosition.y, 70, 0.5f) << "up by 50";
    EXPECT_FLOAT_EQ(n->anchoredPosition.x, 10);
    Run(eng::TextAnimation::kStaySeconds);
    EXPECT_FLOAT_EQ(n->color.a, 1) << "it stays readable before it fades";
    // Halfway through the fade the alpha should be near a half. The wide band from 0.2 to 0.8
    // leaves room for frame rounding in the runs before.
    Run(eng::TextAnimation::kFadeSeconds * 0.5f);
    EXPECT_LT(n->color.a, 0.8f);
    EXPECT_GT(n->color.a, 0.2f);
    // The extra 0.05 s is 3 frames, enough to absorb the rounding of the separate runs, so the
    // text has certainly ended.
    Run(eng::TextAnimation::kFadeSeconds * 0.5f + 0.05f);
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_EQ(n->anchoredPosition, (Vec2{10, 20}));
    EXPECT_FLOAT_EQ(n->color.a, 1);
    EXPECT_FLOAT_EQ(n->color.r, eng::Color::FromBytes(0xE8, 0, 0).r) << "its own colour, opaque again";

    // Shown again while it floats, it starts over from where it rests.
    rise->Play();
    Run(0.8f);
    // Played again about 48 frames in. If Play took the current, raised position as the resting
    // one, the text would climb higher with each interrupted showing.
    rise->Play();
    EXPECT_EQ(n->anchoredPosition, (Vec2{10, 20}));
    // The two runs bracket the end: still visible 0.1 s before kSeconds, hidden 0.1 s after. An
    // end left over from the first showing would hide it about 0.8 s too early.
    Run(eng::TextAnimation::kSeconds - 0.1f);
    EXPECT_TRUE(n->ActiveSelf()) << "the second showing runs its whole time";
    Run(0.2f);
    EXPECT_FALSE(n->ActiveSelf());

    // Game time: a frozen game holds it in the air.
    rise->Play();
    // Frames go on running at time scale 0, 180 of them here, but none of them advances this
    // animation, unlike the pop-up's growth.
    scene.SetTimeScale(0);
    Run(3);
    EXPECT_TRUE(n->ActiveSelf());
}

TEST_F(HelpersTest, TheSideButtonSlidesOnceForADoubleTapAndMirrorsItsArrow) {
    eng::Node* side = eng::MakeButton(canvas, "SideBtn", "", {579, 0}, {120, 200});
    eng::Node* arrow = side->AddChild("arrow");
    auto* ctrl = side->AddComponent<eng::RightSideController>();
    std::vector<std::string> told;
    // Both events write into one list, so the comparison below checks their order and number as
    // well as their values. A second slide would add entries.
    ctrl->onSlideStart.AddListener([&](bool open) { told.push_back(open ? "opening" : "closing"); });
    ctrl->onSlideEnd.AddListener([&](bool open) { told.push_back(open ? "open" : "closed"); });
    scene.Begin();
    EXPECT_EQ(arrow->localScale, ctrl->defaultVec);

    Tap({579, 0});
    Frame();
    Run(0.1f);
    // Aimed 20 units to the left because the button is already moving from 579 towards 458. Had
    // this tap counted, the button would not come to rest open with a single pair of events.
    Tap({579 - 20, 0});  // during the slide: ignored
    Run(0.25f);
    EXPECT_FLOAT_EQ(side->anchoredPosition.x, ctrl->openX) << "slid open once";
    EXPECT_TRUE(ctrl->IsTouch);
    EXPECT_FALSE(ctrl->IsAnim);
    EXPECT_EQ(arrow->localScale, ctrl->changeVec);
    EXPECT_EQ(told, (std::vector<std::string>{"opening", "open"}));

    ctrl->SideBtnDown();
    // Half the slide: 9 frames or so put the button near 518.5, the middle of 458 and 579. That
    // makes a whole slide 0.3 s, about 6.7 units a frame, so the tolerance of 3 is less than half
    // a frame's movement.
    Run(0.15f);
    EXPECT_NEAR(side->anchoredPosition.x, (458 + 579) * 0.5f, 3) << "linear";
    Run(0.2f);
    EXPECT_FLOAT_EQ(side->anchoredPosition.x, ctrl->closedX) << "closed again";
    EXPECT_FALSE(ctrl->IsTouch);
    EXPECT_EQ(arrow->localScale, ctrl->defaultVec);

    // Hidden mid-slide, it ends on time all the same and the next tap works.
    ctrl->SideBtnDown();
    Run(0.1f);
    side->SetActive(false);
    // With the 0.1 s before it this passes 0.3 s, so the slide must finish while its node is
    // inactive. If it stopped there, IsAnim would stay set and later taps would be ignored.
    Run(0.25f);
    EXPECT_FLOAT_EQ(side->anchoredPosition.x, ctrl->openX);
    EXPECT_TRUE(ctrl->IsTouch);
    EXPECT_FALSE(ctrl->IsAnim);
    side->SetActive(true);
    ctrl->SideBtnDown();
    EXPECT_TRUE(ctrl->IsAnim);
    Run(0.4f);
}

TEST_F(HelpersTest, AScrolledListIsBackAtItsTopWhenCreatedAndWhenHidden) {
    eng::Node* pop = canvas->AddChild("PopUp");
    eng::Node* view = eng::MakeScrollView(pop, "Scroll", {0, 0}, {400, 400});
    eng::Node* content = eng::ScrollContent(view);
    eng::AddVerticalLayout(content);
    // The rows add up to 1000 units against a view of 400, so there is something to scroll.
    for (int i = 0; i < 10; ++i) eng::MakeSolid(content, "Row" + std::to_string(i), {1, 1, 1, 1}, {}, {400, 100});
    content->anchoredPosition = {0, 250};  // left scrolled by whoever built it
    content->AddComponent<eng::ScrollReset>();
    auto* scroll = view->GetComponent<eng::ScrollRect>();
    scene.Begin();
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    Drag({0, -150}, {0, 150});  // a flick: it would glide on
    Frame();
    EXPECT_GT(content->anchoredPosition.y, 100);
    // The position is read right after hiding, with no frame between, so the reset belongs to the
    // hiding and not to the next showing.
    pop->SetActive(false);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    pop->SetActive(true);
    // Speed left over from the flick would move the content during these 30 frames, even though
    // its position had been reset.
    Run(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "no glide carried over";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(HelpersTest, AHeldTouchIsReportedInTheElementsOwnUnitsEveryFrame) {
    eng::Node* ticket = eng::MakeSolid(canvas, "Ticket", {1, 1, 1, 1}, {100, 50}, {400, 200});
    // Doubled in size, so a distance on the canvas counts half in the element's own units.
    ticket->localScale = {2, 2, 1};
    auto* touch = ticket->AddComponent<eng::UITouchListener>();
    std::vector<std::pair<int, int>> points;
    touch->OnTouch.AddListener([&](int x, int y) { points.emplace_back(x, y); });
    scene.Begin();

    Frame();
    EXPECT_TRUE(points.empty()) << "nothing while no pointer is down";
    // Odd offsets make the rounding visible: 61 / 2 = 30.5 becomes 30 and -41 / 2 = -20.5 becomes
    // -20, where rounding down would give -21.
    Input().InjectPointerDown(At({100 + 61, 50 - 41}));
    Frame();
    Frame();
    Input().InjectPointerMove(At({100 - 800, 50}));  // far outside: still reported
    Frame();
    // Released before the next frame runs, so that frame adds no point and the three held frames
    // give three points. The move's x is -800 / 2 = -400.
    Input().InjectPointerUp(At({100 - 800, 50}));
    Frame();
    ASSERT_EQ(points.size(), 3u) << "once a frame while held";
    EXPECT_EQ(points[0], (std::pair<int, int>{30, -20})) << "halved by the scale, whole numbers toward zero";
    EXPECT_EQ(points[1], points[0]);
    EXPECT_EQ(points[2], (std::pair<int, int>{-400, 0}));

    ticket->SetActive(false);
    Input().InjectPointerDown(At({100, 50}), 1);  // a finger
    Frame();
    EXPECT_EQ(points.size(), 3u) << "a hidden element reports nothing";
    // The finger is still down from before, so being shown is enough to resume the reports; no new
    // press is needed.
    ticket->SetActive(true);
    Frame();
    EXPECT_EQ(points.size(), 4u) << "the first finger is the primary pointer too";
}

}  // namespace
