// The day's arithmetic on its own: its length, the association fee and the net result.

#include <gtest/gtest.h>

#include "day/day_rules.h"

namespace bs::day {
namespace {

TEST(DayRules, TheDayLastsDayTimePlusTreasureFive) {
    EXPECT_FLOAT_EQ(DayLength(180, std::nullopt), 180);
    EXPECT_FLOAT_EQ(DayLength(180, 15.f), 195);
    // Half of 195 is 97.5. The comparison is strict, so exactly half still counts as day.
    EXPECT_TRUE(IsNight(97.4f, 195));
    EXPECT_FALSE(IsNight(97.5f, 195)) << "the sky turns once less than half is left";
}

TEST(DayRules, FeeAndNetResult) {
    struct Case {
        int takings, fillings;
        std::optional<float> treasure2;
        int fee, net;
    };
    // Treasure 2 takes its percentage off the fee, not off the takings: 20 % of 135 is 27, which
    // leaves 108 and a net of 1000 - 240 - 108 = 652.
    const Case cases[] = {
        {1000, 240, std::nullopt, 135, 625},
        {1000, 240, 20.f, 108, 652},  // 135 - 27
        {7, 0, std::nullopt, 0, 7},   // 0.945 truncated
        {100, 300, std::nullopt, 13, -213},
        {0, 0, 50.f, 0, 0},
    };
    for (const Case& c : cases) {
        // Slots run guests, sold, takings, fillings, fee, net. The last two start at zero and are
        // filled in by CloseAccounts.
        std::array<int, 6> v{4, 9, c.takings, c.fillings, 0, 0};
        CloseAccounts(v, c.treasure2);
        EXPECT_EQ(v[kFee], c.fee) << c.takings;
        EXPECT_EQ(v[kNet], c.net) << c.takings;
        EXPECT_EQ(v[kGuests], 4) << "the counts stay";
    }
}

TEST(DayRules, DayLabelDefaultsToDayOne) {
    EXPECT_EQ(DayLabel(std::nullopt), "1 일");
    EXPECT_EQ(DayLabel(5), "5 일");
}

}  // namespace
}  // namespace bs::day
