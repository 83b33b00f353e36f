// A dimmer on a higher canvas over a button: the button shows the disabled look the
// moment the dimmer is shown and its own the moment it is hidden, with no frame in
// between, and whatever is shown above the dimmer stays live.

#include "platform/ui/covered_look.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Button;
using eng::Node;

class CoveredLookTest : public uitest::UiTest {
protected:
    CoveredLookTest() {
        below = eng::MakeButton(canvas, "Below", "", {0, 0}, {200, 100}, [this] { ++clicks; });
        late = eng::MakeButton(canvas, "Late", "", {0, 300}, {200, 100}, [] {});
        late->SetActive(false);
        Node* top = eng::Canvas::Create(scene, "Top", 10);
        dimmer = eng::MakeDimmer(top, "Dim", 0.6f);
        above = eng::MakeButton(top, "Above", "", {0, -300}, {200, 100}, [] {});
        catcher = eng::MakeDimmer(top, "Catcher", 0.f, [] {});
        for (Node* n : {dimmer, above, catcher}) n->SetActive(false);
        scene.Begin();
    }
    static bool LooksDead(Node* n) {
        auto* b = n->GetComponent<Button>();
        return b->Covered() && n->GetComponent<eng::Image>()->stateTint == b->disabledColor;
    }

    Node *below, *late, *dimmer, *above, *catcher;
    int clicks = 0;
};

TEST_F(CoveredLookTest, TheLookFollowsTheDimmerAtOnceAndSparesWhatIsAboveIt) {
    dimmer->SetActive(true);
    above->SetActive(true);
    EXPECT_TRUE(LooksDead(below)) << "covered the moment the dimmer shows";
    EXPECT_FALSE(LooksDead(above)) << "the pop-up's own button is above its dimmer";
    late->SetActive(true);
    EXPECT_TRUE(LooksDead(late)) << "shown under a dimmer that stands";
    Tap({0, 0});
    EXPECT_EQ(clicks, 0) << "and it is as dead as it looks";

    late->SetActive(false);
    dimmer->SetActive(false);
    EXPECT_FALSE(LooksDead(below)) << "uncovered the moment the dimmer hides";
    late->SetActive(true);
    EXPECT_FALSE(LooksDead(late)) << "hidden while covered, shown after: live";
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CoveredLookTest, AClearTouchCatcherLeavesTheLooksAsTheyAre) {
    // A list's tap-to-close catcher takes the touch but dims nothing: the screen
    // keeps its looks under it.
    catcher->SetActive(true);
    EXPECT_FALSE(LooksDead(below));
    EXPECT_EQ(catcher->GetComponent<eng::Cover>(), nullptr);
}

TEST_F(CoveredLookTest, HitOrderFollowsCanvasesSiblingsAndChildren) {
    struct Case {
        const char* what;
        Node *a, *b;
        bool before;
    };
    Node* child = eng::MakeImage(below, "Child", "");
    const Case cases[] = {
        {"a higher canvas goes first", dimmer, below, true},
        {"a lower canvas goes after", below, dimmer, false},
        {"a later sibling goes first", above, dimmer, true},
        {"an earlier sibling goes after", dimmer, above, false},
        {"a child goes before its parent", child, below, true},
        {"a parent goes after its child", below, child, false},
        {"a node is not before itself", below, below, false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::InputSystem::HitsBefore(c.a, c.b), c.before) << c.what;
}

}  // namespace
