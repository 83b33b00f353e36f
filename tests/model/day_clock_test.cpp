// The day's clock on its own: what stops it, and what a hard day remembers.

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::DayClock;

// Follows the clock's three flags (hard day, lost guest, stopped) through their calls. A lost
// guest is recorded only after StartHardDay, and the next StartHardDay clears it, while Stop and
// Resume touch neither of the other two.
TEST(DayClock, ALostGuestCountsOnlyOnAHardDayAndTheNextHardDayStartsClean) {
    DayClock c;
    c.LoseGuest();
    EXPECT_FALSE(c.Hard());
    EXPECT_FALSE(c.GuestLost()) << "on a normal day a guest leaving costs no bonus";

    c.StartHardDay();
    EXPECT_TRUE(c.Hard());
    EXPECT_FALSE(c.GuestLost());
    c.LoseGuest();
    c.LoseGuest();
    EXPECT_TRUE(c.GuestLost());

    c.StartHardDay();
    EXPECT_TRUE(c.Hard()) << "a hard day is followed by another";
    EXPECT_FALSE(c.GuestLost()) << "yesterday's lost guest does not cut today";
}

TEST(DayClock, StoppingAndResumingLeaveTheHardDayAlone) {
    DayClock c;
    EXPECT_FALSE(c.Stopped()) << "a new stall's clock runs";
    c.StartHardDay();
    c.LoseGuest();
    c.Stop();
    // Two stops against one Resume: a clock that counted its pauses would still be stopped
    // afterwards.
    c.Stop();
    EXPECT_TRUE(c.Stopped());
    c.Resume();
    EXPECT_FALSE(c.Stopped()) << "the pause is one flag, not a count";
    EXPECT_TRUE(c.Hard());
    EXPECT_TRUE(c.GuestLost());
}

}  // namespace
