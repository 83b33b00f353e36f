// Keyboard play under the real input router: game keys offered topmost first, a
// key that taps its node only where a finger could, and the focus ring (Tab, the
// arrows, Enter) over what the pointer can press now.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/key_events.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Key;
using eng::Node;
using eng::Vec2;

// Runs key presses through the input router against small canvases of buttons that log their own
// names. A test builds its whole tree, the ring's canvas included, then calls scene.Begin() and
// Frame() before the first key. After that it compares the navigator's candidates, the name of the
// focused node and the log of clicks. Opening or hiding a node between keys changes what the next
// key can reach.
class Keyboard : public uitest::UiTest {
protected:
    /// A button at `pos` (from the canvas centre) that writes its name to the log when clicked.
    Node* Btn(Node* parent, const std::string& name, Vec2 pos, Vec2 size = {160, 100}) {
        // The lambda holds its own copy of the name, so a temporary such as "Row" +
        // std::to_string(i) may be passed.
        return eng::MakeButton(parent, name, "", pos, size, [this, name] { log.push_back(name); });
    }
    /// The ring's canvas over everything, as the game builds it.
    eng::FocusNavigator* Ring() {
        Node* top = eng::Canvas::Create(scene, "Focus", 100);
        Node* nav = eng::MakeStretched(top, "Navigator");
        auto* n = nav->AddComponent<eng::FocusNavigator>();
        n->margin = 10;
        // The navigator's child that is drawn as the ring. Tests find it by the path
        // Focus/Navigator/Ring, and its size here is just a start: it is resized to the focused
        // node's bounds plus the margin.
        eng::MakeNode(nav, "Ring", {}, {10, 10});
        return n;
    }
    static std::vector<std::string> Names(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (Node* n : nodes) out.push_back(n->Name());
        return out;
    }
    // "-" stands for no focus, so a missing focus fails a comparison instead of crashing on a null
    // node.
    std::string FocusName(eng::FocusNavigator* n) { return n->Focused() ? n->Focused()->Name() : "-"; }
    // True if something took the key, false if it was left for others.
    bool Press(eng::Key k) { return Input().InjectKey(k); }

    std::vector<std::string> log;
};

TEST_F(Keyboard, AKeyTapsItsNodeOnlyWhereAFingerCouldAndTheTopmostTakesIt) {
    Node* pause = Btn(canvas, "Pause", {300, 800});
    pause->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{Key::P});
    Node* grillPan = Btn(canvas, "Pan", {0, 0});
    grillPan->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{Key::Digit1});
    // Built with the rest but hidden until later. Its Resume button binds P as well, so the same
    // key has two owners once the pop-up is open.
    Node* popUp = eng::MakeStretched(canvas, "PopUp");
    eng::MakeDimmer(popUp);
    Node* resume = Btn(popUp, "Resume", {0, -200});
    resume->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{Key::P});
    popUp->SetActive(false);
    scene.Begin();
    Frame();

    EXPECT_TRUE(Press(Key::P));
    EXPECT_TRUE(Press(Key::Digit1));
    EXPECT_FALSE(Press(Key::Digit2)) << "a key nothing binds is left alone";
    EXPECT_EQ(log, (std::vector<std::string>{"Pause", "Pan"}));
    // A tap made by a key must not leave pointer 0 held down.
    EXPECT_FALSE(Input().IsPointerDown(0)) << "the mouse is not the one that tapped";

    // Under the pop-up's veil the pan cannot be reached, and P is the pop-up's.
    log.clear();
    // No Frame() follows before the keys, so reach has to be judged on the tree as it stands at
    // the press.
    popUp->SetActive(true);
    // The veil makes the pan's shortcut decline the key, which is why the press reports false and
    // nothing is logged.
    EXPECT_FALSE(Press(Key::Digit1));
    EXPECT_TRUE(Press(Key::P));
    EXPECT_EQ(log, (std::vector<std::string>{"Resume"}));
}

TEST_F(Keyboard, TabCyclesInReadingOrderAndWrapsAndTheRingSitsOnTheFocus) {
    // Out of order in the tree: reading order is by place, top row first.
    Btn(canvas, "D", {200, -200});
    Btn(canvas, "A", {-200, 210});
    Btn(canvas, "C", {-200, -200});
    Btn(canvas, "B", {200, 195});
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();

    // Created as D, A, C, B, but listed by place: A and B at heights 210 and 195, then C and D at
    // -200 from left to right.
    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(FocusName(nav), "-");
    ASSERT_TRUE(Press(Key::Tab)) << "the first key shows the ring";
    std::string seen = FocusName(nav);
    // The first Tab landed on A; four more give B, C, D and, past the last one, A again.
    for (int i = 0; i < 4; ++i) {
        Press(Key::Tab);
        seen += FocusName(nav);
    }
    EXPECT_EQ(seen, "ABCDA");

    Frame();
    Node* ring = scene.Find("Focus/Navigator/Ring");
    ASSERT_TRUE(ring->ActiveSelf());
    eng::Rect r = ring->WorldBounds(), a = scene.Find("Canvas/A")->WorldBounds();
    // The margin of 10 is added on both sides: the ring starts 10 before the button and is 20
    // wider and taller, so 160 x 100 becomes 180 x 120.
    EXPECT_NEAR(r.x, a.x - 10, 0.01f);
    EXPECT_NEAR(r.w, a.w + 20, 0.01f);
    EXPECT_NEAR(r.h, a.h + 20, 0.01f);

    // A press with the mouse puts the ring away until the next navigation key.
    Input().InjectPointerDown(At({0, 600}));
    Frame();
    Input().InjectPointerUp(At({0, 600}));
    EXPECT_EQ(FocusName(nav), "-");
    EXPECT_FALSE(ring->ActiveSelf());
    Press(Key::Tab);
    // The place is remembered while the ring is away, and the first key after that shows it again
    // without moving on. Otherwise this would be B.
    EXPECT_EQ(FocusName(nav), "A") << "back where it was";
}

TEST_F(Keyboard, ArrowsGoToTheNearestThatWayAndOnInReadingOrderPastTheEdge) {
    Btn(canvas, "A", {-200, 200});
    Btn(canvas, "B", {200, 200});
    Btn(canvas, "C", {-200, -200});
    Btn(canvas, "D", {200, -200});
    Btn(canvas, "Far", {220, -700});
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();
    // This key is spent on showing the ring, so the steps below start from A and not from C.
    Press(Key::Down);  // shows the ring on A
    struct Step {
        eng::Key key;
        const char* to;
    };
    // Reading order is A, B, C, D, Far. Down from B takes D, 400 below, rather than Far, 900
    // below. Left from A finds nothing and goes to the one before A, which wraps to Far. Far lies
    // 20 to the right of D, so Right from D reaches it although it is 500 lower; Right from Far
    // wraps to A.
    const Step steps[] = {{Key::Right, "B"}, {Key::Down, "D"}, {Key::Left, "C"}, {Key::Up, "A"},
                          {Key::Left, "Far"} /* nothing left of A: the previous one, round the end */,
                          {Key::Up, "D"},    {Key::Right, "Far"} /* the only one that way, well aside */,
                          {Key::Right, "A"} /* nothing right of it: the next one, round the end */};
    for (const Step& s : steps) {
        // A step begins where the last one ended, so one wrong move also throws off those after
        // it.
        Press(s.key);
        EXPECT_EQ(FocusName(nav), s.to) << eng::KeyName(s.key);
    }
}

TEST_F(Keyboard, OnlyTheOpenPopUpsPressableButtonsAreInTheRing) {
    Btn(canvas, "Shop", {-300, 800});
    Node* popUp = eng::MakeStretched(canvas, "PopUp");
    eng::MakeDimmer(popUp, "Back", 0.6f, [] {});  // a veil that closes the pop-up when tapped
    eng::MakePanel(popUp, "Panel", "", {0, 0}, {700, 600});
    // Of all the pop-up holds, just Yes and No are stops. The hidden button, the one that is not
    // interactable, the one with its own key and the scrollbar are passed over, and so is the
    // closing veil while there are real buttons.
    Btn(popUp, "Yes", {-150, -150});
    Btn(popUp, "No", {150, -150});
    Btn(popUp, "Hidden", {0, 0})->SetActive(false);
    Btn(popUp, "Off", {0, 100})->GetComponent<eng::Button>()->SetInteractable(false);
    Btn(popUp, "Keyed", {0, 200})->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{Key::Q});
    eng::MakeScrollbar(popUp, "Bar", "", "", {300, 0}, {20, 300});
    popUp->SetActive(false);
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();

    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"Shop"}));
    Press(Key::Tab);
    EXPECT_EQ(FocusName(nav), "Shop");
    popUp->SetActive(true);
    // Candidates() follows the opened pop-up at once, whereas the focus is checked after the next
    // Frame(). Shop is now under the veil and drops out.
    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"Yes", "No"}));
    Frame();
    // Seen from Shop at (-300, 800), Yes is 150 to the side and No is 450, both at the same
    // height, so Yes is nearer.
    EXPECT_EQ(FocusName(nav), "Yes") << "the ring moved to the pop-up's nearest button";
    Press(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"Yes"}));
}

TEST_F(Keyboard, AResultOnlyATouchAnywhereClosesKeepsItsBackdropAsTheOneStop) {
    Btn(canvas, "Shop", {-300, 800});
    Node* result = eng::MakeStretched(canvas, "Result");
    eng::MakeDimmer(result, "BackBtn", 0.6f, [this] { log.push_back("closed"); });
    eng::MakePanel(result, "Panel", "", {0, 0}, {700, 600});  // covers the backdrop's middle
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();
    // The panel hides the backdrop's centre, so testing that one point would find no stop at all.
    // The backdrop counts because a finger can still press it outside the panel. Shop lies beneath
    // it and is out.
    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"BackBtn"}));
    Press(Key::Tab);
    ASSERT_EQ(FocusName(nav), "BackBtn");
    Frame();
    const eng::Rect ring = scene.Find("Focus/Navigator/Ring")->WorldBounds();
    // Grown by its margin, a ring round a 1080-wide backdrop would run from -10 to 1090 and be off
    // the screen, so it has to be pulled inside the edges.
    EXPECT_GT(ring.x, 0) << "round the whole screen the ring stays inside it";
    EXPECT_LT(ring.xMax(), 1080);
    Press(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(Keyboard, TheRingScrollsAListToTheItemItLandsOnAndEnterPressesIt) {
    Node* view = eng::MakeScrollView(canvas, "List", {0, 0}, {400, 300});
    Node* content = eng::ScrollContent(view);
    eng::AddVerticalLayout(content);
    // Eight rows of 100 make 800 of content in a view 300 high, so about three rows show at a
    // time.
    for (int i = 0; i < 8; ++i) Btn(content, "Row" + std::to_string(i), {}, {400, 100});
    auto* scroll = view->GetComponent<eng::ScrollRect>();
    Btn(canvas, "Close", {0, -600});
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();

    // The list's items stay together in its order, out of view or not.
    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4", "Row5",
                                                                  "Row6", "Row7", "Close"}));
    Press(Key::Tab);
    // The first Tab is on Row0, so six more reach Row6, well below the view.
    for (int i = 0; i < 6; ++i) Press(Key::Tab);
    ASSERT_EQ(FocusName(nav), "Row6");
    Frame();
    eng::Rect item = nav->Focused()->WorldBounds(), port = scroll->viewport->WorldBounds();
    // Both edges are checked, so the whole row must be inside the viewport, not just a part of it.
    // The Enter below needs this too, as it presses the row where it now is.
    EXPECT_GE(item.y, port.y - 0.01f);
    EXPECT_LE(item.yMax(), port.yMax() + 0.01f) << "scrolled into view";
    Press(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"Row6"}));
    // Inside a list the arrows move row by row as well, here back up to Row5.
    Press(Key::Up);
    EXPECT_EQ(FocusName(nav), "Row5");
}

TEST_F(Keyboard, EnterGivesASliderTheArrowsWithoutMovingIt) {
    Node* s = eng::MakeSlider(canvas, "Slider", {}, {0, 0}, {600, 60}, 0, 1, 0.5f);
    auto* slider = s->GetComponent<eng::Slider>();
    slider->stepSize = 0.1f;
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();
    Press(Key::Tab);
    ASSERT_EQ(FocusName(nav), "Slider");
    // Enter on a slider hands it the key focus instead of clicking it, so the value must still be
    // the starting 0.5.
    EXPECT_TRUE(Press(Key::Enter));
    EXPECT_TRUE(slider->HasKeyFocus());
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    // Sent as an edit key, not as a Key: that is how a slider holding the key focus gets its
    // arrows. One step of 0.1 takes 0.5 to 0.6.
    Input().InjectEditKey(eng::EditKey::Right);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
}

TEST_F(Keyboard, ALongTextIsAStopWhoseArrowsScrollItUntilItsEnd) {
    Node* view = eng::MakeScrollView(canvas, "Notes", {0, 200}, {400, 300});
    Node* content = eng::ScrollContent(view);
    eng::AddVerticalLayout(content);
    // Plain blocks with nothing to press, so the scroll view itself becomes the stop in place of
    // its items.
    for (int i = 0; i < 6; ++i) eng::MakeSolid(content, "Line" + std::to_string(i), {1, 1, 1, 1}, {}, {400, 100});
    auto* scroll = view->GetComponent<eng::ScrollRect>();
    Btn(canvas, "Ok", {0, -300});
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();
    EXPECT_EQ(Names(nav->Candidates()), (std::vector<std::string>{"Notes", "Ok"}));
    Press(Key::Tab);
    ASSERT_EQ(FocusName(nav), "Notes");
    EXPECT_FALSE(Press(Key::Enter)) << "nothing to press on a text";
    std::vector<float> positions;
    // Leaves the loop when the focus moves on; the bound of 5 ends it if that never happens. The
    // third Down changes the focus and not the scroll, yet its position is recorded too, hence at
    // least three entries.
    for (int i = 0; i < 5 && FocusName(nav) == "Notes"; ++i) {
        Press(Key::Down);
        Frame();
        positions.push_back(scroll->VerticalNormalizedPosition());
    }
    // 600 of content in a 300 view: steps of 240 of the 300 hidden, then the end.
    ASSERT_GE(positions.size(), 3u);
    // The position is 1 at the top and 0 at the end: 1 - 240/300 = 0.2. Only 60 are left for the
    // second step, which stops at 0.
    EXPECT_NEAR(positions[0], 0.2f, 1e-3f);
    EXPECT_NEAR(positions[1], 0.f, 1e-3f);
    EXPECT_EQ(FocusName(nav), "Ok") << "past the end, Down goes on to the button";
    // Coming back to the text takes one Up by itself; the next one scrolls, from 0 to 240/300 =
    // 0.8.
    Press(Key::Up);
    EXPECT_EQ(FocusName(nav), "Notes");
    Press(Key::Up);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.7f) << "and Up scrolls back";
}

/// Two facilities in one place; Left and Right swap which one shows.
class Carousel : public eng::Component, public eng::MoveHandler {
public:
    // Set by the test once the buttons exist. The nodes belong to the scene tree; these are plain
    // pointers to them.
    Node* items[2] = {};
    // True means the move was used up here; false hands it back to the ring, which then looks for
    // a neighbour itself. That is the answer for a node that is not an item, for Up and Down, and
    // for a step past either end.
    bool OnMove(Node* focused, Vec2 d) override {
        int i = focused == items[0] ? 0 : focused == items[1] ? 1 : -1;
        int next = i + (d.x > 0 ? 1 : -1);
        // The test of i is needed besides the range of next: for an unknown node i is -1, and a
        // move right would give next = 0, which looks valid while items[i] is out of bounds.
        if (i < 0 || d.x == 0 || next < 0 || next > 1) return false;
        // Hides the very node that has the focus. The ring then has to settle on the item shown in
        // its place.
        items[i]->SetActive(false);
        items[next]->SetActive(true);
        return true;
    }
};

TEST_F(Keyboard, WhatIsFocusedInsideAMoveHandlerMovesItsOwnWay) {
    Node* strip = eng::MakeNode(canvas, "Strip", {0, 0}, {600, 300});
    auto* c = strip->AddComponent<Carousel>();
    c->items[0] = Btn(strip, "Gamble", {0, 0});
    c->items[1] = Btn(strip, "Shop", {0, 0});
    c->items[1]->SetActive(false);
    Btn(canvas, "Exit", {400, 0});
    eng::FocusNavigator* nav = Ring();
    scene.Begin();
    Frame();
    Press(Key::Tab);
    ASSERT_EQ(FocusName(nav), "Gamble");
    // From item 0 the next is 1, so the carousel takes the move and Shop shows. The second Right
    // gives 2, OnMove returns false and the ring goes to Exit at x 400.
    Press(Key::Right);
    EXPECT_EQ(FocusName(nav), "Shop") << "the carousel turned; the ring stays on it";
    Press(Key::Right);
    EXPECT_EQ(FocusName(nav), "Exit") << "past its end the ring moves on";
}

}  // namespace
