// The grill's pans on their own: which touch each state allows, what taking a pastry
// off gives, and a guest's break and mosaic with their clocks.

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Pan;
using bs::model::Pans;
using Holds = Pan::Holds;

/// A pan brought to `holds` the way the grill does it, with filling 3.
Pan PanHolding(Holds holds) {
    // The comparisons rely on Holds being declared in the order of the work: nothing, batter,
    // filled, turning, cooking. A step beyond the wanted state is skipped by the short circuit and
    // counts as done, and a braced list runs from left to right, so pouring comes before filling
    // and filling before turning. For Filled, Pour and Fill(3) run and Turn does not.
    Pan pan(0);
    const bool steps[] = {holds < Holds::Batter || pan.Pour(), holds < Holds::Filled || pan.Fill(3),
                          holds < Holds::Turning || pan.Turn()};
    for (bool done : steps) EXPECT_TRUE(done);
    // Cooking is reached only by ending a turn, and EndTurn gives no result to collect above, so
    // the check of the final state covers it.
    if (holds >= Holds::Cooking) pan.EndTurn();
    EXPECT_EQ(pan.Holding(), holds);
    return pan;
}

const char* Name(Holds h) {
    switch (h) {
        case Holds::Nothing: return "empty";
        case Holds::Batter: return "batter";
        case Holds::Filled: return "filled";
        case Holds::Turning: return "turning";
        case Holds::Cooking: return "cooking";
    }
    // Reached only by a value that is none of the enumerators; without it such a value would run
    // off the end of the function.
    return "?";
}

TEST(ModelPan, EachStepOfAPastryIsAllowedFromOneStateOnly) {
    // The order must match the `verbs` texts below, which are indexed by the enumerator's value.
    enum class Verb { Pour, Fill, Turn, TakeOff };
    struct Case {
        Holds from;
        Verb verb;
        bool allowed;
        Holds after;
    };
    // All 20 pairs of five states and four touches. Four are allowed, one each from empty, batter,
    // filled and cooking. A turning pan refuses every touch and leaves that state through EndTurn.
    const Case cases[] = {
        {Holds::Nothing, Verb::Pour, true, Holds::Batter},   {Holds::Nothing, Verb::Fill, false, Holds::Nothing},
        {Holds::Nothing, Verb::Turn, false, Holds::Nothing}, {Holds::Nothing, Verb::TakeOff, false, Holds::Nothing},
        {Holds::Batter, Verb::Pour, false, Holds::Batter},   {Holds::Batter, Verb::Fill, true, Holds::Filled},
        {Holds::Batter, Verb::Turn, false, Holds::Batter},   {Holds::Batter, Verb::TakeOff, false, Holds::Batter},
        {Holds::Filled, Verb::Pour, false, Holds::Filled},   {Holds::Filled, Verb::Fill, false, Holds::Filled},
        {Holds::Filled, Verb::Turn, true, Holds::Turning},   {Holds::Filled, Verb::TakeOff, false, Holds::Filled},
        {Holds::Turning, Verb::Pour, false, Holds::Turning}, {Holds::Turning, Verb::Fill, false, Holds::Turning},
        {Holds::Turning, Verb::Turn, false, Holds::Turning}, {Holds::Turning, Verb::TakeOff, false, Holds::Turning},
        {Holds::Cooking, Verb::Pour, false, Holds::Cooking}, {Holds::Cooking, Verb::Fill, false, Holds::Cooking},
        {Holds::Cooking, Verb::Turn, false, Holds::Cooking}, {Holds::Cooking, Verb::TakeOff, true, Holds::Nothing},
    };
    const char* verbs[] = {"pour", "fill", "turn", "take off"};
    for (const Case& c : cases) {
        Pan pan = PanHolding(c.from);
        const int filling = pan.Filling();
        bool done = false;
        switch (c.verb) {
            case Verb::Pour: done = pan.Pour(); break;
            // The pan was filled with 3, so a refused Fill(7) that still wrote its number would
            // show.
            case Verb::Fill: done = pan.Fill(7); break;
            case Verb::Turn: done = pan.Turn(); break;
            // TakeOff answers with a filling number, and 0 is a valid one, so success is tested as
            // not negative.
            case Verb::TakeOff: done = pan.TakeOff() >= 0; break;
        }
        const auto what = ::testing::Message() << verbs[static_cast<int>(c.verb)] << " on a pan " << Name(c.from);
        EXPECT_EQ(done, c.allowed) << what;
        EXPECT_EQ(pan.Holding(), c.after) << what;
        // Only refusals are compared, because an allowed Fill or TakeOff is meant to change the
        // filling.
        if (!c.allowed) {
            EXPECT_EQ(pan.Filling(), filling) << what << ": a refused touch changes nothing";
        }
    }
}

TEST(ModelPan, TakingOffGivesTheFillingPutInAndEmptiesThePan) {
    Pan pan(4);
    ASSERT_TRUE(pan.Pour());
    EXPECT_EQ(pan.Filling(), -1) << "plain batter has no filling yet";
    // The filling, 11, differs from the pan's index, 4, so mixing up the two numbers would be
    // noticed.
    ASSERT_TRUE(pan.Fill(11));
    ASSERT_TRUE(pan.Turn());
    pan.EndTurn();
    EXPECT_EQ(pan.TakeOff(), 11);
    EXPECT_FALSE(pan.HasPastry());
    EXPECT_EQ(pan.Filling(), -1);
    EXPECT_EQ(pan.TakeOff(), -1) << "nothing left to take";
    EXPECT_TRUE(pan.Pour()) << "the empty pan takes batter again";
    EXPECT_EQ(pan.Index(), 4);
}

TEST(ModelPan, TheTurnEndsOnlyAPanThatIsTurning) {
    // Turning is left out because it is the one state EndTurn changes; PanHolding uses that to
    // reach Cooking.
    for (Holds h : {Holds::Nothing, Holds::Batter, Holds::Filled, Holds::Cooking}) {
        Pan pan = PanHolding(h);
        pan.EndTurn();
        EXPECT_EQ(pan.Holding(), h) << Name(h);
    }
}

TEST(ModelPan, OnlyACookingPastryCooksAndEveryNewPastryStartsRaw) {
    for (Holds h : {Holds::Nothing, Holds::Batter, Holds::Filled, Holds::Turning}) {
        Pan pan = PanHolding(h);
        pan.Cook(40);
        EXPECT_EQ(pan.Progress(), 0.f) << Name(h) << ": not turned yet, no heat on its other side";
    }
    Pan pan = PanHolding(Holds::Cooking);
    pan.Cook(12.5f);
    // Cook puts the given progress in place and does not add to it: after 12.5 and then 40 the pan
    // reads 40, not 52.5.
    pan.Cook(40);
    EXPECT_FLOAT_EQ(pan.Progress(), 40.f);
    ASSERT_EQ(pan.TakeOff(), 3);
    EXPECT_EQ(pan.Progress(), 0.f);
    pan = PanHolding(Holds::Cooking);
    pan.Cook(40);
    // A break is the other way to lose a pastry, so it has to clear the progress just as TakeOff
    // does. Mend must follow before the pan takes batter again.
    pan.Break();
    EXPECT_EQ(pan.Progress(), 0.f) << "lost with the pastry";
    pan.Mend();
    ASSERT_TRUE(pan.Pour());
    EXPECT_EQ(pan.Progress(), 0.f);
}

TEST(ModelPan, ABreakLosesThePastryInEveryStateAndBlocksPouringUntilMended) {
    for (Holds h : {Holds::Nothing, Holds::Batter, Holds::Filled, Holds::Turning, Holds::Cooking}) {
        Pan pan = PanHolding(h);
        pan.Break();
        EXPECT_TRUE(pan.Broken()) << Name(h);
        EXPECT_EQ(pan.Holding(), Holds::Nothing) << Name(h) << ": its pastry is lost";
        EXPECT_FALSE(pan.CanPour()) << Name(h);
        EXPECT_FALSE(pan.Pour()) << Name(h);
        pan.Mend();
        EXPECT_FALSE(pan.Broken());
        EXPECT_EQ(pan.RepairTime(), 0.f);
        EXPECT_TRUE(pan.Pour()) << Name(h) << ": mended, it takes batter";
    }
}

TEST(ModelPan, TheRepairAndTheMosaicRunTwentySecondsAndEndOnTheStepAfter) {
    Pan pan;
    pan.Break();
    pan.CastMosaic();
    // Four steps of 5 s bring both clocks to exactly 20, and the limit itself does not end them.
    // The fifth step passes it, and only then do both calls return true.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pan.Repair(5.f)) << "step " << i;
        EXPECT_FALSE(pan.WearMosaic(5.f)) << "step " << i;
    }
    EXPECT_TRUE(pan.Broken()) << "20 s reached, still broken";
    EXPECT_TRUE(pan.Mosaic());
    // Both troubles are still running here. Starting either clock again would put it back to 0 and
    // the next step would not end it.
    pan.Break();
    pan.CastMosaic();
    EXPECT_FLOAT_EQ(pan.RepairTime(), 20.f) << "a second break does not start the repair again";
    EXPECT_FLOAT_EQ(pan.MosaicTime(), 20.f) << "nor does a second mosaic";
    EXPECT_TRUE(pan.Repair(5.f));
    EXPECT_TRUE(pan.WearMosaic(5.f));
    EXPECT_FALSE(pan.Broken());
    EXPECT_FALSE(pan.Mosaic());
    EXPECT_EQ(pan.RepairTime(), 0.f) << "the next break repairs from the start";
    EXPECT_EQ(pan.MosaicTime(), 0.f);
    // On a whole pan the step must not add time either, or the next break would begin with 5 s
    // already served.
    EXPECT_FALSE(pan.Repair(5.f)) << "a whole pan has nothing to mend";
    EXPECT_FALSE(pan.WearMosaic(5.f));
    EXPECT_EQ(pan.RepairTime(), 0.f);
}

TEST(ModelPan, TheMosaicLeavesWhatThePanHoldsAlone) {
    Pan pan = PanHolding(Holds::Filled);
    pan.CastMosaic();
    EXPECT_EQ(pan.Holding(), Holds::Filled);
    // Unlike a break, a mosaic neither empties the pan nor blocks its next step.
    EXPECT_TRUE(pan.Turn()) << "a covered pan is still worked";
    pan.LiftMosaic();
    EXPECT_FALSE(pan.Mosaic());
    EXPECT_EQ(pan.Holding(), Holds::Turning);
}

TEST(ModelPans, TwelvePansInGrillOrderCountedByTroubleAndGoldenForGood) {
    bs::model::Stall stall;
    Pans& pans = stall.pans;
    for (int p = 0; p < Pans::kCount; ++p) EXPECT_EQ(pans[p].Index(), p);
    EXPECT_EQ(pans.At(-1), nullptr);
    EXPECT_EQ(pans.At(Pans::kCount), nullptr);
    EXPECT_FALSE(pans.Golden());
    pans[2].Break();
    pans[3].CastMosaic();
    pans[4].CastMosaic();
    // Pan 4 has both troubles and is counted in each total: 2 and 4 are broken, 3 and 4 are
    // covered.
    pans[4].Break();
    EXPECT_EQ(pans.BrokenCount(), 2);
    EXPECT_EQ(pans.MosaicCount(), 2);
    // Each cure removes one trouble only. Mending pan 4 leaves its mosaic, so pan 2 stays broken
    // and pan 4 covered.
    pans[4].Mend();
    pans[3].LiftMosaic();
    EXPECT_EQ(pans.BrokenCount(), 1);
    EXPECT_EQ(pans.MosaicCount(), 1);
    pans.MakeGolden();
    // The second call would turn the gold off again if this were a switch between two states.
    pans.MakeGolden();
    EXPECT_TRUE(pans.Golden()) << "the mould's gold stays";
}

}  // namespace
