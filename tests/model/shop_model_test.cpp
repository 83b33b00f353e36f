// The shop's days on their own: the daily bonus once a calendar day, the royal
// offers' shared date that never moves back, and the day's ads given back on a
// later day. A clock set back never gives an offer twice.

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Date;
using bs::model::Shop;

// Checks the three dates the shop keeps: the daily bonus taken, the royal offers' purchase date
// and the last counted ad. Each is empty until first used and is then compared with the day passed
// in, never with a real clock, so the tests can set time back at will. Something is given back
// only on a strictly later day.
constexpr Date kXmas{2026, 12, 24};

TEST(ShopDays, ALaterDayIsTheWholeDateLater) {
    struct Case {
        Date stored, today;
        bool later;
    };
    // The pairs across a month or a year have a smaller day number on the later date, so comparing
    // days or months alone gives the wrong answer.
    for (Case c : {Case{kXmas, kXmas, false}, Case{kXmas, {2026, 12, 25}, true}, Case{{2026, 12, 31}, {2027, 1, 1}, true},
                   Case{{2026, 11, 30}, {2026, 12, 1}, true}, Case{kXmas, {2026, 12, 23}, false},
                   Case{{2027, 1, 1}, {2026, 12, 31}, false}})
        EXPECT_EQ(bs::model::IsLaterDay(c.stored, c.today), c.later)
            << c.stored.year << "-" << c.stored.month << "-" << c.stored.day << " -> " << c.today.year << "-"
            << c.today.month << "-" << c.today.day;
}

TEST(ShopDays, TheDailyBonusIsTakenOnceACalendarDayAndTheDateTakenIsKept) {
    Shop shop;
    EXPECT_TRUE(shop.DailyBonusAvailable(kXmas)) << "never taken";
    EXPECT_TRUE(shop.TakeDailyBonus(kXmas));
    EXPECT_FALSE(shop.TakeDailyBonus(kXmas)) << "a second time the same day";
    // The second date has a larger day number, 30 against 24, but lies a year earlier, so the year
    // has to decide first.
    for (Date back : {Date{2026, 12, 20}, Date{2025, 12, 30}}) {
        EXPECT_FALSE(shop.TakeDailyBonus(back)) << "the clock set back to " << back.year << "-" << back.day;
        EXPECT_EQ(shop.DailyBonusTaken(), kXmas) << "the date taken stays";
    }
    EXPECT_TRUE(shop.TakeDailyBonus({2026, 12, 25}));
    EXPECT_EQ(shop.DailyBonusTaken(), (Date{2026, 12, 25}));
}

TEST(ShopDays, ARoyalOfferStaysSoldOutUntilADayAfterTheSharedDate) {
    Shop shop;
    EXPECT_FALSE(shop.RoyalSoldOut(1, kXmas)) << "no date yet: nothing is sold out";
    EXPECT_FALSE(shop.RoyalGivenBack(1, kXmas));
    shop.BuyRoyal(kXmas);
    struct Case {
        int bought;
        Date today;
        bool soldOut, givenBack;
    };
    // The date is shared by the offers, so the count bought tells them apart: with 0 bought an
    // offer is neither sold out nor given back, whatever the day.
    for (Case c : {Case{1, kXmas, true, false}, Case{0, kXmas, false, false}, Case{1, {2026, 12, 20}, true, false},
                   Case{1, {2026, 12, 25}, false, true}, Case{0, {2026, 12, 25}, false, false}}) {
        EXPECT_EQ(shop.RoyalSoldOut(c.bought, c.today), c.soldOut) << c.bought << " on the " << c.today.day;
        EXPECT_EQ(shop.RoyalGivenBack(c.bought, c.today), c.givenBack) << c.bought << " on the " << c.today.day;
    }
    // The earlier date must not replace the stored one; otherwise a clock set back would bring the
    // offers back sooner.
    shop.BuyRoyal({2026, 12, 20});
    EXPECT_EQ(shop.RoyalDate(), kXmas) << "a purchase with the clock set back keeps the later date";
    shop.BuyRoyal({2027, 1, 1});
    EXPECT_EQ(shop.RoyalDate(), (Date{2027, 1, 1}));
}

TEST(ShopDays, TheDaysAdsComeBackOnALaterDayThanTheLastCounted) {
    Shop shop;
    EXPECT_FALSE(shop.AdsRenewed(kXmas)) << "nothing counted yet";
    shop.CountAd(kXmas);
    EXPECT_FALSE(shop.AdsRenewed(kXmas));
    EXPECT_FALSE(shop.AdsRenewed({2026, 12, 1}));
    EXPECT_TRUE(shop.AdsRenewed({2026, 12, 25}));
    // Load replaces the dates rather than merging them: the empty third value erases the ad just
    // counted, and the second becomes the royal date.
    shop.Load(std::nullopt, kXmas, std::nullopt);
    EXPECT_FALSE(shop.AdCounted().has_value()) << "a load puts the saved days in place";
    EXPECT_EQ(shop.RoyalDate(), kXmas);
}

}  // namespace
