// The gem-for-gold exchange: the card's prices in the confirm pop-up, the shell's
// Yes answered by the shop, a debt cleared first, and a shortage told.

#include "harness/shop.h"

#include "core/data_base_manager.h"

namespace bs::shoptest {
namespace {

class Exchange : public ShopTest {
protected:
    // `k` counts from 0 and is also the index into the table's price arrays, so a card and its
    // prices are found with the same number.
    std::string Card(int k, const std::string& part = "") {
        std::string p = std::string(shoppath::kExchange) + "/ExchangeBtn" + std::to_string(k);
        return part.empty() ? p : p + "/" + part;
    }
    /// The card giving `gold`, from the table.
    int CardFor(int gold) {
        // Looked up by amount, so the tests don't depend on the order of the cards. A miss is
        // recorded as a failure and still returns 0, because GoogleTest's fatal assertions can't
        // be used in a function that returns a value.
        const ShopTable& t = DataBaseManager::Shop();
        for (int k = 0; k < ShopTable::kCount; ++k)
            if (t.changeGold[static_cast<size_t>(k)] == gold) return k;
        ADD_FAILURE() << "no exchange gives " << gold;
        return 0;
    }
    void Yes() { h.Tap(std::string(kJudge) + "/YesBtn"); }
};

TEST_F(Exchange, EveryCardShowsItsPricesAndAsksFirst) {
    const ShopTable& t = DataBaseManager::Shop();
    OpenTab(kExchangeTab);
    for (int k = 0; k < ShopTable::kCount; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<size_t>(k);
        EXPECT_EQ(h.Text(Card(k, "GoldText")), UIManager::GetThousandCommaText(t.changeGold[i]));
        EXPECT_EQ(h.Text(Card(k, "GemText")), UIManager::GetThousandCommaText(t.changeGem[i]));
        h.Tap(Card(k));
        // Fatal, since everything after it reads or taps inside the pop-up.
        ASSERT_TRUE(h.Visible(kJudge));
        EXPECT_TRUE(h.Visible(std::string(kJudge) + "/ShopArea"));
        EXPECT_EQ(h.Text(std::string(kJudge) + "/ShopArea/GemText"), UIManager::GetThousandCommaText(t.changeGem[i]));
        EXPECT_EQ(h.Text(std::string(kJudge) + "/ShopArea/GoldText"), UIManager::GetThousandCommaText(t.changeGold[i]));
        // Declining closes the pop-up, leaving the next card free to be tapped.
        h.Tap(std::string(kJudge) + "/NoBtn");
        EXPECT_FALSE(h.Visible(kJudge));
    }
}

TEST_F(Exchange, YesTradesTheGemsForTheGoldAndClearsADebtFirst) {
    struct Case {
        const char* what;
        int gold, gems;
        int goldAfter, gemsAfter;
        bool shortNotice;
    };
    const int k = CardFor(3000);
    const int price = DataBaseManager::Shop().changeGem[static_cast<size_t>(k)];
    // The gold expected here rests on the 3,000 card. A debt is wiped and not subtracted: -1,200
    // becomes 3,000, not 1,800. That row also pays with exactly the price, leaving 0 gems, while
    // one gem fewer changes nothing.
    const Case cases[] = {
        {"gold in hand", 1000, price + 5, 4000, 5, false},
        {"a debt of 1,200", -1200, price, 3000, 0, false},
        {"one gem short", 1000, price - 1, 1000, price - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wallet(c.gold, c.gems);
        OpenTab(kExchangeTab);
        h.Tap(Card(k));
        Yes();
        EXPECT_FALSE(h.Visible(kJudge)) << "the pop-up closes either way";
        EXPECT_EQ(Game().goldP(), c.goldAfter);
        EXPECT_EQ(Game().gemP(), c.gemsAfter);
        EXPECT_EQ(h.ReadJson("playerData.json")["gold"], c.goldAfter);
        EXPECT_EQ(Notice(), c.shortNotice ? "재화가 부족합니다." : "");
        // The banner names the card's amount even after a debt, where the purse really rose by
        // 4,200.
        EXPECT_EQ(Banner(kBanner), c.shortNotice ? "" : "  3,000   획득");
        WaitNoticeGone();
        // A paid row's banner has to be gone before the shortage row, which expects an empty one.
        h.Advance(2);
        EXPECT_EQ(Shell().PendingConfirmation(), UIManager::Pending::None) << "nothing is left pending";
        CloseShop();
    }
}

TEST_F(Exchange, TheShopAnswersTheShellsExchangePort) {
    EXPECT_TRUE(Links::Shop().Present());
    // The cast makes both sides pointers to the port, and equal addresses mean the link leads to
    // this very shop object.
    EXPECT_EQ(&Links::Shop(), static_cast<ShopPort*>(&Shop()));
}

}  // namespace
}  // namespace bs::shoptest
