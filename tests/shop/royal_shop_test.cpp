// The royal-coin shop: six offers of tickets for royal gold, each once per
// calendar day, with its own confirmation and the shortage notice.

#include "harness/shop.h"

#include "core/data_base_manager.h"

namespace bs::shoptest {
namespace {

// Offers are reached two ways: by node path through Offer, for taps and texts, and through
// royalBtnArr, for the button object itself. Whether one is bought shows in three places that the
// tests hold against each other: the SoldOut node, the entry in royalBuyArr and the one stored
// date that all offers share.
class RoyalShop : public ShopTest {
protected:
    std::string Offer(int k, const std::string& part = "") {
        std::string p = std::string(shoppath::kRoyalGroup) + "/LoyalBtn" + std::to_string(k);
        return part.empty() ? p : p + "/" + part;
    }
    std::string Pop(const std::string& part) { return std::string(shoppath::kRoyalPopUp) + "/" + part; }
    RoyalBtn& Btn(int k) { return *Royal().royalBtnArr[static_cast<size_t>(k)]; }
    bool SoldOut(int k) { return h.Visible(Offer(k, "SoldOut")); }
    int Entry(int k) { return Game().playerData.royalBuyArr[static_cast<size_t>(k)]; }
    std::string Date() { return Stored(PrefKey::RoyalYear, PrefKey::RoyalMon, PrefKey::RoyalDay); }
    // The numbers follow RoyalBtn::TicketOf, and the same number picks the picture out of
    // ticketSpriteArr. Any kind other than 0 or 1 reads the gem tickets.
    int Tickets(int kind) {
        const PlayerData& p = Game().playerData;
        return kind == 0 ? p.lotTicket : kind == 1 ? p.goldTicket : p.gemTicket;
    }
    /// Chooses offer k and answers its confirmation.
    void Buy(int k, bool yes = true) {
        // A failed ASSERT below leaves only this helper, so the calling test runs on after it.
        h.Tap(Offer(k));
        ASSERT_TRUE(h.Visible(shoppath::kRoyalPopUp));
        h.Tap(Pop(yes ? "YesBtn" : "NoBtn"));
        // The pop-up closes on either answer, and also when Yes is refused for want of royal gold.
        EXPECT_FALSE(h.Visible(shoppath::kRoyalPopUp));
    }
};

TEST_F(RoyalShop, EachOfferSellsItsTicketsOnceADay) {
    const ShopTable& t = DataBaseManager::Shop();
    Wallet(0, 0, 10000);
    OpenTab(kRoyalShopTab);
    EXPECT_EQ(h.Text(std::string(shoppath::kShop) + "/Scroll4/LoyalText"), "10,000");
    // The expected balance runs through the whole loop, so a wrong charge for one offer also shows
    // in the offers after it.
    int royal = 10000;
    for (int k = 0; k < RoyalBtn::kCount; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<size_t>(k);
        const int kind = RoyalBtn::TicketOf(Btn(k).boxType);
        EXPECT_EQ(static_cast<int>(Btn(k).boxType), t.royalType[i]);
        EXPECT_EQ(h.Text(Offer(k, "PriceText")), UIManager::GetThousandCommaText(t.targetRoyal[i]));
        EXPECT_EQ(h.Text(Offer(k, "CountText")), "× " + std::to_string(t.targetTicket[i]));
        EXPECT_FALSE(SoldOut(k));

        h.Tap(Offer(k));
        ASSERT_TRUE(h.Visible(shoppath::kRoyalPopUp));
        // The confirmation writes the price plain, while the offer's own label groups it: a price
        // of 1000 would read "1000" here and "1,000" there.
        EXPECT_EQ(h.Text(Pop("LoyalText")), std::to_string(t.targetRoyal[i]));
        EXPECT_EQ(h.Text(Pop("TicketText")), std::to_string(t.targetTicket[i]));
        EXPECT_EQ(Royal().ticketIcon->Sprite(), Royal().ticketSpriteArr[static_cast<size_t>(kind)]);
        // Six offers share three ticket counters, so the count is taken afresh before each
        // purchase rather than once before the loop.
        const int before = Tickets(kind);
        h.Tap(Pop("YesBtn"));
        royal -= t.targetRoyal[i];
        EXPECT_EQ(Game().royalP(), royal);
        EXPECT_EQ(Tickets(kind), before + t.targetTicket[i]);
        EXPECT_EQ(Notice(), "구매가 완료되었습니다.");
        EXPECT_TRUE(SoldOut(k));
        EXPECT_FALSE(Btn(k).button->Interactable());
        EXPECT_EQ(Entry(k), 1);
        // The saved file spells the key loyalBuyArr although the member is royalBuyArr. It is read
        // with the shop still open, so the purchase itself has to save.
        EXPECT_EQ(h.ReadJson("playerData.json")["loyalBuyArr"][i], 1);
        EXPECT_EQ(Date(), "2026-12-24");
        // Sold out: a second press opens nothing.
        h.Tap(Offer(k));
        EXPECT_FALSE(h.Visible(shoppath::kRoyalPopUp));
        // Without this wait the next offer's Notice check could pass on the text left over from
        // this purchase.
        WaitNoticeGone();
    }
    // The counters: the top bar's and the tab's own.
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldTicketText"), std::to_string(Tickets(1)));
    EXPECT_EQ(h.Text(std::string(shoppath::kShop) + "/Scroll4/Tickets/GoldTicketText"), std::to_string(Tickets(1)));

    // Restarted the same day: still sold out. On 1 January after a purchase on
    // 31 December... here the 25th: every offer is back and its entry cleared.
    h.Restart();
    OpenTab(kRoyalShopTab);
    for (int k = 0; k < RoyalBtn::kCount; ++k) EXPECT_TRUE(SoldOut(k)) << k;
    CloseShop();
    // The clock moves while the shop is closed, so it is the opening that has to compare the dates
    // and clear the entries.
    SetClock(2026, 12, 25);
    OpenTab(kRoyalShopTab);
    for (int k = 0; k < RoyalBtn::kCount; ++k) {
        EXPECT_FALSE(SoldOut(k)) << k;
        EXPECT_EQ(Entry(k), 0) << k;
    }
}

TEST_F(RoyalShop, TooLittleRoyalGoldTellsSoAndTakesNothing) {
    const int price = DataBaseManager::Shop().targetRoyal[1];
    // One coin short is the closest case that must still be refused.
    Wallet(0, 0, price - 1);
    OpenTab(kRoyalShopTab);
    const int tickets = Tickets(RoyalBtn::TicketOf(Btn(1).boxType));
    Buy(1);
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(Game().royalP(), price - 1);
    EXPECT_EQ(Tickets(RoyalBtn::TicketOf(Btn(1).boxType)), tickets);
    EXPECT_FALSE(SoldOut(1));
    EXPECT_EQ(Entry(1), 0);
    // Date gives "none" while no purchase date is stored; a refused purchase must not write one.
    EXPECT_EQ(Date(), "none");
    // No closes it without a word.
    WaitNoticeGone();
    // The wallet now holds exactly the price, so only the answer No can be what stops the sale.
    Wallet(0, 0, price);
    Buy(1, /*yes=*/false);
    EXPECT_EQ(Game().royalP(), price);
    EXPECT_EQ(Notice(), "");
}

TEST_F(RoyalShop, AnOfferBoughtOn31DecemberIsBackOn1January) {
    Wallet(0, 0, 1000);
    // From here both the month and the day get smaller, 12 to 1 and 31 to 1, so the year has to be
    // compared first.
    SetClock(2026, 12, 31, 23, 59, 0);
    OpenTab(kRoyalShopTab);
    Buy(0);
    EXPECT_TRUE(SoldOut(0));
    // Midnight with the tab open gives it back; buying another offer then does
    // not keep the first one sold out.
    SetClock(2027, 1, 1, 0, 1, 0);
    // One frame is all the open tab gets to see the new date; it is not reopened.
    h.Frame();
    EXPECT_FALSE(SoldOut(0));
    WaitNoticeGone();
    // This purchase moves the shared date to today. Had entry 0 stayed at 1, reopening the tab
    // would read it as bought today and show offer 0 sold out again.
    Buy(2);
    EXPECT_EQ(Date(), "2027-1-1");
    CloseShop();
    OpenTab(kRoyalShopTab);
    EXPECT_FALSE(SoldOut(0));
    EXPECT_EQ(Entry(0), 0);
    EXPECT_TRUE(SoldOut(2));
}

TEST_F(RoyalShop, ShowingTheShopBeforeAnyPurchaseChangesNothing) {
    // A month and a day without a year make half a date, which must not count as a purchase.
    Prefs().SetInt(PrefKey::RoyalMon, 12);
    Prefs().SetInt(PrefKey::RoyalDay, 1);
    h.Restart();
    for (int i = 0; i < 5; ++i) {
        OpenTab(kRoyalShopTab);
        CloseShop();
    }
    for (int k = 0; k < RoyalBtn::kCount; ++k) EXPECT_EQ(Entry(k), 0) << k;
    EXPECT_FALSE(Prefs().HasKey(PrefKey::RoyalMon)) << "a month without its year is cleared";
    EXPECT_EQ(Date(), "none");
}

TEST_F(RoyalShop, AClockSetBackKeepsTheLaterPurchaseSoldOutUntilADayAfterIt) {
    Wallet(0, 0, 1000);
    OpenTab(kRoyalShopTab);
    Buy(0);
    CloseShop();
    // The stored 24th now lies ahead of the clock. Offers return only on a day later than the
    // stored one, so offer 0 stays sold out.
    SetClock(2026, 12, 20);
    OpenTab(kRoyalShopTab);
    EXPECT_TRUE(SoldOut(0));
    WaitNoticeGone();
    // Bought on the 20th, offer 2 still falls under the stored 24th and therefore also waits for
    // the 25th.
    Buy(2);
    EXPECT_EQ(Date(), "2026-12-24") << "the shared date never moves back";
    CloseShop();
    // The same day as the stored one is not a later day, so both offers are still held.
    SetClock(2026, 12, 24);
    OpenTab(kRoyalShopTab);
    EXPECT_TRUE(SoldOut(0));
    EXPECT_TRUE(SoldOut(2));
    CloseShop();
    SetClock(2026, 12, 25);
    OpenTab(kRoyalShopTab);
    EXPECT_FALSE(SoldOut(0));
    EXPECT_FALSE(SoldOut(2));
}

}  // namespace
}  // namespace bs::shoptest
