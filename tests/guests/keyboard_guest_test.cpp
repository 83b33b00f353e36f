// The guest from the keyboard, and its patience read without colour: Space serves
// as a touch does, and the patience bar is striped in its last quarter.

#include "harness/stall.h"
#include "guests/patience_stripes.h"
#include "platform/input/keys.h"

namespace bs::testing {
namespace {

using KeyboardGuest = StallTest;

TEST_F(KeyboardGuest, SpaceServesTheWaitingGuestAsATouchWould) {
    ExtraOrders(1, false);
    Arrive(1);
    SetOrder(OrderPattern::A, {0}, {2});
    WaitOrderTyped();
    AddStock(0, {120, 100});
    h.Engine().PressKey(eng::Key::Space);
    EXPECT_EQ(Takings(), 220);
    EXPECT_EQ(Stock(0), 0);
    EXPECT_TRUE(WaitGone(1.5f));
    // With nobody at the stall there is nothing for Space to reach.
    h.Engine().PressKey(eng::Key::Space);
    EXPECT_EQ(Takings(), 220);
}

TEST_F(KeyboardGuest, ThePatienceBarIsStripedInItsLastQuarterOnly) {
    Arrive(1);
    WaitOrderTyped();
    const std::string stripes = std::string(kGuest) + "/Speech/TimerBar/Stripes";
    struct Case {
        float used;  // share of the patience gone
        bool striped;
    };
    for (const Case& c : {Case{0.2f, false}, Case{0.74f, false}, Case{0.76f, true}, Case{0.95f, true}}) {
        Ctrl().waitSecond = Ctrl().waitSecondMax * (1 - c.used);
        h.Frames(2);
        EXPECT_EQ(h.Visible(stripes), c.striped) << c.used;
    }
}

}  // namespace
}  // namespace bs::testing
