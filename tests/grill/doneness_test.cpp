// The pastry's arithmetic: windows, heat classes, rates and prices.

#include <gtest/gtest.h>

#include <optional>

#include "grill/doneness.h"

namespace bs {
namespace {

// Shared fixture, returned by value so a test can alter its own windows. The 0 that closes the
// last window is not a real bound: 5000 still falls in window 4.
DonenessWindows Table() {
    DonenessWindows d;
    d.pastryTimeArr = {{{0, 20}, {20, 60}, {60, 80}, {80, 95}, {95, 0}}};
    d.pastryPriceArr = {0.5f, 0.8f, 1.5f};
    return d;
}

// Seconds of 60 fps frames until the progress first reaches `threshold`.
float SecondsToReach(const DonenessWindows& d, float threshold, float heat, float rate, bool tutorial = false) {
    // Progress is added up frame by frame as in play, so the answer is a whole number of frames
    // and can land up to one frame after the exact crossing.
    float p = 0;
    const float dt = 1.f / 60.f;
    for (int frame = 1; frame < 60 * 600; ++frame) {
        p = d.Advance(p, dt, heat, rate, tutorial);
        if (p >= threshold) return frame * dt;
    }
    // Ten simulated minutes without reaching the threshold gives -1, which no expected time is
    // near, so the caller's check fails instead of looping forever.
    return -1;
}

TEST(DonenessWindows, WindowsAreHalfOpenAndTheLastHasNoEnd) {
    DonenessWindows d = Table();
    struct Case { float percent; int window; };
    // Each bound is tried on both sides: 19.99 is still window 0 while 20 is already window 1.
    // Progress below the first window gives -1.
    for (Case c : {Case{-1, -1}, {0, 0}, {19.99f, 0}, {20, 1}, {59.9f, 1}, {60, 2}, {79.99f, 2}, {80, 3},
                   {94.9f, 3}, {95, 4}, {5000, 4}}) {
        EXPECT_EQ(d.Window(c.percent), c.window) << c.percent;
    }
    // A gap between windows belongs to none.
    d.pastryTimeArr[1] = {25, 60};
    EXPECT_EQ(d.Window(22), -1);
}

TEST(DonenessWindows, StateFollowsTheWindowAndThePictureInWindowTwo) {
    DonenessWindows d = Table();
    struct Case { float percent; int picture; Doneness want; };
    // Only window 2 looks at the picture: 70 with the Good picture is GOOD, and with the other
    // pictures tried it is PERFECT.
    for (Case c : {Case{10, PastryPicture::UnderA, Doneness::UNDER_A},
                   {30, PastryPicture::UnderB, Doneness::UNDER_B},
                   {70, PastryPicture::Good, Doneness::GOOD},
                   {70, PastryPicture::Perfect, Doneness::PERFECT},
                   // Taken off in window 2 before the look caught up: not the plain picture.
                   {70, PastryPicture::UnderB, Doneness::PERFECT},
                   {85, PastryPicture::BurntB, Doneness::BURNT_B},
                   {120, PastryPicture::BurntA, Doneness::BURNT_A}}) {
        EXPECT_EQ(d.StateAt(c.percent, c.picture, Doneness::NONE), c.want) << c.percent << " " << c.picture;
    }
    d.pastryTimeArr[1] = {25, 60};
    // Outside every window the third argument comes back. NONE alone could be a fixed answer, so
    // the next check passes UNDER_B and expects it returned.
    EXPECT_EQ(d.StateAt(22, PastryPicture::UnderA, Doneness::NONE), Doneness::NONE);
    EXPECT_EQ(d.StateAt(-3, PastryPicture::Raw, Doneness::UNDER_B), Doneness::UNDER_B);
}

TEST(DonenessWindows, HeatClassesFollowThePansPlaceOnTheGrill) {
    // Listed by pan index, with an index outside the grill giving -1 on either side.
    const int want[kPanCount] = {2, 1, 2, 1, 0, 1, 1, 0, 1, 2, 1, 2};
    for (int p = 0; p < kPanCount; ++p) EXPECT_EQ(DonenessWindows::HeatClass(p), want[p]) << p;
    EXPECT_EQ(DonenessWindows::HeatClass(12), -1);
    EXPECT_EQ(DonenessWindows::HeatClass(-1), -1);
}

TEST(DonenessWindows, WindowTwoTimingWithSkillAndHardMode) {
    DonenessWindows d = Table();
    struct Case { float skillPower; bool hard; float enter; float leave; };
    for (Case c : {Case{0, false, 6.0f, 8.0f},
                   {0, true, 60 / 9.8f, 80 / 9.8f},
                   // Skill 3 with 2 points, power 10 + 5: a V = 10 pan runs at 10.15.
                   {15, false, 60 / 10.15f, 80 / 10.15f}}) {
        // A base of 10 reaches 60 in 6 s; hard mode slows it to 9.8 (about 6.12 s), and skill
        // power 15 raises it to 10.15 (about 5.91 s).
        float rate = DonenessWindows::Rate(10, c.skillPower, c.hard);
        // Within a frame and a half: summing frames drifts by a few ulps.
        EXPECT_NEAR(SecondsToReach(d, 60, 10, rate), c.enter, 1.5f / 60.f);
        EXPECT_NEAR(SecondsToReach(d, 80, 10, rate), c.leave, 1.5f / 60.f);
    }
    EXPECT_FLOAT_EQ(DonenessWindows::Rate(10, 15, false), 10.15f);
}

TEST(DonenessWindows, TheTutorialHoldsThePastryAtTheStartOfWindowTwo) {
    DonenessWindows d = Table();
    float p = 0;
    // A simulated minute at even 10 a second would add 600, so ending on exactly 60 shows that
    // progress is clamped to the window's start, not merely stopped after passing it.
    for (int i = 0; i < 60 * 60; ++i) p = d.Advance(p, 1.f / 60.f, 10, 99, /*tutorial=*/true);
    EXPECT_FLOAT_EQ(p, 60);
    // The lower bound is inclusive, so the held value already counts as window 2 and either
    // picture gives a sellable result.
    EXPECT_EQ(d.StateAt(p, PastryPicture::Good, Doneness::NONE), Doneness::GOOD);
    EXPECT_EQ(d.StateAt(p, PastryPicture::Perfect, Doneness::NONE), Doneness::PERFECT);
}

TEST(DonenessWindows, PriceAppliesLevelDonenessAndTreasures) {
    DonenessWindows d = Table();
    const std::optional<float> none;
    struct Case { Doneness state; int level; std::optional<float> t10, t11; float want; };
    // The t10 percentage is a cut that spares GOOD and PERFECT but applies to BURNT_A and NONE;
    // t11 is a raise applied on top. BURNT_A with both: 100 * 0.5 = 50, less 20% is 40, plus 10%
    // is 44. An empty optional changes nothing.
    for (Case c : {Case{Doneness::BURNT_A, 1, none, none, 50},
                   {Doneness::BURNT_A, 1, 20.f, none, 40},
                   {Doneness::BURNT_A, 1, 20.f, 10.f, 44},
                   {Doneness::GOOD, 1, 20.f, none, 100},
                   {Doneness::PERFECT, 1, 20.f, none, 150},
                   {Doneness::UNDER_B, 1, none, none, 80},
                   {Doneness::NONE, 1, 50.f, none, 50},
                   // 100 + trunc(7.5 * 2) = 115, then the factors truncate again.
                   {Doneness::GOOD, 3, none, none, 115},
                   {Doneness::UNDER_A, 3, none, none, 57},
                   {Doneness::PERFECT, 3, none, 10.f, 189},
                   // A level below 1 prices like level 1 rather than below the base.
                   {Doneness::GOOD, 0, none, none, 100}}) {
        EXPECT_FLOAT_EQ(d.Price(c.state, 100, 7.5f, c.level, c.t10, c.t11), c.want)
            << static_cast<int>(c.state) << " L" << c.level;
    }
}

TEST(DonenessWindows, SlotPicturesByState) {
    // Numbers rise with cooking progress, so BURNT_B comes before BURNT_A, although UNDER_A comes
    // before UNDER_B. NONE has no picture and gives -1, which must not be used as an index.
    EXPECT_EQ(PictureOfState(Doneness::UNDER_A), 1);
    EXPECT_EQ(PictureOfState(Doneness::UNDER_B), 2);
    EXPECT_EQ(PictureOfState(Doneness::GOOD), 3);
    EXPECT_EQ(PictureOfState(Doneness::PERFECT), 4);
    EXPECT_EQ(PictureOfState(Doneness::BURNT_B), 5);
    EXPECT_EQ(PictureOfState(Doneness::BURNT_A), 6);
    EXPECT_EQ(PictureOfState(Doneness::NONE), -1);
}

}  // namespace
}  // namespace bs
