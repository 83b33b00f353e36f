// Buttons and toggles under the real input router: what a tap, a release outside
// or a drag does, the press look, and exclusive toggle groups.

#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_test_support.h"

namespace {

using eng::Button;
using eng::Toggle;
using eng::Vec2;

// Drives buttons and toggles with injected pointer events and checks what their callbacks report.
// The button's down, up and click callbacks append to one string, so a single comparison covers
// which events came, how often and in what order. The button is 200 x 100 around the canvas
// centre, so points within 100 across and 50 up or down hit it. Tests that reuse the log clear it
// between steps, since it otherwise grows for the whole test.
class ButtonTest : public uitest::UiTest {
protected:
    ButtonTest() {
        node = eng::MakeButton(canvas, "Btn", "", {0, 0}, {200, 100}, [this] { log += "click;"; });
        button = node->GetComponent<Button>();
        button->onPointerDown.AddListener([this] { log += "down;"; });
        button->onPointerUp.AddListener([this] { log += "up;"; });
        image = node->GetComponent<eng::Image>();
        scene.Begin();
    }
    eng::Node* node;
    Button* button;
    eng::Image* image;
    std::string log;
};

// A click needs both press and release over the button, but not at the same point: opposite
// corners still count. The up event belongs to the button that took the press, so it comes even
// when the finger lifts 300 away, while a press that began outside gives no event at all, wherever
// it ends.
TEST_F(ButtonTest, TapsClickOnlyWhenReleasedOverAnInteractableButton) {
    struct Case {
        const char* what;
        bool interactable;
        Vec2 press, release;
        const char* expected;
    };
    const Case cases[] = {
        {"tap", true, {0, 0}, {0, 0}, "down;up;click;"},
        {"tap near the edge", true, {95, 45}, {-95, -45}, "down;up;click;"},
        {"release outside", true, {0, 0}, {0, 300}, "down;up;"},
        {"press outside", true, {0, 300}, {0, 0}, ""},
        {"not interactable", false, {0, 0}, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        log.clear();
        button->SetInteractable(c.interactable);
        Input().InjectPointerDown(At(c.press));
        // The move comes before the release, as with a real finger, so the button learns that the
        // pointer has left or crossed it before it has to decide about the click.
        Input().InjectPointerMove(At(c.release));
        Input().InjectPointerUp(At(c.release));
        EXPECT_EQ(log, c.expected) << c.what;
    }
    log.clear();
    // Called directly and without a pointer: the first Click must be swallowed and the second must
    // get through, so exactly one entry is expected.
    button->SetInteractable(false);
    button->Click();
    button->SetInteractable(true);
    button->Click();
    EXPECT_EQ(log, "click;") << "Click() obeys the flag too";
}

TEST_F(ButtonTest, PressLookFollowsThePointerAndDisabledLookStays) {
    EXPECT_EQ(image->stateTint, eng::Color::White());
    Input().InjectPointerDown(At({0, 0}));
    EXPECT_EQ(image->stateTint, button->pressedColor);
    EXPECT_TRUE(button->IsPressed());
    // Leaving and coming back happen within one press. The look must return with the finger,
    // because the press itself is still held.
    Input().InjectPointerMove(At({0, 300}));
    EXPECT_EQ(image->stateTint, eng::Color::White()) << "the look lets go when the finger slides off";
    Input().InjectPointerMove(At({0, 0}));
    EXPECT_EQ(image->stateTint, button->pressedColor);
    Input().InjectPointerUp(At({0, 0}));
    EXPECT_EQ(image->stateTint, eng::Color::White());
    EXPECT_EQ(node->color, eng::Color::White()) << "the node's own colour is never touched";

    button->SetInteractable(false);
    EXPECT_EQ(image->stateTint, button->disabledColor);

    button->SetInteractable(true);
    // From here the press look is a change of size. The node starts at scale 2 so that the test
    // can tell a factor from a fixed size: pressed it is 2 x 0.95 = 1.9, and on release it must
    // return to 2, not to 1.
    button->transition = eng::Selectable::Transition::Scale;
    node->localScale = {2, 2, 1};
    Input().InjectPointerDown(At({0, 0}));
    EXPECT_FLOAT_EQ(node->localScale.x, 2 * 0.95f);
    Input().InjectPointerUp(At({0, 0}));
    EXPECT_EQ(node->localScale, (eng::Vec3{2, 2, 1}));
}

TEST_F(ButtonTest, ADragTakenByAScrollViewCancelsTheClick) {
    eng::Node* view = eng::MakeScrollView(canvas, "Scroll", {0, -500}, {400, 400});
    eng::Node* content = eng::ScrollContent(view);
    eng::AddVerticalLayout(content);
    eng::MakeButton(content, "Top", "", {}, {400, 100});
    eng::MakeButton(content, "Row", "", {}, {400, 100}, [this] { log += "row;"; });
    // Makes the content 1200 tall in a view of 400, so there is room to scroll by the full length
    // of the drag.
    eng::MakeButton(content, "Rest", "", {}, {400, 1000});
    // Runs a frame before any pointer input, so that the layout has placed the three buttons where
    // the coordinates below expect them.
    Frame();
    // The row starts 100 below the viewport's top (canvas y -300 from the centre).
    Drag({0, -450}, {0, -350});
    EXPECT_EQ(log, "") << "the drag began on the row";
    // The row covered -500 to -400 before the drag and covers -400 to -300 after it. The old spot
    // now belongs to the button below, which has no callback, so an empty log shows that the
    // content did move.
    Tap({0, -450});
    EXPECT_EQ(log, "") << "the row moved up with the content, exactly as far as the finger";
    Tap({0, -350});
    EXPECT_EQ(log, "row;");
}

TEST_F(ButtonTest, TogglesFlipAndAGroupKeepsOneOn) {
    eng::Node* box = eng::MakeNode(canvas, "Box", {0, 500}, {600, 100});
    auto* group = box->AddComponent<eng::ToggleGroup>();
    std::vector<Toggle*> t;
    std::string changes;
    // The toggles sit at x = -200, 0 and 200, and their callbacks write index and new state to one
    // string, so 0- followed by 2+ also proves the order of the two reports.
    for (int i = 0; i < 3; ++i) {
        eng::Node* n = eng::MakeToggle(box, "T" + std::to_string(i), "", "", {-200.f + 200.f * i, 0}, {100, 100},
                                       false, [&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
        t.push_back(n->GetComponent<Toggle>());
        t.back()->SetGroup(group);
    }
    Tap({-200, 500});
    EXPECT_TRUE(t[0]->IsOn());
    EXPECT_TRUE(t[0]->graphic->ActiveSelf());
    EXPECT_FALSE(t[1]->graphic->ActiveSelf());
    Tap({200, 500});
    EXPECT_EQ(changes, "0+0-2+") << "the old one turns off before the new one reports";
    Tap({200, 500});
    EXPECT_TRUE(t[2]->IsOn()) << "tapping the chosen one keeps it chosen";
    // With this set, a tap on the chosen toggle turns it off and the group may have none on. It
    // stays set for the rest of the test.
    group->allowSwitchOff = true;
    Tap({200, 500});
    EXPECT_FALSE(group->AnyTogglesOn());

    changes.clear();
    t[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, "") << "silent for the toggle itself";
    t[1]->SetIsOn(false);
    // Once out of the group, toggle 0 neither switches off the others nor is switched off by them.
    // That is why turning on toggle 1 adds just 1+ to the string, with no 0- before it.
    t[0]->SetGroup(nullptr);
    t[0]->SetIsOn(true);
    t[1]->SetIsOn(true);
    EXPECT_TRUE(t[0]->IsOn()) << "a toggle out of the group is left alone";
    EXPECT_EQ(changes, "1-0+1+");
    t[2]->SetInteractable(false);
    Tap({200, 500});
    EXPECT_FALSE(t[2]->IsOn());
}

}  // namespace
