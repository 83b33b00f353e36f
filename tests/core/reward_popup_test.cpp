// The reward banner: its text, its icon's size, its grow-stay-fold cycle, a restart
// while it shows, and two at once.

#include <gtest/gtest.h>

#include "core/ui_manager.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "core/reward_popup.h"

namespace bs {
namespace {

// Plays the two reward banners of the harness's scene and reads back their text, icon size, scale
// and visibility. Pop finds a banner by its path, Present starts it with a sprite and an amount,
// and Frame or Advance then lets its cycle run. The tests read the timing from outside, by looking
// shortly before and after a change is due. The harness is a member of the fixture, so a test
// starts with a scene of its own.
class RewardPopUpTest : public ::testing::Test {
protected:
    RewardPopUpTest() { h.Engine().SetDrawEveryFrame(false); }

    GetRewardPopUp& Pop(int which) {
        const char* path = which == 0 ? GetRewardPopUp::kFirstPath : GetRewardPopUp::kSecondPath;
        return *h.Scene().Find(path)->GetComponent<GetRewardPopUp>();
    }
    const std::string& Gold() { return UIManager::iconArr[0]; }
    const std::string& Gem() { return UIManager::iconArr[1]; }

    test::Harness h;
};

TEST_F(RewardPopUpTest, ShowsTheAmountThenFoldsAwayAfterItsSecond) {
    GetRewardPopUp& p = Pop(0);
    p.Present(Gold(), "500");
    h.Frame();
    EXPECT_TRUE(h.Visible(GetRewardPopUp::kFirstPath));
    EXPECT_EQ(h.Text(std::string(GetRewardPopUp::kFirstPath) + "/Text"), "  500   획득");
    // The size goes with the sprite: 65 by 73 for gold here, 56 by 82 for the gem in the restart
    // test.
    EXPECT_EQ(p.icon->GetNode()->Size(), (eng::Vec2{65, 73}));

    h.Advance(0.5f);
    EXPECT_NEAR(p.GetNode()->localScale.y, 1, 1e-4) << "open after its grow";
    h.Advance(0.9f);
    EXPECT_FALSE(h.Visible(GetRewardPopUp::kFirstPath));
    EXPECT_TRUE(p.totalStr.empty());
    EXPECT_EQ(p.GetNode()->localScale.y, 0);
}

TEST_F(RewardPopUpTest, ShowingAgainRestartsWithTheNewAmount) {
    GetRewardPopUp& p = Pop(0);
    p.Present(Gold(), "100");
    h.Advance(0.8f);
    p.Present(Gem(), "7");
    h.Frame();
    EXPECT_EQ(h.Text(std::string(GetRewardPopUp::kFirstPath) + "/Text"), "  7   획득");
    EXPECT_EQ(p.icon->GetNode()->Size(), (eng::Vec2{56, 82}));
    EXPECT_LT(p.GetNode()->localScale.y, 1) << "grows again from folded";
    // By now 1.8 s have passed since the first Present, longer than the 1.4 s after which a banner
    // is gone, so a countdown left over from it would have hidden this one.
    h.Advance(1.0f);
    EXPECT_TRUE(h.Visible(GetRewardPopUp::kFirstPath)) << "a full second again from the restart";
    h.Advance(0.4f);
    EXPECT_FALSE(h.Visible(GetRewardPopUp::kFirstPath));
}

TEST_F(RewardPopUpTest, TwoRewardsShowTogetherWithoutOverlapping) {
    Pop(0).Present(Gold(), "1,000");
    Pop(1).Present(Gem(), "5");
    h.Advance(0.5f);
    ASSERT_TRUE(h.Visible(GetRewardPopUp::kFirstPath));
    ASSERT_TRUE(h.Visible(GetRewardPopUp::kSecondPath));
    eng::Rect a = Pop(0).GetNode()->WorldBounds(), b = Pop(1).GetNode()->WorldBounds();
    // The product is zero as soon as either side of the intersection is zero, so banners that
    // merely touch still pass.
    EXPECT_EQ(a.Intersect(b).w * a.Intersect(b).h, 0);
    EXPECT_EQ(h.Text(std::string(GetRewardPopUp::kSecondPath) + "/Text"), "  5   획득");
}

}  // namespace
}  // namespace bs
