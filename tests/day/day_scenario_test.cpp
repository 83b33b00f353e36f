// A whole short business day on the real main screen, played by a scripted player
// who bakes on every pan, takes each pastry off when it is done and serves every
// guest as soon as the stock covers the order.

#include <fmt/format.h>

#include "day/settle_screen.h"
#include "harness/stall.h"
#include "harness/settlement.h"

namespace bs::testing {
namespace {

class DayScenario : public StallTest {
protected:
    /// One move of the player: serve when possible, else work the next pan that
    /// needs a touch, else let a frame pass.
    void Move() {
        GuestController& g = Ctrl();
        if (GuestShown() && g.guestName != GuestName::NONE && g.isTextEnd && !g.IsServing() && !g.HasGivenUp()) {
            std::vector<int> stock = g.Stocks();
            guest::Order order = g.CurrentOrder();
            if (g.guestName == GuestName::OZ) order.fillings[0] = guest::LargestStock(stock);
            if (guest::ServeLine(order, stock) >= 0) {
                h.Tap(kGuestHitBox);
                ++serves;
                return;
            }
        }
        for (int p = 0; p < 12; ++p) {
            PanController& pan = Pan(p);
            if (pan.Model().Turning() || pan.Model().Broken()) continue;
            bool takeOff = pan.Model().Turned() && pan.pastryCtrl && Filling().doneness.Window(pan.Model().Progress()) >= 2;
            bool prepare = !pan.Model().Turned() && (pan.Model().HasPastry() || Stock(0) < 20);
            if (takeOff || prepare) {
                h.Tap(fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p));
                return;
            }
        }
        h.Frame();
    }

    int serves = 0;
};

TEST_F(DayScenario, AScriptedPlayerServesEveryGuestOfAShortDay) {
    Day().time = Day().timeMax = 60;

    int left = 0;
    bool wasShown = false;
    for (int i = 0; i < 20000 && !Day().isClosed; ++i) {
        Move();
        bool shown = GuestShown();
        if (wasShown && !shown && !Day().isClosed) ++left;
        wasShown = shown;
    }
    ASSERT_TRUE(Day().isClosed);
    EXPECT_TRUE(test::Settlement(h.Scene()) && test::Settlement(h.Scene())->IsSettling()) << "the close opened the settlement";

    const auto& v = Day().settleValueArr;
    EXPECT_GE(left, 3) << "guests came and went all day";
    EXPECT_GE(v[day::kGuests], left);
    EXPECT_GE(serves, left);
    EXPECT_GT(v[day::kSold], 0);
    EXPECT_GT(v[day::kTakings], 0);
    EXPECT_GT(v[day::kFillingCost], 0);
    EXPECT_EQ(v[day::kFee], day::AssociationFee(v[day::kTakings], std::nullopt));
    EXPECT_EQ(v[day::kNet], v[day::kTakings] - v[day::kFillingCost] - v[day::kFee]);

    // Everybody who left went home content: one affinity gain each, no loss.
    float likes = 0;
    for (float l : Mgr().Book().Affinities()) likes += l;
    EXPECT_FLOAT_EQ(likes, Mgr().addchaArr[0] * static_cast<float>(left));
    // The guest loop sees the close on its next step, which may come a frame later
    // when it ran before the clock in the closing frame.
    h.Frame();
    EXPECT_FALSE(GuestShown()) << "the day's end sends the last guest away";
    for (int p = 0; p < 12; ++p) EXPECT_FALSE(Pan(p).Model().HasPastry()) << "pan " << p << " cleared";
}

}  // namespace
}  // namespace bs::testing
