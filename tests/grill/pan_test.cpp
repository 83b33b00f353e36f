// The pans on the real main screen: pouring, filling, turning, taking off, the
// swipe, the doneness pictures, breaks, the mosaic and the day's clear.

#include "harness/grill.h"
#include "harness/managers.h"

#include "core/data_base_manager.h"
#include "day/day_manager.h"
#include "grill/illusion_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/helpers/text_animation.h"
#include "platform/ui/label.h"


namespace bs::grilltest {
namespace {

// Length of one harness frame in seconds; the tests turn counted frames into times with it.
constexpr float kDt = test::Harness::kFrame;

// Times window two on pans of all three heat rates: the window's bounds are progress values, so a
// pan with twice the rate reaches them in half the time.
TEST_F(GrillTest, PastriesEnterAndLeaveWindowTwoAtTheirPansHeatRate) {
    const auto& heat = ::test::PanMgr()->panValueArr;
    const auto& w2 = Table().pastryTimeArr[2];
    struct Case { int pan; int heatClass; };
    // The second number indexes the heat rates. Pans 0 and 11 share one rate, as do 4 and 7, so
    // the mapping is checked on more than one pan per rate where the list has them.
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{4, 0}, Case{7, 0}, Case{11, 2}}) {
        SCOPED_TRACE(c.pan);
        CookOn(c.pan);
        // The frame that ends the turn already cooks for one frame.
        float enter = static_cast<float>(FramesUntil(c.pan, w2[0]) + 1) * kDt;
        // The second wait goes on from where the first one stopped, so its frames are added to the
        // entry time instead of being counted from the turn.
        float leave = enter + static_cast<float>(FramesUntil(c.pan, w2[1])) * kDt;
        // Progress moves in whole frames, so a bound is passed up to a frame late; one and a half
        // frames leaves room for that and for float rounding.
        EXPECT_NEAR(enter, w2[0] / heat[c.heatClass], 1.5f * kDt);
        EXPECT_NEAR(leave, w2[1] / heat[c.heatClass], 1.5f * kDt);
        Tap(c.pan);  // take it off again for the next case
    }
}

TEST_F(GrillTest, TakingOffInWindowTwoGivesGoodForThePlainPictureAndPerfectForTheGolden) {
    const Filling& redbean = Fillings().fillingTable[0];
    const float f2 = Table().pastryPriceArr[2];
    struct Case { int picture; Doneness state; float price; };
    int taken = 0;
    // Good sells at the filling's full price; Perfect multiplies it by the window-two factor and
    // drops the fraction, so a product of 157.5 would be stocked as 157.
    for (Case c : {Case{PastryPicture::Good, Doneness::GOOD, static_cast<float>(redbean.sell_price)},
                   Case{PastryPicture::Perfect, Doneness::PERFECT,
                        static_cast<float>(TruncToInt(static_cast<float>(redbean.sell_price) * f2))}}) {
        SCOPED_TRACE(c.picture);
        // Remembers the length of the sound history, so the Played checks below count this case's
        // sounds and not those of the case before.
        size_t sounds = HistorySize();
        CookOn(0);
        FramesUntil(0, Table().pastryTimeArr[2][0]);
        // Either picture can come up in window two, so the test sets the one it wants; the state
        // and price of the pastry taken off must follow that picture.
        Pan(0)->pastryCtrl->SetPastryPicture(c.picture);
        Tap(0);
        ++taken;

        const auto& queue = Fillings().Stock().Queue(0);
        // The stock is not emptied between the cases, so the queue holds one pastry more each time
        // and its back is the one just taken off.
        ASSERT_EQ(static_cast<int>(queue.size()), taken);
        EXPECT_EQ(static_cast<Doneness>(queue.back().doneness), c.state);
        EXPECT_FLOAT_EQ(queue.back().price, c.price);
        // Two SetBurn sounds belong to one pastry: one for the pour and one for the filling. The
        // turn plays RotatePen and the take-off TouchBurn.
        EXPECT_EQ(Played("SetBurn", sounds), 2);
        EXPECT_EQ(Played("RotatePen", sounds), 1);
        EXPECT_EQ(Played("TouchBurn", sounds), 1);
        // Off the pan: empty, ready for the next pastry.
        EXPECT_FALSE(Pan(0)->Model().HasPastry());
        EXPECT_TRUE(SpriteIs(PanSprite(0), "1_empty"));
    }
    EXPECT_EQ(H().Text("BurnCanvas/Counter/BagInfo/NameText"), redbean.name_ko + " 붕어빵");
    EXPECT_EQ(H().Text("BurnCanvas/Counter/BagInfo/NumText"), "2 개");
    EXPECT_EQ(Fillings().Stock().Count(0), 2);
}

TEST_F(GrillTest, ThePastryPictureFollowsTheWindowsAndRingsOnEachChange) {
    CookOn(0);
    size_t sounds = HistorySize();
    std::vector<int> seen;
    // These 720 frames must be enough for the pastry to pass through every window, up to the fully
    // burnt picture.
    for (int i = 0; i < 60 * 12; ++i) {
        H().Frame();
        int pic = Pan(0)->pastryCtrl->pastryPicture;
        // Only changes are kept, so a picture that flickered back and forth would make the list
        // longer than the five entries expected below.
        if (seen.empty() || seen.back() != pic) seen.push_back(pic);
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], PastryPicture::UnderA);
    EXPECT_EQ(seen[1], PastryPicture::UnderB);
    // Either picture is valid here, but it has to stay the same through the whole window, or the
    // count of five would already have failed.
    EXPECT_TRUE(seen[2] == PastryPicture::Good || seen[2] == PastryPicture::Perfect);
    EXPECT_EQ(seen[3], PastryPicture::BurntB);
    EXPECT_EQ(seen[4], PastryPicture::BurntA);
    // The first picture is set by the frame that ended the turn.
    EXPECT_EQ(Played("Grilled", sounds), 4);
    Tap(0);
    const model::Pastry& b = Fillings().Stock().Queue(0).back();
    EXPECT_EQ(static_cast<Doneness>(b.doneness), Doneness::BURNT_A);
    // The burnt price uses the factor at index 0 and is truncated to a whole number, in the same
    // way as the Perfect price.
    EXPECT_FLOAT_EQ(b.price, static_cast<float>(TruncToInt(Fillings().fillingTable[0].sell_price * Table().pastryPriceArr[0])));
}

// Between any two frames a touch may take the pastry off: the state it would get
// must be the one its picture shows, also on the first frame of each window.
TEST_F(GrillTest, ThePictureAndTheTakeOffStateAgreeOnEveryFrame) {
    // Spells out the expected pairs apart from the game's table, so that StateAt is compared with
    // a second source. A picture outside the six gives NONE.
    auto stateOf = [](int picture) {
        switch (picture) {
            case PastryPicture::UnderA: return Doneness::UNDER_A;
            case PastryPicture::UnderB: return Doneness::UNDER_B;
            case PastryPicture::Good: return Doneness::GOOD;
            case PastryPicture::Perfect: return Doneness::PERFECT;
            case PastryPicture::BurntB: return Doneness::BURNT_B;
            case PastryPicture::BurntA: return Doneness::BURNT_A;
            default: return Doneness::NONE;
        }
    };
    for (int pan : {0, 1, 4}) {  // the three heat rates
        SCOPED_TRACE(pan);
        CookOn(pan);
        for (int i = 0; i < 60 * 12; ++i) {
            const PastryController& b = *Pan(pan)->pastryCtrl;
            // Checked before the frame runs, so the first pass covers the pastry just as the turn
            // left it, and later passes cover each state a touch between frames could meet.
            ASSERT_EQ(Table().StateAt(b.Progress(), b.pastryPicture, Doneness::NONE), stateOf(b.pastryPicture))
                << "frame " << i << " at " << b.Progress();
            H().Frame();
        }
        Tap(pan);
    }
    // A touch on the very frame the pastry enters window 2 gets what it shows.
    CookOn(0);
    // Stops on the first frame at the window's lower bound, where a picture that lagged a frame
    // behind the progress would show up.
    FramesUntil(0, Table().pastryTimeArr[2][0]);
    const int shown = Pan(0)->pastryCtrl->pastryPicture;
    ASSERT_TRUE(shown == PastryPicture::Good || shown == PastryPicture::Perfect) << shown;
    Tap(0);
    EXPECT_EQ(static_cast<Doneness>(Fillings().Stock().Queue(0).back().doneness), stateOf(shown));
}

TEST_F(GrillTest, AddingTheFillingCountsItsCostAndUsesTheSelectedFilling) {
    // Read before the pour, so the difference taken at the end also proves that pouring the batter
    // adds nothing to this entry; only the filling's cost may.
    int before = ::test::DayMgr()->settleValueArr[3];
    Tap(0);
    Tap(0);
    const PastryController* b = Pan(0)->pastryCtrl;
    EXPECT_EQ(b->typeNum, 0);
    EXPECT_EQ(b->fillingType, FillingType::REDBEAN);
    EXPECT_TRUE(b->materials->ActiveSelf());
    EXPECT_EQ(::test::DayMgr()->settleValueArr[3] - before, Fillings().fillingTable[0].FillingPriceAt(1));
}

// One press-and-drag crosses pans in four stages. What the swipe does depends on each pan's stage,
// and it leaves out the two steps that need a touch of their own: filling and taking off.
TEST_F(GrillTest, ASwipePoursOnEmptyPansAndTurnsFilledOnesButNothingElse) {
    // Set the scene: pan 1 has batter only, pan 2 batter and filling, pan 3 is cooking.
    Tap(1);
    Tap(2);
    Tap(2);
    CookOn(3);
    // Marked after the scene is set, since the taps above play the same sounds that are counted
    // below.
    size_t sounds = HistorySize();

    H().Press(PanPath(0));  // empty: pours and starts the swipe
    EXPECT_TRUE(::test::PanMgr()->IsTouch);
    for (int p : {1, 2, 3, 5}) H().MoveTo(PanPath(p));
    H().Release();
    EXPECT_FALSE(::test::PanMgr()->IsTouch);

    EXPECT_TRUE(Pan(0)->Model().HasPastry());
    EXPECT_FALSE(Pan(1)->Model().HasFilling()) << "a swipe never adds the filling";
    EXPECT_TRUE(Pan(2)->Model().Turned()) << "a swipe turns a filled pan";
    EXPECT_TRUE(Pan(3)->Model().HasPastry() && Pan(3)->Model().Turned()) << "a swipe never takes a pastry off";
    EXPECT_TRUE(Pan(5)->Model().HasPastry()) << "a swipe pours on an empty pan";
    // Pans 0 and 5 are poured, which makes two SetBurn; pan 2 alone is turned. A filling wrongly
    // added to pan 1 would raise the first count.
    EXPECT_EQ(Played("SetBurn", sounds), 2);
    EXPECT_EQ(Played("RotatePen", sounds), 1);

    // After the release the pointer hovers over other pans without effect.
    H().MoveTo(PanPath(6));
    EXPECT_FALSE(Pan(6)->Model().HasPastry());
    // Adding a filling does not start a swipe either.
    H().Press(PanPath(1));
    EXPECT_TRUE(Pan(1)->Model().HasFilling());
    H().MoveTo(PanPath(8));
    H().Release();
    EXPECT_FALSE(Pan(8)->Model().HasPastry());
}

TEST_F(GrillTest, TheHalfSecondTurnIgnoresEveryTouch) {
    Tap(0);
    Tap(0);
    H().Press(PanPath(0));  // starts the turn
    H().Release();
    ASSERT_TRUE(Pan(0)->Model().Turning());
    int frames = 0;
    // The limit of 60 ends the loop if the turn never finishes; the duration check below then
    // fails instead of the test hanging.
    while (Pan(0)->Model().Turning() && frames < 60) {
        Tap(0);  // ignored: no second turn, no take-off
        // A tap is counted as two frames, its press and its release.
        frames += 2;
        EXPECT_TRUE(Pan(0)->Model().HasPastry());
    }
    // The press and release that started the turn are not in the count, and it grows in steps of
    // two, hence the tolerance of three frames.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 0.5f, 3 * kDt);
    // The turn moves the pan's node, so it has to be put back exactly; a leftover angle would stay
    // visible while the pastry cooks.
    EXPECT_EQ(Pan(0)->GetNode()->localRotation, eng::Vec3(0, 0, 0));
    EXPECT_TRUE(SpriteIs(PanSprite(0), "0_turned"));
    EXPECT_TRUE((Fillings().Stock().Count(0) == 0));
    EXPECT_EQ(Pan(0)->pastryCtrl->pastry->localScale, eng::Vec3(1, 1, 1));
    // The first touch after the turn works again and takes the pastry off, although it has barely
    // cooked.
    Tap(0);
    EXPECT_EQ(Fillings().Stock().Count(0), 1);
}

TEST_F(GrillTest, ABreakLosesThePastryAndLastsTwentySecondsOfUnpausedPlay) {
    CookOn(0);
    Pan(0)->BreakPan();
    EXPECT_FALSE(Pan(0)->Model().HasPastry());
    EXPECT_TRUE(SpriteIs(PanSprite(0), "2_broken"));
    Tap(0);
    EXPECT_FALSE(Pan(0)->Model().HasPastry()) << "a broken pan ignores presses";

    H().Advance(10);
    SetTimeStop(true);
    // Longer than the whole break, so a count that ran on during the pause would have repaired the
    // pan by now.
    H().Advance(30);
    EXPECT_TRUE(Pan(0)->Model().Broken()) << "the game clock pause stops the count";
    SetTimeStop(false);
    // 10 s plus 9.8 s of unpaused play is 19.8 s, just short of the twenty; the next 0.4 s brings
    // it to 20.2 s and the pan is whole again.
    H().Advance(9.8f);
    EXPECT_TRUE(Pan(0)->Model().Broken());
    H().Advance(0.4f);
    EXPECT_FALSE(Pan(0)->Model().Broken());
    EXPECT_TRUE(SpriteIs(PanSprite(0), "1_empty"));
    EXPECT_TRUE((Fillings().Stock().Count(0) == 0)) << "the broken pan's pastry is lost";
}

TEST_F(GrillTest, ABreakDuringTheTurnLeavesThePanBrokenNotCooking) {
    Tap(0);
    Tap(0);
    Tap(0);
    ASSERT_TRUE(Pan(0)->Model().Turning());
    Pan(0)->BreakPan();
    // Runs past the half second of the turn, so an ending that still fired after the break would
    // replace the broken sprite and be caught.
    H().Advance(1);
    EXPECT_FALSE(Pan(0)->Model().Turning());
    EXPECT_TRUE(SpriteIs(PanSprite(0), "2_broken"));
    EXPECT_EQ(Pan(0)->GetNode()->localRotation, eng::Vec3(0, 0, 0));
}

// Switches the grill's node off during a turn and on again. The pan must come back turned, upright
// and cooking, not stuck in a turn that ignores every touch.
TEST_F(GrillTest, HidingTheGrillMidTurnNeitherStrandsThePanNorLosesThePastry) {
    Tap(0);
    Tap(0);
    Tap(0);
    ASSERT_TRUE(Pan(0)->Model().Turning());
    eng::Node* grill = H().Node("BurnCanvas/Grill");
    grill->SetActive(false);
    H().Advance(1);
    grill->SetActive(true);
    EXPECT_FALSE(Pan(0)->Model().Turning());
    EXPECT_EQ(Pan(0)->GetNode()->localRotation, eng::Vec3(0, 0, 0));
    // Read after the grill is shown again, so the test does not depend on whether progress was
    // made while it was hidden.
    float before = Pan(0)->Model().Progress();
    H().Advance(1);
    EXPECT_GT(Pan(0)->Model().Progress(), before) << "cooking goes on once the grill is back";
    Tap(0);
    EXPECT_EQ(Fillings().Stock().Count(0), 1);
}

TEST_F(GrillTest, TheMosaicFlickersAndHidesWhilePausedOrUnderABag) {
    PanController* pan = Pan(2);
    pan->StartIllusion();
    H().Frame();
    ASSERT_TRUE(pan->illusion->ActiveInHierarchy());
    auto* mosaic = pan->illusion->GetComponent<IllusionController>();
    float first = mosaic->Tiling();
    int changes = 0;
    for (int i = 0; i < 10; ++i) {
        H().Frame();
        // Each frame is compared with the first value, not with the one before it. Asking for 8 of
        // 10 allows a couple of frames to land on that value again.
        changes += mosaic->Tiling() != first;
        EXPECT_GE(mosaic->Tiling(), 0.f);
        EXPECT_LE(mosaic->Tiling(), IllusionController::kTilingMax);
    }
    EXPECT_GE(changes, 8) << "a new block count nearly every frame";

    SetTimeStop(true);
    // The pause outlasts a full mosaic. The overlay goes but the pan's mosaic state stays, so
    // hiding the picture must not be taken for the effect's end.
    H().Advance(30);
    EXPECT_FALSE(pan->illusion->ActiveSelf());
    EXPECT_TRUE(pan->Model().Mosaic());
    SetTimeStop(false);
    H().Frame();
    EXPECT_TRUE(pan->illusion->ActiveSelf());

    ::test::PastryMgr()->stockBag->OpenBagBtnDown();
    // No frame runs after the bag opens, so opening it must hide the overlay itself rather than
    // leave that to the next update.
    EXPECT_FALSE(pan->illusion->ActiveSelf()) << "the bag hides every overlay";
    H().Advance(2);
    EXPECT_FALSE(pan->illusion->ActiveSelf()) << "and keeps them hidden while open";
    ::test::PastryMgr()->stockBag->CloseBagBtnDown();
    H().Frame();
    EXPECT_TRUE(pan->illusion->ActiveSelf());

    // The mosaic lasts 20 s of unpaused play in all (the bag did not stop the count).
    EXPECT_GT(pan->Model().MosaicTime(), 2.f);
    // Goes to 0.2 s before the end whatever has elapsed: after 2.5 s it advances 17.3 s to reach
    // 19.8 s, and the 0.4 s below then crosses the limit.
    H().Advance(model::Pan::kMosaicSeconds - pan->Model().MosaicTime() - 0.2f);
    EXPECT_TRUE(pan->Model().Mosaic());
    H().Advance(0.4f);
    EXPECT_FALSE(pan->Model().Mosaic());
    EXPECT_FALSE(pan->illusion->ActiveSelf());
}

TEST_F(GrillTest, ClosingTheDayClearsThePansAndEndsBreaksAndMosaicsAtOnce) {
    CookOn(0);
    Tap(1);
    Pan(5)->BreakPan();
    Pan(6)->StartIllusion();
    // Far less than a break or mosaic lasts, so their end below comes from the closed day and not
    // from their own timers.
    H().Advance(2);
    ::test::DayMgr()->CloseDay();
    EXPECT_FALSE(Pan(0)->Model().HasPastry());
    EXPECT_FALSE(Pan(1)->Model().HasPastry());
    EXPECT_TRUE(SpriteIs(PanSprite(0), "1_empty"));
    // Still counting while the clock runs (the settlement's own pause ends them).
    SetTimeStop(true);
    // One frame with the clock stopped is enough once the day is closed. While the day is open,
    // the same pause only holds the count.
    H().Frame();
    EXPECT_FALSE(Pan(5)->Model().Broken());
    EXPECT_FALSE(Pan(6)->Model().Mosaic());
    EXPECT_FALSE(Pan(6)->illusion->ActiveSelf());
    EXPECT_TRUE(SpriteIs(PanSprite(5), "1_empty"));
    EXPECT_TRUE((Fillings().Stock().Count(0) == 0));
}

// With the treasure at power 100, a pastry leaves the pan by itself right after its turn and
// counts as cooked to window two; at power 0 it stays on the pan.
TEST_F(GrillTest, SuperProteinTakesEveryTurnedPastryOffInWindowTwo) {
    struct Case { float power; bool instant; };
    for (Case c : {Case{100, true}, Case{0, false}}) {
        SCOPED_TRACE(c.power);
        OwnTreasures({{7, c.power}});
        const int before = Fillings().Stock().Count(0);
        size_t sounds = HistorySize();
        CookOn(3);
        H().Frame();
        // Compared with the count before this case, since the first case leaves its pastry in the
        // stock.
        EXPECT_EQ(Fillings().Stock().Count(0), before + (c.instant ? 1 : 0));
        EXPECT_EQ(Pan(3)->Model().HasPastry(), !c.instant);
        // Checked in both cases and before the tap below: the sound comes with owning the
        // treasure, even when the pastry is not taken off.
        EXPECT_EQ(Played("TouchBurn", sounds), 1) << "played at the turn's end with the treasure";
        if (c.instant) {
            Doneness s = static_cast<Doneness>(Fillings().Stock().Queue(0).back().doneness);
            EXPECT_TRUE(s == Doneness::GOOD || s == Doneness::PERFECT);
            // The label's number is the pan's index, here 3, so the bonus appears at the pan that
            // earned it.
            EXPECT_EQ(H().Text("UserCanvas/SafeArea/TextEffectArea/ProtinArea/ProtinText3"), "+ 슈퍼 프로틴");
        } else {
            Tap(3);
        }
    }
}

// The second label comes while the first is still showing, so it must use the other row of the
// same pan instead of replacing the first text.
TEST_F(GrillTest, TwoBonusesInQuickSuccessionUseBothLabelRows) {
    Pan(4)->ShowBonusLabel("+ 슈퍼 프로틴");
    Pan(4)->ShowBonusLabel("+ 미니 붕어빵 팬");
    const std::string area = "UserCanvas/SafeArea/TextEffectArea/";
    EXPECT_TRUE(H().Visible(area + "ProtinArea/ProtinText4"));
    EXPECT_TRUE(H().Visible(area + "DoubleArea/DoubleText4"));
    EXPECT_EQ(H().Text(area + "ProtinArea/ProtinText4"), "+ 슈퍼 프로틴");
    EXPECT_EQ(H().Text(area + "DoubleArea/DoubleText4"), "+ 미니 붕어빵 팬");
    // Just past the length of the text animation, when both rows must be hidden and free again.
    H().Advance(eng::TextAnimation::kSeconds + 0.1f);
    EXPECT_FALSE(H().Visible(area + "ProtinArea/ProtinText4"));
    EXPECT_FALSE(H().Visible(area + "DoubleArea/DoubleText4"));
}

// Covers a cooking pan and one with batter only; neither may end up in the stock, because clearing
// is not a take-off.
TEST_F(GrillTest, EmptyingAllPansAtTheDaysEndLosesWhatWasOnThem) {
    CookOn(0);
    Tap(1);
    ::test::PanMgr()->SetPanClear();
    for (int p : {0, 1}) {
        EXPECT_FALSE(Pan(p)->Model().HasPastry());
        EXPECT_TRUE(SpriteIs(PanSprite(p), "1_empty"));
    }
    EXPECT_TRUE((Fillings().Stock().Count(0) == 0));
    // The pans work again at once.
    Tap(0);
    EXPECT_TRUE(Pan(0)->Model().HasPastry());
}

}  // namespace
}  // namespace bs::grilltest
