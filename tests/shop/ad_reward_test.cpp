// The rewarded ad in the shop: one of six gold or six gem rewards per watched
// video, ten a day, the 300 s cooldown written live on the button, both kept
// across a restart, and a new calendar day giving the day's ads back.

#include <set>

#include "harness/managers.h"
#include "core/ads_manager.h"
#include "harness/shop.h"

#include "core/data_base_manager.h"

namespace bs::shoptest {
namespace {

class AdReward : public ShopTest {
protected:
    AdReward() { h.Frames(2); }  // the ad services are set up one frame after the start

    std::string Label() { return h.Text(std::string(shoppath::kAd) + "/Text"); }
    static std::string Idle(int left) { return "보석 or 금화\n <size=33>(" + std::to_string(left) + "/10)</size>"; }
    /// Presses the ad button and lets the reward arrive.
    void Watch() {
        h.Tap(shoppath::kAd);
        h.Frames(2);
    }
    eng::SimulatedAd& Ad(bool primary) {
        auto& s = h.Context().Services();
        return *dynamic_cast<eng::SimulatedAd*>(primary ? s.adPrimary : s.adFallback);
    }
    /// Runs out the cooldown.
    void WaitCooldown() {
        h.Advance(model::Ads::kCooldownSeconds + 1);
        ASSERT_FALSE(Game().Stall().ads.CoolingDown());
    }
};

TEST_F(AdReward, AWatchedVideoPaysOneRewardAndStartsTheCooldownShownOnTheButton) {
    Wallet(1000, 30);
    OpenTab(kAdTab);
    EXPECT_EQ(Label(), Idle(10));
    const int presented = Presenter().presentCount;
    Watch();
    EXPECT_EQ(Presenter().presentCount, presented + 1);
    const int gold = Game().goldP() - 1000, gems = Game().gemP() - 30;
    EXPECT_TRUE((gold > 0) != (gems > 0)) << "gold or gems, never both";
    EXPECT_EQ(Banner(kBanner), "  " + UIManager::GetThousandCommaText(gold > 0 ? gold : gems) + "   획득");
    EXPECT_FALSE(test::ManagerOf<AdsManager>(h, "AdsManager").isReward) << "the reward is taken";
    EXPECT_EQ(Game().Stall().ads.Left(), 9);
    EXPECT_EQ(Prefs().GetInt(PrefKey::AdCount), 9);
    EXPECT_EQ(Stored(PrefKey::AdYear, PrefKey::AdMon, PrefKey::AdDay), "2026-12-24");

    // The cooldown, live on the label; a press during it asks for nothing.
    EXPECT_TRUE(Game().Stall().ads.CoolingDown());
    h.Advance(1.5f);
    EXPECT_EQ(Label(), "04:58");
    h.Tap(shoppath::kAd);
    EXPECT_EQ(Presenter().presentCount, presented + 1);
    // Another tab and back: the label still counts.
    h.Advance(ShopController::kSwitchSeconds);
    h.Tap(std::string(shoppath::kShop) + "/TabGroup/TabBtn1");
    h.Advance(60);
    h.Tap(std::string(shoppath::kShop) + "/TabGroup/TabBtn3");
    h.Frame();
    EXPECT_EQ(Label().substr(0, 3), "03:");
    WaitCooldown();
    EXPECT_EQ(Label(), Idle(9));
}

TEST_F(AdReward, EveryRewardComesFromTheTablesAndBothKindsCome) {
    const ShopTable& t = DataBaseManager::Shop();
    const std::set<int> golds(t.goldReward.begin(), t.goldReward.end());
    const std::set<int> gemSet(t.gemReward.begin(), t.gemReward.end());
    OpenTab(kAdTab);
    int goldTimes = 0, gemTimes = 0;
    for (int i = 0; i < 30; ++i) {
        Game().Stall().ads.Renew();
        const int gold = Game().goldP(), gems = Game().gemP();
        Watch();
        if (Game().goldP() != gold) {
            EXPECT_TRUE(golds.count(Game().goldP() - gold)) << Game().goldP() - gold;
            ++goldTimes;
        } else {
            EXPECT_TRUE(gemSet.count(Game().gemP() - gems)) << Game().gemP() - gems;
            ++gemTimes;
        }
        WaitCooldown();
    }
    EXPECT_EQ(goldTimes + gemTimes, 30);
    EXPECT_GT(goldTimes, 0);
    EXPECT_GT(gemTimes, 0);
}

TEST_F(AdReward, TheTenthAdOfADayLeavesTheButtonDoingNothingUntilTheNextDay) {
    OpenTab(kAdTab);
    for (int i = 0; i < 10; ++i) {
        Watch();
        WaitCooldown();
    }
    EXPECT_EQ(Game().Stall().ads.Left(), 0);
    EXPECT_EQ(Label(), Idle(0));
    const int presented = Presenter().presentCount;
    const int gold = Game().goldP(), gems = Game().gemP();
    Watch();
    EXPECT_EQ(Presenter().presentCount, presented);
    EXPECT_EQ(Game().goldP() + Game().gemP(), gold + gems);

    // After midnight the same session gets its ten back when the button is shown.
    CloseShop();
    SetClock(2026, 12, 25, 0, 0, 5);
    OpenTab(kAdTab);
    EXPECT_EQ(Label(), Idle(10));
    Watch();
    EXPECT_EQ(Game().Stall().ads.Left(), 9);
}

TEST_F(AdReward, TheAllowanceAndTheCooldownSurviveARestart) {
    OpenTab(kAdTab);
    Watch();
    Watch();  // in the cooldown: nothing
    EXPECT_EQ(Game().Stall().ads.Left(), 9);
    h.Advance(100);
    // Quit and start again: the cooldown goes on from where it was.
    h.Restart();
    EXPECT_EQ(test::Game(h).Stall().ads.Left(), 9);
    EXPECT_TRUE(test::Game(h).Stall().ads.CoolingDown());
    EXPECT_NEAR(test::Game(h).Stall().ads.CooldownLeft(), 200, 1);
    OpenTab(kAdTab);
    EXPECT_EQ(Label().substr(0, 3), "03:");

    // The next day the allowance is full again.
    SetClock(2026, 12, 25);
    h.Restart();
    h.Frames(2);
    EXPECT_EQ(test::Game(h).Stall().ads.Left(), 10);
    OpenTab(kAdTab);
    WaitCooldown();
    EXPECT_EQ(Label(), Idle(10));
}

TEST_F(AdReward, WithNoVideoAnywhereNothingIsGivenAndTheNextVideoPaysOnce) {
    for (bool primary : {true, false}) {
        Ad(primary).SetMode(eng::AdMode::NoAd);
        if (Ad(primary).IsLoaded()) Ad(primary).Show([](eng::AdResult) {});
        ASSERT_FALSE(Ad(primary).IsLoaded());
    }
    OpenTab(kAdTab);
    const int gold = Game().goldP(), gems = Game().gemP();
    Watch();
    Watch();
    h.Advance(1);
    EXPECT_EQ(Game().goldP(), gold);
    EXPECT_EQ(Game().gemP(), gems);
    EXPECT_EQ(Game().Stall().ads.Left(), 10);
    EXPECT_FALSE(Game().Stall().ads.CoolingDown());
    EXPECT_TRUE(Shop().adBtn->IsWaitingForAd());

    // A video at last: one reward for the three presses.
    Ad(true).SetMode(eng::AdMode::Ready);
    Ad(true).Load();
    Watch();
    EXPECT_EQ(Game().Stall().ads.Left(), 9);
    EXPECT_NE(Game().goldP() + Game().gemP(), gold + gems);
    EXPECT_FALSE(Shop().adBtn->IsWaitingForAd());
}

TEST_F(AdReward, AVideoClosedEarlyGivesNothing) {
    Presenter().watchToEnd = false;
    OpenTab(kAdTab);
    const int gold = Game().goldP(), gems = Game().gemP();
    Watch();
    EXPECT_EQ(Game().goldP(), gold);
    EXPECT_EQ(Game().gemP(), gems);
    EXPECT_EQ(Game().Stall().ads.Left(), 10);
    EXPECT_FALSE(Game().Stall().ads.CoolingDown());
}

}  // namespace
}  // namespace bs::shoptest
