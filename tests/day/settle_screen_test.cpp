// The settlement pop-up on the real main screen: the lines and their timing, what
// closing pays and hands over, the bonuses and hard mode as a player sees them, and
// the ad way out of debt.

#include "harness/managers.h"
#include "core/ads_manager.h"
#include "harness/settle.h"

#include "app/app_context.h"
#include "core/save_load_manager.h"
#include "platform/services/ads.h"
#include "core/ui_manager.h"
#include "grill/select_filling_num_controller.h"
#include "platform/ui/image.h"
#include "core/reward_popup.h"

namespace bs::testing {
namespace {

// The first banner names the gold paid, the second the gems, so a day that pays both shows two at
// once.
constexpr const char* kReward = "PopUpCanvas/PopUpParent4/GetPopUp/Text";
constexpr const char* kReward2 = "PopUpCanvas/PopUpParent4/GetPopUp2/Text";

TEST_F(SettleTest, TheLinesTypeOneAfterAnotherAndTheButtonsFollow) {
    // The fee and the net are left at zero here; CloseDay fills them in, which is why rows 4 and 5
    // later read 135 and 1,000 - 240 - 135 = 625.
    Day().settleValueArr = {3, 5, 1000, 240, 0, 0};
    Day().CloseDay();
    h.Advance(0.5f);
    EXPECT_TRUE(h.Visible(kSettlePopUp));
    EXPECT_FALSE(h.Visible(kSettleGroup)) << "the veil fades in first";
    EXPECT_GT(Settle().settle_PopUp->color.a, 0.3f);
    EXPECT_LT(Settle().settle_PopUp->color.a, 0.9f);
    EXPECT_FALSE(h.Node("MatCanvas")->ActiveSelf()) << "the filling row hides under the settlement";

    h.Advance(0.8f);  // 1.3 s: the board is up, the first line typing
    EXPECT_TRUE(h.Visible(kSettleGroup));
    EXPECT_TRUE(h.Visible(std::string(kSettleGroup) + "/Line0"));
    EXPECT_FALSE(h.Visible(std::string(kSettleGroup) + "/Line1"));

    // This lands at 2.7 s, inside the third line's slot: with 0.8 + 0.35 s of lead-in and 0.55 s a
    // line, it runs from 2.25 to 2.80 s.
    h.Advance(1.1f + 0.3f);  // halfway through the takings
    std::string rolling = Line(2);
    EXPECT_FALSE(rolling.empty());
    EXPECT_NE(rolling, "+ 1,000") << "still rolling into place";

    // The lines end at 4.45 s but the graph's newest bar grows for another half second, so the
    // buttons are due at about 4.95 s. Changing any of these durations moves both checks around
    // that moment.
    h.Advance(2.2f);  // 4.9 s
    EXPECT_FALSE(h.Visible(kSettleClose)) << "no button while the lines are out";
    h.Advance(0.3f);
    ASSERT_TRUE(h.Visible(kSettleClose));
    EXPECT_FALSE(h.Visible(kSettleAd)) << "not in debt: no ad way";
    EXPECT_EQ(h.Node(kSettleClose)->anchoredPosition.x, 0);

    EXPECT_EQ(Line(0), "+ 3");
    EXPECT_EQ(Line(1), "+ 5");
    EXPECT_EQ(Line(2), "+ 1,000");
    EXPECT_EQ(Line(3), "- 240");
    EXPECT_EQ(Line(4), "- 135");
    EXPECT_EQ(Line(5), "+ 625");
    // A profit is coloured through the node, with the same green the bonus rows of a loss carry as
    // #BBDA4C in their text tags.
    EXPECT_EQ(Settle().settleTextArr[5]->GetNode()->color, eng::Color::FromBytes(187, 218, 76));
    for (int m = 0; m < 3; ++m) EXPECT_FALSE(Settle().settle_skill_iconArr[static_cast<size_t>(m)]->ActiveSelf());
}

TEST_F(SettleTest, ClosingPaysTheDayAndHandsOverToTheAssociation) {
    // Without the leftover skill these three pastries add nothing to the 625; they are here to
    // show that closing empties the stock.
    AddStock(0, {100, 120, 150});
    Mgr().SetGuestLike(1, 12.5f);
    // The wallet is read before the close because the net is paid only when the button is tapped.
    const int gold = Game().goldP();
    CloseWith(3, 5, 1000, 240);
    TapClose();

    EXPECT_EQ(Game().goldP(), gold + 625);
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], gold + 625);
    EXPECT_EQ(h.Text(kReward), "  625   획득");
    EXPECT_FALSE(h.Visible(kSettlePopUp));
    EXPECT_EQ(Settle().settle_PopUp->color, eng::Color::Clear());
    // Both the text and the row itself are reset, so the next settlement starts from empty, hidden
    // lines.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Line(i), "") << i;
        EXPECT_FALSE(Settle().settleTextArr[static_cast<size_t>(i)]->GetNode()->Parent()->ActiveSelf()) << i;
    }

    // The day's affinities are kept, the unsold pastries thrown away.
    EXPECT_FLOAT_EQ(h.ReadJson("guestData.json")["likeArr"][1].get<float>(), 12.5f);
    EXPECT_TRUE(Prefs().HasKey(PrefKey::FirstLike));
    EXPECT_TRUE(Prefs().HasKey(PrefKey::DayPlaying));
    EXPECT_EQ(Stock(0), 0);
    EXPECT_EQ(h.Text("BurnCanvas/Counter/BagInfo/NumText"), "0 개") << "the bag shows the stock thrown away";

    // The association names the next day, with the clock paused.
    EXPECT_TRUE(h.Visible(kAssociation));
    EXPECT_TRUE(Game().Clock().Stopped());
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 2");
}

TEST_F(SettleTest, BonusesShowUnderTheNetAndArePaidWithIt) {
    // Skill 0 is the profit bonus at 10 percent and skill 2 the leftover bonus at 3 gold a pastry,
    // each with one point.
    SetSkills({{0, {1, 10}}, {2, {1, 3}}});
    AddStock(0, {100, 100, 100, 100});
    SelectFillingNumController& range = *Association().selectFillingNumCtrl;
    range.IsSelectActive = true;
    range.bonusPercent = 5;
    const int gold = Game().goldP();

    CloseWith(3, 5, 1000, 240);
    EXPECT_EQ(Line(5), "+ 625\n(+ 62)\n(+ 12)");
    EXPECT_TRUE(Settle().settle_skill_iconArr[0]->ActiveSelf());
    EXPECT_TRUE(Settle().settle_skill_iconArr[1]->ActiveSelf());
    EXPECT_FALSE(Settle().settle_skill_iconArr[2]->ActiveSelf());

    TapClose();
    // 625 + 62 + 12 + 31 = 730: the 5 percent for the filling-count choice is paid although the
    // net line has no row for it.
    EXPECT_EQ(Game().goldP(), gold + 730);
    EXPECT_EQ(h.Text(kReward), "  730   획득");
    StartDay();
    EXPECT_FALSE(Settle().settle_skill_iconArr[0]->ActiveSelf()) << "the marks go with the next day";
}

TEST_F(SettleTest, HardModeCutsTheNetAfterALostGuestAndPaysGemsOtherwise) {
    struct Case {
        bool lostGuest;
        std::string line;
        int goldPaid;
        int gems;
    };
    // Both passes run on one game, so the skills and the hard day are set up anew and the wallet
    // is read again inside the loop.
    for (Case c : {Case{true, "+ 588", 588, 0}, Case{false, "+ 625", 625, 5}}) {
        SetSkills({{4, {2, 3, 3, 4, 1}}});  // S(4) = 3 + 3 = 6
        Game().Clock().StartHardDay();
        if (c.lostGuest) Game().Clock().LoseGuest();
        const int gold = Game().goldP(), gem = Game().gemP();
        CloseWith(3, 5, 1000, 240);
        EXPECT_EQ(Line(5), c.line);
        // The cut net is written back into the day's values, and the payout and the graph both use
        // that figure.
        EXPECT_EQ(Day().settleValueArr[5], c.goldPaid) << "the record keeps the cut net";
        TapClose();
        EXPECT_EQ(Game().goldP(), gold + c.goldPaid);
        EXPECT_EQ(Game().gemP(), gem + c.gems);
        EXPECT_EQ(h.Visible(GetRewardPopUp::kSecondPath), c.gems > 0);
        if (c.gems > 0) {
            EXPECT_EQ(h.Text(kReward2), "  5   획득");
            auto* banner = h.Scene().Find(GetRewardPopUp::kSecondPath)->GetComponent<GetRewardPopUp>();
            EXPECT_EQ(banner->icon->Sprite(), UIManager::iconArr[1]);
        }
        EXPECT_EQ(Settle().dayGraph->valueList.back(), c.goldPaid);
        StartDay();
        h.Advance(1.5f);
    }
}

TEST_F(SettleTest, ALossShowsRedAndAnEvenDayWhite) {
    struct Case {
        int takings, cost;
        std::string line;
    };
    // The loss is 100 - 250 - 13, the fee being owed on the takings even when the day loses money.
    for (Case c : {Case{100, 250, "<color=#DD413B>-163</color>"}, Case{0, 0, "<color=#FFFFFF>0</color>"}}) {
        const int gold = Game().goldP();
        CloseWith(1, 1, c.takings, c.cost);
        EXPECT_EQ(Line(5), c.line);
        // Red and white come from tags in the text, so the node must not keep the green of a
        // profit.
        EXPECT_NE(Settle().settleTextArr[5]->GetNode()->color, eng::Color::FromBytes(187, 218, 76));
        TapClose();
        EXPECT_EQ(Game().goldP(), gold + Day().settleValueArr[5]) << "a loss is paid in full";
        StartDay();
    }
}

class SettleDebtTest : public SettleTest {
protected:
    /// Settles a day that leaves the wallet at -2,000 and gets to the next settlement.
    void IntoDebt() {
        // Adding the difference brings the wallet to exactly -2,000 whatever it held, and the day
        // settled next nets zero, so the debt stays at that figure.
        Game().AddGold(-2000 - Game().goldP());
        CloseWith(1, 1, 0, 0);
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(h.Visible(kSettleAd)) << "in debt: the ad way is offered";
    }
};

TEST_F(SettleDebtTest, TheAdWayClearsTheDebtAndPaysThreeHundred) {
    IntoDebt();
    // The two buttons stand side by side when both are offered; the close button alone sits at 0.
    EXPECT_EQ(h.Node(kSettleClose)->anchoredPosition.x, -200);
    EXPECT_EQ(h.Node(kSettleAd)->anchoredPosition.x, 200);
    h.Tap(kSettleAd);
    // The tap only starts the ad; the settlement picks up the reward flag on a following frame.
    h.Frame();
    // The wallet ends at 300 rather than 300 above the debt, so the ad is worth 2,300 here while
    // the banner names 300.
    EXPECT_EQ(Game().goldP(), 300);
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 300);
    EXPECT_EQ(h.Text(kReward), "  300   획득");
    EXPECT_FALSE(test::ManagerOf<AdsManager>(h, "AdsManager").isReward) << "the reward is taken";
    EXPECT_TRUE(h.Visible(kAssociation));

    // A later reward belongs to whoever waits for it next, not to this day.
    test::ManagerOf<AdsManager>(h, "AdsManager").isReward = true;
    h.Frames(5);
    EXPECT_EQ(Game().goldP(), 300);
}

TEST_F(SettleDebtTest, ABrokenPrimaryAdStillClearsTheDebtThroughTheFallback) {
    // Only the primary ad is made to fail, and before the button is tapped; the fallback keeps its
    // normal mode and must bring the same reward.
    dynamic_cast<eng::SimulatedAd*>(h.Context().Services().adPrimary)->SetMode(eng::AdMode::Fail);
    IntoDebt();
    h.Tap(kSettleAd);
    h.Frame();
    EXPECT_EQ(Game().goldP(), 300);
    EXPECT_TRUE(h.Visible(kAssociation));
}

TEST_F(SettleDebtTest, ClosingInsteadPaysTheDayAndALaterRewardChangesNothing) {
    // No video anywhere: the ad button waits for a reward that does not come.
    auto* primary = dynamic_cast<eng::SimulatedAd*>(h.Context().Services().adPrimary);
    auto* fallback = dynamic_cast<eng::SimulatedAd*>(h.Context().Services().adFallback);
    primary->SetMode(eng::AdMode::NoAd);
    fallback->SetMode(eng::AdMode::NoAd);
    primary->Show([](eng::AdResult) {});
    fallback->Show([](eng::AdResult) {});
    IntoDebt();
    h.Tap(kSettleAd);
    // A second tap while no reward has come must neither pay nor close the settlement.
    h.Tap(kSettleAd);
    h.Advance(1);
    EXPECT_EQ(Game().goldP(), -2000);
    EXPECT_TRUE(h.Visible(kSettlePopUp));

    TapClose();
    EXPECT_EQ(Game().goldP(), -2000) << "an even day keeps the debt";
    // Closing ends the wait for a reward, so the flag raised afterwards must stay up and leave the
    // debt alone.
    test::ManagerOf<AdsManager>(h, "AdsManager").isReward = true;
    h.Frames(5);
    EXPECT_EQ(Game().goldP(), -2000);
    EXPECT_TRUE(test::ManagerOf<AdsManager>(h, "AdsManager").isReward) << "left for the next consumer";
}

TEST_F(SettleTest, TheSeventhDayIsTheLastTheRecordKeeps) {
    std::vector<int> paid;
    // Eight days are settled, one more than the record holds, with takings from 100 to 107. The
    // net is noted before the tap, and the expected list drops the first day's.
    for (int day = 0; day < 8; ++day) {
        CloseWith(1, 1, 100 + day, 0);
        paid.push_back(Day().settleValueArr[5]);
        TapClose();
        StartDay();
    }
    std::vector<int> kept(paid.end() - 7, paid.end());
    // The saved file and the graph's own list must agree, since the graph draws from the record.
    EXPECT_EQ(h.ReadJson("daygoldData.json")["dayGoldList"].get<std::vector<int>>(), kept);
    EXPECT_EQ(Settle().dayGraph->valueList, kept);
}

}  // namespace
}  // namespace bs::testing
