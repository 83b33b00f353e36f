// The scratch lottery's card on its own: what it costs with a given wallet, one
// card a business day, a waiting card kept until it is revealed, and a saved card
// brought back into range.

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Currency;
using bs::model::Lottery;
using bs::model::Wallet;

// Checks the price, sale and payout of the one scratch card a business day allows. Price picks a
// ticket or gems from the wallet, Buy stores a rank from 0 to kRanks - 1, and Scratch pays that
// rank's prize and clears the card. Whether a card waits and whether the day is sold out are
// separate states, which is why a loaded card needs TakeOut before it counts as today's.
const Lottery::Prizes kPrizes{1000, 300, 100, 30, 10, 3};
constexpr int kGemPrice = 10;

// Amounts are added to a new wallet, so a negative argument gives a wallet in debt.
Wallet Holding(int gems, int tickets) {
    Wallet w;
    w.Add(Currency::Gem, gems);
    w.Add(Currency::LotteryTicket, tickets);
    return w;
}

TEST(Lottery, AHeldTicketPaysBeforeGemsAndNeitherPaysNothing) {
    struct Case {
        const char* what;
        int gems, tickets;
        Currency currency;
        int amount;
        bool canPay;
    };
    // The price is named even when it cannot be paid: 9 gems still give a cost of 10 gems. A
    // ticket count of -1 is no ticket, so that case falls back to gems.
    const Case cases[] = {
        {"a ticket and gems", 50, 2, Currency::LotteryTicket, 1, true},
        {"a ticket and no gems", 0, 1, Currency::LotteryTicket, 1, true},
        {"gems for one card", 10, 0, Currency::Gem, kGemPrice, true},
        {"a gem short", 9, 0, Currency::Gem, kGemPrice, false},
        {"a negative count of tickets", 20, -1, Currency::Gem, kGemPrice, true},
        {"a debt of gems", -5, 0, Currency::Gem, kGemPrice, false},
    };
    for (const Case& c : cases) {
        const Wallet w = Holding(c.gems, c.tickets);
        const Lottery::Cost cost = Lottery::Price(w, kGemPrice);
        EXPECT_EQ(cost.currency, c.currency) << c.what;
        EXPECT_EQ(cost.amount, c.amount) << c.what;
        EXPECT_EQ(Lottery::CanPay(w, kGemPrice), c.canPay) << c.what;
    }
}

TEST(Lottery, OneCardABusinessDayPaysItsRankOnceWhenRevealed) {
    bs::model::Stall stall;
    Lottery& l = stall.lottery;
    EXPECT_FALSE(l.Waiting());
    EXPECT_EQ(l.Scratch(kPrizes), 0) << "no card, no prize";

    ASSERT_TRUE(l.Buy(2));
    EXPECT_EQ(l.Card(), 2);
    EXPECT_TRUE(l.SoldOut());
    EXPECT_FALSE(l.Buy(0)) << "the card waiting is the day's";
    // Prize only looks: it gives 100, entry 2 of the table, and the card is still there for
    // Scratch to pay.
    EXPECT_EQ(l.Prize(kPrizes), 100);
    EXPECT_EQ(l.Scratch(kPrizes), 100);
    EXPECT_FALSE(l.Waiting());
    EXPECT_EQ(l.Scratch(kPrizes), 0) << "paid once";
    EXPECT_FALSE(l.Buy(0)) << "sold out until the next business day";

    l.NewDay();
    EXPECT_FALSE(l.SoldOut());
    // The ranks just outside the table at both ends are refused, and a refusal must leave the
    // day's one sale unused.
    for (int rank : {-1, Lottery::kRanks}) EXPECT_FALSE(l.Buy(rank)) << "no rank " << rank;
    EXPECT_FALSE(l.SoldOut()) << "a refused card sells nothing";
    ASSERT_TRUE(l.Buy(0));
    EXPECT_EQ(l.Scratch(kPrizes), 1000);
}

TEST(Lottery, ACardKeptFromAnEarlierRunIsTodaysOnceTakenOutAndANewDayLeavesItWaiting) {
    Lottery l;
    l.Load(4);
    EXPECT_TRUE(l.Waiting());
    EXPECT_FALSE(l.SoldOut()) << "the button is not sold out before the card is taken out";
    l.NewDay();
    EXPECT_EQ(l.Card(), 4) << "a new day does not throw a bought card away";
    // Taking the card out is what uses up the day's sale; its rank 4 then pays entry 4 of the
    // table, 10.
    ASSERT_TRUE(l.TakeOut());
    EXPECT_TRUE(l.SoldOut());
    EXPECT_EQ(l.Scratch(kPrizes), 10);
    EXPECT_FALSE(l.TakeOut()) << "nothing left to take out";
}

TEST(Lottery, ASavedCardOfARankTheTableHasNotIsNoCard) {
    struct Case {
        int saved, card;
    };
    for (Case c : {Case{-1, -1}, Case{0, 0}, Case{5, 5}, Case{6, -1}, Case{17, -1}, Case{-9, -1}}) {
        Lottery l;
        l.Load(c.saved);
        EXPECT_EQ(l.Card(), c.card) << c.saved;
        // A card of -1 is tested before the cast, since as an unsigned index it would lie far
        // outside the prizes.
        EXPECT_EQ(l.Prize(kPrizes), c.card >= 0 ? kPrizes[static_cast<unsigned>(c.card)] : 0) << c.saved;
    }
}

}  // namespace
