// The calendar rule of the shop's once-a-day offers.

#include <gtest/gtest.h>

#include "shop/shop_rules.h"

namespace bs {
namespace {

TEST(ShopRules, AnOfferComesBackOnlyOnALaterCalendarDay) {
    struct Case {
        eng::LocalDateTime stored, today;
        bool later;
    };
    const Case cases[] = {
        {{2026, 12, 24, 23, 59, 59}, {2026, 12, 24, 0, 0, 0}, false},  // the same day, any time
        {{2026, 12, 24, 9, 0, 0}, {2026, 12, 25, 0, 0, 0}, true},
        {{2026, 12, 31, 9, 0, 0}, {2027, 1, 1, 9, 0, 0}, true},        // a new year with a smaller month
        {{2026, 11, 30, 9, 0, 0}, {2026, 12, 1, 9, 0, 0}, true},       // a new month with a smaller day
        {{2026, 12, 24, 9, 0, 0}, {2026, 12, 23, 9, 0, 0}, false},     // set back
        {{2027, 1, 1, 9, 0, 0}, {2026, 12, 31, 9, 0, 0}, false},       // set back over a new year
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop::IsLaterDay(c.stored, c.today), c.later) << c.stored.ToString() << " -> " << c.today.ToString();
    EXPECT_EQ(shop::SecondsToMidnight({2026, 12, 24, 0, 0, 0}), 86400);
    EXPECT_EQ(shop::SecondsToMidnight({2026, 12, 24, 23, 59, 59}), 1);
}

}  // namespace
}  // namespace bs
