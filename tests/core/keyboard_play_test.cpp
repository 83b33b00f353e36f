// The main scene without a mouse, through the engine's own key path
// (Engine::PressKey, as the window and a script's `key` step take it): the pause
// that opens by itself when the window is left mid-day, the focus ring over the
// open pop-up, the pause key and the keys' help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/comfort.h"
#include "core/game_manager.h"
#include "core/keyboard.h"
#include "day/day_manager.h"
#include "grill/pastry_controller.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/paths.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/focus_navigator.h"

namespace bs {
namespace {

using namespace test::path;

constexpr const char* kPause = "SystemCanvas/PausePopUp";
constexpr const char* kQuit = "SystemCanvas/QuitPopUp";
constexpr const char* kHelp = "SystemCanvas/HelpPopUp";

class KeyboardPlay : public ::testing::Test {
protected:
    KeyboardPlay() {
        h.Engine().SetDrawEveryFrame(false);
        // No guest comes by: nothing but the test changes the stall.
        for (const char* path : {"GuestCanvas/GuestArea/GuestManager", "GuestCanvas/GuestArea/Guest"})
            if (eng::Node* n = h.Scene().Find(path)) n->SetActive(false);
    }
    void OpenDay() {
        h.Tap(kAssociationExit);
        h.Frames(2);
        ASSERT_TRUE(::test::DayMgr()->IsOpen());
    }
    void Key(eng::Key k) {
        h.Engine().PressKey(k);
        h.Frame();
    }
    eng::FocusNavigator& Ring() {
        return *h.Scene().Find("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>();
    }
    std::string Focus() {
        eng::Node* n = Ring().Focused();
        return n ? n->Name() : "-";
    }

    test::Harness h;
};

TEST_F(KeyboardPlay, LeavingTheWindowMidDayOpensThePauseAndNoGameTimePassesMeanwhile) {
    OpenDay();
    h.Engine().PressKey(eng::Key::Digit1);
    h.Engine().PressKey(eng::Key::Digit1);
    h.Engine().PressKey(eng::Key::Digit1);
    h.Advance(1);
    const PastryController* pastry = ::test::PanMgr()->Pan(0)->pastryCtrl;
    ASSERT_NE(pastry, nullptr);

    struct Case {
        const char* what;
        void (*leave)(eng::Engine&);
        void (*back)(eng::Engine&);
    };
    const Case cases[] = {
        {"the focus lost", [](eng::Engine& e) { e.SetFocused(false); }, [](eng::Engine& e) { e.SetFocused(true); }},
        {"minimised", [](eng::Engine& e) { e.SetPaused(true); }, [](eng::Engine& e) { e.SetPaused(false); }},
    };
    for (const Case& c : cases) {
        const float clock = ::test::DayMgr()->time, progress = pastry->Progress();
        c.leave(h.Engine());
        h.Advance(5);
        c.back(h.Engine());
        h.Advance(1);
        EXPECT_TRUE(h.Visible(kPause)) << c.what;
        EXPECT_FLOAT_EQ(::test::DayMgr()->time, clock) << c.what;
        EXPECT_FLOAT_EQ(pastry->Progress(), progress) << c.what;
        Key(eng::Key::P);  // resumes
        EXPECT_FALSE(h.Visible(kPause)) << c.what;
        h.Advance(1);
        EXPECT_LT(::test::DayMgr()->time, clock) << c.what << ": the day runs again";
    }

    // Switched off, leaving the window pauses nothing.
    comfort::SetAutoPause(false);
    const float clock = ::test::DayMgr()->time;
    h.Engine().SetFocused(false);
    h.Advance(1);
    EXPECT_FALSE(h.Visible(kPause));
    EXPECT_LT(::test::DayMgr()->time, clock);
    h.Engine().SetFocused(true);
}

TEST_F(KeyboardPlay, BetweenDaysLeavingTheWindowOpensNoPause) {
    ASSERT_TRUE(h.Visible("AssoCanvas/PopUpParent/AssoPopUp"));
    h.Engine().SetFocused(false);
    h.Advance(1);
    h.Engine().SetFocused(true);
    EXPECT_FALSE(h.Visible(kPause)) << "nothing runs while the association screen is open";
}

TEST_F(KeyboardPlay, TheFocusRingCyclesOverTheOpenPopUpsButtonsAndEnterPressesThem) {
    OpenDay();
    // On the stall: every button a tap reaches, round and back to the first.
    Key(eng::Key::Tab);
    const std::string first = Focus();
    const size_t count = Ring().Candidates().size();
    EXPECT_GE(count, 4u) << "the top bar's buttons at least";
    std::vector<std::string> seen{first};
    for (size_t i = 0; i < count; ++i) {
        Key(eng::Key::Tab);
        seen.push_back(Focus());
    }
    EXPECT_EQ(seen.back(), first) << "wrapped round";
    for (const std::string& name : seen) EXPECT_NE(name.rfind("Pen", 0), 0u) << "the pans have their own keys";

    // Twice the back key: the quit pop-up, whose two buttons are all the ring has.
    Key(eng::Key::Escape);
    Key(eng::Key::Escape);
    h.Frames(2);
    ASSERT_TRUE(h.Visible(kQuit));
    std::vector<std::string> ring;
    for (int i = 0; i < 3; ++i) {
        ring.push_back(Focus());
        Key(eng::Key::Tab);
    }
    EXPECT_TRUE(ring[0] == "YesBtn" || ring[0] == "NoBtn") << ring[0];
    EXPECT_TRUE(ring[1] == "YesBtn" || ring[1] == "NoBtn") << ring[1];
    EXPECT_NE(ring[0], ring[1]);
    EXPECT_EQ(ring[2], ring[0]);
    if (Focus() == "YesBtn") Key(eng::Key::Right);
    ASSERT_EQ(Focus(), "NoBtn");
    Key(eng::Key::Enter);
    EXPECT_FALSE(h.Visible(kQuit)) << "Enter pressed No";
    EXPECT_FALSE(test::Game(h).quitRequested);
}

TEST_F(KeyboardPlay, EscapeClosesThePopUpOnTopFirstAndOnlyOnABareScreenCountsTowardsQuitting) {
    OpenDay();
    struct Case {
        const char* what;
        std::vector<const char*> openers;  // tapped in turn; "F1" is the key
        const char* popUp;                 // the one Escape closes
        const char* under;                 // what stays open under it ("" for nothing)
    };
    const Case cases[] = {
        {"the stock bag", {"BurnCanvas/Counter/BagBtn"}, "PopUpCanvas/PopUpParent/BagPopUp", ""},
        {"the filling bag", {"BurnCanvas/Counter/MatBtn"}, "PopUpCanvas/PopUpParent/MatPopUp", ""},
        {"the encyclopedia", {"UserCanvas/TopBar/DicBtn"}, "DicCanvas/PopUpParent/DicPopUp", ""},
        {"the shop", {"UserCanvas/TopBar/ShopBtn"}, kShop, ""},
        {"the options", {"UserCanvas/TopBar/OptionBtn"}, "PopUpCanvas/PopUpParent/OptionPopUp", ""},
        {"the pause: resumes", {"UserCanvas/TopBar/PauseBtn"}, kPause, ""},
        {"the help over the pause", {"F1"}, kHelp, kPause},
        {"then the pause under it", {}, kPause, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* o : c.openers) {
            if (std::string(o) == "F1") {
                Key(eng::Key::F1);
            } else {
                h.Tap(o);
            }
        }
        h.Advance(0.5f);
        ASSERT_TRUE(h.Visible(c.popUp));
        Key(eng::Key::Escape);
        h.Advance(0.5f);
        EXPECT_FALSE(h.Visible(c.popUp));
        if (*c.under) {
            EXPECT_TRUE(h.Visible(c.under)) << "only the top one closes";
        }
        EXPECT_FALSE(h.Visible(kQuit)) << "a press that closed something is no back press";
    }
    EXPECT_FALSE(::test::InCurrentScene<bs::GameManager>("Managers/GameManager")->Clock().Stopped()) << "the day runs again";

    // Closing and at once pressing again on the bare stall is one back press, not two.
    h.Tap("BurnCanvas/Counter/BagBtn");
    h.Advance(0.5f);
    Key(eng::Key::Escape);
    Key(eng::Key::Escape);
    h.Advance(0.6f);
    EXPECT_FALSE(h.Visible(kQuit));

    // On the bare stall two presses ask whether to quit; Escape there answers "no".
    Key(eng::Key::Escape);
    Key(eng::Key::Escape);
    h.Frames(2);
    ASSERT_TRUE(h.Visible(kQuit));
    Key(eng::Key::Escape);
    h.Frames(2);
    EXPECT_FALSE(h.Visible(kQuit));
    EXPECT_FALSE(::test::InCurrentScene<bs::GameManager>("Managers/GameManager")->quitRequested);

    // The phone's Back key keeps its rule: twice asks, whatever is open.
    h.Tap("BurnCanvas/Counter/BagBtn");
    h.Advance(0.5f);
    Key(eng::Key::Back);
    Key(eng::Key::Back);
    h.Frames(2);
    EXPECT_TRUE(h.Visible(kQuit));
}

TEST_F(KeyboardPlay, HelpListsEveryKeyAndOpensOverAPauseMidDay) {
    OpenDay();
    Key(eng::Key::F1);
    EXPECT_TRUE(h.Visible(kHelp));
    EXPECT_TRUE(h.Visible(kPause)) << "the stall waits while the player reads";
    const auto& rows = KeyBindings();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(h.Text(std::string(kHelp) + "/Panel/Row" + std::to_string(i) + "/Key/Text"), rows[i].keys);
    // Row numbers start at 0, so the row numbered rows.size() would be one too many. With the loop
    // above, this ties the help's rows to KeyBindings one for one.
    EXPECT_FALSE(h.Exists(std::string(kHelp) + "/Panel/Row" + std::to_string(rows.size())));
    // P would resume the day if it got through, as the first test shows, so a pause still visible
    // means the help on top held the key back.
    Key(eng::Key::P);
    EXPECT_TRUE(h.Visible(kPause)) << "P cannot reach the pause pop-up under the help";
    Key(eng::Key::F1);
    EXPECT_FALSE(h.Visible(kHelp));
    EXPECT_TRUE(h.Visible(kPause));
    // With the help gone the ring belongs to the pause pop-up, and the first Tab lands on its
    // resume button.
    Key(eng::Key::Tab);
    EXPECT_EQ(Focus(), "ResumeBtn");
    Key(eng::Key::Enter);
    EXPECT_FALSE(h.Visible(kPause));
}

}  // namespace
}  // namespace bs
