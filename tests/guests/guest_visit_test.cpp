// Guest visits on the real main screen: who comes and when, patience on arrival,
// and what the day's end does to a guest or a pending arrival.

#include <set>

#include "harness/managers.h"
#include "harness/stall.h"

namespace bs::testing {
namespace {

using VisitTest = StallTest;


// Drives guest visits in the running scene by writing the countdown (`visitTime`) and the day's
// remaining time directly, then letting frames run so the game itself reacts. A visit goes from a
// drawn guest with `isVisitDelay` up, through the countdown, to a fade-in after which the guest is
// counted in `settleValueArr`. The tests share that cycle and cut into it at different points:
// paused, mid-countdown, mid-fade or with a guest waiting. A present guest has to be cleared
// before the next countdown can be awaited.
TEST_F(VisitTest, ANewPlayerOnlySeesTheFirstThreeGuestsNeverTwiceInARow) {
    std::vector<int> visitors;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay && !GuestShown(); }, 20));
        Mgr().visitTime = 0;
        ASSERT_TRUE(RunUntil([&] { return GuestShown() && !Mgr().isVisitDelay; }, 3));
        visitors.push_back(Ctrl().guestNum);
        Ctrl().GuestOut();
        Ctrl().SetGuestActive(false);
    }
    for (size_t i = 0; i < visitors.size(); ++i) {
        EXPECT_LE(visitors[i], 2);
        if (i > 0) {
            EXPECT_NE(visitors[i], visitors[i - 1]);
        }
    }
    EXPECT_EQ(Day().settleValueArr[day::kGuests], 12);
}

TEST_F(VisitTest, TenOwnedFillingsLetAllTwelveGuestsCome) {
    for (int k = 0; k < 10; ++k) Filling().Fillings().SetOwned(k, true);
    std::set<int> seen;
    // The draw is random, so many passes are needed to make a missed guest unlikely. The set drops
    // repeats, so a size of 12 means twelve different guests.
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay && !GuestShown(); }, 20));
        seen.insert(Ctrl().guestNum);
        // Choose again without waiting for the guest.
        Mgr().SetVisitGuest();
        seen.insert(Ctrl().guestNum);
    }
    EXPECT_EQ(Mgr().unlockIdx, 12);
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(VisitTest, TheNextGuestComesAfterTheIntervalOfUnpausedPlay) {
    ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay; }));
    float interval = Mgr().visitTimeMax;
    ASSERT_GT(interval, 1.f);
    // Refills the countdown, so frames already spent waiting don't shorten the interval measured
    // below.
    Mgr().visitTime = interval;

    test::Game(h).Clock().Stop();
    h.Advance(interval + 2);
    EXPECT_FALSE(GuestShown()) << "a paused clock holds the arrival";
    EXPECT_FLOAT_EQ(Mgr().visitTime, interval);

    test::Game(h).Clock().Resume();
    // Brackets the arrival: with an interval of 5, nobody at 4.8 seconds and a guest at 5.2.
    h.Advance(interval - 0.2f);
    EXPECT_FALSE(GuestShown());
    h.Advance(0.4f);
    EXPECT_TRUE(GuestShown()) << "the guest fades in";
    EXPECT_EQ(Day().settleValueArr[day::kGuests], 0) << "counted once it has faded in";
    h.Advance(1.1f);
    EXPECT_EQ(Day().settleValueArr[day::kGuests], 1);
    EXPECT_TRUE(h.Visible("GuestCanvas/GuestArea/Guest/Speech"));
    EXPECT_TRUE(h.Visible(kGuestHitBox));
    EXPECT_FLOAT_EQ(Mgr().visitTime, Mgr().visitTimeMax);
}

TEST_F(VisitTest, HardModeGuestsArriveWithSixtyFivePercentOfTheirPatience) {
    test::Game(h).Clock().StartHardDay();
    Arrive(0);
    float w = Record(0).waitSecond;
    // Hard mode takes off 35 percent: a `waitSecond` of 40 leaves 40 - 14 = 26.
    EXPECT_FLOAT_EQ(Ctrl().waitSecondMax, w - w * 0.35f);
    // A fresh clock drops the hard day, so the second guest gets the full patience.
    test::Game(h).Clock() = {};
    Ctrl().GuestOut();
    Ctrl().SetGuestActive(false);
    Arrive(1);
    EXPECT_FLOAT_EQ(Ctrl().waitSecondMax, Record(1).waitSecond);
}

TEST_F(VisitTest, ABrokenFirstPanKeepsGengaAway) {
    // Opens the whole guest range, so Genga's absence comes from the broken pan and not from a
    // locked guest.
    for (int k = 0; k < 10; ++k) Filling().Fillings().SetOwned(k, true);
    Pan(0).BreakPan();
    for (int i = 0; i < 60; ++i) {
        // Forgets the previous guest, so the rule against repeats can't be what keeps Genga out.
        Mgr().tempNum = -1;
        Mgr().SetVisitGuest();
        ASSERT_NE(Ctrl().guestNum, guest::kGenga);
    }
}

TEST_F(VisitTest, TheDaysEndSendsAPresentGuestAwayWithoutPayOrAffinity) {
    Arrive(1);
    WaitOrderTyped();
    // Stock is on hand and affinity starts above zero, so a wrongly paid sale or a change in
    // either direction would show.
    AddStock(0, {100, 100, 100, 100, 100, 100});
    Mgr().Book().SetAffinity(1, 40);
    // Less than one frame of 1/60 second, so the day runs out within the frames below.
    Day().time = 0.01f;
    h.Frames(3);
    EXPECT_TRUE(Day().isClosed);
    EXPECT_FALSE(GuestShown());
    EXPECT_EQ(Takings(), 0);
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(1), 40);
    h.Advance(Mgr().visitTimeMax + 3);
    EXPECT_FALSE(GuestShown()) << "no guest while the day is closed";
}

TEST_F(VisitTest, ACountdownRunningAtTheDaysEndBringsNobody) {
    SkipSettlement();
    ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay; }));
    // The day closes after 0.5 seconds, before the 2 second countdown ends; the 3 seconds run
    // would reveal a countdown that went on regardless.
    Mgr().visitTime = 2;
    Day().time = 0.5f;
    h.Advance(3);
    EXPECT_TRUE(Day().isClosed);
    EXPECT_FALSE(GuestShown());
    EXPECT_FALSE(Mgr().isVisitDelay);
    EXPECT_FLOAT_EQ(Mgr().visitTime, Mgr().visitTimeMax) << "the next day's first arrival starts afresh";

    // With the settlement skipped, the test clears the day's values and opens the next day itself.
    Day().SetSettleValueClear();
    Day().SetDayInit();
    h.Advance(Mgr().visitTimeMax + 1.5f);
    EXPECT_TRUE(GuestShown()) << "guests come again once the next day opens";
}

// The same through the real settlement and association, which pause the game
// clock and so would hold the countdown over to the next day.
TEST_F(VisitTest, AnArrivalPendingAtTheDaysEndDoesNotCarryIntoTheNextDay) {
    ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay; }));
    Mgr().visitTime = 30;  // still counting when the settlement and the association pause it
    Day().time = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return Day().isClosed; }, 2));
    h.Frame();
    EXPECT_FALSE(Mgr().isVisitDelay);
    EXPECT_FLOAT_EQ(Mgr().visitTime, Mgr().visitTimeMax);
    EXPECT_EQ(Mgr().tempNum, -1) << "the guest drawn for it never came: no guest has come yet";

    ASSERT_TRUE(RunUntil([&] { return h.Visible(kSettleClose); }, 10));
    h.Tap(kSettleClose);
    ASSERT_TRUE(RunUntil([&] { return h.Visible(kAssociationExit); }, 3));
    h.Tap(kAssociationExit);
    ASSERT_TRUE(Day().IsOpen());
    EXPECT_TRUE(Mgr().isVisitDelay) << "the new day draws its own first guest";
    h.Advance(Mgr().visitTimeMax - 0.5f);
    EXPECT_FALSE(GuestShown()) << "not before the full interval";
    h.Advance(1.5f);
    EXPECT_TRUE(GuestShown());
}

TEST_F(VisitTest, AGuestFadingInAsTheDayEndsNeverOrders) {
    ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay; }));
    Mgr().visitTime = 0;
    // Waits for the guest to show but not for `isVisitDelay` to fall, so the day ends while the
    // fade is still running.
    ASSERT_TRUE(RunUntil([&] { return GuestShown(); }, 1));
    Day().time = 0.01f;
    // Longer than a whole fade-in, so a fade that survived the close would have had time to count
    // the guest.
    h.Advance(1.5f);
    EXPECT_TRUE(Day().isClosed);
    EXPECT_FALSE(GuestShown());
    EXPECT_EQ(Day().settleValueArr[day::kGuests], 0);
    EXPECT_TRUE(Ctrl().wantedFillingNumList.empty());
    EXPECT_FALSE(Mgr().isVisitDelay);
}

TEST_F(VisitTest, AffinityChangesStayInMemoryUntilTheSettlement) {
    Mgr().SetGuestLike(3, 99.8f);
    // 99.8 + 0.3 would be 100.1, so the cap holds it at 100. The later -1.5 shows that a full
    // affinity doesn't drop.
    Mgr().SetGuestLike(3, 0.3f);
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(3), 100);
    Mgr().SetGuestLike(3, -1.5f);
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(3), 100);
    Mgr().SetGuestLike(99, 5);  // no such guest: nothing happens
    EXPECT_FALSE(h.ReadDataFile("guestData.json").has_value());
}

}  // namespace
}  // namespace bs::testing
