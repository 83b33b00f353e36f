// The shop's filling list: a new player's cards, buying the next filling through
// the confirm pop-up (and everything that follows it), and the free filling every
// third day end.

#include "harness/upgrades.h"
#include "harness/settlement.h"
#include "harness/managers.h"

#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "grill/pastry_box_controller.h"
#include "grill/filling_bag_controller.h"
#include "grill/quick_filling_button.h"
#include "grill/select_filling_num_controller.h"
#include "grill/material_select_button.h"
#include "grill/stock_bag_controller.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs::upgradetest {
namespace {


class FillingListTest : public UpgradesTest {
protected:
    bool Shown(int k, const char* part) { return h.Visible(Card(k, part)); }
    /// The open day ends and its settlement is closed: the association opens.
    void EndDay() {
        ASSERT_TRUE(::test::DayMgr()->IsOpen());
        ::test::DayMgr()->CloseDay();
        for (int i = 0; i < 600 && !test::Settlement(h.Scene())->IsWaitingForButton(); ++i) h.Frame();
        h.Tap(kSettleClose);
        ASSERT_TRUE(test::Association(h.Scene())->IsOpen());
    }
    int SavedFreeCount() { return h.ReadJson("playerData.json").value("freeCount", -1); }
    bool SavedOwned(int k) { return h.ReadJson("burnData.json")["matArr"][static_cast<size_t>(k)].get<bool>(); }
    int SavedLevel(int k) { return h.ReadJson("burnData.json")["matLvArr"][static_cast<size_t>(k)].get<int>(); }
    bool QuickIconShown(int k) {
        std::vector<QuickFillingButton*> row;
        h.Scene().Root()->GetComponentsInChildren(row);
        for (QuickFillingButton* b : row)
            if (b->idx == k) return b->iconImage && b->iconImage->GetNode()->ActiveSelf();  // the row is under the shop
        return false;
    }
};

TEST_F(FillingListTest, ANewPlayerOwnsTheFirstFillingAndSeesTheSecondForSale) {
    h.Tap(kAssociationExit);
    h.Tap("UserCanvas/TopBar/ShopBtn");
    ASSERT_TRUE(h.Visible(kShop)) << "the top bar's shop button opens the shop on its filling tab";
    EXPECT_TRUE(h.Visible(kList));

    EXPECT_EQ(h.Text(Card(0, "NameText")), "팥");
    EXPECT_EQ(h.Text(Card(0, "LvBar/MatText")), "Lv.1 / Lv.120");
    EXPECT_EQ(h.Text(Card(0, "PriceBack/PriceText")), "강화하기");
    EXPECT_FALSE(Shown(0, "PriceBack/icon"));
    EXPECT_FALSE(Shown(0, "DayText"));

    const Filling& second = Fillings().fillingTable[1];
    EXPECT_EQ(h.Text(Card(1, "NameText")), second.name_ko);
    EXPECT_EQ(h.Text(Card(1, "PriceBack/PriceText")), UIManager::GetThousandCommaText(second.buy_price));
    EXPECT_TRUE(Shown(1, "PriceBack/icon"));
    EXPECT_EQ(h.Text(Card(1, "DayText")), "3일 뒤, 무료 획득");
    EXPECT_FALSE(Shown(1, "LvBar"));
    EXPECT_FALSE(Shown(1, "Lock"));

    for (int k = 2; k < kFillingCount; ++k) {
        EXPECT_TRUE(Shown(k, "Lock")) << k;
        EXPECT_FALSE(Shown(k, "NameText")) << k;
        EXPECT_FALSE(Shown(k, "PriceBack")) << k;
        EXPECT_FALSE(Shown(k, "DayText")) << k;
        EXPECT_EQ(h.Node(Card(k))->color, GameManager::hexToColor("2A2A2A")) << k;
    }
    // A locked card takes no touch: neither a purchase nor an upgrade opens.
    for (int k : {2, 3}) {
        h.Tap(Card(k, "HitBox"));
        EXPECT_FALSE(h.Visible(kJudge)) << k;
        EXPECT_FALSE(h.Visible(kUp)) << k;
    }
}

TEST_F(FillingListTest, BuyingTheNextFillingOwnsItEverywhereAtOnce) {
    // During a day, from the top bar (the association's selector is not shown).
    h.Tap(kAssociationExit);
    h.Tap("UserCanvas/TopBar/ShopBtn");
    ASSERT_TRUE(h.Visible(kShop));
    const Filling& second = Fillings().fillingTable[1];
    ASSERT_GT(second.buy_price, Game().goldP());

    // Short of gold: the notice, and nothing changes.
    h.Tap(Card(1, "HitBox"));
    ASSERT_TRUE(h.Visible(kJudge));
    EXPECT_EQ(h.Text(std::string(kJudge) + "/MatArea/NameText"), second.name_ko);
    EXPECT_EQ(h.Text(std::string(kJudge) + "/MatArea/PriceText"), UIManager::GetThousandCommaText(second.buy_price));
    h.Tap(std::string(kJudge) + "/YesBtn");
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_FALSE(Fillings().Fillings().Owned(1));
    EXPECT_FALSE(SavedOwned(1));
    EXPECT_EQ(Game().goldP(), 1000);
    h.Advance(1.1f);

    Game().AddGold(second.buy_price);
    h.Tap(Card(1, "HitBox"));
    h.Tap(std::string(kJudge) + "/YesBtn");
    EXPECT_EQ(Notice(), "구매가 완료되었습니다.");
    EXPECT_EQ(Game().goldP(), 1000);
    EXPECT_TRUE(Fillings().Fillings().Owned(1));
    EXPECT_TRUE(SavedOwned(1));
    EXPECT_EQ(SavedLevel(1), 1);
    EXPECT_TRUE(eng::GetServices().prefs->HasKey(PrefKey::FirstFilling));

    // The list: the bought card is owned, the one after it is for sale now.
    EXPECT_EQ(h.Text(Card(1, "LvBar/MatText")), "Lv.1 / Lv.120");
    EXPECT_EQ(h.Text(Card(1, "PriceBack/PriceText")), "강화하기");
    EXPECT_FALSE(Shown(2, "Lock"));
    EXPECT_EQ(h.Text(Card(2, "PriceBack/PriceText")),
              UIManager::GetThousandCommaText(Fillings().fillingTable[2].buy_price));
    // The stock box, the filling bag's entry and the filling row know it too.
    PastryBoxController* box = ::test::PastryMgr()->stockBag->Box(1);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->locker->ActiveSelf());
    MaterialSelectButton* entry = ::test::PastryMgr()->fillingBag->entries[1];
    EXPECT_EQ(entry->materialText->Text(), "Lv.1 " + second.name_ko);
    EXPECT_TRUE(QuickIconShown(1)) << "the quick button shows without waiting for the row to be shown again";

    h.Restart();
    EXPECT_TRUE(::test::PastryMgr()->Fillings().Owned(1)) << "the purchase is saved";
}

TEST_F(FillingListTest, EveryThirdDayEndGivesTheNextFillingFree) {
    h.Tap(kAssociationExit);  // the first close since the start: the countdown runs from now on
    EXPECT_EQ(Game().playerData.freeCount, 3);
    for (int left : {2, 1}) {
        EndDay();
        EXPECT_EQ(Game().playerData.freeCount, left);
        EXPECT_EQ(SavedFreeCount(), left);
        EXPECT_FALSE(Fillings().Fillings().Owned(1));
        OpenShop();
        EXPECT_EQ(h.Text(Card(1, "DayText")), fmt::format("{}일 뒤, 무료 획득", left));
        Shell().CloseShopBtnDown();
        h.Tap(kAssociationExit);
    }
    EndDay();
    EXPECT_TRUE(Fillings().Fillings().Owned(1)) << "the third day end gives filling 1";
    EXPECT_EQ(Fillings().Fillings().Level(1), 1);
    EXPECT_TRUE(SavedOwned(1));
    EXPECT_EQ(Game().playerData.freeCount, 3);
    EXPECT_EQ(SavedFreeCount(), 3);
    EXPECT_FALSE(h.Visible(kNotice)) << "a free filling comes without a notice";
    OpenShop();
    EXPECT_EQ(h.Text(Card(1, "PriceBack/PriceText")), "강화하기");
    EXPECT_EQ(h.Text(Card(2, "DayText")), "3일 뒤, 무료 획득") << "filling 2 is the next to buy";
    EXPECT_EQ(::test::PastryMgr()->stockBag->Box(1)->locker->ActiveSelf(), false);
}

TEST_F(FillingListTest, TheCountdownWaitsForTheFirstCloseAndStopsWhenAllAreOwned) {
    // A day that ends before the screen was closed once since the start (the
    // tutorial's day) does not count.
    Links::Fillings().StartFreeFillingCountdown();
    EXPECT_EQ(Game().playerData.freeCount, 3);

    h.Tap(kAssociationExit);
    for (int k = 0; k < kFillingCount; ++k) SetLevel(k, 1);
    EndDay();
    EXPECT_EQ(Game().playerData.freeCount, 3) << "nothing is left to give";
}

TEST_F(FillingListTest, AFifthFillingGivenAtTheDayEndOffersTheDaysChoiceAtOnce) {
    h.Tap(kAssociationExit);
    for (int k = 1; k < 4; ++k) SetLevel(k, 1);
    Game().playerData.freeCount = 1;
    EndDay();  // the association screen is shown, then filling 4 comes free
    ASSERT_TRUE(Fillings().Fillings().Owned(4));
    ASSERT_NE(Fillings().Selector(), nullptr);
    EXPECT_TRUE(Fillings().Selector()->GetIsSelectActive()) << "five fillings owned: the selector offers its choice";
    EXPECT_EQ(Fillings().Selector()->stepMax, 5);
}

}  // namespace
}  // namespace bs::upgradetest
