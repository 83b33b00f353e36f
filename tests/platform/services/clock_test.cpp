/*
 * Pins down the calendar arithmetic behind the clocks: turning text into a LocalDateTime, stepping
 * it by seconds, comparing it and finding its weekday. The early tests run plain values through
 * tables, so a new edge case is usually one more row. The last two cover the clocks that hand out
 * such values through Now(): a FixedClock moved by Advance and Set, and a SystemClock, whose
 * reading can only be checked for being a valid date.
 */
#include "platform/services/clock.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ParseLocalDateTime, AcceptsTheClockOptionFormat)
{
    const struct {
        const char* text;
        LocalDateTime want;
    } cases[] = {
        {"2026-12-24T09:00:00", {2026, 12, 24, 9, 0, 0}},
        {"2024-02-29T23:59:59", {2024, 2, 29, 23, 59, 59}},
        {"2000-02-29 00:00:01", {2000, 2, 29, 0, 0, 1}},
        {"0001-01-01T00:00:00", {1, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ParseLocalDateTime(c.text, &error), c.want) << c.text << ": " << error;
    }
}

TEST(ParseLocalDateTime, RejectsBadInputNamingTheProblem)
{
    // Several rows have the right length of 19 characters, so a length check alone would let them
    // through: "9:00:000" shifts a digit between fields, and "+026" would pass a lenient number
    // parser as 26. One row starts with a full-width digit, which is not an ASCII digit.
    const struct {
        const char* text;
        const char* errorMentions;
    } cases[] = {
        {"", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2026-12-24", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2026-12-24T09:00:00Z", "expected"},
        {"2026/12/24T09:00:00", "expected"},
        {"2026-12-24T9:00:000", "expected"},
        {"+026-12-24T09:00:00", "expected"},
        {"２026-12-24T09:00:00", "expected"},
        {"0000-01-01T00:00:00", "year 0"},
        {"2026-00-10T00:00:00", "month 0 is out of range 1-12"},
        {"2026-13-01T00:00:00", "month 13"},
        {"2025-02-29T00:00:00", "day 29 is out of range 1-28"},
        {"1900-02-29T00:00:00", "day 29"},
        {"2026-04-31T00:00:00", "day 31 is out of range 1-30"},
        {"2026-12-00T00:00:00", "day 0"},
        {"2026-12-24T24:00:00", "hour 24"},
        {"2026-12-24T09:60:00", "minute 60"},
        {"2026-12-24T09:00:60", "second 60"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLocalDateTime(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(LocalDateTime, AddSecondsCrossesDaysMonthsAndLeapYears)
{
    // Each row is checked both ways: AddSeconds must lead from `from` to `want`, and
    // SecondsBetween must give the same signed count back. The row with -86401 needs division that
    // rounds down: one day and one second before 1970 is day -2 at 23:59:59, while C++ division
    // would truncate to day -1.
    const struct {
        LocalDateTime from;
        long long seconds;
        LocalDateTime want;
    } cases[] = {
        {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
        {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},
        {{2026, 3, 1, 0, 0, 0}, -1, {2026, 2, 28, 23, 59, 59}},
        {{1970, 1, 1, 0, 0, 0}, -86401, {1969, 12, 30, 23, 59, 59}},
        {{2026, 1, 1, 0, 0, 0}, 365LL * 86400, {2027, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.want) << c.from.ToString() << " + " << c.seconds;
        EXPECT_EQ(SecondsBetween(c.from, c.want), c.seconds) << c.from.ToString();
    }
}

TEST(LocalDateTime, KnowsTheDayOfTheWeek)
{
    // Days count from Sunday as 0 to Saturday as 6. The dates before 1970 are here because a
    // negative day count gives a negative remainder with %.
    EXPECT_EQ((LocalDateTime{2026, 12, 24}.DayOfWeek()), 4); // Thursday
    EXPECT_EQ((LocalDateTime{2000, 1, 1}.DayOfWeek()), 6);   // Saturday
    EXPECT_EQ((LocalDateTime{1970, 1, 4}.DayOfWeek()), 0);   // Sunday
    EXPECT_EQ((LocalDateTime{1969, 12, 31}.DayOfWeek()), 3); // Wednesday
    EXPECT_EQ((LocalDateTime{1900, 1, 1}.DayOfWeek()), 1);   // Monday
}

TEST(LocalDateTime, ComparesEarlierLaterAndSameDay)
{
    const LocalDateTime eve{2026, 12, 31, 23, 0, 0};
    const LocalDateTime newYear{2027, 1, 1, 0, 30, 0};
    EXPECT_LT(eve, newYear);
    EXPECT_LT((LocalDateTime{2026, 2, 1}), (LocalDateTime{2026, 10, 1})) << "months compare as numbers";
    // Only 90 minutes lie between the two, yet they are different days: SameDate compares the
    // calendar date, not the distance.
    EXPECT_FALSE(eve.SameDate(newYear));
    EXPECT_TRUE(eve.SameDate(eve.Date()));
    // Date() keeps the day and drops the time to midnight, so it sorts before 23:00 of the same
    // day.
    EXPECT_LT(eve.Date(), eve);
    EXPECT_EQ(eve.SecondsOfDay(), 23 * 3600);
    EXPECT_EQ(newYear.ToString(), "2027-01-01T00:30:00");
}

TEST(FixedClock, StandsStillUntilAdvancedAndCountsFrameSteps)
{
    FixedClock clock({2026, 12, 31, 23, 59, 58});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 31, 23, 59, 58}));
    // Sixty steps of 1/60 need not add up to exactly 1.0 in floating point, but the clock must
    // still show one full second.
    for (int frame = 0; frame < 60; ++frame) {
        clock.Advance(1.0 / 60.0);
    }
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 31, 23, 59, 59}));
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now().second, 59) << "half a second does not show yet";
    // The two halves add up, so the clock has to carry the fraction between calls; here it tips
    // over into the new year.
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 1, 0, 0, 0}));

    clock.Set({2026, 6, 1, 8, 0, 0});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 6, 1, 8, 0, 0}));
    clock.Set({2026, 2, 30, 0, 0, 0});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 6, 1, 8, 0, 0})) << "an impossible date is ignored";
}

TEST(SystemClock, GivesAValidLocalTime)
{
    EXPECT_TRUE(SystemClock().Now().IsValid());
}

} // namespace
} // namespace eng
