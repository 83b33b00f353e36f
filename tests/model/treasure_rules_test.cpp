// The treasures' arithmetic on plain numbers, without a table or a scene: the
// draw prices, the tickets, the upgrade bands and the ad draw's date rule.

#include <optional>

#include <gtest/gtest.h>

#include "model/treasure_rules.h"

namespace bs::model::treasure {
namespace {

TEST(TreasureRules, GoldDrawPricesTakeTheMouldsDiscountAndTenCostNine) {
    // Base 1,000 and a mould of power 10 at level 1: B = 1, one draw 990, ten 8,910.
    const int one = DiscountedGoldPrice(1000, DrawDiscount(10, 0, 1));
    EXPECT_EQ(one, 990);
    EXPECT_EQ(BatchPrice(one, 10), 8910);
    EXPECT_EQ(BatchPrice(one, 9), 8910) << "nine cost nine as well";
    EXPECT_EQ(BatchPrice(one, 3), 2970);
    EXPECT_EQ(DiscountedGoldPrice(5000, std::nullopt), 5000);
    EXPECT_EQ(DiscountedGoldPrice(5000, 0.6f), 4970);
}

TEST(TreasureRules, TicketsPayOnlyWhenThereAreEnoughForEveryDraw) {
    EXPECT_FALSE(TicketMode(9, 10));
    EXPECT_TRUE(TicketMode(10, 10));
    EXPECT_TRUE(TicketMode(1, 1));
    EXPECT_FALSE(TicketMode(0, 1));
    EXPECT_FALSE(TicketMode(-3, -5)) << "a broken count of tickets never pays";
}

TEST(TreasureRules, UpgradeBandsChangeAtTheirEdges) {
    struct Case { int level, pieces, gold, royal, mileage; };
    for (Case c : {Case{1, 1, 25, 0, 0}, Case{30, 1, 750, 0, 0}, Case{31, 2, 806, 0, 0}, Case{60, 2, 1560, 0, 0},
                   Case{61, 3, 0, 16, 0}, Case{90, 3, 0, 24, 0}, Case{91, 4, 0, 25, 254}, Case{119, 4, 0, 33, 333},
                   Case{120, 0, 0, 0, 0}, Case{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        UpgradeBand b = Band(c.level);
        EXPECT_EQ(b.pieces, c.pieces);
        EXPECT_EQ(b.gold, c.gold);
        EXPECT_EQ(b.royal, c.royal);
        EXPECT_EQ(b.mileage, c.mileage);
        EXPECT_EQ(b.Exists(), c.pieces > 0);
    }
}

TEST(TreasureRules, TheAdDrawComesBackOnAnyLaterDateAlsoAcrossTheYear) {
    const int used = DateNumber(2026, 12, 31);
    struct Case { std::optional<int> stored; int month, day, y, m, d; bool stillUsed; const char* why; };
    for (Case c : {Case{used, 12, 31, 2026, 12, 31, true, "the same day"},
                   Case{used, 12, 31, 2027, 1, 1, false, "new year's day is a later date"},
                   Case{DateNumber(2026, 5, 20), 5, 20, 2026, 5, 21, false, "the next day"},
                   Case{DateNumber(2026, 5, 20), 5, 20, 2026, 5, 19, true, "a clock set back"},
                   // A record of an older version holds month and day only.
                   Case{std::nullopt, 5, 20, 2026, 5, 21, false, "old record, later day"},
                   Case{std::nullopt, 5, 20, 2026, 6, 1, false, "old record, later month"},
                   Case{std::nullopt, 5, 20, 2026, 5, 20, true, "old record, same day"}}) {
        EXPECT_EQ(AdDrawStillUsed(c.stored, c.month, c.day, c.y, c.m, c.d), c.stillUsed) << c.why;
    }
}

}  // namespace
}  // namespace bs::model::treasure
