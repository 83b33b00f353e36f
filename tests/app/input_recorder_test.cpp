// A session fed through the window's input path is recorded as a script; the
// script replayed on a new game with the same seed and clock reaches the same saves.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/input_recorder.h"
#include "app/script_runner.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_rules.h"
#include "harness/harness.h"
#include "harness/settlement.h"
#include "harness/paths.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/input/window_events.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace {

using namespace test::path;

namespace fs = std::filesystem;


/// Every file of a data folder but the log, by name.
std::map<std::string, std::string> Saves(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename() == "log.txt") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        out[e.path().filename().string()] = s.str();
    }
    return out;
}

/// A person at the window: events in pixels through the window's path, each frame
/// reported to the recorder after it ran.
class Session {
public:
    Session(test::Harness& h, app::InputRecorder& rec) : h_(h), rec_(rec), win_(h.Engine().WindowInput()) {}

    void Frame() {
        h_.Frame();
        rec_.FrameDone();
    }
    /// The headless output is 1080 x 1920 pixels: the canvas flipped upside down.
    static eng::Vec2 Pixel(eng::Vec2 canvas) { return {canvas.x, 1920.f - canvas.y}; }
    eng::Vec2 PixelOf(eng::Node* n) { return Pixel(n->WorldBounds().Center()); }

    /// A click: moved there first, pressed and released a frame apart, or both in
    /// one frame for a quick one.
    void Click(eng::Node* n, bool quick) {
        eng::Vec2 p = PixelOf(n);
        win_.OnPointerMove(p, 0);
        win_.OnPointerDown(p, 0);
        if (!quick) Frame();
        win_.OnPointerUp(p, 0);
        Frame();
    }

    eng::WindowEventHandler& Window() { return win_; }

private:
    test::Harness& h_;
    app::InputRecorder& rec_;
    eng::WindowEventHandler& win_;
};

TEST(InputRecorder, ARecordedDayReplaysToTheSameSaves) {
    test::Harness::Options options;
    options.seed = 77;
    test::Harness live(options);
    std::ostringstream recording;
    app::InputRecorder rec(recording, {77, "2026-12-24T09:00:00", live.DataDir().string(), ""});
    live.Engine().SetInputObserver(&rec);
    Session s(live, rec);

    // Idle hovering and stray keys before the day: recorded, harmless.
    s.Window().OnPointerMove({500, 500}, 0);
    s.Frame();
    s.Window().OnKey(eng::Key::A, false);
    s.Window().OnKey(eng::Key::A, true);  // auto-repeat outside a field: dropped
    s.Window().OnText("x");
    s.Frame();
    s.Click(live.Node(kAssociationExit), false);

    // The day, played by reading the game as a person reads the screen.
    int moves = 0;
    bs::DayManager& day = *::test::DayMgr();
    while (!day.isClosed && moves < 40000) {
        ++moves;
        bs::GuestController& g = *::test::GuestMgr()->guestCtrl;
        std::vector<int> stock = g.Stocks();
        if (g.guest->ActiveSelf() && g.isTextEnd && !g.IsServing() && !g.HasGivenUp() && !g.wantedFillingNumList.empty()) {
            bs::guest::Order order = g.CurrentOrder();
            if (g.guestName == bs::GuestName::OZ) order.fillings[0] = bs::guest::LargestStock(stock);
            if (bs::guest::ServeLine(order, stock) >= 0) {
                s.Click(g.guestBtn->GetNode(), moves % 2 == 0);
                continue;
            }
        }
        bool acted = false;
        for (int p = 0; p < 6 && !acted; ++p) {
            bs::PanController& pan = *::test::PanMgr()->Pan(p);
            if (pan.Model().Turning() || pan.Model().Broken()) continue;
            bool takeOff = pan.Model().Turned() && pan.pastryCtrl && pan.pastryCtrl->pastryPicture >= bs::PastryPicture::Good;
            bool prepare = !pan.Model().Turned() && (pan.Model().HasPastry() || stock[0] < 8);
            if (takeOff || prepare) {
                s.Click(::test::PanMgr()->panObjArr[static_cast<size_t>(p)], moves % 3 == 0);
                acted = true;
            }
        }
        if (!acted) s.Frame();
    }
    ASSERT_TRUE(day.isClosed) << "the day ended";
    for (int i = 0; i < 600 && !test::Settlement(live.Scene())->IsWaitingForButton(); ++i) s.Frame();
    ASSERT_TRUE(test::Settlement(live.Scene())->IsWaitingForButton());
    s.Click(test::Settlement(live.Scene())->settle_Btn->GetNode(), false);
    for (int i = 0; i < 120; ++i) s.Frame();
    s.Window().OnWindowPaused(true);  // minimised for a moment
    s.Frame();
    s.Frame();
    s.Window().OnWindowPaused(false);
    s.Frame();
    s.Window().OnWindowFocus(false);  // another window in front for a moment
    s.Frame();
    s.Window().OnWindowFocus(true);
    s.Frame();
    s.Window().OnWheel({540, 960}, {0, -1.5f});  // a touchpad's scroll over the screen's middle
    s.Frame();
    s.Window().OnPointerLeave(0);
    s.Window().OnWindowClose();
    s.Frame();  // the frame the close arrived in ends with the quit and the saves
    rec.Finish();
    live.Engine().SetInputObserver(nullptr);
    const int liveGold = live.ReadJson("playerData.json")["gold"];
    EXPECT_GT(liveGold, 1000) << "the day was played and paid";
    const auto liveSaves = Saves(live.DataDir());
    live.Stop();  // one game at a time, as in the program

    const std::string text = recording.str();
    { std::ofstream dbg("/tmp/i13-rec.txt"); dbg << text; }
    EXPECT_NE(text.find("# seed 77, clock 2026-12-24T09:00:00"), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("\nmove-at 500 500\ntogether\n  key a\n  type x\nend\n"), std::string::npos)
        << "the key's repeat was dropped";
    EXPECT_NE(text.find("  press-at 198 1231.5\n  release-at 198 1231.5\nend\n"), std::string::npos)
        << "a quick click shares its frame";
    EXPECT_NE(text.find("\nwheel -1.5 0 "), std::string::npos) << "the wheel, with where the mouse was";
    EXPECT_NE(text.find("\nbackground\n"), std::string::npos);
    EXPECT_NE(text.find("\nfocus-out\n"), std::string::npos);
    EXPECT_NE(text.find("\nfocus-in\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\ntogether\n  leave\n  quit\nend\n")) << text.substr(text.size() - 100);

    // The replay: a new game with the same seed and clock, the script run as
    // --script runs it, then the quit's last frame when the script did not quit.
    test::Harness replay(options);
    app::ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse(text, "rec.txt", &error)) << error;
    std::ostringstream out;
    ASSERT_EQ(runner.Run(replay.Engine(), [&](float dt) { replay.Frame(dt); }, out, &error), 0) << error;
    if (!replay.Engine().QuitRequested()) {
        replay.Engine().Quit();
        replay.Frame();
    }
    EXPECT_EQ(Saves(replay.DataDir()), liveSaves);
    EXPECT_EQ(replay.ReadJson("playerData.json")["gold"], liveGold);
}

TEST(InputRecorder, WaitsCountTheFramesBetweenEventsAndKeysTypedIntoNothingAreKept) {
    std::ostringstream out;
    app::InputRecorder rec(out, {1, "2026-12-24T09:00:00", "/tmp/x", ""});
    for (int i = 0; i < 5; ++i) rec.FrameDone();  // frames 1 to 5: nothing
    rec.OnPointerDown({100.25f, 1800}, 0);
    rec.FrameDone();  // frame 6
    rec.OnPointerMove({100.25f, 1700}, 2);
    rec.OnKey(eng::Key::F11);
    rec.FrameDone();  // frame 7
    for (int i = 0; i < 120; ++i) rec.FrameDone();
    rec.Finish();
    EXPECT_NE(out.str().find("wait 0.0833\npress-at 100.25 120\ntogether\n  move-at 100.25 220 2\n  key f11\nend\n"
                             "wait 2.0000\nquit\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
