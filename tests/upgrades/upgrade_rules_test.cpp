// The arithmetic of an upgrade: the bands by level, the two prices, what a share
// of the price costs and the chance it buys, and amounts read back from labels.

#include <gtest/gtest.h>

#include "upgrades/upgrade_rules.h"

namespace bs::upgrade {
namespace {

TEST(UpgradeRules, TheBandsChangeAtTheirEdges) {
    struct Case { int level, chance; bool gold, royal, gem; };
    // Levels on both sides of each edge are tried: 50 and 51, 100 and 101, 119 and 120. Levels 0
    // and 120 lie outside the bands and get a chance of 0 with no currency accepted.
    for (Case c : {Case{1, 100, true, false, false}, {50, 100, true, false, false}, {51, 90, true, false, true},
                   {100, 90, true, false, true}, {101, 75, false, true, true}, {119, 75, false, true, true},
                   {120, 0, false, false, false}, {0, 0, false, false, false}}) {
        Band b = BandOf(c.level);
        EXPECT_EQ(b.chance, c.chance) << c.level;
        EXPECT_EQ(b.gold, c.gold) << c.level;
        EXPECT_EQ(b.royal, c.royal) << c.level;
        EXPECT_EQ(b.gem, c.gem) << c.level;
    }
}

TEST(UpgradeRules, PricesGrowWithTheLevelAndRoyalGoldIsTruncated) {
    Filling b;
    b.up_price = 1000;
    b.up_AddPrice = 100;
    EXPECT_EQ(GoldPrice(b, 1), 1000);
    // The added price counts from level 1, so level 60 pays 59 steps: 6900.
    EXPECT_EQ(GoldPrice(b, 60), 1000 + 100 * 59);
    // Each level above the first adds twice up_AddPrice here: 200 * 100 = 20000 at level 101.
    EXPECT_EQ(RoyalPrice(b, 101), 210) << "(1000 + 20000 + 5) / 100";
    EXPECT_EQ(RoyalPrice(b, 102), 212) << "(1000 + 20200 + 5) / 100 = 212.05";
    b.up_price = 90;
    b.up_AddPrice = 0;
    // 90 + 0 + 5 = 95, which is still short of 100.
    EXPECT_EQ(RoyalPrice(b, 110), 0) << "a price under one royal gold truncates to 0";
}

TEST(UpgradeRules, AShareCostsItsTruncatedPartAndAtLeastOne) {
    struct Case { int price, percent, cost; };
    // 1 % of 99 is 0.99, which truncates to 0 and is raised to 1; even a price of 0 costs 1. Only
    // a share of 0 % is free. The last case multiplies past 32 bits, although its result fits an
    // int.
    for (Case c : {Case{1234, 50, 617}, {1234, 100, 1234}, {1234, 1, 12}, {99, 1, 1}, {3, 33, 1}, {0, 40, 1},
                   {1234, 0, 0}, {2000000000, 99, 1980000000}})
        EXPECT_EQ(ShareCost(c.price, c.percent), c.cost) << c.price << " at " << c.percent << " %";
}

TEST(UpgradeRules, TheChanceIsTheShareOfTheBandWithOneDecimal) {
    struct Case { int chance, percent; bool gem; const char* text; };
    // 33 % of 75 is 24.75, rounded up to 24.8. Gems add 10 points after the share is taken, so 0.9
    // becomes 10.9; they can exceed the band's chance (85.0 from 75) but not 100, and add nothing
    // when 0 % is paid.
    for (Case c : {Case{90, 50, false, "45.0"}, {100, 100, false, "100.0"}, {75, 33, false, "24.8"},
                   {90, 1, false, "0.9"}, {90, 1, true, "10.9"}, {75, 100, true, "85.0"}, {100, 95, true, "100.0"},
                   {90, 0, true, "0.0"}})
        EXPECT_EQ(ChanceText(ShareChanceTenths(c.chance, c.percent, c.gem)), c.text)
            << c.chance << " % band, " << c.percent << " % paid" << (c.gem ? ", gems" : "");
}

TEST(UpgradeRules, OnlyPlainAmountsAndChancesReadBack) {
    EXPECT_EQ(ParseAmount("1,234"), 1234);
    EXPECT_EQ(ParseAmount("0"), 0);
    // The last text has only digits but exceeds a 32-bit int.
    for (const char* bad : {"", "abc", "-5", "1.5", "12 골드", "99999999999"}) EXPECT_FALSE(ParseAmount(bad)) << bad;
    EXPECT_EQ(ParseChance("45.0"), 45.f);
    EXPECT_EQ(ParseChance("100.0"), 100.f);
    // Every ordered comparison with NaN is false, so a check for values below 0 or above 100 would
    // not catch it.
    for (const char* bad : {"", "x", "100.1", "-1", "nan", "45.0%"}) EXPECT_FALSE(ParseChance(bad)) << bad;
}

}  // namespace
}  // namespace bs::upgrade
