// The royal-coin shop: six offers of tickets for royal gold, each once per
// calendar day, with its own confirmation and the shortage notice.

#include "harness/shop.h"

#include "core/data_base_manager.h"

namespace bs::shoptest {
namespace {

class RoyalShop : public ShopTest {
protected:
    std::string Offer(int k, const std::string& part = "") {
        std::string p = std::string(shoppath::kLoyalGroup) + "/LoyalBtn" + std::to_string(k);
        return part.empty() ? p : p + "/" + part;
    }
    std::string Pop(const std::string& part) { return std::string(shoppath::kLoyalPopUp) + "/" + part; }
    LoyalBtn& Btn(int k) { return *Loyal().loyalBtnArr[static_cast<size_t>(k)]; }
    bool SoldOut(int k) { return h.Visible(Offer(k, "SoldOut")); }
    int Entry(int k) { return Game().playerData.loyalBuyArr[static_cast<size_t>(k)]; }
    std::string Date() { return Stored(PrefKey::LoyalYear, PrefKey::LoyalMon, PrefKey::LoyalDay); }
    int Tickets(int kind) {
        const PlayerData& p = Game().playerData;
        return kind == 0 ? p.lotTicket : kind == 1 ? p.goldTicket : p.gemTicket;
    }
    /// Chooses offer k and answers its confirmation.
    void Buy(int k, bool yes = true) {
        h.Tap(Offer(k));
        ASSERT_TRUE(h.Visible(shoppath::kLoyalPopUp));
        h.Tap(Pop(yes ? "YesBtn" : "NoBtn"));
        EXPECT_FALSE(h.Visible(shoppath::kLoyalPopUp));
    }
};

TEST_F(RoyalShop, EachOfferSellsItsTicketsOnceADay) {
    const ShopTable& t = DataBaseManager::Shop();
    Wallet(0, 0, 10000);
    OpenTab(kLoyalShopTab);
    EXPECT_EQ(h.Text(std::string(shoppath::kShop) + "/Scroll4/LoyalText"), "10,000");
    int royal = 10000;
    for (int k = 0; k < LoyalBtn::kCount; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<size_t>(k);
        const int kind = LoyalBtn::TicketOf(Btn(k).boxType);
        EXPECT_EQ(static_cast<int>(Btn(k).boxType), t.loyalType[i]);
        EXPECT_EQ(h.Text(Offer(k, "PriceText")), UIManager::GetThousandCommaText(t.targetLoyal[i]));
        EXPECT_EQ(h.Text(Offer(k, "CountText")), "× " + std::to_string(t.targetTicket[i]));
        EXPECT_FALSE(SoldOut(k));

        h.Tap(Offer(k));
        ASSERT_TRUE(h.Visible(shoppath::kLoyalPopUp));
        EXPECT_EQ(h.Text(Pop("LoyalText")), std::to_string(t.targetLoyal[i]));
        EXPECT_EQ(h.Text(Pop("TicketText")), std::to_string(t.targetTicket[i]));
        EXPECT_EQ(Loyal().ticketIcon->Sprite(), Loyal().ticketSpriteArr[static_cast<size_t>(kind)]);
        const int before = Tickets(kind);
        h.Tap(Pop("YesBtn"));
        royal -= t.targetLoyal[i];
        EXPECT_EQ(Game().loyalP(), royal);
        EXPECT_EQ(Tickets(kind), before + t.targetTicket[i]);
        EXPECT_EQ(Notice(), "구매가 완료되었습니다.");
        EXPECT_TRUE(SoldOut(k));
        EXPECT_FALSE(Btn(k).button->Interactable());
        EXPECT_EQ(Entry(k), 1);
        EXPECT_EQ(h.ReadJson("playerData.json")["loyalBuyArr"][i], 1);
        EXPECT_EQ(Date(), "2026-12-24");
        // Sold out: a second press opens nothing.
        h.Tap(Offer(k));
        EXPECT_FALSE(h.Visible(shoppath::kLoyalPopUp));
        WaitNoticeGone();
    }
    // The counters: the top bar's and the tab's own.
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldTicketText"), std::to_string(Tickets(1)));
    EXPECT_EQ(h.Text(std::string(shoppath::kShop) + "/Scroll4/Tickets/GoldTicketText"), std::to_string(Tickets(1)));

    // Restarted the same day: still sold out. On 1 January after a purchase on
    // 31 December... here the 25th: every offer is back and its entry cleared.
    h.Restart();
    OpenTab(kLoyalShopTab);
    for (int k = 0; k < LoyalBtn::kCount; ++k) EXPECT_TRUE(SoldOut(k)) << k;
    CloseShop();
    SetClock(2026, 12, 25);
    OpenTab(kLoyalShopTab);
    for (int k = 0; k < LoyalBtn::kCount; ++k) {
        EXPECT_FALSE(SoldOut(k)) << k;
        EXPECT_EQ(Entry(k), 0) << k;
    }
}

TEST_F(RoyalShop, TooLittleRoyalGoldTellsSoAndTakesNothing) {
    const int price = DataBaseManager::Shop().targetLoyal[1];
    Wallet(0, 0, price - 1);
    OpenTab(kLoyalShopTab);
    const int tickets = Tickets(LoyalBtn::TicketOf(Btn(1).boxType));
    Buy(1);
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(Game().loyalP(), price - 1);
    EXPECT_EQ(Tickets(LoyalBtn::TicketOf(Btn(1).boxType)), tickets);
    EXPECT_FALSE(SoldOut(1));
    EXPECT_EQ(Entry(1), 0);
    EXPECT_EQ(Date(), "none");
    // No closes it without a word.
    WaitNoticeGone();
    Wallet(0, 0, price);
    Buy(1, /*yes=*/false);
    EXPECT_EQ(Game().loyalP(), price);
    EXPECT_EQ(Notice(), "");
}

TEST_F(RoyalShop, AnOfferBoughtOn31DecemberIsBackOn1January) {
    Wallet(0, 0, 1000);
    SetClock(2026, 12, 31, 23, 59, 0);
    OpenTab(kLoyalShopTab);
    Buy(0);
    EXPECT_TRUE(SoldOut(0));
    // Midnight with the tab open gives it back; buying another offer then does
    // not keep the first one sold out.
    SetClock(2027, 1, 1, 0, 1, 0);
    h.Frame();
    EXPECT_FALSE(SoldOut(0));
    WaitNoticeGone();
    Buy(2);
    EXPECT_EQ(Date(), "2027-1-1");
    CloseShop();
    OpenTab(kLoyalShopTab);
    EXPECT_FALSE(SoldOut(0));
    EXPECT_EQ(Entry(0), 0);
    EXPECT_TRUE(SoldOut(2));
}

TEST_F(RoyalShop, ShowingTheShopBeforeAnyPurchaseChangesNothing) {
    Prefs().SetInt(PrefKey::LoyalMon, 12);
    Prefs().SetInt(PrefKey::LoyalDay, 1);
    for (int i = 0; i < 5; ++i) {
        OpenTab(kLoyalShopTab);
        CloseShop();
    }
    for (int k = 0; k < LoyalBtn::kCount; ++k) EXPECT_EQ(Entry(k), 0) << k;
    EXPECT_FALSE(Prefs().HasKey(PrefKey::LoyalMon)) << "a month without its year is cleared";
    EXPECT_EQ(Date(), "none");
}

TEST_F(RoyalShop, AClockSetBackKeepsTheLaterPurchaseSoldOutUntilADayAfterIt) {
    Wallet(0, 0, 1000);
    OpenTab(kLoyalShopTab);
    Buy(0);
    CloseShop();
    SetClock(2026, 12, 20);
    OpenTab(kLoyalShopTab);
    EXPECT_TRUE(SoldOut(0));
    WaitNoticeGone();
    Buy(2);
    EXPECT_EQ(Date(), "2026-12-24") << "the shared date never moves back";
    CloseShop();
    SetClock(2026, 12, 24);
    OpenTab(kLoyalShopTab);
    EXPECT_TRUE(SoldOut(0));
    EXPECT_TRUE(SoldOut(2));
    CloseShop();
    SetClock(2026, 12, 25);
    OpenTab(kLoyalShopTab);
    EXPECT_FALSE(SoldOut(0));
    EXPECT_FALSE(SoldOut(2));
}

}  // namespace
}  // namespace bs::shoptest
