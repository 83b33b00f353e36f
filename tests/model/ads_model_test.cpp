// The rewarded ads' allowance on its own: ten a day, a five-minute wait after each, the
// count saved with its day standing only on that day, and a saved wait resumed or over
// by the time away.

#include <gtest/gtest.h>

#include <optional>

#include "model/stall.h"

namespace {

using bs::model::Ads;
using bs::model::Date;

// The day most rows of the saved-count table below use as today, the saved day or both.
constexpr Date kXmas{2026, 12, 24};

TEST(AdAllowance, EachWatchTakesOneAndWaitsAndTheTenthEmptiesTheDayUntilANewOne) {
    Ads ads;
    EXPECT_TRUE(ads.CanWatch());
    EXPECT_TRUE(ads.Full());
    for (int watched = 1; watched <= Ads::kPerDay; ++watched) {
        ASSERT_TRUE(ads.CanWatch()) << watched;
        // Starts the wait as well as taking one from the count, so the refusal just below comes
        // from the wait even while ads are left.
        ads.Watched();
        EXPECT_EQ(ads.Left(), Ads::kPerDay - watched);
        EXPECT_FALSE(ads.CanWatch()) << "the wait after ad " << watched;
        // One second short of the whole wait: it must still be running with 1 s left, which the
        // next step uses up.
        EXPECT_FALSE(ads.Cool(Ads::kCooldownSeconds - 1));
        EXPECT_TRUE(ads.CoolingDown());
        EXPECT_TRUE(ads.Cool(1)) << "the wait ends on the step that reaches 0";
        EXPECT_FALSE(ads.Cool(1)) << "and only once";
    }
    EXPECT_FALSE(ads.CanWatch()) << "none left with no wait running";
    ads.Watched();
    EXPECT_EQ(ads.Left(), 0) << "never below none";
    // Runs out any wait the extra watch may have begun, so that after the renewal CanWatch depends
    // on the count alone.
    ads.Cool(Ads::kCooldownSeconds);
    ads.Renew();
    EXPECT_EQ(ads.Left(), Ads::kPerDay);
    EXPECT_TRUE(ads.CanWatch());
}

TEST(AdAllowance, TheWaitCountsDownAndGoesBackToWholeWhenOver) {
    Ads ads;
    EXPECT_FALSE(ads.CoolingDown());
    EXPECT_EQ(ads.CooldownLeft(), Ads::kCooldownSeconds) << "idle shows the whole wait";
    EXPECT_FALSE(ads.Cool(10)) << "no wait running: nothing moves";
    EXPECT_EQ(ads.CooldownLeft(), Ads::kCooldownSeconds);
    ads.StartCooldown();
    ads.Cool(100.5f);
    EXPECT_FLOAT_EQ(ads.CooldownLeft(), 199.5f);
    // 199.5 s are left, so this step passes the end by 50.5 s; the excess is dropped and the
    // display returns to the whole wait.
    EXPECT_TRUE(ads.Cool(250)) << "a long step overshoots and ends it";
    EXPECT_FALSE(ads.CoolingDown());
    EXPECT_EQ(ads.CooldownLeft(), Ads::kCooldownSeconds);
}

// Year, month and day are compared separately, and the count stands only if none of the saved
// parts is below today's. From 2026-11-30 to 2026-12-01 the day 30 passes but month 11 is below
// 12, so the full allowance returns. A count that stands is held between 0 and kPerDay: 99 gives
// kPerDay, -4 gives 0.
TEST(AdAllowance, ASavedCountStandsOnlyWhileItsDayIsNotBeforeTodayInEachPart) {
    struct Case {
        const char* what;
        int saved;
        std::optional<Date> day;
        Date today;
        int want;
    };
    for (Case c : {Case{"same day", 3, kXmas, kXmas, 3},
                   {"next day", 3, kXmas, {2026, 12, 25}, Ads::kPerDay},
                   {"new year", 3, Date{2025, 12, 31}, {2026, 1, 1}, Ads::kPerDay},
                   {"next month, earlier day", 3, Date{2026, 11, 30}, {2026, 12, 1}, Ads::kPerDay},
                   {"an earlier year alone", 3, Date{2025, 12, 24}, kXmas, Ads::kPerDay},
                   {"clock set back a day", 3, Date{2026, 12, 25}, kXmas, 3},
                   // Each part on its own: a saved day in a later month but with an
                   // earlier day number does not stand.
                   {"clock set back a month", 3, Date{2026, 12, 1}, {2026, 11, 30}, Ads::kPerDay},
                   {"no day saved", 3, std::nullopt, kXmas, Ads::kPerDay},
                   {"none left that day", 0, kXmas, kXmas, 0},
                   {"a corrupt count above the day's", 99, kXmas, kXmas, Ads::kPerDay},
                   {"a corrupt count below none", -4, kXmas, kXmas, 0}}) {
        Ads ads;
        // Moves the count off its full starting value, so the rows expecting kPerDay fail if
        // RestoreCount leaves the count untouched.
        ads.Watched();
        ads.RestoreCount(c.saved, c.day, c.today);
        EXPECT_EQ(ads.Left(), c.want) << c.what;
    }
}

// What remains is saved minus away, and the wait runs on only if that is above 0 and no more than
// the whole wait. 200 - 60 leaves 140; 100 + 86370 is far beyond 300, so it counts as over; 250 +
// 50 is exactly 300 and still runs.
TEST(AdAllowance, ASavedWaitGoesOnOrIsOverByTheTimeAway) {
    struct Case {
        const char* what;
        float saved, away;
        bool runs;
        float left;
    };
    for (Case c : {Case{"60 s away", 200, 60, true, 140},
                   {"exactly run out", 200, 200, false, Ads::kCooldownSeconds},
                   {"250 s away", 200, 250, false, Ads::kCooldownSeconds},
                   {"clock set back 30 s", 100, -30, true, 130},
                   // A stay across midnight reads as a long negative time away.
                   {"over midnight", 100, -86'370, false, Ads::kCooldownSeconds},
                   {"a whole wait, to the second", 250, -50, true, Ads::kCooldownSeconds}}) {
        Ads ads;
        EXPECT_EQ(ads.RestoreCooldown(c.saved, c.away), c.runs) << c.what;
        // Needed beside the time left, because a wait resumed at its full length and an idle one
        // both show kCooldownSeconds.
        EXPECT_EQ(ads.CoolingDown(), c.runs) << c.what;
        EXPECT_FLOAT_EQ(ads.CooldownLeft(), c.left) << c.what;
    }
}

}  // namespace
