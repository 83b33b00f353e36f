// Pointer routing: which node gets which event, for presses, releases, swipes and drags.

#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"
#include "platform/task.h"
#include "platform/ui/image.h"

namespace {

using eng::Node;
using eng::PointerEvent;
using eng::Vec2;

// Where Note writes, or null for nowhere. The fixture sets it on construction and clears it on
// destruction, so components need not be handed the log.
std::vector<std::string>* g_log = nullptr;

void Note(const Node* n, const char* what) {
    if (g_log) g_log->push_back(n->Name() + ":" + what);
}

/// Hit wherever the node's rectangle is.
class Hit : public eng::Component, public eng::RaycastTarget {
public:
    bool RaycastHit(Vec2 p) const override { return GetNode()->ContainsWorldPoint(p); }
};

/// Hears every pointer event and writes "<node>:<event>" to the log.
class Ear : public eng::Component,
            public eng::PointerDownHandler,
            public eng::PointerUpHandler,
            public eng::PointerEnterHandler,
            public eng::PointerExitHandler,
            public eng::PointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Note(GetNode(), "down"); }
    void OnPointerUp(const PointerEvent&) override { Note(GetNode(), "up"); }
    void OnPointerEnter(const PointerEvent&) override { Note(GetNode(), "enter"); }
    void OnPointerExit(const PointerEvent&) override { Note(GetNode(), "exit"); }
    void OnPointerClick(const PointerEvent&) override { Note(GetNode(), "click"); }
};

/// A scroll view's part: hears drags only.
class DragEar : public eng::Component, public eng::BeginDragHandler, public eng::DragHandler, public eng::EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& e) override {
        Note(GetNode(), "begin-drag");
        pressedAt = e.pressPosition;
    }
    void OnDrag(const PointerEvent&) override { Note(GetNode(), "drag"); }
    void OnEndDrag(const PointerEvent&) override { Note(GetNode(), "end-drag"); }
    Vec2 pressedAt;
};

/// A text field's stand-in: remembers what reached it.
class Field : public eng::Component, public eng::TextInputTarget {
public:
    void OnTextInput(std::string_view t) override { text += t; }
    void OnTextComposition(std::string_view t) override { composing = t; }
    void OnEditKey(eng::EditKey) override { ++keys; }
    void OnFocusLost() override { lost = true; }
    std::string text, composing;
    int keys = 0;
    bool lost = false;
};

class InputRouting : public ::testing::Test {
protected:
    InputRouting() : scene("Input") {
        g_log = &log;
        canvas = eng::Canvas::Create(scene, "Canvas", 0);
    }
    // This body runs before the members are destroyed, so a handler called while the scene is torn
    // down finds a null log and writes nothing.
    ~InputRouting() override { g_log = nullptr; }

    /// A node with its lower-left corner at (x, y), w x h, under `parent`.
    Node* Box(Node* parent, const char* name, float x, float y, float w, float h, bool hit = true, bool ear = true) {
        Node* n = parent->AddChild(name);
        // With both anchors and the pivot at (0, 0), anchoredPosition is the offset from the
        // parent's lower-left corner and sizeDelta is the full size. A Label at (10, 10), 100 x
        // 50, in a Button at (100, 100) thus covers x 110 to 210 and y 110 to 160.
        n->SetAnchor({0, 0});
        n->pivot = {0, 0};
        n->anchoredPosition = {x, y};
        n->sizeDelta = {w, h};
        // Being hit and hearing events are separate parts: a node with only Hit stops the pointer,
        // and one with only Ear hears what bubbles up from its descendants.
        if (hit) n->AddComponent<Hit>();
        if (ear) n->AddComponent<Ear>();
        return n;
    }
    eng::InputSystem& In() { return scene.GetSystem<eng::InputSystem>(); }
    // Both calls use the default pointer, which goes on hovering after the release: a Tap's log
    // ends in a click with no exit, whereas pointer 1 in the tests below also leaves its target
    // when lifted.
    void Tap(Vec2 p) {
        In().InjectPointerDown(p);
        In().InjectPointerUp(p);
    }

    std::vector<std::string> log;
    eng::Scene scene;
    Node* canvas;
};

using Log = std::vector<std::string>;

TEST_F(InputRouting, TheTopmostShownTargetGetsThePress) {
    Node* back = Box(canvas, "Back", 0, 0, 500, 500);
    Box(canvas, "Front", 100, 100, 100, 100);
    // As large as Back and added after it and Front, so it would win at (50, 50) and (150, 150) if
    // hidden nodes still counted.
    Node* hidden = Box(canvas, "Hidden", 0, 0, 500, 500);
    hidden->SetActive(false);
    // A higher canvas wins over later siblings of a lower one, whatever their order.
    Node* top = eng::Canvas::Create(scene, "Top", 5);
    // Tree order now puts this canvas beneath the other one, so only its sorting order of 5 can
    // bring Badge out on top at (420, 420), where Back lies too.
    top->SetAsFirstSibling();
    Box(top, "Badge", 400, 400, 50, 50);
    scene.Begin();

    struct Case { Vec2 at; const char* target; };
    for (const Case& c : {Case{{150, 150}, "Front"}, Case{{50, 50}, "Back"}, Case{{420, 420}, "Badge"},
                          Case{{700, 700}, nullptr}}) {
        Node* t = In().TargetAt(c.at);
        EXPECT_EQ(t ? t->Name() : std::string("none"), c.target ? c.target : "none") << c.at.x << "," << c.at.y;
    }
    EXPECT_NE(In().TargetAt({50, 50}), hidden);
    (void)back;
}

TEST_F(InputRouting, APictureUnderTurnedScaledAndStretchedParentsIsHitWhereItIs) {
    // The router works out each node's place walking down the tree; a picture must
    // be hit exactly where its own world matrix puts it.
    Node* outer = Box(canvas, "Outer", 200, 300, 600, 500, false, false);
    outer->localRotation = {0, 0, 30};
    outer->localScale = {1.5f, 0.75f, 1};
    outer->pivot = {0.3f, 0.6f};
    Node* stretched = outer->AddChild("Stretched");
    stretched->Stretch(40, 30, 20, 10);
    stretched->localRotation = {0, 45, -10};  // a squash as well as a turn
    Node* pic = stretched->AddChild("Pic");
    pic->SetAnchor({0.25f, 0.75f});
    pic->sizeDelta = {180, 90};
    pic->pivot = {1, 0};
    pic->AddComponent<eng::Image>();
    scene.Begin();
    int inside = 0;
    for (float y = 0; y < 1400; y += 7)
        for (float x = 0; x < 1080; x += 7) {
            const bool on = pic->ContainsWorldPoint({x, y});
            // Counted because the comparison would also hold if the picture lay off the grid and
            // no point ever hit it; the check after the loops rules that out.
            inside += on;
            ASSERT_EQ(In().TargetAt({x, y}) == pic, on) << x << "," << y;
        }
    EXPECT_GT(inside, 100);
}

TEST_F(InputRouting, AFullScreenBlockerSwallowsPressesBelowIt) {
    Box(canvas, "Button", 100, 100, 200, 200);
    Node* popup = eng::Canvas::Create(scene, "PopUpCanvas", 10);
    // Covers the whole reference canvas and can be hit but not heard, so a tap ends here: the
    // search for a handler climbs Dim's ancestors and does not go on to the target beneath.
    Box(popup, "Dim", 0, 0, 1080, 1920, /*hit=*/true, /*ear=*/false);
    scene.Begin();

    Tap({150, 150});
    EXPECT_EQ(log, Log{}) << "the dim background has no handler, and the button is under it";
    popup->SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(InputRouting, EventsBubbleToTheNearestAncestorWithAHandler) {
    Node* button = Box(canvas, "Button", 100, 100, 300, 100);
    Box(button, "Label", 10, 10, 100, 50, /*hit=*/true, /*ear=*/false);
    scene.Begin();

    // The point lies on both boxes, and Label wins as the child. The whole sequence, click
    // included, then goes to its parent.
    Tap({120, 120});  // on the label, which only carries a raycast target
    EXPECT_EQ(log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(InputRouting, AClipperHidesItsChildrenOutsideItsRectangle) {
    class Clip : public eng::Component, public eng::Clipper {
    public:
        // The view is unturned, so its bounds are the rectangle itself, 0 to 200 on both axes.
        // Item spans y 150 to 350, which leaves its lowest 50 units showing: (50, 180) is in that
        // band and (50, 300) is beyond it.
        eng::Rect ClipRect() const override { return GetNode()->WorldBounds(); }
    };
    Node* view = Box(canvas, "View", 0, 0, 200, 200, /*hit=*/false, /*ear=*/false);
    view->AddComponent<Clip>();
    Box(view, "Item", 0, 150, 200, 200);  // sticks out above the view
    Box(canvas, "Under", 0, 250, 200, 200);
    scene.Begin();

    EXPECT_EQ(In().TargetAt({50, 180})->Name(), "Item");
    EXPECT_EQ(In().TargetAt({50, 300})->Name(), "Under") << "the clipped part of Item is not hit";
}

TEST_F(InputRouting, ClickNeedsTheReleaseOnTheSameHandler) {
    Box(canvas, "A", 0, 0, 100, 100);
    Box(canvas, "B", 200, 0, 100, 100);
    scene.Begin();

    In().InjectPointerDown({50, 50}, 1);
    // Hover follows the finger while the press stays with A: this one move makes A hear exit and B
    // enter, yet the release below is still delivered to A.
    In().InjectPointerMove({250, 50}, 1);
    In().InjectPointerUp({250, 50}, 1);
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}))
        << "up goes to the pressed node, no click, and a lifted finger leaves B";
}

TEST_F(InputRouting, AFingerSwipedAcrossTargetsEntersEachOne) {
    for (int i = 0; i < 4; ++i) Box(canvas, ("Pan" + std::to_string(i)).c_str(), i * 100.f, 0, 100, 100);
    scene.Begin();

    In().InjectPointerDown({50, 50}, 1);
    // Moves fall at x = 60, 90 and so on up to 330, so the 30-unit step cannot jump over a pan 100
    // wide. Each crossing sends the exit before the next enter.
    for (float x = 60; x <= 350; x += 30) In().InjectPointerMove({x, 50}, 1);
    In().InjectPointerUp({350, 50}, 1);
    EXPECT_EQ(log, (Log{"Pan0:enter", "Pan0:down", "Pan0:exit", "Pan1:enter", "Pan1:exit", "Pan2:enter",
                        "Pan2:exit", "Pan3:enter", "Pan0:up", "Pan3:exit"}));
}

TEST_F(InputRouting, EnterAndExitSkipTheAncestorsBothTargetsShare) {
    // Row hears but cannot be hit, Left is hit but does not hear, and Right does both. On the move
    // from Left to Right, Row is an ancestor of both and hears nothing; on leaving at (600, 50)
    // the inner node's exit comes before Row's.
    Node* row = Box(canvas, "Row", 0, 0, 400, 100, /*hit=*/false);
    Box(row, "Left", 0, 0, 200, 100, /*hit=*/true, /*ear=*/false);
    Box(row, "Right", 200, 0, 200, 100);
    scene.Begin();

    In().InjectPointerMove({50, 50});
    In().InjectPointerMove({250, 50});
    In().InjectPointerMove({600, 50});
    EXPECT_EQ(log, (Log{"Row:enter", "Right:enter", "Right:exit", "Row:exit"}));
}

TEST_F(InputRouting, MovingPastTheThresholdBeginsADragAndCancelsTheClick) {
    Node* scroll = Box(canvas, "Scroll", 0, 0, 500, 500, /*hit=*/false, /*ear=*/false);
    auto* drag = scroll->AddComponent<DragEar>();
    Box(scroll, "Item", 0, 0, 500, 100);
    scene.Begin();

    struct Case { float move; Log expected; };
    // The second move adds 2, so the short case ends 1 unit under the threshold and still clicks.
    // In the long case the first move already passes it: the drag begins, Item gets its release
    // there and then, and the same move is sent as the first drag.
    const Case cases[] = {
        {eng::InputSystem::kDragThreshold - 3, {"Item:down", "Item:up", "Item:click"}},
        {eng::InputSystem::kDragThreshold + 5,
         {"Item:down", "Scroll:begin-drag", "Item:up", "Scroll:drag", "Scroll:drag", "Scroll:end-drag"}},
    };
    for (const Case& c : cases) {
        In().InjectPointerDown({100, 50}, 1);
        In().InjectPointerMove({100 + c.move, 50}, 1);
        In().InjectPointerMove({100 + c.move + 2, 50}, 1);
        In().InjectPointerUp({100 + c.move + 2, 50}, 1);
        log.erase(std::remove_if(log.begin(), log.end(),
                                 [](const std::string& s) { return s.find("enter") != s.npos || s.find("exit") != s.npos; }),
                  log.end());
        EXPECT_EQ(log, c.expected) << "moved " << c.move;
        log.clear();
    }
    // The drag began at a later point, but the event still carries where the finger went down.
    EXPECT_EQ(drag->pressedAt, (Vec2{100, 50}));
}

TEST_F(InputRouting, HiddenOrDestroyedHandlersHearNothingMore) {
    Node* a = Box(canvas, "A", 0, 0, 100, 100);
    scene.Begin();

    In().InjectPointerDown({50, 50}, 1);
    a->SetActive(false);
    In().InjectPointerUp({50, 50}, 1);
    EXPECT_EQ(log, (Log{"A:enter", "A:down"}));

    a->SetActive(true);
    log.clear();
    In().InjectPointerDown({50, 50}, 1);
    a->Destroy();
    scene.Tick(0.016f);  // the destruction happens at the end of the frame
    In().InjectPointerUp({50, 50}, 1);
    EXPECT_EQ(log, (Log{"A:enter", "A:down"}));
}

TEST_F(InputRouting, TheBackKeyLastsUntilTheEndOfTheFrame) {
    // Read in an Update and in a sequence, which run on either side of the systems.
    struct Reader : eng::Component {
        void Start() override { StartSequence(Watch()); }
        void Update() override { seen.push_back(eng::BackKeyPressedThisFrame(*GetScene())); }
        eng::Task Watch() {
            // Waiting at the top of each pass hands control back until the next frame, so the loop
            // adds one entry per frame instead of spinning.
            for (;;) {
                co_await eng::NextFrame();
                seenLater.push_back(eng::BackKeyPressedThisFrame(*GetScene()));
            }
        }
        std::vector<bool> seen, seenLater;
    };
    auto* r = canvas->AddComponent<Reader>();
    scene.Begin();
    // This frame gets Start and the sequence going; what it recorded is dropped so that the
    // vectors then hold just the two frames under test.
    scene.Tick(0.016f);
    r->seen.clear();
    r->seenLater.clear();
    In().InjectBackKey();
    EXPECT_TRUE(In().BackKeyPressedThisFrame()) << "already visible before the frame runs";
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    EXPECT_EQ(r->seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(r->seenLater, (std::vector<bool>{true, false}));
    EXPECT_FALSE(In().BackKeyPressedThisFrame());
}

TEST_F(InputRouting, TextGoesToTheFocusedFieldAndAPressElsewhereEndsEditing) {
    Node* fieldNode = Box(canvas, "Field", 0, 0, 300, 100, /*hit=*/true, /*ear=*/false);
    auto* field = fieldNode->AddComponent<Field>();
    Box(canvas, "Other", 0, 500, 300, 100);
    scene.Begin();
    auto& focus = scene.GetSystem<eng::TextFocus>();

    In().InjectText("ignored");  // nobody has the focus
    focus.SetFocus(field);
    In().InjectComposition("ㅂ");
    In().InjectText("붕어빵");
    In().InjectEditKey(eng::EditKey::Backspace);
    EXPECT_EQ(field->text, "붕어빵");
    EXPECT_EQ(field->composing, "ㅂ");
    EXPECT_EQ(field->keys, 1);

    // Inside the field's 300 x 100 box. The next tap, at y 550, lands on Other, which spans y 500
    // to 600, and that press leaves nobody with the focus.
    Tap({50, 50});
    EXPECT_FALSE(field->lost) << "a press on the field keeps its focus";
    Tap({50, 550});
    EXPECT_TRUE(field->lost);
    EXPECT_EQ(focus.Focused(), nullptr);
}

}  // namespace
