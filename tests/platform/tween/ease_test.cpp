/*
 * Pins down the easing curves by sampling Evaluate. Every listed curve must hit 0 and 1 exactly at
 * its ends and clamp time outside them; known points then fix the shape in between. Curves that
 * overshoot are measured at their extremes, and those that should not are walked step by step to
 * show that they only rise.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

// Nothing ties this list to the enum, so a new curve has to be added by hand to be covered by the
// end-point test.
const std::vector<Ease> kAllEases = {
    Ease::Linear,  Ease::InSine,  Ease::OutSine,    Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo, Ease::InBack, Ease::OutBack,   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic,
};

TEST(Ease, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(EaseName(e));
        // Exact equality on purpose: the bare exponential 2^(10t - 10) gives 1/1024 at time 0,
        // which a tolerance could let through as a small jump at the start.
        EXPECT_EQ(Evaluate(e, 0), 0.f);
        EXPECT_EQ(Evaluate(e, 1), 1.f);
        // Time outside [0, 1] is clamped, never extrapolated.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(e, 3), 1.f);
        // NaN fails every comparison, so a clamp made only of less-than and greater-than tests
        // would pass it on.
        EXPECT_EQ(Evaluate(e, std::nanf("")), 0.f);
    }
}

TEST(Ease, CurvesPassThroughTheirKnownValues) {
    struct Case { Ease ease; float t; float expected; };
    // The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // its second half mirrors that: 1 - 0.125 = 0.875 at 0.75. OutBounce has a row in each of its
    // first two arcs: 7.5625 * 0.04 = 0.3025 at 0.2, and 0.75 plus 0.015625 at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " at " << c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OutBackOvershootsByAboutTenPercentAndSettles) {
    struct Case { float t; float expected; };
    // With the customary overshoot constant 1.70158, time 0.5 gives 1 - 2.70158 * 0.125 + 1.70158
    // * 0.25 = 1.0876975.
    const Case table[] = {{0.25f, 0.81740969f}, {0.5f, 1.0876975f}, {0.75f, 1.0641366f}, {0.9f, 1.0143142f}};
    for (const Case& c : table) EXPECT_NEAR(Evaluate(Ease::OutBack, c.t), c.expected, 1e-5f) << c.t;

    float peak = 0, peakT = 0, dip = 1;
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000;
        if (Evaluate(Ease::OutBack, t) > peak) { peak = Evaluate(Ease::OutBack, t); peakT = t; }
        dip = std::min(dip, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_NEAR(peakT, 0.58f, 0.01f);
    EXPECT_NEAR(dip, -0.1f, 1e-3f) << "InBack pulls back as far before it starts";
}

TEST(Ease, CurvesWithoutOvershootNeverLeaveTheRangeNorTurnBack) {
    // The Back, Bounce and Elastic curves are left out because they turn back on their way.
    const Ease steady[] = {Ease::Linear,   Ease::InSine,  Ease::OutSine,    Ease::InOutSine,
                           Ease::InQuad,   Ease::OutQuad, Ease::InOutQuad,  Ease::InCubic,
                           Ease::OutCubic, Ease::InOutCubic, Ease::InExpo,  Ease::OutExpo, Ease::InOutExpo};
    for (Ease e : steady) {
        SCOPED_TRACE(EaseName(e));
        float last = 0;
        for (int i = 0; i <= 200; ++i) {
            float v = Evaluate(e, static_cast<float>(i) / 200);
            // The small slack allows for float rounding where a curve is nearly flat; the upper
            // bound of 1 gets none.
            ASSERT_GE(v, last - 1e-6f);
            ASSERT_LE(v, 1.f);
            last = v;
        }
    }
}

}  // namespace
}  // namespace eng
