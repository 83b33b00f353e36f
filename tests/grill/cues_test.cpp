// The grill played from the keyboard, and what it shows besides colour: each key
// works its pan (only where a tap could), the outline and glyph follow the
// pastry's look, the "ready" chime sounds once per pastry as it reaches its best
// window, and every take-off is timed against that window.

#include <gtest/gtest.h>

#include "core/comfort.h"
#include "core/pref_keys.h"
#include "grill/doneness_cue.h"
#include "harness/grill.h"
#include "harness/managers.h"
#include "grill/stock_bag_controller.h"
#include "grill/take_off_timing.h"
#include "platform/input/keys.h"
#include "platform/services/prefs.h"
#include "platform/ui/label.h"

namespace bs::grilltest {
namespace {

using Cues = GrillTest;

DonenessCue* CueOf(int p) {
    return ::test::PanMgr()->Pan(p)->GetNode()->Find("Cue")->GetComponent<DonenessCue>();
}

TEST_F(Cues, EachKeyWorksItsPanInTheGrillsLayoutAndNotUnderAPopUp) {
    const char* keys[kPanCount] = {"1", "2", "3", "4", "q", "w", "e", "r", "a", "s", "d", "f"};
    for (int p = 0; p < kPanCount; ++p) {
        H().Engine().PressKey(*eng::KeyFromName(keys[p]));
        H().Frame();
        for (int other = 0; other < kPanCount; ++other)
            EXPECT_EQ(Pan(other)->Model().HasPastry(), other <= p) << "key " << keys[p] << ", pan " << other;
    }
    // Pouring, filling, turning and taking off are the same key again and again.
    H().Engine().PressKey(eng::Key::Digit1);
    EXPECT_TRUE(Pan(0)->Model().HasFilling());
    H().Engine().PressKey(eng::Key::Digit1);
    EXPECT_TRUE(Pan(0)->Model().Turned());

    // The stock bag covers the grill: the keys reach nothing under it.
    ::test::PastryMgr()->stockBag->OpenBagBtnDown();
    H().Frames(30);
    H().Engine().PressKey(eng::Key::Digit2);
    EXPECT_FALSE(Pan(1)->Model().HasFilling());
}

TEST_F(Cues, TheCueFollowsTheLookAndTheChimeSoundsOncePerPastryAsItsBestWindowStarts) {
    CookOn(5);
    const size_t from = HistorySize();
    int readyFrame = -1, goodFrame = -1;
    for (int f = 0; f < 60 * 12 && Pan(5)->pastryCtrl; ++f) {
        H().Frame();
        const int picture = Pan(5)->pastryCtrl->pastryPicture;
        ASSERT_EQ(CueOf(5)->Shown(), DonenessCue::CueOfPicture(picture)) << "frame " << f;
        if (goodFrame < 0 && (picture == PastryPicture::Good || picture == PastryPicture::Perfect)) goodFrame = f;
        if (readyFrame < 0 && Played("Ready", from) > 0) readyFrame = f;
    }
    EXPECT_EQ(Pan(5)->pastryCtrl->pastryPicture, PastryPicture::BurntA) << "cooked through every window";
    EXPECT_GE(goodFrame, 0);
    EXPECT_EQ(readyFrame, goodFrame) << "the chime comes with the best window's look";
    EXPECT_EQ(Played("Ready", from), 1) << "once, though the pastry went on past the window";
    const eng::Node* glyph = Pan(5)->GetNode()->Find("Cue/Glyph");
    EXPECT_TRUE(glyph->ActiveSelf());

    // The next pastry on the same pan chimes again; off in the options, none does.
    Tap(5);
    EXPECT_FALSE(glyph->ActiveSelf()) << "an empty pan has no cue";
    CookOn(5);
    FramesUntil(5, Table().pastryTimeArr[2][0] + 0.1f);
    H().Frame();
    EXPECT_EQ(Played("Ready", from), 2);
    Tap(5);
    comfort::SetReadyChime(false);
    CookOn(5);
    FramesUntil(5, Table().pastryTimeArr[2][0] + 0.1f);
    H().Frame();
    EXPECT_EQ(Played("Ready", from), 2);
    EXPECT_EQ(eng::GetServices().prefs->GetInt(PrefKey::ReadyChime, 1), 0) << "the choice is stored";
}

TEST_F(Cues, ATakeOffIsTimedAgainstTheBestWindowAndItsMarkerShowsOverThePan) {
    const DonenessWindows& d = Table();
    const float lo = d.pastryTimeArr[2][0], hi = d.pastryTimeArr[2][1], q = (hi - lo) / 4;
    struct Case {
        float percent;
        Timing timing;
    };
    const Case cases[] = {{0, Timing::Early},          {lo - 0.01f, Timing::Early}, {lo, Timing::Good},
                          {lo + q - 0.01f, Timing::Good}, {lo + q, Timing::Perfect}, {hi - q - 0.01f, Timing::Perfect},
                          {hi - q, Timing::Good},         {hi - 0.01f, Timing::Good},  {hi, Timing::Late},
                          {99, Timing::Late}};
    for (const Case& c : cases) EXPECT_EQ(TimingOf(d, c.percent), c.timing) << c.percent;

    TakeOffTiming& timing = *::test::PanMgr()->takeOffTiming;
    timing.tally.Clear();
    CookOn(2);
    FramesUntil(2, lo + 2 * q);
    Tap(2);
    const std::string marker = "BurnCanvas/TimingArea/Timing2";
    EXPECT_TRUE(H().Visible(marker));
    EXPECT_EQ(H().Text(marker + "/Text"), "완벽");
    EXPECT_EQ(timing.tally.Count(Timing::Perfect), 1);
    CookOn(3);
    Tap(3);
    EXPECT_EQ(H().Text("BurnCanvas/TimingArea/Timing3/Text"), "일찍");
    EXPECT_EQ(timing.tally.Total(), 2);
    EXPECT_EQ(timing.tally.SharePercent(), 50);
    H().Advance(TakeOffTiming::kShowSeconds + TakeOffTiming::kFadeSeconds + 0.1f);
    EXPECT_FALSE(H().Visible(marker));
}

// The marker is read in the moment a pastry comes off: at half size (540 x 960) its
// word's letters stand at least 14 px high (a Korean word's ink fills about three
// quarters of its size), and the pointer, which slides along the scale to wherever
// the pastry came off, runs in a row of its own so it never crosses them.
TEST_F(Cues, TheTakeOffMarkersWordIsLargeAndClearOfItsPointer) {
    CookOn(3);
    Tap(3);
    const std::string marker = "BurnCanvas/TimingArea/Timing3";
    ASSERT_TRUE(H().Visible(marker));
    eng::Label* word = H().Node(marker + "/Text")->GetComponent<eng::Label>();
    EXPECT_GE(static_cast<float>(word->fontSize) * word->EffectiveScale() * 0.75f * 0.5f, 14.f);
    const float mid = word->GetNode()->WorldBounds().Center().y, half = word->TextExtent().y * 0.5f;
    const eng::Rect tick = H().Node(marker + "/Gauge/Tick")->WorldBounds();
    EXPECT_TRUE(tick.yMax() <= mid - half || tick.y >= mid + half)
        << "the pointer's row " << tick.y << " to " << tick.yMax() << " crosses the word's, " << mid - half << " to "
        << mid + half;
}

}  // namespace
}  // namespace bs::grilltest
