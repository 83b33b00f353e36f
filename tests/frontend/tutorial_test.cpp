// The first start's tutorial on the real game: typed lines and touches, every task
// waiting for its own event from the stall, the stall held still around it, its
// end into business day 1, and every later start at the association screen.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/managers.h"
#include "app/script_runner.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "frontend/tutorial_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_rules.h"
#include "harness/harness.h"
#include "harness/settlement.h"
#include "harness/paths.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/node.h"
#include "platform/ui/focus_navigator.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs {
namespace {

using namespace test::path;

constexpr const char* kBack = "TutorialCanvas/BackGround";
constexpr const char* kBox = "TutorialCanvas/TextBox";
constexpr const char* kText = "TutorialCanvas/TextBox/Text";
constexpr const char* kMark = "TutorialCanvas/TextBox/CheckMark";
constexpr const char* kFillingBtn = "BurnCanvas/Counter/MatBtn";
constexpr const char* kBagBtn = "BurnCanvas/Counter/BagBtn";
constexpr const char* kFillingClose = "PopUpCanvas/PopUpParent/MatPopUp/CloseBtn";
constexpr const char* kFillingPopUp = "PopUpCanvas/PopUpParent/MatPopUp";
constexpr const char* kBagPopUp = "PopUpCanvas/PopUpParent/BagPopUp";
constexpr const char* kBagClose = "PopUpCanvas/PopUpParent/BagPopUp/CloseBtn";

std::string PanPath(int p) { return fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p); }
std::string Line(int k) { return std::string(TutorialManager::kLines[static_cast<size_t>(k)]); }

test::Harness::Options FirstStart() {
    test::Harness::Options o;
    o.firstStart = true;
    return o;
}

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() : h(FirstStart()) {}

    TutorialManager& Tut() { return test::ManagerOf<TutorialManager>(h, "TutorialManager"); }
    int Step() { return Tut().tutNum; }
    PanController& Pan(int p) { return *::test::PanMgr()->Pan(p); }
    GuestController& Guest() { return *::test::GuestMgr()->guestCtrl; }
    eng::IPrefs& Prefs() { return *eng::GetServices().prefs; }

    template <class F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / test::Harness::kFrame) && !done(); ++i) h.Frame();
        return done();
    }
    bool StepReaches(int n, float seconds = 2) {
        return RunUntil([&] { return Step() >= n; }, seconds);
    }

    /// Completes the line of this step: one touch starts it if it is not typing,
    /// one completes it.
    void ReadLine() {
        ASSERT_TRUE(h.Visible(kBox));
        if (!Tut().tutPass) h.Tap(kBack);
        h.Tap(kBack);
    }
    /// Shows task step n (the touch after the line before it), unless already shown.
    void EnterTask() {
        if (h.Visible(kBox)) h.Tap(kBack);
        ASSERT_FALSE(h.Visible(kBox)) << "step " << Step();
    }
    /// What the player does at task step n, with pan `pan` for the grill's tasks.
    void DoTask(int n, int pan = 4) {
        switch (n) {
            case 2: h.Tap(kFillingBtn); break;
            case 5: h.Tap(kFillingClose); break;
            case 7:
            case 9:
            case 15: h.Tap(PanPath(pan)); break;
            case 11: h.Tap(PanPath(pan)); break;
            case 13: break;  // the pastry bakes
            case 17: h.Tap(kBagBtn); break;
            case 21:  // the guest comes; line 12 asked to close the stock bag first
                if (h.Visible(kBagPopUp)) h.Tap(kBagClose);
                break;
            case 25:
                ASSERT_TRUE(RunUntil([&] { return Guest().isTextEnd && !Guest().IsTyping; }, 10));
                h.Tap(kGuestHitBox);
                break;
            default: FAIL() << "no task at step " << n;
        }
    }
    /// Plays on, as a player would, until the tutorial is at step `target`.
    void PlayTo(int target, int pan = 4) {
        while (Step() < target) {
            const int n = Step();
            if (TutorialManager::PlanOf(n).kind == TutorialManager::StepPlan::Kind::Line) {
                ReadLine();
            } else if (n == TutorialManager::kEndStep) {
                h.Tap(kBack);
                return;
            } else {
                EnterTask();
                DoTask(n, pan);
                ASSERT_TRUE(StepReaches(n + 1, 30)) << "task " << n << " did not end";
            }
            ASSERT_GT(Step(), n) << "stuck at step " << n;
        }
    }
    bool Shown(const char* path) { return h.Visible(path); }

    test::Harness h;
};

// Lines type themselves in 4 s; a touch during the typing completes the line, the
// next one moves on.
TEST_F(TutorialTest, LinesTypeInFourSecondsOrAtOnceWithATouch) {
    ASSERT_TRUE(Tut().IsRunning());
    EXPECT_TRUE(Shown(kBack) && Shown(kBox));
    const float restY = h.Node(kMark)->LocalPosition().y;
    h.Advance(2);
    const std::string half = h.Text(kText);
    EXPECT_FALSE(half.empty());
    EXPECT_NE(half, Line(0));
    EXPECT_EQ(Line(0).rfind(half, 0), 0u) << "the start of the line: " << half;
    EXPECT_FALSE(Shown(kMark));
    EXPECT_EQ(Step(), 0);

    h.Advance(2.1f);
    EXPECT_EQ(h.Text(kText), Line(0));
    EXPECT_TRUE(Shown(kMark)) << "the line is complete";
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Tut().tutStrNum, 1);
    // The mark jumps above its place and back.
    float highest = -1e9f;
    for (int i = 0; i < 20; ++i) {
        h.Frame();
        highest = std::max(highest, h.Node(kMark)->LocalPosition().y);
    }
    EXPECT_GT(highest, restY + 5);

    // The first touch types line 1; a touch one second into it shows it whole.
    h.Tap(kBack);
    EXPECT_FALSE(Shown(kMark));
    EXPECT_NE(h.Text(kText), Line(1));
    EXPECT_EQ(Step(), 1);
    h.Advance(1);
    EXPECT_NE(h.Text(kText), Line(1));
    h.Tap(kBox);
    EXPECT_EQ(h.Text(kText), Line(1));
    EXPECT_TRUE(Shown(kMark));
    EXPECT_EQ(Step(), 2);
    h.Advance(5);
    EXPECT_EQ(Step(), 2) << "a completed line waits for the touch";

    // The next touch starts the filling bag's task.
    h.Tap(kBack);
    EXPECT_FALSE(Shown(kBack) || Shown(kBox));
    EXPECT_TRUE(Shown("TutorialCanvas/BackGroup/Back1"));
    EXPECT_TRUE(Shown("TutorialCanvas/TouchEffects/TouchEffect0"));
    EXPECT_TRUE(Shown("MatCanvas/MatRow")) << "the filling canvas is shown for the bag";
}

// Each task waits for the event it names, reported by the stall itself; the same
// events at another step, and touches on the dimmed parts, do nothing.
TEST_F(TutorialTest, EveryTaskWaitsForItsOwnEventFromTheRealGame) {
    PlayTo(2);
    EnterTask();
    // Only the highlight's hole lets touches through.
    h.Tap(PanPath(4));
    h.Tap(kBagBtn);
    EXPECT_FALSE(Pan(4).Model().HasPastry()) << "the pans are dimmed";
    EXPECT_FALSE(Shown(kBagPopUp)) << "the stock bag is dimmed";
    EXPECT_EQ(Step(), 2);
    DoTask(2);
    ASSERT_TRUE(StepReaches(3));
    EXPECT_TRUE(Shown(kFillingPopUp));
    EXPECT_TRUE(Shown(kBox)) << "line 2 over the open bag";

    PlayTo(5);
    EnterTask();
    DoTask(5);
    ASSERT_TRUE(StepReaches(6));

    // The grill's tasks on pan 6: the pointing effect follows the pan the task is about.
    PlayTo(7);
    EnterTask();
    h.Tap(kFillingBtn);
    EXPECT_FALSE(Shown(kFillingPopUp)) << "the filling bag is dimmed now";
    DoTask(7, 6);
    ASSERT_TRUE(StepReaches(8));
    EXPECT_TRUE(Pan(6).Model().HasPastry());
    PlayTo(9);
    EnterTask();
    eng::Vec2 fx = h.Node("TutorialCanvas/TouchEffects/TouchEffect1")->WorldBounds().Center();
    eng::Vec2 pan6 = h.Node(PanPath(6))->WorldBounds().Center();
    EXPECT_NEAR(fx.x, pan6.x, 1);
    EXPECT_NEAR(fx.y, pan6.y, 1);
    DoTask(9, 6);
    ASSERT_TRUE(StepReaches(10));
    PlayTo(11, 6);
    EnterTask();
    DoTask(11, 6);
    EXPECT_EQ(Step(), 11) << "the turn takes half a second";
    ASSERT_TRUE(StepReaches(12));

    // Taking the pastry off before it is done is the task of another step: ignored,
    // and the wait goes on for a pastry that comes done.
    PlayTo(13, 6);
    EnterTask();
    EXPECT_TRUE(Shown("TutorialCanvas/BackGroup/Back2"));
    EXPECT_FALSE(Shown("TutorialCanvas/TouchEffects/TouchEffect1")) << "no pointing while it bakes";
    h.Tap(PanPath(6));
    EXPECT_FALSE(Pan(6).Model().HasPastry()) << "taken off under-done";
    h.Advance(6);
    EXPECT_EQ(Step(), 13);
    for (int i = 0; i < 3; ++i) h.Tap(PanPath(4));  // batter, filling, turn
    ASSERT_TRUE(StepReaches(14, 8)) << "the second pastry comes done";

    PlayTo(17);
    EnterTask();
    EXPECT_TRUE(Shown("TutorialCanvas/TouchEffects/TouchEffect2"));
    DoTask(17);
    ASSERT_TRUE(StepReaches(18));
    PlayTo(21);
    EnterTask();
    // Nothing is dimmed while the first guest is on its way. The stock bag, still
    // open, closes as line 12 asked; the other bag and the pans report their events,
    // at the wrong step.
    EXPECT_TRUE(Shown(kBagPopUp));
    h.Tap(kBagClose);
    h.Tap(kFillingBtn);
    h.Frames(2);
    h.Tap(kFillingClose);
    h.Tap(kBagBtn);
    h.Tap(kBagClose);
    h.Tap(PanPath(0));
    EXPECT_EQ(Step(), 21);
    ASSERT_TRUE(StepReaches(22, 30)) << "the guest arrives";
    PlayTo(25);
    EnterTask();
    EXPECT_TRUE(Shown("TutorialCanvas/BackGroup/Back4"));
    DoTask(25);
    ASSERT_TRUE(StepReaches(26));
    PlayTo(TutorialManager::kEndStep);
    h.Tap(kBack);
    EXPECT_FALSE(Tut().IsRunning());
}

// A pastry that came done while the line before its wait was still typed has
// reported it too early: the wait moves on as soon as it is shown.
TEST_F(TutorialTest, APastryDoneDuringTheLineBeforeItsWaitDoesNotHoldTheTutorial) {
    // Pan 1 bakes faster than pan 4: done 3.5 s after the turn, before line 7 is out.
    PlayTo(12, 1);
    h.Advance(4.2f);
    ASSERT_EQ(Step(), 13) << "line 7 completed itself";
    ASSERT_NE(Pan(1).pastryCtrl, nullptr);
    h.Tap(kBack);
    EXPECT_EQ(Step(), 14);
    EXPECT_TRUE(Shown(kBox)) << "line 8 follows at once";
}

// The pastry taken off before it is done: nothing on the grill can come done any
// more, so the pointing effect comes back and leads through batter, filling and
// turn again; following it alone gets the wait going and over.
TEST_F(TutorialTest, APastryTakenOffEarlyBringsThePointingBackUntilAnotherBakes) {
    PlayTo(13, 6);
    EnterTask();
    const char* kFx = "TutorialCanvas/TouchEffects/TouchEffect1";
    h.Tap(PanPath(6));
    ASSERT_FALSE(Pan(6).Model().HasPastry()) << "taken off under-done";
    h.Frame();
    auto pointed = [&]() -> int {
        if (!Shown(kFx)) return -1;
        const eng::Vec2 fx = h.Node(kFx)->WorldBounds().Center();
        for (int p = 0; p < 12; ++p)
            if ((h.Node(PanPath(p))->WorldBounds().Center() - fx).Length() < 1) return p;
        return -2;
    };
    const PanController::Action order[] = {PanController::Action::PourBatter, PanController::Action::AddFilling,
                                           PanController::Action::Turn};
    for (PanController::Action a : order) {
        const int p = pointed();
        ASSERT_GE(p, 0) << "the effect points at a pan";
        EXPECT_EQ(Pan(p).PressAction(), a);
        h.Tap(PanPath(p));
        h.Frame();
    }
    h.Frames(40);
    EXPECT_EQ(pointed(), -1) << "no pointing while the new one bakes";
    ASSERT_TRUE(StepReaches(14, 8));
}

// While it runs the stall is held: no day time passes, the buttons are hidden, and
// every guest is a CHEESE wanting one pastry, also after one has given up.
TEST_F(TutorialTest, WhileItRunsTheClockStandsTheButtonsHideAndTheOnlyGuestIsOneCheese) {
    for (const char* b : {"UserCanvas/TopBar/DicBtn", "UserCanvas/TopBar/ShopBtn", "UserCanvas/TopBar/OptionBtn",
                          "BurnCanvas/BuffArea", "BurnCanvas/LottoBtn"})
        EXPECT_FALSE(Shown(b)) << b;
    EXPECT_TRUE(Shown("UserCanvas/TopBar/PauseBtn"));
    EXPECT_FALSE(Shown(kAssociation));

    PlayTo(22);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(RunUntil([&] { return Guest().guest->ActiveSelf() && !::test::GuestMgr()->isVisitDelay; }, 30))
            << "a guest arrives";
        EXPECT_EQ(Guest().guestName, GuestName::CHEESE);
        EXPECT_EQ(Guest().wantedNum, 1);
        ASSERT_EQ(Guest().wantedNumList.size(), 1u);
        EXPECT_EQ(Guest().wantedNumList[0], 1);
        // Unserved, it gives up; the next one is the tutorial's guest again.
        ASSERT_TRUE(RunUntil([&] { return !Guest().guest->ActiveSelf(); }, 60));
    }
    EXPECT_EQ(h.Text(kTopBarTime), "03:00");
    EXPECT_FALSE(::test::DayMgr()->IsOpen()) << "no business day before the end";
    EXPECT_FALSE(test::Game(h).Clock().Stopped()) << "the pastries bake and the guests wait as usual";
}

// Quitting midway stores nothing: the next start runs it again from its first line,
// on an empty grill.
TEST_F(TutorialTest, QuittingMidwayStartsItAgainFromTheFirstLine) {
    PlayTo(10);
    h.Restart();
    EXPECT_TRUE(Tut().IsRunning());
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(Shown(kBox));
    EXPECT_FALSE(Prefs().HasKey(PrefKey::TutorialEnd));
    EXPECT_FALSE(Prefs().HasKey(PrefKey::OpenDay));
    EXPECT_FALSE(Pan(4).Model().HasPastry());
    h.Advance(4.1f);
    EXPECT_EQ(h.Text(kText), Line(0));
}

// Every start after the end opens the association screen, the game clock paused.
TEST(TutorialLaterStarts, OpenTheAssociationScreenWithTheClockPaused) {
    test::Harness h;  // starts past the tutorial, as a player who finished it
    const TutorialManager& tut = test::ManagerOf<TutorialManager>(h, "TutorialManager");
    EXPECT_FALSE(tut.IsRunning());
    EXPECT_FALSE(tut.WantsOwnGuest());
    EXPECT_TRUE(h.Visible(kAssociation));
    EXPECT_TRUE(h.Visible("AssoCanvas/PopUpParent/PopUpBackGround"));
    EXPECT_TRUE(test::Game(h).Clock().Stopped());
    EXPECT_FALSE(h.Visible(kBox));
    EXPECT_FALSE(h.Visible(kBack));
    EXPECT_TRUE(h.Visible("UserCanvas/TopBar/ShopBtn"));
    EXPECT_FALSE(h.Visible("MatCanvas/MatRow")) << "the filling canvas waits for the day";
}

/// Runs a script file of docs/ against the harness's game.
int RunScript(test::Harness& h, const std::string& file, std::string* error) {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../" + file);
    if (!in) {
        *error = "no " + file;
        return -1;
    }
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptRunner r;
    if (!r.Parse(text.str(), file, error)) return -1;
    std::ostringstream out;
    return r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, error);
}

// A new player without a mouse: the ring rests on the guide's text box (the dimmed
// stall takes no ring), the tasks' buttons are reached through the highlight's hole,
// pan 4 is its key (Q) and the guest is served with Space.
TEST_F(TutorialTest, TheWholeTutorialPlaysFromTheKeyboard) {
    auto* ring = h.Node("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>();
    auto key = [&](eng::Key k) {
        h.Engine().PressKey(k);
        h.Frame();
    };
    auto focus = [&] { return ring->Focused() ? ring->Focused()->Path() : std::string("-"); };
    auto pressOn = [&](const std::string& path) {
        if (!ring->Focused()) key(eng::Key::Tab);  // the first key shows the ring
        for (int i = 0; i < 40 && focus() != path; ++i) key(eng::Key::Tab);
        ASSERT_EQ(focus(), path) << "step " << Step();
        key(eng::Key::Enter);
    };
    for (int frames = 0; frames < 60 * 60 && Step() < TutorialManager::kEndStep; ++frames) {
        const int n = Step();
        if (h.Visible(kBox)) {
            pressOn(kBox);
            continue;
        }
        switch (n) {
            case 2: pressOn(kFillingBtn); break;
            case 5: pressOn(kFillingClose); break;
            case 7:
            case 9:
            case 11:
            case 15: key(eng::Key::Q); break;
            case 17: pressOn(kBagBtn); break;
            case 21:
                if (h.Visible(kBagPopUp)) pressOn(kBagClose);
                else h.Frame();
                break;
            case 25:
                if (Guest().isTextEnd && !Guest().IsTyping) key(eng::Key::Space);
                else h.Frame();
                break;
            default: h.Frame(); break;  // the pastry bakes, the guest comes
        }
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(Step(), TutorialManager::kEndStep);
    for (int i = 0; i < 10 && Step() == TutorialManager::kEndStep && h.Visible(kBox); ++i) pressOn(kBox);
    for (int i = 0; i < 120 && !::test::DayMgr()->IsOpen(); ++i) h.Frame();
    EXPECT_TRUE(::test::DayMgr()->IsOpen()) << "business day 1 opened";
    EXPECT_EQ(eng::GetServices().prefs->GetInt(PrefKey::TutorialEnd), 1);
}

// A keyboard player who never looks for the right button: Enter on whatever the
// ring offers, a pan key where a pan is asked for and Space at the guest. On every
// task the ring already rests on what the task asks for, so this reaches day 1.
TEST_F(TutorialTest, EnterOnWhatTheRingOffersPlaysTheWholeTutorial) {
    auto* ring = h.Node("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>();
    auto key = [&](eng::Key k) {
        h.Engine().PressKey(k);
        h.Frame();
    };
    auto focus = [&] { return ring->Focused() ? ring->Focused()->Path() : std::string("-"); };
    key(eng::Key::Enter);  // the first key only shows the ring
    const std::pair<int, std::string> asked[] = {
        {2, kFillingBtn}, {5, kFillingClose}, {17, kBagBtn}, {21, kBagClose}};
    for (int frames = 0; frames < 60 * 90 && Step() < TutorialManager::kEndStep; ++frames) {
        h.Frames(2);  // a player's next key comes a moment later
        const int n = Step();
        // After a pan key the ring hides, as after a touch; Enter shows it again.
        auto showRing = [&] {
            if (!ring->Focused()) key(eng::Key::Enter);
        };
        if (h.Visible(kBox)) {
            showRing();
            EXPECT_EQ(focus(), kBox) << "step " << n;
            key(eng::Key::Enter);
            continue;
        }
        const auto* task = std::find_if(std::begin(asked), std::end(asked), [&](auto& a) { return a.first == n; });
        if (n == 21 && !h.Visible(kBagPopUp)) {
            h.Frame();  // the guest is on its way
        } else if (task != std::end(asked)) {
            showRing();
            EXPECT_EQ(focus(), task->second) << "step " << n;
            key(eng::Key::Enter);
        } else if (n == 7 || n == 9 || n == 11 || n == 15) {
            key(eng::Key::Q);
        } else if (n == 25 && Guest().isTextEnd && !Guest().IsTyping) {
            key(eng::Key::Space);
        } else {
            h.Frame();
        }
        if (::testing::Test::HasFailure()) return;
    }
    ASSERT_EQ(Step(), TutorialManager::kEndStep) << "the bag is still open: " << h.Visible(kBagPopUp);
    for (int i = 0; i < 10 && h.Visible(kBox); ++i) key(eng::Key::Enter);
    for (int i = 0; i < 120 && !::test::DayMgr()->IsOpen(); ++i) h.Frame();
    EXPECT_TRUE(::test::DayMgr()->IsOpen()) << "business day 1 opened";
}

// docs/scripts/tutorial.txt plays the whole tutorial from a new data folder into
// business day 1; from there the days count 1, 2, 3 on the top bar and the
// association screen, a day broken off is played again under its number, and the
// free filling's countdown leaves out the tutorial's day.
TEST(TutorialScript, TheWholeTutorialLeadsIntoDayOneAndTheDaysCountOnFromThere) {
    test::Harness h(FirstStart());
    std::string error;
    ASSERT_EQ(RunScript(h, "docs/scripts/tutorial.txt", &error), 0) << error;
    eng::IPrefs& prefs = *eng::GetServices().prefs;
    EXPECT_EQ(prefs.GetInt(PrefKey::TutorialEnd), 1);
    EXPECT_EQ(prefs.GetInt(PrefKey::OpenDay), 1);
    EXPECT_EQ(h.Text(kTopBarDay), "1 일");
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    EXPECT_FALSE(h.Visible(kBox));
    const int freeCount = test::Game(h).playerData.freeCount;

    auto endDay = [&] {
        ::test::DayMgr()->CloseDay();
        for (int i = 0; i < 900 && !test::Settlement(h.Scene())->IsWaitingForButton(); ++i) h.Frame();
        ASSERT_TRUE(test::Settlement(h.Scene())->IsWaitingForButton());
        h.Tap(kSettleClose);
        for (int i = 0; i < 600 && !h.Visible(kAssociation); ++i) h.Frame();
        ASSERT_TRUE(h.Visible(kAssociation));
    };
    endDay();
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 2");
    EXPECT_EQ(test::Game(h).playerData.freeCount, freeCount) << "not on the tutorial's day";
    h.Tap(kAssociationExit);
    EXPECT_EQ(h.Text(kTopBarDay), "2 일");
    EXPECT_EQ(prefs.GetInt(PrefKey::OpenDay), 2);
    endDay();
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 3");
    EXPECT_EQ(test::Game(h).playerData.freeCount, freeCount - 1);
    h.Tap(kAssociationExit);
    EXPECT_EQ(h.Text(kTopBarDay), "3 일");

    // Quit during day 3: the next start names day 3 and plays it again.
    h.Restart();
    EXPECT_FALSE(test::ManagerOf<TutorialManager>(h, "TutorialManager").IsRunning());
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 3");
    h.Tap(kAssociationExit);
    EXPECT_EQ(h.Text(kTopBarDay), "3 일");
}

// docs/scripts/gamepad_play.txt: a controller alone plays the tutorial from the first
// start and the whole of day 1 after it; the day is settled and its close saved.
TEST(TutorialScript, AControllerAlonePlaysTheTutorialAndDayOneToItsSettlement) {
    test::Harness h(FirstStart());
    std::string error;
    ASSERT_EQ(RunScript(h, "docs/scripts/gamepad_play.txt", &error), 0) << error;
    eng::IPrefs& prefs = *eng::GetServices().prefs;
    EXPECT_EQ(prefs.GetInt(PrefKey::TutorialEnd), 1);
    EXPECT_EQ(prefs.GetInt(PrefKey::OpenDay), 2) << "day 1 settled";
    EXPECT_TRUE(h.Visible(kAssociation));
    EXPECT_FALSE(::test::DayMgr()->IsOpen());
    const int gold = test::Game(h).goldP();
    EXPECT_GT(gold, 1000) << "the day's takings were paid";
    h.Stop();
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], gold);
}

// A new player's first hour from the title on, played by a script: the patch notes
// read to the end, the tutorial, days 1 to 3, and after day 1 the way the association
// points to the shop and the first filling upgrade bought there.
void PlayTheFirstHour(const std::string& file) {
    test::Harness::Options o = FirstStart();
    o.scene = "TitleScene";
    test::Harness h(o);
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/" + file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse(text.str(), file, &error)) << error;
    std::ostringstream out;
    ASSERT_EQ(r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error), 0) << error;
    EXPECT_EQ(h.Scene().Name(), "GameScene");
    // Gold after day 1, the level before and after, the chance bought, the gold
    // left, and the gold after day 3.
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[1], "Lv. 1");
    EXPECT_EQ(lines[3], "Lv. 2");
    eng::IPrefs& prefs = *eng::GetServices().prefs;
    EXPECT_EQ(prefs.GetInt(PrefKey::OpenDay), 4) << "days 1 to 3 settled";
    EXPECT_EQ(prefs.GetInt(PrefKey::ShopGuide), 1) << "the shop was pointed at and found";
    h.Stop();
    EXPECT_EQ(h.ReadJson("burnData.json")["matLvArr"][0], 2);
}

// By mouse: every touch is on something shown and not covered (the script checks it
// before each).
TEST(TutorialScript, TheFirstHourFromTheTitleOffersTheWayOnAtEveryStep) {
    PlayTheFirstHour("first_hour.txt");
}

// By the keyboard alone: before each Enter the focus ring rests on what the step
// presses, and the pan keys, Space and Escape act on what is on screen.
TEST(TutorialScript, TheFirstHourPlaysFromTheKeyboardAlone) {
    PlayTheFirstHour("first_hour_keys.txt");
}

// Quitting during the tutorial's day 1 plays day 1 again.
TEST_F(TutorialTest, QuittingDuringTheTutorialsDayPlaysDayOneAgain) {
    PlayTo(TutorialManager::kEndStep);
    h.Tap(kBack);
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    h.Restart();
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 1");
    h.Tap(kAssociationExit);
    EXPECT_EQ(h.Text(kTopBarDay), "1 일");
    EXPECT_EQ(Prefs().GetInt(PrefKey::OpenDay), 1);
}

}  // namespace
}  // namespace bs
