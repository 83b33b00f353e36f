// The upgrade pop-up on the real screen: the currencies each band takes, the
// payment slider's cost and chance, attempts that succeed, fail or fall short,
// the result pop-up's timing, and the sold-out card at the highest level.

#include "harness/upgrades.h"
#include "harness/managers.h"

#include "grill/filling_bag_controller.h"
#include "grill/material_select_button.h"
#include "upgrades/upgrade_rules.h"

namespace bs::upgradetest {
namespace {

// Drives the filling upgrade pop-up with filling 0, from the open shop to the result. A test sets
// a level, opens the pop-up, switches currencies on, moves the payment slider and confirms. The
// order matters: the slider works only once a currency is chosen, and the currencies are locked
// while the slider is above 0. Below a 100 percent chance an attempt may go either way, so
// AttemptUntil repeats it until the wanted outcome comes. Several tests count on the 1000 gold a
// new game starts with.
class UpgradePopUpTest : public UpgradesTest {
protected:
    void SetUp() override { OpenShop(); }
    std::string Gold() { return h.Text(Up("PriceGroup/GoldBox/Text")); }
    std::string Royal() { return h.Text(Up("PriceGroup/LoyalBox/Text")); }
    std::string Chance() { return h.Text(Up("MatNowText")); }
    // Tells whether the currency can be chosen now, not whether it is chosen. It is false when the
    // level's band does not take the currency, and also while an amount is set on the slider.
    bool Offered(const char* toggle) { return ToggleOf(toggle).Interactable(); }
    const Filling& Red() { return Fillings().fillingTable[0]; }
    /// Attempts with `toggles` chosen and `share` paid until one ends the way asked
    /// (at most 60 tries); what the last one cost, in {gold, royal gold, gems}.
    struct Spent { int gold, royal, gem; };
    // The toggles must be off and the slider at 0 on entry, because Toggle switches a currency
    // over and would turn a chosen one off. Later passes rely on the pop-up clearing both after an
    // attempt. On the wanted outcome it returns with the result still open, so the caller can
    // check it or has to close it.
    Spent AttemptUntil(bool success, std::initializer_list<const char*> toggles, float share) {
        for (int i = 0; i < 60; ++i) {
            // Read anew on each pass, because an unwanted success has moved the level up by one.
            int level = Fillings().Fillings().Level(0);
            for (const char* t : toggles) Toggle(t);
            Pay(share);
            const Spent before{Game().goldP(), Game().royalP(), Game().gemP()};
            h.Tap(Up("YesBtn"));
            const Spent after{Game().goldP(), Game().royalP(), Game().gemP()};
            // Only the level decides. A refused attempt leaves it unchanged too and so counts as a
            // failure that cost nothing, which is why callers waiting for a failure also check
            // what was spent.
            bool succeeded = Fillings().Fillings().Level(0) == level + 1;
            if (succeeded == success) return {before.gold - after.gold, before.royal - after.royal, before.gem - after.gem};
            CloseResult();
        }
        // ADD_FAILURE records the failure without returning, which suits a function with a return
        // value; ASSERT macros need a void one. The caller then goes on with zero costs.
        ADD_FAILURE() << "no attempt ended as asked";
        return {};
    }
};

TEST_F(UpgradePopUpTest, TheSliderBuysItsShareOfTheBandsChanceForTheSameShareOfThePrice) {
    SetLevel(0, 60);
    OpenUpgrade(0);
    EXPECT_EQ(h.Text(Up("MatNameText")), "팥");
    EXPECT_EQ(h.Text(Up("MatNowLvText")), "Lv. 60");
    EXPECT_EQ(h.Text(Up("MatAfterLvText")), "Lv. 61");
    EXPECT_EQ(h.Text(Up("NowBox/Text")),
              fmt::format("제작 가격 : {}\n판매 가격 : {}", Red().FillingPriceAt(60), Red().SellPriceAt(60)));
    EXPECT_EQ(h.Text(Up("AfterBox/Text")),
              fmt::format("제작 가격 : {}\n판매 가격 : {}", Red().FillingPriceAt(61), Red().SellPriceAt(61)));
    EXPECT_EQ(Pop().upgrade_goldPrice, upgrade::GoldPrice(Red(), 60));
    EXPECT_FALSE(Pop().fillingPercentExpBar->Interactable()) << "no currency chosen yet";
    EXPECT_FALSE(YesInteractable());

    // A fixed price makes the labels easy to work out: half of 1234 is 617, and half of the band's
    // 90 percent is 45.0.
    Pop().SetUpgradeGoldPrice(1234);
    Toggle("GoldToggle");
    EXPECT_TRUE(h.Visible(Up("PriceGroup/GoldBox")));
    EXPECT_TRUE(Pop().fillingPercentExpBar->Interactable());
    EXPECT_TRUE(h.Visible(Up("MatPersentExpBar/Handle Slide Area")));

    Pay(0.5f);
    EXPECT_EQ(Gold(), "617");
    EXPECT_EQ(Chance(), "45.0");
    EXPECT_TRUE(YesInteractable());
    for (const char* t : {"GoldToggle", "LoyalToggle", "GemToggle"})
        EXPECT_FALSE(Offered(t)) << t << ": the currency cannot change while an amount is chosen";
    // One hundredth of 1234 is 12.34, shown as 12, and one hundredth of 90 percent is 0.9.
    Pay(0.01f);
    EXPECT_EQ(Gold(), "12");
    EXPECT_EQ(Chance(), "0.9");
    // 0.02 of 30 is 0.6, less than one whole gold, which brings the minimum price into play.
    Pop().SetUpgradeGoldPrice(30);
    Pay(0.02f);
    EXPECT_EQ(Gold(), "1") << "any share above 0 costs at least 1";

    // Back at 0 the currencies are unlocked again. The chance then reads "0", without the decimal
    // that other amounts show.
    Pay(0);
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(Chance(), "0");
    EXPECT_FALSE(YesInteractable());
    EXPECT_TRUE(Offered("GoldToggle"));
    EXPECT_TRUE(Offered("GemToggle"));

    // The gem option adds its ten points, on the label and in the chance.
    Toggle("GemToggle");
    EXPECT_TRUE(h.Visible(Up("MatAddText")));
    EXPECT_TRUE(h.Visible(Up("PriceGroup/GemBox")));
    // Gold is still chosen, and the gem option comes on top of it: 0.5 x 90 + 10 = 55.0.
    Pay(0.5f);
    EXPECT_EQ(Chance(), "55.0");

    // Closing has to clear the toggles, the price box and the slider, or the next opening would
    // start with an old choice.
    h.Tap(Up("NoBtn"));
    EXPECT_FALSE(h.Visible(kUp));
    EXPECT_FALSE(ToggleOf("GoldToggle").IsOn());
    EXPECT_FALSE(ToggleOf("GemToggle").IsOn());
    EXPECT_FALSE(h.Visible(Up("PriceGroup/GoldBox")));
    EXPECT_EQ(Pop().fillingPercentExpBar->Value(), 0);
    EXPECT_EQ(Game().goldP(), 1000) << "nothing was spent";
}

TEST_F(UpgradePopUpTest, EachBandTakesItsOwnCurrencies) {
    struct Case { int level; float chance; bool gold, royal, gem; };
    // The levels stand on both sides of the band edges, 50 and 51, then 100 and 101. The last one,
    // 119, is the highest level that can still be upgraded.
    for (Case c : {Case{50, 100, true, false, false}, {51, 90, true, false, true}, {100, 90, true, false, true},
                   {101, 75, false, true, true}, {119, 75, false, true, true}}) {
        SetLevel(0, c.level);
        OpenUpgrade(0);
        EXPECT_EQ(Pop().targetPercent, c.chance) << c.level;
        EXPECT_EQ(Offered("GoldToggle"), c.gold) << c.level;
        EXPECT_EQ(Offered("LoyalToggle"), c.royal) << c.level;
        EXPECT_EQ(Offered("GemToggle"), c.gem) << c.level;
        // The royal price is worked out at every level, also in the bands where royal gold cannot
        // be chosen.
        EXPECT_EQ(Pop().upgrade_royalPrice, upgrade::RoyalPrice(Red(), c.level)) << c.level;
        h.Tap(Up("NoBtn"));
    }
}

TEST_F(UpgradePopUpTest, APaidUpgradeRaisesTheLevelEverywhereAndShowsItsResult) {
    OpenUpgrade(0);
    Toggle("GoldToggle");
    // At level 1 the full price buys a 100 percent chance, so one attempt is enough and
    // AttemptUntil is not needed.
    Pay(1);
    const int price = upgrade::GoldPrice(Red(), 1);
    EXPECT_EQ(Gold(), UIManager::GetThousandCommaText(price));
    EXPECT_EQ(Chance(), "100.0");
    h.Tap(Up("YesBtn"));

    EXPECT_EQ(Game().goldP(), 1000 - price);
    EXPECT_EQ(Fillings().Fillings().Level(0), 2);
    EXPECT_EQ(h.ReadJson("burnData.json")["matLvArr"][0].get<int>(), 2);
    EXPECT_EQ(h.Text(Card(0, "LvBar/MatText")), "Lv.2 / Lv.120");
    // The filling bag's entry is checked without opening the bag again, so the upgrade has to
    // update its level and cost by itself.
    EXPECT_EQ(::test::PastryMgr()->fillingBag->entries[0]->materialText->Text(), "Lv.2 팥");
    EXPECT_EQ(::test::PastryMgr()->fillingBag->entries[0]->buyText->Text(),
              fmt::format("제작 비용 : {}", Red().FillingPriceAt(2)));

    // The pop-up under the result is ready for the next level, no currency chosen.
    EXPECT_EQ(h.Text(Up("MatNowLvText")), "Lv. 2");
    EXPECT_EQ(h.Text(Up("MatAfterLvText")), "Lv. 3");
    EXPECT_EQ(Pop().upgrade_goldPrice, upgrade::GoldPrice(Red(), 2));
    EXPECT_FALSE(ToggleOf("GoldToggle").IsOn());
    EXPECT_FALSE(Pop().fillingPercentExpBar->Interactable());
    EXPECT_EQ(Chance(), "0");
    EXPECT_FALSE(YesInteractable());

    // The result: the success group grows in, its sparkles after 0.2 s, the tip and
    // the back button after another 0.2 s.
    EXPECT_TRUE(h.Visible(kResult));
    EXPECT_TRUE(h.Visible(std::string(kResult) + "/SucGroup"));
    EXPECT_FALSE(h.Visible(std::string(kResult) + "/SucGroup/SucEffect"));
    EXPECT_FALSE(Pop().result_backBtn->Interactable());
    // 0.25 s is past the first 0.2 s step but short of the second at 0.4 s, so the sparkles are
    // there and the tip is not.
    h.Advance(0.25f);
    EXPECT_TRUE(h.Visible(std::string(kResult) + "/SucGroup/SucEffect"));
    EXPECT_FALSE(h.Visible(std::string(kResult) + "/TipText"));
    h.Tap(std::string(kResult) + "/BackBtn");
    EXPECT_TRUE(h.Visible(kResult)) << "the back button waits for the show";
    // Now 0.5 s in all, past both steps, so the same tap closes the result.
    h.Advance(0.25f);
    EXPECT_TRUE(h.Visible(std::string(kResult) + "/TipText"));
    EXPECT_EQ(h.Text(std::string(kResult) + "/SucGroup/LevelText"), "팥 Lv.2");
    h.Tap(std::string(kResult) + "/BackBtn");
    EXPECT_FALSE(h.Visible(kResult));
    // The success group is hidden along with the result, so that a later failure does not show it.
    EXPECT_FALSE(h.Visible(std::string(kResult) + "/SucGroup"));
    EXPECT_TRUE(h.Visible(kUp));
}

TEST_F(UpgradePopUpTest, AFailedAttemptKeepsThePriceAndTheGemsAndTheLevel) {
    SetLevel(0, 60);
    OpenUpgrade(0);
    Toggle("GoldToggle");
    Toggle("GemToggle");
    Pay(0.01f);
    // One hundredth of 90 percent is 0.9, and the gem option adds its full 10 points however small
    // the share: 10.9.
    EXPECT_EQ(Chance(), "10.9");
    // ShareCost takes the share in whole percent, so the 1 here is the slider's 0.01.
    const int cost = upgrade::ShareCost(upgrade::GoldPrice(Red(), 60), 1);
    EXPECT_EQ(Gold(), UIManager::GetThousandCommaText(cost));
    // The slider goes to 0 first because the toggles cannot be switched while an amount is chosen.
    Pay(0);
    for (const char* t : {"GoldToggle", "GemToggle"}) Toggle(t);  // off again: AttemptUntil chooses them

    // With a 10.9 percent chance about nine attempts in ten fail, so the wanted failure usually
    // comes on the first pass.
    Spent spent = AttemptUntil(false, {"GoldToggle", "GemToggle"}, 0.01f);
    EXPECT_EQ(spent.gold, cost);
    EXPECT_EQ(spent.gem, upgrade::kGemPrice);
    EXPECT_EQ(Fillings().Fillings().Level(0), 60);
    EXPECT_TRUE(h.Visible(std::string(kResult) + "/FailGroup"));
    EXPECT_FALSE(h.Visible(std::string(kResult) + "/SucGroup"));
    // After a failure the back button opens at 0.4 s: still closed at 0.3 s, open at 0.45 s.
    h.Advance(0.3f);
    EXPECT_FALSE(Pop().result_backBtn->Interactable());
    h.Advance(0.15f);
    EXPECT_TRUE(Pop().result_backBtn->Interactable()) << "0.4 s after a failure";
}

TEST_F(UpgradePopUpTest, AShortfallSpendsNothingAndLeavesThePopUpAsItWas) {
    SetLevel(0, 60);
    OpenUpgrade(0);
    Pop().SetUpgradeGoldPrice(5000);
    Toggle("GoldToggle");
    Pay(1);
    h.Tap(Up("YesBtn"));
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(Game().goldP(), 1000);
    // The chosen amount stays after a refusal, unlike after a paid attempt, which resets the
    // slider and the currency.
    EXPECT_EQ(Gold(), "5,000");
    EXPECT_EQ(Pop().fillingPercentExpBar->Value(), 1);
    EXPECT_FALSE(h.Visible(kResult));
    h.Advance(1.1f);

    // Enough gold, too few gems for the gem option.
    h.Tap(Up("NoBtn"));
    OpenUpgrade(0);
    // Takes away all the gems and gives back one fewer than the option costs, whatever the balance
    // was.
    Game().AddGems(-Game().gemP() + upgrade::kGemPrice - 1);
    // 100 is well within the 1000 gold held, so only the gems fall short. The gold must stay whole
    // as well, which means both balances are checked before either is charged.
    Pop().SetUpgradeGoldPrice(100);
    Toggle("GoldToggle");
    Toggle("GemToggle");
    Pay(1);
    h.Tap(Up("YesBtn"));
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(Game().goldP(), 1000);
    EXPECT_EQ(Game().gemP(), upgrade::kGemPrice - 1);
    h.Advance(1.1f);

    // A price label that does not read as an amount refuses the attempt.
    Pop().goldText->SetText("??");
    h.Tap(Up("YesBtn"));
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(Game().goldP(), 1000);
    EXPECT_EQ(Fillings().Fillings().Level(0), 60);
}

TEST_F(UpgradePopUpTest, RoyalGoldPaysFromLevel101AndTheLastLevelSellsOut) {
    SetLevel(0, 101);
    // The large balances let AttemptUntil pay for several failed attempts, since a failure keeps
    // what was paid.
    Game().AddRoyalGold(1000000);
    Game().AddGems(1000);
    OpenUpgrade(0);
    // 75 percent for the band plus 10 for the gems gives 85 percent on each attempt.
    AttemptUntil(true, {"LoyalToggle", "GemToggle"}, 1);
    CloseResult();
    EXPECT_EQ(h.Text(Up("MatNowLvText")), "Lv. 102");
    EXPECT_EQ(Pop().upgrade_goldPrice, upgrade::GoldPrice(Red(), 102));
    EXPECT_EQ(Pop().upgrade_royalPrice, upgrade::RoyalPrice(Red(), 102));
    Toggle("LoyalToggle");
    Pay(1);
    EXPECT_EQ(Royal(), UIManager::GetThousandCommaText(upgrade::RoyalPrice(Red(), 102)));
    // Brings the slider back to 0 so that the next line can switch royal gold off again.
    Pay(0);
    Toggle("LoyalToggle");
    h.Tap(Up("NoBtn"));

    SetLevel(0, 119);
    OpenUpgrade(0);
    // Without the gem option the chance is the band's 75 percent, so more than one attempt may be
    // needed.
    AttemptUntil(true, {"LoyalToggle"}, 1);
    CloseResult();
    // The pop-up stays open at level 120 with its next-level texts empty and no currency on offer,
    // so no further attempt can be started from it.
    EXPECT_EQ(h.Text(Up("MatNowLvText")), "Lv. 120");
    EXPECT_EQ(h.Text(Up("MatAfterLvText")), "");
    EXPECT_EQ(h.Text(Up("AfterBox/Text")), "");
    for (const char* t : {"GoldToggle", "LoyalToggle", "GemToggle"}) EXPECT_FALSE(Offered(t)) << t;
    h.Tap(Up("NoBtn"));

    // The card: the MAX plate, and a touch goes through to the list.
    EXPECT_TRUE(h.Visible(Card(0, "PriceBack/SoldText")));
    EXPECT_FALSE(h.Visible(Card(0, "PriceBack/PriceText")));
    EXPECT_EQ(h.Node(Card(0, "PriceBack"))->GetComponent<eng::Image>()->Sprite(), Btn(0).soldOutSprite);
    h.Tap(Card(0, "HitBox"));
    EXPECT_FALSE(h.Visible(kUp));
    // Calls the handler without a touch, so the check for the highest level has to be in the
    // handler too, not only in how the card takes touches.
    Btn(0).BuyBtnUp();
    EXPECT_FALSE(h.Visible(kUp)) << "not even when asked directly";
}

}  // namespace
}  // namespace bs::upgradetest
