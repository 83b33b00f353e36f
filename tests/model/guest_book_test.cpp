// The guests' book on its own: what a saved book becomes when loaded, how a card
// gets its date, and what a number that is no guest does.

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::GuestBook;

// Checks the affinity and card date kept for each guest. An affinity stays between 0 and 100, and
// reaching 100 earns a card dated with the day passed in. Load can also bring in a full affinity
// with no date, which DateUndatedCards fills in afterwards. Dates are plain ints written as year,
// month and day.
constexpr int kXmas = 20261224;
constexpr int kNewYear = 20270101;

TEST(GuestBook, ASavedAffinityOutOfRangeIsBroughtBackAndTheDatesKept) {
    struct Case {
        float saved;
        float loaded;
    };
    // The last case matters because NaN compares false with everything, so a plain clamp by
    // comparisons could let it through; it has to load as 0.
    const Case cases[] = {
        {47.5f, 47.5f}, {0, 0}, {100, 100}, {-5, 0}, {150, 100}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        std::array<float, GuestBook::kCount> likes{};
        std::array<int, GuestBook::kCount> dates{};
        likes[4] = c.saved;
        dates[4] = kXmas;
        GuestBook book;
        book.Load(likes, dates);
        EXPECT_FLOAT_EQ(book.Affinity(4), c.loaded) << c.saved;
        EXPECT_EQ(book.CardDate(4), kXmas) << "a date is the player's, whatever the affinity";
        // Earned cards follow the loaded affinity, not the date: the slot is dated in every case,
        // yet only a saved 100 or 150 counts.
        EXPECT_EQ(book.CardsEarned(), c.loaded == 100 ? 1 : 0) << c.saved;
    }
}

TEST(GuestBook, ReachingFullDatesTheCardOnceAndTheGuestStaysThere) {
    bs::model::Stall stall;
    GuestBook& book = stall.guests;
    book.Befriend(3, 99.8f, kXmas);
    EXPECT_EQ(book.CardDate(3), 0) << "99.8 opens no card";
    EXPECT_FALSE(book.Earned(3));
    // 99.8 + 0.3 passes 100 and is held there, and this is the step that writes the date.
    book.Befriend(3, 0.3f, kXmas);
    EXPECT_FLOAT_EQ(book.Affinity(3), 100);
    EXPECT_EQ(book.CardDate(3), kXmas);
    // If the loss took effect, the two calls would leave 65. They also carry another date, so a
    // card dated a second time would show.
    book.Befriend(3, -40, kNewYear);
    book.Befriend(3, 5, kNewYear);
    EXPECT_FLOAT_EQ(book.Affinity(3), 100) << "a friend at 100 loses nothing";
    EXPECT_EQ(book.CardDate(3), kXmas) << "the card keeps the day it was earned";
    EXPECT_EQ(book.CardsEarned(), 1);
    for (int g = 0; g < GuestBook::kCount; ++g) {
        if (g != 3) {
            EXPECT_FLOAT_EQ(book.Affinity(g), 0) << "only guest 3 moved, not " << g;
        }
    }
}

TEST(GuestBook, ANumberThatIsNoGuestChangesNothingAndReadsAsZero) {
    GuestBook book;
    // Guest 0 gets a full affinity so that the copy compared at the end is not merely a blank
    // book.
    book.SetAffinity(0, 100);
    const GuestBook before = book;
    for (int g : {-1, GuestBook::kCount, 99}) {
        book.Befriend(g, 100, kXmas);
        book.SetAffinity(g, 50);
        EXPECT_FLOAT_EQ(book.Affinity(g), 0) << g;
        EXPECT_EQ(book.CardDate(g), 0) << g;
        EXPECT_FALSE(book.Earned(g)) << g;
    }
    EXPECT_EQ(book.Affinities(), before.Affinities());
    EXPECT_EQ(book.CardDates(), before.CardDates());
}

TEST(GuestBook, AnOpenCardWithoutADateTakesTodayAndOnlyThenIsTheBookWorthWriting) {
    std::array<float, GuestBook::kCount> likes{};
    std::array<int, GuestBook::kCount> dates{};
    likes[0] = 100;  // a card from before cards were dated
    likes[1] = 100;
    dates[1] = kXmas;
    likes[2] = 99;
    GuestBook book;
    book.Load(likes, dates);
    EXPECT_TRUE(book.DateUndatedCards(kNewYear));
    EXPECT_EQ(book.CardDates()[0], kNewYear);
    EXPECT_EQ(book.CardDates()[1], kXmas) << "a dated card keeps its day";
    EXPECT_EQ(book.CardDates()[2], 0) << "a closed card gets no date";
    // The date passed differs from the first one, so a card dated again would show in the next
    // check as well as in the result.
    EXPECT_FALSE(book.DateUndatedCards(kNewYear + 1)) << "nothing left to date";
    EXPECT_EQ(book.CardDates()[0], kNewYear);
}

}  // namespace
