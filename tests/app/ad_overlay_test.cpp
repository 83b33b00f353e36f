// The desktop ad overlay: skipping early is no reward, waiting the countdown out is.

#include <gtest/gtest.h>

#include "app/ad_overlay.h"
#include "harness/harness.h"
#include "platform/scene.h"

namespace {

// One row per wait: 0.2 s and 2.5 s fall short of the 3 s countdown, 3.2 s passes it.
struct Case {
    const char* name;
    float waitBeforeClose;
    bool rewarded;
};

TEST(AdOverlay, ClosingBeforeTheCountdownEndsSkipsAndAfterItRewards) {
    const Case cases[] = {{"closed at once", 0.2f, false}, {"closed a moment early", 2.5f, false}, {"waited out", 3.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        app::AdOverlayPresenter presenter(h.Engine());
        int calls = 0;
        bool watched = false;
        // Counting calls matters because `watched` starts as false: a skipped ad would look right
        // even if the callback never ran.
        presenter.Present(3.f, [&](bool w) { ++calls; watched = w; });
        h.Frame();
        EXPECT_TRUE(h.Visible("AdOverlayCanvas/AdTitle"));
        h.Advance(c.waitBeforeClose);
        EXPECT_EQ(calls, 0) << "the overlay reports only when closed";
        h.Tap("AdOverlayCanvas/CloseBtn");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(watched, c.rewarded);
        // Closing must also remove the overlay's nodes, not just report the result.
        EXPECT_FALSE(h.Exists("AdOverlayCanvas"));
    }
}

TEST(AdOverlay, CountsRealTimeSoAFrozenGameStillFinishesTheAd) {
    test::Harness h;
    app::AdOverlayPresenter presenter(h.Engine());
    bool watched = false;
    presenter.Present(1.f, [&](bool w) { watched = w; });
    // A countdown on scaled time would stand still from here, the label would not change and the
    // tap would count as a skip.
    h.Scene().SetTimeScale(0);
    h.Advance(1.2f);
    EXPECT_EQ(h.Text("AdOverlayCanvas/Countdown"), "보상을 받을 수 있어요!");
    h.Tap("AdOverlayCanvas/CloseBtn");
    EXPECT_TRUE(watched);
}

}  // namespace
