// The main scene with a game controller, through the window's own path (the
// buttons as Key::Pad..., the left stick as its axes): the pan cursor on the grill,
// the buttons that open, serve, pause and go back, and the focus ring elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/keyboard.h"
#include "day/day_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "harness/paths.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/input/window_events.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/focus_navigator.h"

namespace bs {
namespace {

using namespace test::path;
using eng::Key;

constexpr const char* kPause = "SystemCanvas/PausePopUp";
constexpr const char* kHelp = "SystemCanvas/HelpPopUp";
constexpr const char* kBag = "PopUpCanvas/PopUpParent/BagPopUp";

class GamepadPlay : public ::testing::Test {
protected:
    GamepadPlay() {
        h.Engine().SetDrawEveryFrame(false);
        for (const char* path : {"GuestCanvas/GuestArea/GuestManager", "GuestCanvas/GuestArea/Guest"})
            if (eng::Node* n = h.Scene().Find(path)) n->SetActive(false);
        Button(Key::PadA);  // the association screen's ring, then its start button
        for (int i = 0; i < 12 && !::test::DayMgr()->IsOpen(); ++i) {
            if (Focus() == "ExitBtn") {
                Button(Key::PadA);
            } else {
                Button(Key::PadRightShoulder);
            }
        }
        h.Advance(0.5f);
    }
    void Button(Key k) {
        h.Engine().WindowInput().OnKey(k, false);
        h.Frame();
    }
    void Stick(eng::Vec2 v) {
        h.Engine().WindowInput().OnPadStick(v);
        h.Frame();
    }
    PanCursor& Cursor() { return *h.Scene().Find("BurnCanvas/Grill")->GetComponent<PanCursor>(); }
    std::string Focus() {
        eng::Node* n = h.Scene().Find("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>()->Focused();
        return n ? n->Name() : "-";
    }
    static PanController& Pan(int p) { return *::test::PanMgr()->Pan(p); }

    test::Harness h;
};

TEST_F(GamepadPlay, TheDayOpensFromTheAssociationScreenWithTheButtonsAlone) {
    EXPECT_TRUE(::test::DayMgr()->IsOpen());
}

TEST_F(GamepadPlay, TheDPadAndTheStickMoveThePanCursorAndAWorksThePanUnderIt) {
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    EXPECT_FALSE(Cursor().Shown());
    Button(Key::PadRight);  // the first press shows the cursor where it is
    ASSERT_TRUE(Cursor().Shown());
    EXPECT_EQ(Cursor().Index(), 0);
    EXPECT_TRUE(h.Visible("BurnCanvas/Grill/PanCursor"));
    for (int i = 0; i < 3; ++i) Button(Key::PadA);
    EXPECT_TRUE(Pan(0).Model().HasPastry() && Pan(0).Model().HasFilling() && Pan(0).Model().Turned()) << "poured, filled, turned";

    struct Step {
        const char* what;
        Key button;  // Key::Count: the stick instead
        eng::Vec2 stick;
        int index;
    };
    const Step steps[] = {
        {"right", Key::PadRight, {}, 1},
        {"down", Key::PadDown, {}, 5},
        {"up past the top row stays", Key::PadUp, {}, 1},
        {"the stick pushed right", Key::Count, {0.8f, 0.1f}, 2},
        {"held there it moves no further", Key::Count, {0.9f, 0}, 2},
        {"back to the middle", Key::Count, {0.1f, 0}, 2},
        {"pushed down (y up)", Key::Count, {0, -0.7f}, 6},
        {"the middle again", Key::Count, {0, 0}, 6},
        {"right twice", Key::PadRight, {}, 7},
        {"and past the edge stays", Key::PadRight, {}, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.button == Key::Count) {
            Stick(s.stick);
        } else {
            Button(s.button);
        }
        EXPECT_EQ(Cursor().Index(), s.index);
    }
    Button(Key::PadA);
    EXPECT_TRUE(Pan(7).Model().HasPastry()) << "A pours on the pan under the cursor";
    EXPECT_FALSE(Pan(6).Model().HasPastry());
    EXPECT_EQ(Focus(), "-") << "the ring stays off while the cursor works the pans";

    // A press of the mouse means the controller was put down.
    h.TapAt({540, 1800});
    EXPECT_FALSE(Cursor().Shown());
    EXPECT_FALSE(h.Visible("BurnCanvas/Grill/PanCursor"));
}

TEST_F(GamepadPlay, YOpensTheStockBagBClosesItStartPausesAndBackShowsTheHelp) {
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    Button(Key::PadDown);
    ASSERT_TRUE(Cursor().Shown());

    Button(Key::PadY);
    h.Advance(0.5f);
    ASSERT_TRUE(h.Visible(kBag));
    EXPECT_FALSE(Cursor().Shown()) << "the bag covers the pans";
    Button(Key::PadDown);
    EXPECT_NE(Focus(), "-") << "over a pop-up the d-pad moves the focus ring";
    Button(Key::PadB);
    h.Advance(0.5f);
    EXPECT_FALSE(h.Visible(kBag)) << "B closes the pop-up on top";

    Button(Key::PadStart);
    EXPECT_TRUE(h.Visible(kPause));
    EXPECT_EQ(h.Scene().TimeScale(), 0) << "the stall waits";
    Button(Key::PadBack);
    EXPECT_TRUE(h.Visible(kHelp));
    Button(Key::PadB);
    EXPECT_FALSE(h.Visible(kHelp));
    EXPECT_TRUE(h.Visible(kPause)) << "only the help closed";
    Button(Key::PadB);
    EXPECT_FALSE(h.Visible(kPause));
    EXPECT_EQ(h.Scene().TimeScale(), 1) << "the day runs again";
}

// Controllers come and go mid-day. One pulled out with its stick held over leaves
// no push behind: the next controller's first push that way still moves the cursor.
TEST_F(GamepadPlay, AControllerPluggedInAndPulledOutMidDayLeavesTheCursorAndTheRingWorking) {
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    eng::WindowEventHandler& window = h.Engine().WindowInput();
    auto plug = [&](bool in) {
        window.OnPadPlugged(in);
        h.Frame();
    };
    plug(true);
    EXPECT_FALSE(Cursor().Shown()) << "plugging in alone shows nothing";

    Stick({0.9f, 0});  // the first push shows the cursor where it is
    ASSERT_TRUE(Cursor().Shown());
    Stick({0, 0});
    Stick({0.9f, 0});
    EXPECT_EQ(Cursor().Index(), 1);
    plug(false);  // pulled out with the stick still pushed right
    h.Advance(0.5f);
    EXPECT_EQ(Cursor().Index(), 1);

    plug(true);
    Stick({0.9f, 0});  // the new one pushed right at once
    EXPECT_EQ(Cursor().Index(), 2);
    Button(Key::PadA);
    EXPECT_TRUE(Pan(2).Model().HasPastry()) << "A pours on the pan under the cursor";

    // Over a pop-up the controller's first use shows the ring; pulled out there, the
    // game plays on with the mouse and the next controller finds the ring again.
    Button(Key::PadY);
    h.Advance(0.5f);
    ASSERT_TRUE(h.Visible(kBag));
    Button(Key::PadDown);
    EXPECT_NE(Focus(), "-");
    plug(false);
    h.Advance(1);
    plug(true);
    Button(Key::PadB);
    h.Advance(0.5f);
    EXPECT_FALSE(h.Visible(kBag));
    Button(Key::PadRight);
    EXPECT_TRUE(Cursor().Shown());
    EXPECT_EQ(Cursor().Index(), 2) << "the cursor comes back where it was";
}

TEST_F(GamepadPlay, TheHelpShowsTheControllersButtons) {
    Button(Key::PadBack);
    ASSERT_TRUE(h.Visible(kHelp));
    const auto& rows = KeyBindings();
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].pad.empty()) {
            EXPECT_EQ(h.Text(std::string(kHelp) + "/Panel/Row" + std::to_string(i) + "/Pad"), rows[i].pad) << i;
        }
    EXPECT_EQ(rows[3].pad, "X") << "the serving row";
    EXPECT_EQ(rows[7].pad, "B") << "the back row";
}

}  // namespace
}  // namespace bs
