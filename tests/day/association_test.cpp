// The association screen between days: the day it names and stores across
// restarts, what closing it starts, its page turns and its facility carousel.

#include <cmath>

#include "harness/managers.h"
#include "harness/settle.h"
#include "harness/settlement.h"

#include "core/ui_manager.h"
#include "grill/pastry_manager.h"
#include "grill/select_filling_num_controller.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/window_events.h"
#include "platform/ui/button.h"
#include "platform/ui/covered_look.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/scrollbar.h"
#include "skills/skill_manager.h"

namespace bs::testing {
namespace {

// Drives a running game with taps, swipes and wheel notches, then reads the scene's nodes, its
// managers and the stored preferences. The day tests share a cycle: Close leaves the screen and
// opens a day, Settle ends that day and brings the screen back, so the two have to alternate,
// while a restart can cut in at any point. The page and carousel tests move game time forward by
// chosen amounts, so that a check falls before or after the end of an animation. CarouselTest
// builds on the same fixture, turns to the second page first and adds the gestures. State passes
// from one day to the next through the game itself and through the OpenDay preference.
constexpr const char* kPages = "AssoCanvas/PopUpParent/AssoPopUp/Pages/";
// Only a prefix: Tab(i) appends the index, so Tab(2) gives the path ending in TapBtn2.
constexpr const char* kTabs = "AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn";

// Keeps one harness per test and looks the managers up again at every call instead of storing
// them, so a test can use the same accessors on both sides of a Restart. Close and Settle begin
// with a fatal assertion about the state they need. Such an assertion ends the helper only, not
// the test that called it, so the first failure reported is the one to read.
class AssociationTest : public ::testing::Test {
protected:
    AssociationTest() { h.Engine().SetDrawEveryFrame(false); }

    AssociationPopUpController& Ctrl() { return *test::Association(h.Scene()); }
    DayManager& Day() { return *::test::DayMgr(); }
    eng::IPrefs& Prefs() { return *eng::GetServices().prefs; }
    std::string Label() { return h.Text(kAssociationDayText); }
    // An absent key gives nullopt, so a test can tell "no day stored yet" from any number that was
    // stored.
    std::optional<int> Stored() {
        if (!Prefs().HasKey(PrefKey::OpenDay)) return std::nullopt;
        return Prefs().GetInt(PrefKey::OpenDay);
    }
    // The draw setting is applied again here so that the restarted game runs like the one the
    // constructor set up.
    void Restart() {
        h.Restart();
        h.Engine().SetDrawEveryFrame(false);
    }
    /// Closes the association screen with its button.
    void Close() {
        ASSERT_TRUE(h.Visible(kAssociation));
        h.Tap(kAssociationExit);
    }
    /// The open day ends and its settlement is closed: the association opens.
    void Settle() {
        // The settlement takes time to reach its buttons, so frames are run until it waits for
        // one, 600 at most. The limit keeps a settlement that never gets there from hanging the
        // test; the tap is then sent anyway and the caller's next checks fail.
        ASSERT_TRUE(Day().IsOpen());
        Day().CloseDay();
        for (int i = 0; i < 600 && !test::Settlement(h.Scene())->IsWaitingForButton(); ++i) h.Frame();
        h.Tap(kSettleClose);
    }
    AssociationManager& Book() { return *h.Node(kAssociation)->GetComponent<AssociationManager>(); }
    AssociationPageManager& Pages() { return *Book().associationPageMgr; }
    // Tells only whether the page's own node is switched on. During a turn this holds for two
    // pages at once, so a finished turn has to be checked on the page that left as well.
    bool PageShown(int i) { return Pages().association_pageArr[static_cast<size_t>(i)]->GetNode()->ActiveSelf(); }
    std::string Tab(int i) { return kTabs + std::to_string(i); }

    test::Harness h;
};

// Follows the number through one full cycle. The first Close stores 1 and opens day 1, the day's
// close already stores 2, and the second Close opens day 2 without raising the number again. If
// both steps counted, the third check of the stored value would find 3.
TEST_F(AssociationTest, AFreshGameStartsAtDayOneAndEachCloseMovesTheNumberOn) {
    EXPECT_TRUE(h.Visible(kAssociation)) << "the screen opens at start";
    EXPECT_TRUE(test::Game(h).Clock().Stopped());
    EXPECT_FALSE(Day().IsOpen());
    EXPECT_EQ(Label(), "D + 1");

    Close();
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(Day().IsOpen());
    EXPECT_FALSE(test::Game(h).Clock().Stopped());
    EXPECT_EQ(h.Text(kTopBarDay), "1 일") << "the screen and the top bar name the same day";

    Settle();
    EXPECT_EQ(Stored(), 2) << "the day's close stores the next day with the rest of the close";
    EXPECT_EQ(Label(), "D + 2") << "after a settlement it names the day about to start";
    Close();
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(h.Text(kTopBarDay), "2 일");
}

TEST_F(AssociationTest, ADayBrokenOffByQuittingIsPlayedAgainUnderItsNumber) {
    Close();
    Settle();
    Close();  // day 2 opens
    ASSERT_EQ(Stored(), 2);
    // Twenty seconds into day 2 there has been no close, so the stored number is still 2 and the
    // restart has to offer that day again. Only after the Settle further down does the label reach
    // 3.
    h.Advance(20);
    Restart();
    EXPECT_EQ(Label(), "D + 2");
    Close();
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(h.Text(kTopBarDay), "2 일");
    Settle();
    EXPECT_EQ(Label(), "D + 3");
    Close();
    EXPECT_EQ(Stored(), 3);
}

TEST_F(AssociationTest, AStoredDayIsReplayedAtStartThenAdvances) {
    // The number is written before the restart, because it is the new start that has to pick it
    // up. Day 5 is then played under its own number, and its close moves on to 6.
    Prefs().SetInt(PrefKey::OpenDay, 5);
    Restart();
    EXPECT_EQ(Label(), "D + 5");
    Close();
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(h.Text(kTopBarDay), "5 일");
    Settle();
    EXPECT_EQ(Label(), "D + 6");
    Close();
    EXPECT_EQ(Stored(), 6);
}

TEST_F(AssociationTest, QuittingDuringTheFirstDayPlaysItAgain) {
    // A first day opened without a stored number and broken off before its close...
    Day().SetDayInit();
    // The day was opened directly, not through the screen's button, and five seconds pass without
    // a close. The next start must therefore still offer day 1.
    h.Advance(5);
    Restart();
    EXPECT_EQ(Label(), "D + 1");
    Close();
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(h.Text(kTopBarDay), "1 일");
}

TEST_F(AssociationTest, TheTopBarsButtonsLookDisabledWhileTheBookCoversThemAndWorkOnceItCloses) {
    // The book's dimmer takes every touch on the bar: a button that still looked live
    // there would seem broken.
    struct Case { const char* button; const char* opens; };
    // Pairs each button with the popup it would open, so that a tap which got through the cover
    // shows up as that popup becoming visible.
    const Case cases[] = {
        {"UserCanvas/TopBar/ShopBtn", "PopUpCanvas/PopUpParent2/ShopPopUp"},
        {"UserCanvas/TopBar/DicBtn", "DicCanvas/PopUpParent/DicPopUp"},
        {"UserCanvas/TopBar/OptionBtn", "PopUpCanvas/PopUpParent/OptionPopUp"},
        {"UserCanvas/TopBar/PauseBtn", "SystemCanvas/PausePopUp"},
    };
    // Reads two things that must agree: whether the button counts as covered, and whether its
    // image really carries the disabled tint. Comparing them as a pair catches a flag that changes
    // without the picture, or the other way round.
    auto look = [&](const char* path) {
        auto* b = h.Node(path)->GetComponent<eng::Button>();
        return std::pair{b->Covered(), h.Node(path)->GetComponent<eng::Image>()->stateTint == b->disabledColor};
    };
    h.Frame();
    ASSERT_TRUE(h.Visible(kAssociation));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(look(c.button), std::pair(true, true)) << "covered, it shows the disabled look";
        h.Tap(c.button);
        EXPECT_FALSE(h.Visible(c.opens)) << "and a tap on it still does nothing";
    }
    Close();
    // The look is read only after a frame has run, here after closing just as above on opening.
    h.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(look(c.button), std::pair(false, false)) << "uncovered, it looks live again";
    }
    h.Tap(cases[0].button);
    EXPECT_TRUE(h.Visible(cases[0].opens)) << "and works";
}

TEST_F(AssociationTest, ClosingOpensAFreshDay) {
    Close();
    // Leaves traces in three places, the day's figures, a guest's best count and the chosen
    // filling, so that the checks after the last Close can tell a real reset from values that were
    // zero all along.
    Day().settleValueArr = {4, 6, 900, 120, 0, 0};
    ::test::GuestMgr()->bestPastryNumArr[0] = 3;
    ::test::PastryMgr()->Fillings().Choose(2);
    Settle();
    ASSERT_TRUE(h.Visible(kAssociation));
    ASSERT_FALSE(h.Node("MatCanvas")->ActiveSelf());

    Close();
    // These checks wait until the screen has closed, since they describe the newly opened day. The
    // mat was still switched off while the screen was up and has to be back by now.
    EXPECT_EQ(Day().settleValueArr, (std::array<int, 6>{}));
    EXPECT_TRUE(Day().IsOpen());
    EXPECT_FALSE(Day().isClosed);
    EXPECT_EQ(::test::GuestMgr()->bestPastryNumArr[0], 0);
    EXPECT_EQ(::test::PastryMgr()->Fillings().InHand(), 0);
    EXPECT_TRUE(h.Node("MatCanvas")->ActiveSelf());
    EXPECT_FALSE(test::Game(h).Clock().Stopped());
    EXPECT_FALSE(test::Game(h).Clock().Hard()) << "no hard-core skill, no hard mode";
}

TEST_F(AssociationTest, TheHardCoreSkillTurnsHardModeOnForGood) {
    SkillManager& skills = test::ManagerOf<SkillManager>(h, "SkillManager");
    SkillController& hardCore = *skills.skillCtrlArr[SkillManager::kHardCoreSkill];
    // The point has to be in the pool before the up button can place it. The assertion on Points
    // makes sure it arrived, since otherwise the later checks would test a game without the skill.
    skills.AddToPool(1);
    hardCore.UpBtnDown(&skills);
    ASSERT_EQ(skills.Skills().Points(4), 1);
    // The reference is kept across several days, which works because this test never restarts the
    // game.
    model::DayClock& clock = test::Game(h).Clock();
    // Placing the point does not switch the mode by itself: the clock is still normal here and
    // turns hard with the Close that opens the day.
    ASSERT_FALSE(clock.Hard());
    Close();
    EXPECT_TRUE(clock.Hard());
    EXPECT_FALSE(clock.GuestLost());
    // The loss is set by hand during the first hard day, so the check after the next Close proves
    // that opening a day clears it.
    clock.LoseGuest();
    ASSERT_TRUE(clock.GuestLost());
    Settle();
    Close();
    EXPECT_FALSE(clock.GuestLost()) << "a new hard day starts with no lost guest";

    hardCore.DownBtnDown(&skills);
    Settle();
    Close();
    EXPECT_TRUE(clock.Hard()) << "taking the points back does not end it";
}

TEST_F(AssociationTest, TabsTurnThePagesAndIgnoreTouchesWhileTurning) {
    AssociationTapBtnManager& tabs = *Book().associationTapBtnMgr;
    // The pressed tab is recognised by its width alone, 156 units; a resting one is 137 wide, as
    // the test of the two looks spells out.
    auto active = [&](int i) { return tabs.association_tapBtnArr[static_cast<size_t>(i)]->rect->Size().x == 156; };
    ASSERT_TRUE(PageShown(0));
    ASSERT_TRUE(active(0));

    // The tab's look changes with the tap, while the pages need time. Until the turn ends the
    // arriving page keeps its Cat hidden and the leaving page has its DelayHit switched on.
    h.Tap(Tab(1));
    EXPECT_TRUE(Pages().GetIsAnim());
    EXPECT_TRUE(PageShown(0) && PageShown(1)) << "both pages while the first folds away";
    EXPECT_FALSE(h.Node(std::string(kPages) + "SecondPage/Cat")->ActiveSelf());
    EXPECT_TRUE(h.Node(std::string(kPages) + "FirstPage/DelayHit")->ActiveSelf());
    EXPECT_TRUE(active(1));
    EXPECT_FALSE(active(0));

    h.Tap(Tab(2));  // ignored: a turn is running
    EXPECT_FALSE(PageShown(2));
    EXPECT_FALSE(active(2));

    // The fold itself is over by now, but the turn still counts as running. The wait of 0.12 s
    // below takes the total to 0.84 s, past the extra tenth of a second.
    h.Advance(0.72f);
    EXPECT_FALSE(PageShown(0));
    // The page that folded away has to lie flat again once hidden, or it would still be turned the
    // next time it is shown.
    EXPECT_EQ(Pages().association_pageArr[0]->GetNode()->localRotation, (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(Pages().GetIsAnim()) << "a tenth of a second more before it counts as done";
    h.Advance(0.12f);
    EXPECT_FALSE(Pages().GetIsAnim());
    EXPECT_TRUE(h.Node(std::string(kPages) + "SecondPage/Cat")->ActiveSelf());
    EXPECT_FALSE(h.Node(std::string(kPages) + "FirstPage/DelayHit")->ActiveSelf());
    EXPECT_FALSE(h.Node(std::string(kPages) + "SecondPage/DelayHit")->ActiveSelf());

    // Back to the first page: it folds in over the second.
    h.Tap(Tab(0));
    EXPECT_TRUE(PageShown(0));
    // Going back runs the fold the other way: page 0 appears already turned by more than 45
    // degrees and swings down to 0, so it is the page that moves in both directions.
    EXPECT_GT(Pages().association_pageArr[0]->GetNode()->localRotation.y, 45);
    h.Advance(0.85f);
    EXPECT_EQ(Pages().CheckAssociationActivePage(), 0);
    EXPECT_FALSE(PageShown(1));
    EXPECT_NEAR(Pages().association_pageArr[0]->GetNode()->localRotation.y, 0, 1e-4);

    // The tab of the page shown only makes its sound.
    h.Tap(Tab(0));
    EXPECT_FALSE(Pages().GetIsAnim());
    EXPECT_EQ(Pages().CheckAssociationActivePage(), 0);
}

TEST_F(AssociationTest, ClosingOnAnotherPageOpensTheDayWithTheChoiceForWhatIsOwnedNow) {
    // The choice's page was shown with one filling; five are owned by the time the
    // book closes from the facilities page, where the choice never showed again.
    SelectFillingNumController& choice = *Ctrl().selectFillingNumCtrl;
    ASSERT_FALSE(choice.GetIsSelectActive());
    h.Tap(Tab(1));
    // Longer than a whole turn, so the first page is really hidden before the fillings change. The
    // choice then gets no chance to refresh by being shown.
    h.Advance(0.9f);
    ASSERT_FALSE(PageShown(0));
    for (int k = 0; k < 5; ++k) ::test::PastryMgr()->Fillings().SetOwned(k, true);

    Close();
    EXPECT_TRUE(choice.GetIsSelectActive()) << "the day's bonus is in force with five fillings";
    EXPECT_EQ(choice.GetStep(), 3);
    EXPECT_TRUE(::test::PastryMgr()->IsCountChoiceInForce());
    // Fillings are numbered from 0, as the loop above does, so with a step of 3 the ones on sale
    // are 0, 1 and 2, and number 3 is the first one left out although it is owned.
    EXPECT_FALSE(::test::PastryMgr()->IsOffered(3)) << "three fillings on sale, as the bonus says";
}

TEST_F(AssociationTest, TabsTakeTheirTwoLooks) {
    AssociationTapBtnManager& tabs = *Book().associationTapBtnMgr;
    h.Tap(Tab(2));
    struct Look {
        int tab;
        eng::Vec2 size;
        const char* color;
        int font;
        bool outlines;
    };
    // One tap yields both looks: tab 2 was just pressed, and tab 0, which was active at the start,
    // has dropped back to the resting look. The turn is still running here, so the tabs must not
    // wait for it.
    for (Look l : {Look{2, {156, 153}, "543430", 52, true}, Look{0, {137, 153}, "805f55", 50, false}}) {
        AssociationTapBtn& t = *tabs.association_tapBtnArr[static_cast<size_t>(l.tab)];
        EXPECT_EQ(t.rect->Size(), l.size);
        EXPECT_EQ(t.text->GetNode()->color, GameManager::hexToColor(l.color));
        EXPECT_EQ(t.text->fontSize, l.font);
        for (eng::Outline* o : t.customArr) EXPECT_EQ(o->Enabled(), l.outlines);
    }
}

TEST_F(AssociationTest, ClosingMidTurnLeavesTheNewPageWholeForNextTime) {
    h.Tap(Tab(1));
    // Stops well inside the turn, which needs more than 0.72 s. Closing has to finish it: a
    // running flag left set would make the tabs ignore touches on the next visit, and a
    // half-folded page 0 would stay crooked.
    h.Advance(0.3f);
    Close();
    Settle();
    EXPECT_EQ(Pages().CheckAssociationActivePage(), 1);
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(Pages().GetIsAnim());
    EXPECT_EQ(Pages().association_pageArr[0]->GetNode()->localRotation, (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(h.Node(std::string(kPages) + "SecondPage/Cat")->ActiveSelf());
}

TEST_F(AssociationTest, TheLedgerListsTheLastDaysNewestFirst) {
    Close();
    // The fee on takings of 100 is 13, so the net is 100 - 250 - 13 = -163. The next day has 1000
    // - 240 - 135 = 625. One loss and one gain cover both colours and both ways of writing the
    // sign.
    Day().settleValueArr = {1, 1, 100, 250, 0, 0};  // a loss of 163
    Settle();
    Close();
    Day().settleValueArr = {1, 1, 1000, 240, 0, 0};  // a net of 625
    Settle();
    h.Tap(Tab(2));
    // Lets the page turn finish before the rows are read.
    h.Advance(1);
    const std::string page = std::string(kPages) + "ThirdPage/";
    EXPECT_EQ(h.Text(page + "Row0/Text"), "최근 영업    <color=#6E9A1E>+ 625</color> 골드");
    EXPECT_EQ(h.Text(page + "Row1/Text"), "1회 전    <color=#DD413B>-163</color> 골드");
    // What the player sees: the two rows with their plates, nothing else.
    for (const char* shown : {"Row0", "Row0/Plate", "Row0/Text", "Row1", "Row1/Text"})
        EXPECT_TRUE(h.Visible(page + shown)) << shown;
    EXPECT_FALSE(h.Visible(page + "Row2"));
    EXPECT_FALSE(h.Visible(page + "EmptyText"));
}

TEST_F(AssociationTest, TheLedgerOfANewGameSaysThereIsNothingYet) {
    // No day has been closed yet, so the ledger has no row to show and the note takes their place.
    h.Tap(Tab(2));
    h.Advance(1);
    const std::string page = std::string(kPages) + "ThirdPage/";
    EXPECT_TRUE(h.Visible(page + "EmptyText"));
    EXPECT_FALSE(h.Visible(page + "Row0"));
}

// Starts on the second page with the turn already finished, since a swipe during the turn would
// meet a page that is not ready. The p2 pointer belongs to the scene of this first start, so a
// test that restarts the game has to fetch it again.
class CarouselTest : public AssociationTest {
protected:
    CarouselTest() {
        h.Tap(Tab(1));
        h.Advance(1);
        p2 = h.Node(std::string(kPages) + "SecondPage")->GetComponent<Page2Manager>();
    }
    /// Swipes across the carousel by dx canvas units, from its middle, over so many
    /// frames (few frames make a fast flick).
    void Swipe(float dx, int steps = 20) {
        eng::Vec2 a = p2->BtnRect->WorldBounds().Center();
        auto& in = h.Engine().Input();
        in.InjectPointerMove(a);
        in.InjectPointerDown(a);
        h.Frame();
        for (int i = 1; i <= steps; ++i) {
            in.InjectPointerMove({a.x + dx * static_cast<float>(i) / steps, a.y});
            h.Frame();
        }
        in.InjectPointerUp({a.x + dx, a.y});
        h.Frame();
    }
    std::string Speech() { return p2->speechText->Text(); }
    // Gives the index of the one hit box that is switched on, -1 if there is none and -2 if there
    // are several. Comparing the result with an index therefore also checks that the others are
    // off.
    int ShownHitBox() {
        int shown = -1;
        for (int i = 0; i < Page2Manager::SIZE; ++i)
            if (p2->BtnHitBox[static_cast<size_t>(i)]->ActiveSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }

    Page2Manager* p2 = nullptr;
};

TEST_F(CarouselTest, ALongSwipeGlidesToTheNextFacilityOnly) {
    EXPECT_EQ(Speech(), "뽑기를 하러 가볼까?");
    EXPECT_EQ(ShownHitBox(), 0);

    Swipe(-0.62f * p2->contentRange);
    EXPECT_GT(p2->Value(), 0.55f) << "the strip followed the finger (the release frame glides back a step)";
    // Five facilities sit at 0, 0.25, 0.5, 0.75 and 1. A pull of 0.62 ends nearest to 0.5, the
    // third one, yet the target must be 0.25, the direct neighbour of the start.
    EXPECT_EQ(p2->targetPos, 0.25f) << "past the shop is still one facility";
    EXPECT_EQ(Speech(), "다양한 물건들이 있나보네?");
    EXPECT_EQ(ShownHitBox(), 1);
    // The picture is dimmed while a drag lasts, so full white shows that the release ended it.
    EXPECT_EQ(p2->BtnImage->GetNode()->color, eng::Color::White());
    h.Advance(2);
    EXPECT_NEAR(p2->Value(), 0.25f, 1e-3) << "it glides back into place";
    // The strip moves against the value: at 0.25 its content lies a quarter of the range to the
    // left.
    EXPECT_NEAR(p2->content->anchoredPosition.x, -0.25f * p2->contentRange, 0.5f);
}

// One swipe moves at most one facility, however long or fast; a short one (under
// half the way to the neighbour) and one past an end leave the carousel where it was.
TEST_F(CarouselTest, OneSwipeMovesOneFacility) {
    struct Case {
        const char* what;
        int from;
        float dx;  // in parts of the strip's whole range; negative brings the next one in
        int steps;
        int lands;
    };
    // The neighbour is 0.25 away, so the swipe has to pass 0.125 to count: 0.1 stays and 0.2 moves
    // on. "Long back" runs from 0.5 down to 0.05, nearest to facility 0, but may only reach 1. The
    // two cases that pull beyond an end stay where they began.
    for (Case c : {Case{"short", 0, -0.1f, 20, 0}, Case{"half-way", 0, -0.2f, 20, 1},
                   Case{"long", 0, -0.62f, 20, 1}, Case{"long and fast", 0, -0.95f, 2, 1},
                   Case{"long back", 2, 0.45f, 20, 1}, Case{"fast back from the last", 4, 0.9f, 2, 3},
                   Case{"before the first", 0, 0.3f, 20, 0}, Case{"past the last", 4, -0.3f, 20, 4},
                   Case{"from the middle on", 2, -0.6f, 3, 3}}) {
        SCOPED_TRACE(c.what);
        // Each case picks its own start and waits for the glide, so the order of the cases does
        // not matter.
        p2->Select(c.from);
        h.Advance(3);
        ASSERT_NEAR(p2->Value(), 0.25f * static_cast<float>(c.from), 0.01f);
        Swipe(c.dx * p2->contentRange, c.steps);
        EXPECT_EQ(ShownHitBox(), c.lands);
        EXPECT_EQ(Speech(), Page2Manager::kLines[static_cast<size_t>(c.lands)]);
        h.Advance(3);
        EXPECT_NEAR(p2->Value(), 0.25f * static_cast<float>(c.lands), 0.01f);
    }
}

TEST_F(CarouselTest, ReleasingBetweenTwoFacilitiesKeepsThePreviousOne) {
    struct Case {
        float value;
        std::optional<int> snap;
    };
    // The midpoints between neighbours, such as 0.125 and 0.875, belong to neither side and give
    // no index. A thousandth to either side decides: 0.874 gives 3 and 0.876 gives 4. The value
    // 0.62 is 0.12 away from 0.5, just under half a step, so it gives 2.
    for (Case c : {Case{0.62f, 2}, Case{0.875f, std::nullopt}, Case{0.125f, std::nullopt}, Case{0.f, 0},
                   Case{1.f, 4}, Case{0.874f, 3}, Case{0.876f, 4}})
        EXPECT_EQ(Page2Manager::SnapIndex(c.value), c.snap) << c.value;

    p2->Select(1);
    eng::PointerEvent press;
    press.pressPosition = p2->BtnRect->WorldBounds().Center();
    p2->OnBeginDrag(press);
    EXPECT_TRUE(p2->IsDrag);
    EXPECT_EQ(p2->BtnImage->GetNode()->color.a * 255, 180);
    // Puts the strip exactly between facilities 3 and 4 without any pointer travel. With no index
    // to snap to, the release has to fall back on facility 1, which was selected before the drag.
    p2->scrollbar->SetValue(0.875f);
    p2->OnEndDrag({});
    EXPECT_EQ(p2->targetPos, 0.25f);
    EXPECT_EQ(Speech(), "다양한 물건들이 있나보네?");
    EXPECT_EQ(ShownHitBox(), 1);
}

// A tap on a facility beside the middle one brings it to the middle (it opens
// nothing yet); past the first and the last there is nothing to bring.
TEST_F(CarouselTest, ATapOnASideFacilityBringsItToTheMiddle) {
    const std::string back = std::string(kPages) + "SecondPage/BtnImage/";
    struct Case {
        const char* tap;
        int selected;
    };
    // The cases form one walk and depend on their order: from 0 a step back stays at 0, then come
    // 1, 2 and back to 1. Each starts where the one before it came to rest.
    for (Case c : {Case{"PrevHitBox", 0}, Case{"NextHitBox", 1}, Case{"NextHitBox", 2}, Case{"PrevHitBox", 1}}) {
        SCOPED_TRACE(c.tap);
        h.Tap(back + c.tap);
        EXPECT_EQ(ShownHitBox(), c.selected);
        EXPECT_EQ(Speech(), Page2Manager::kLines[static_cast<size_t>(c.selected)]);
        h.Advance(1.5f);
        EXPECT_NEAR(p2->Value(), 0.25f * static_cast<float>(c.selected), 0.01f);
    }
    EXPECT_TRUE(h.Visible(kAssociation)) << "no facility opened";
}

TEST_F(CarouselTest, TheMiddleFacilityOpensItsScreenWhenItHasOne) {
    Swipe(-0.25f * p2->contentRange);
    h.Advance(2);
    ASSERT_EQ(ShownHitBox(), 1);
    h.Tap(std::string(kPages) + "SecondPage/BtnImage/Shop");
    UIManager& shell = test::ManagerOf<UIManager>(h, "UIManager");
    EXPECT_TRUE(shell.shop_PopUp->ActiveInHierarchy()) << "the shop opens over the association";
    // The shop lies over the carousel, so it is shut before the next swipe.
    shell.CloseShopBtnDown();

    // The draw machine's screen is not built yet: its touch does nothing.
    Swipe(0.25f * p2->contentRange);
    h.Advance(2);
    ASSERT_EQ(ShownHitBox(), 0);
    h.Tap(std::string(kPages) + "SecondPage/BtnImage/Gamble");
    EXPECT_TRUE(h.Visible(kAssociation));
}

TEST_F(CarouselTest, TheWheelTurnsOneFacilityANotch) {
    // Through the window's path: output pixels, y down, the headless surface 1080 x 1920.
    const eng::Vec2 c = p2->BtnRect->WorldBounds().Center();
    // Window pixels count downwards from the top and canvas units upwards, so y is taken from the
    // surface height of 1920. The point outside lies 40 units above the carousel's upper edge.
    const eng::Vec2 over{c.x, 1920.f - c.y};
    const eng::Vec2 outside{c.x, 1920.f - (p2->BtnRect->WorldBounds().yMax() + 40)};
    struct Case {
        const char* what;
        eng::Vec2 pixel;
        std::vector<eng::Vec2> notches;
        int facility;  // where the carousel rests, from facility 1
    };
    // Every case starts from facility 1. Down or right moves on and up moves back, one facility
    // for each whole notch. Four quarters add up to one step, and a single event of five notches
    // stops at facility 4.
    const Case cases[] = {
        {"towards the player: the next", over, {{0, -1}}, 2},
        {"away: the one before", over, {{0, 1}}, 0},
        {"three notches: three facilities", over, {{0, -1}, {0, -1}, {0, -1}}, 4},
        {"the sideways wheel to the right: the next", over, {{1, 0}}, 2},
        {"past the last it stays on the last", over, {{0, -5}}, 4},
        {"a touchpad's quarters make one", over, {{0, -0.25f}, {0, -0.25f}, {0, -0.25f}, {0, -0.25f}}, 2},
        {"outside the carousel nothing turns", outside, {{0, -1}}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        p2->Select(1);
        h.Advance(2);
        for (eng::Vec2 n : k.notches) {
            // One frame separates the notches, far less than a glide needs, so three quick notches
            // must add up instead of being lost while the strip is still moving.
            h.Engine().WindowInput().OnWheel(k.pixel, n);
            h.Frame();
        }
        // The selection is checked before the glide: it changes at once, and the strip catches up
        // during the wait below.
        EXPECT_EQ(ShownHitBox(), k.facility);
        EXPECT_EQ(Speech(), Page2Manager::kLines[static_cast<size_t>(k.facility)]);
        h.Advance(2);
        EXPECT_NEAR(p2->Value(), 0.25f * static_cast<float>(k.facility), 1e-3) << "it glides into place";
    }
}

}  // namespace
}  // namespace bs::testing
