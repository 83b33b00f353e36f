// The business day on the real main screen: the clock label, the sky turning at
// half time, the closing warning, TRAVER's speed-up, and the close with its fee,
// net result, cleared pans and the settlement's entry point.

#include "core/data_base_manager.h"
#include "core/pref_keys.h"
#include "day/settle_screen.h"
#include "day/sky_crossfade.h"
#include "harness/managers.h"
#include "harness/stall.h"
#include "harness/settlement.h"
#include "harness/treasures.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs::testing {
namespace {

// Sets the day's remaining time by hand to just before a moment of interest, runs a few frames
// across it and reads the label, the sky, the warning or the day's figures. The tests call
// NoGuests to keep visits from disturbing the numbers. A further day in the same test is reached
// by a fixed order: the day closes, its figures are cleared, then SetDayInit opens the next one.
// That order matters because an opening is ignored while a day's clock is running.
constexpr const char* kWarning = "UserCanvas/Warning";

class DayClockTest : public StallTest {
protected:
    /// Keeps guests away so nothing but the clock moves.
    void NoGuests() {
        // A visit interval this long does not run out within any test here. Since the settlement
        // is skipped as well, a test that wants it has to set the day's settleManager itself
        // afterwards.
        Mgr().visitTime = 1e9f;
        SkipSettlement();
    }
};

TEST_F(DayClockTest, TheFirstDayOpensAtStartAndLastsDayTimeOfUnpausedPlay) {
    EXPECT_FALSE(Day().isClosed);
    EXPECT_TRUE(Day().IsOpen());
    eng::IPrefs* prefs = eng::GetServices().prefs;
    // Stays empty if no number was stored, and the label has to cope with that case too.
    std::optional<int> stored;
    if (prefs->HasKey(PrefKey::OpenDay)) stored = prefs->GetInt(PrefKey::OpenDay);
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), day::DayLabel(stored));
    float length = Day().timeMax;
    EXPECT_FLOAT_EQ(length, DataBaseManager::Values().DayTime);
    NoGuests();

    test::Game(h).Clock().Stop();
    float before = Day().time;
    h.Advance(5);
    EXPECT_FLOAT_EQ(Day().time, before) << "a paused clock stands still";
    test::Game(h).Clock().Resume();

    // About 1.5 seconds are left, shown as 00:01 because the label drops the fraction. The 2
    // seconds that follow carry the clock past zero.
    h.Advance(length - 1.5f);
    EXPECT_FALSE(Day().isClosed);
    EXPECT_EQ(h.Text(kTopBarTime), "00:01");
    h.Advance(2);
    EXPECT_TRUE(Day().isClosed);
    EXPECT_FALSE(Day().IsOpen());
}

TEST_F(DayClockTest, TheClockLabelShowsMinutesAndSeconds) {
    NoGuests();
    struct Case {
        float left;
        const char* text;
    };
    const Case cases[] = {{125.9f, "02:05"}, {60.2f, "01:00"}, {59.99f, "00:59"}};
    for (const Case& c : cases) {
        // The frame takes its own length off the clock before the label is read, so that length is
        // added first. The label then sees exactly the value in the table: 59.99 must give 00:59
        // and not round up to a minute.
        Day().time = c.left + h.kFrame;
        h.Frame();
        EXPECT_EQ(h.Text(kTopBarTime), c.text) << c.left;
    }
}

TEST_F(DayClockTest, TheSkyTurnsToNightAtHalfTimeAndTheWarningBlinksInTheLastThirtySeconds) {
    NoGuests();
    SkyCrossfade* sky = Day().SkyObjArr[0];
    EXPECT_EQ(sky->Sprite(), Day().noonSpriteArr[0]);
    EXPECT_TRUE(h.Visible("GuestCanvas/Sky/Sun"));
    // Starts 0.1 s before half time. After 0.05 s the sun is still up; another 0.1 s puts the
    // clock 0.05 s past the half.
    Day().time = Day().timeMax * 0.5f + 0.1f;
    h.Advance(0.05f);
    EXPECT_TRUE(h.Visible("GuestCanvas/Sky/Sun"));
    h.Advance(0.1f);
    EXPECT_FALSE(h.Visible("GuestCanvas/Sky/Sun")) << "the sun goes at half time";
    EXPECT_TRUE(sky->Fading());
    EXPECT_EQ(sky->Sprite(), Day().nightSpriteArr[0]);
    // A twentieth of the day separates the two speeds: the street's pictures have finished their
    // fade by then and the sky has not.
    h.Advance(Day().timeMax * 0.05f + 0.1f);
    EXPECT_FALSE(Day().SkyObjArr[4]->Fading()) << "the street's pictures turn quickly";
    EXPECT_TRUE(sky->Fading()) << "the sky itself slowly";

    EXPECT_FALSE(h.Visible(kWarning));
    // The same approach for the warning: 30.05 s left shows nothing, 29.95 s shows it. The two
    // waits after that look at the middle and near the end of a one-second blink.
    Day().time = 30.1f;
    h.Advance(0.05f);
    EXPECT_FALSE(h.Visible(kWarning));
    h.Advance(0.1f);
    EXPECT_TRUE(h.Visible(kWarning));
    h.Advance(0.5f);
    EXPECT_LT(h.Node(kWarning)->color.a, 0.1f) << "faded out";
    h.Advance(0.45f);
    EXPECT_GT(h.Node(kWarning)->color.a, 0.9f) << "and back in, once a second";

    Day().time = 0.01f;
    h.Frames(3);
    EXPECT_TRUE(Day().isClosed);
    EXPECT_FALSE(h.Visible(kWarning));

    Day().SetSettleValueClear();
    Day().SetDayInit();
    EXPECT_EQ(sky->Sprite(), Day().noonSpriteArr[0]) << "a new day starts in daylight";
    EXPECT_FALSE(sky->Fading());
    EXPECT_TRUE(h.Visible("GuestCanvas/Sky/Sun"));
}

TEST_F(DayClockTest, ClosingFixesTheFeeAndNetAndOpensTheSettlement) {
    NoGuests();
    struct Case {
        int takings, fillings, fee, net;
    };
    // The fee fits 13.5 percent of the takings with the fraction cut off: 1000 gives 135, 100
    // gives 13 and 7 gives 0. The net is takings less fillings less fee, so 100 - 300 - 13 = -213;
    // a loss is kept as a negative number.
    const Case cases[] = {{1000, 240, 135, 625}, {7, 0, 0, 7}, {100, 300, 13, -213}};
    for (const Case& c : cases) {
        Day().settleValueArr[day::kTakings] = c.takings;
        Day().settleValueArr[day::kFillingCost] = c.fillings;
        Day().timeValue = 1.1f;
        Day().time = 0.01f;
        h.Frames(3);
        ASSERT_TRUE(Day().isClosed);
        // A reference to the live figures, so they are compared before the clearing below wipes
        // them.
        const auto& seen = Day().settleValueArr;
        EXPECT_EQ(seen[day::kFee], c.fee);
        EXPECT_EQ(seen[day::kNet], c.net);
        EXPECT_FLOAT_EQ(Day().timeValue, 1) << "the next day runs at normal speed";
        Day().SetSettleValueClear();
        Day().SetDayInit();
    }
    // With the settlement there, the close opens it.
    SettleManager* settle = test::Settlement(h.Scene());
    ASSERT_NE(settle, nullptr);
    Day().settleManager = settle;
    Day().time = 0.01f;
    h.Frames(3);
    EXPECT_TRUE(settle->IsSettling());
}

TEST_F(DayClockTest, TheHourglassTreasureLengthensTheNextDayByItsPowerAtItsLevel) {
    NoGuests();
    // Treasure 5 of the table: 5 s at level 1, 5 + 0.375 x level from level 2.
    struct Case { int level; float seconds; };
    // Level 0 adds nothing. Level 3 adds 5 + 0.375 x 3 = 6.125 s, while level 1 is the plain 5 and
    // not 5.375.
    for (Case c : {Case{0, 0}, Case{1, 5}, Case{3, 6.125f}}) {
        SCOPED_TRACE(c.level);
        // The level has to be set before SetDayInit, because the day's length is fixed at its
        // opening. CloseDay comes in between so that the opening is not ignored.
        test::SetTreasureLevel(5, c.level);
        Day().CloseDay();
        Day().SetSettleValueClear();
        Day().SetDayInit();
        EXPECT_FLOAT_EQ(Day().timeMax, DataBaseManager::Values().DayTime + c.seconds);
    }
}

TEST_F(DayClockTest, TheClockRunsFasterAfterTraversSpeedUp) {
    NoGuests();
    Day().time = 100;
    Day().timeValue = 1.05f;
    h.Advance(10);
    // Ten seconds at 1.05 use up 10.5 of the day, leaving 89.5. The tolerance allows for time that
    // passes in whole frames.
    EXPECT_NEAR(Day().time, 100 - 10.5f, 0.05f);
}

TEST_F(DayClockTest, ClosingClearsThePans) {
    NoGuests();
    h.Tap("BurnCanvas/Grill/PenParent/Pen0");
    h.Tap("BurnCanvas/Grill/PenParent/Pen0");
    ASSERT_TRUE(Pan(0).Model().HasPastry());
    // Read before the close, to be compared with the net afterwards. Nothing was sold, so there is
    // no fee and the net is just this cost with a minus sign.
    int cost = Day().settleValueArr[day::kFillingCost];
    EXPECT_GT(cost, 0) << "the filling's cost is counted";
    Day().time = 0.01f;
    h.Frames(3);
    EXPECT_FALSE(Pan(0).Model().HasPastry());
    EXPECT_EQ(Day().settleValueArr[day::kNet], -cost);
}

TEST_F(DayClockTest, TheDaysNumberMovesOnWithTheClose) {
    NoGuests();
    // Taken before the close, since the calendar moves on with it and the later checks count from
    // the old number.
    const int today = Day().Calendar().Today();
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), day::DayLabel(today));
    Day().CloseDay();
    EXPECT_EQ(eng::GetServices().prefs->GetInt(PrefKey::OpenDay), today + 1) << "stored by the close";
    Day().SetSettleValueClear();
    Day().SetDayInit();
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), day::DayLabel(today + 1));
    Day().SetDayInit();  // a second opening while the clock runs is ignored
    EXPECT_TRUE(Day().IsOpen());
}

}  // namespace
}  // namespace bs::testing
