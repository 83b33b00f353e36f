// The box-opening show after a draw: the entrance and the tap, what a single box
// says for a new treasure, a piece and one at the top level, the batch's labels
// box by box, and the OK button back to one draw with everything reset.

#include "core/game_scene.h"
#include "platform/ui/button.h"
#include "harness/treasure_screens.h"

namespace bs::testing {
namespace {

class ShowTest : public TreasureTest {
protected:
    std::string Show(const std::string& child) { return std::string(kMovie) + "/" + child; }
    std::string BoxText(int i) { return Show("Boxes/Box" + std::to_string(i) + "/StrText"); }

    /// A gold draw of `count` with enough gold, every result treasure k.
    void DrawGold(int k, int count) {
        EveryDrawGives(k);
        OpenDraws();
        SetGold(5000 * 10);
        SelectGoldCount(count);
        h.Tap(kGoldBuy);
        h.Tap(kJudgeYes);
        ASSERT_TRUE(h.Visible(kMovie));
    }
};

TEST_F(ShowTest, TheGuestBringsTheBoxWhichOpensOnlyWhenTappedAfterItLands) {
    DrawGold(5, 1);
    EXPECT_FALSE(Movie().WaitingForTap());
    h.Tap(kBoxHit);  // too early: the box is still on its way
    EXPECT_TRUE(h.Visible(Show("BoxGroup")));
    ASSERT_TRUE(WaitForBox());
    EXPECT_TRUE(h.Visible(Show("TouchGroup")));
    EXPECT_NEAR(h.Node(Show("GuestGroup"))->LocalPosition().x, 0, 1) << "the guest has walked in";
    EXPECT_NEAR(h.Node(Show("BoxGroup"))->LocalPosition().y, -195, 1) << "the box sits on the counter";
    EXPECT_NE(h.Node(Show("GuestGroup/Guest"))->GetComponent<eng::Image>()->Sprite(), "");
}

TEST_F(ShowTest, ANewTreasureShowsItsPowerAtLevelOneAndTheNewBadge) {
    DrawGold(treasure::kGoldenPan, 1);
    ASSERT_TRUE(OpenTheBox());
    EXPECT_EQ(h.Text(Show("GradeText")), "<color=#f39814> 운명 </color>");
    EXPECT_EQ(h.Text(Show("NameText")), "황금 붕어빵틀");
    EXPECT_EQ(h.Text(Show("StringText")), "모든 붕어빵 가격 +6%\n골드 뽑기 가격 -0.6%");
    EXPECT_TRUE(h.Visible(Show("NewLight")));
    EXPECT_FALSE(h.Visible(Show("AddText")));
    EXPECT_FALSE(h.Visible(Show("Sky")));
    EXPECT_FALSE(h.Visible(Show("GuestGroup")));
    EXPECT_EQ(h.Node(Show("TreasureLight/Treasure"))->GetComponent<eng::Image>()->Sprite(),
              Tm().SpriteOf(treasure::kGoldenPan));
    EXPECT_EQ(h.Text(kGoldPrice), "4,970") << "the new mould already lowers the gold price";
}

TEST_F(ShowTest, AnOwnedTreasureShowsThePieceAndHowManyAreHeld) {
    test::SetTreasure(3, 4, 2);
    DrawGold(3, 1);
    ASSERT_TRUE(OpenTheBox());
    EXPECT_EQ(h.Text(Show("StringText")), "보물 조각 획득!");
    EXPECT_EQ(h.Text(Show("AddText")), "보유 조각 수 : 3");
    EXPECT_TRUE(h.Visible(Show("AddText")));
    EXPECT_FALSE(h.Visible(Show("NewLight")));
}

TEST_F(ShowTest, ATopLevelTreasureOfGradeTwoTellsItsFiveMileage) {
    test::SetTreasureLevel(0, treasure::kMaxLevel);  // the pouch is of grade 2
    DrawGold(0, 1);
    ASSERT_TRUE(OpenTheBox());
    EXPECT_EQ(h.Text(Show("StringText")), "최대 레벨 달성!\n5 마일리지\n추가 적립!");
    EXPECT_FALSE(h.Visible(Show("AddText")));
    EXPECT_FALSE(h.Visible(Show("NewLight")));
    EXPECT_EQ(Game().mileP(), 5);
}

TEST_F(ShowTest, ABatchOpensBoxByBoxAndTellsEachDrawAsItHappened) {
    test::SetTreasureLevel(1, treasure::kMaxLevel);  // grade 4: 1 mileage each
    DrawGold(4, 3);
    ASSERT_TRUE(OpenTheBox());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.Visible(Show("Boxes/Box" + std::to_string(i))));
    EXPECT_FALSE(h.Visible(Show("Boxes/Box3")));
    EXPECT_EQ(h.Text(BoxText(0)), "신규 획득!") << "the first draw made it owned";
    EXPECT_EQ(h.Text(BoxText(1)), "조각 획득!");
    EXPECT_EQ(h.Text(BoxText(2)), "조각 획득!");
    EXPECT_FALSE(h.Visible(Show("Boxes/Box0/Upper")));
    EXPECT_TRUE(h.Visible(Show("Boxes/Box0/TreasureLight")));
    h.Tap(kMovieOk);

    EveryDrawGives(1);
    SelectGoldCount(2);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    ASSERT_TRUE(OpenTheBox());
    EXPECT_EQ(h.Text(BoxText(0)), "Lv Max!\n마일리지\n1 획득");
}

TEST_F(ShowTest, TenDrawsOpenTenBoxesAndOkPutsTheScreenBackToOneDraw) {
    DrawGold(6, 10);
    ASSERT_TRUE(OpenTheBox());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(h.Visible(Show("Boxes/Box" + std::to_string(i)))) << i;
    h.Tap(kMovieOk);
    EXPECT_FALSE(h.Visible(kMovie));
    EXPECT_TRUE(h.Visible(kDrawPop));
    EXPECT_EQ(Draws().GoldDrawCount(), 1);
    EXPECT_EQ(h.Text(kGoldPrice), "5,000");

    // The next show starts afresh: one big box, no boxes or texts of the last one.
    SetGold(5000);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    EXPECT_TRUE(h.Visible(Show("BoxGroup")));
    EXPECT_TRUE(h.Visible(Show("GuestGroup")));
    EXPECT_FALSE(h.Visible(Show("Boxes/Box0")));
    EXPECT_FALSE(h.Visible(Show("OkBtn")));
    EXPECT_FALSE(h.Visible(Show("StringText")));
    EXPECT_NEAR(h.Node(Show("BoxGroup"))->localScale.x, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace bs::testing
