// Layout groups and size fitters: where children go, which are skipped, and how
// the content grows.

#include "platform/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_test_support.h"

namespace {

using eng::Node;
using eng::Rect;
using eng::TextAnchor;
using eng::Vec2;

/// A 400 x 300 box at the canvas centre: its top-left corner is canvas (340, 1110).
class LayoutTest : public uitest::UiTest {
protected:
    LayoutTest() { box = eng::MakeNode(canvas, "Box", {0, 0}, {400, 300}); }
    // The name comes from the current child count: C0, then C1. The position stays at its default
    // because the layout group is what places the child; a child that opts out gets its position
    // by hand.
    Node* Add(Vec2 size) { return eng::MakeSolid(box, "C" + std::to_string(box->ChildCount()), {1, 1, 1, 1}, {}, size); }
    /// A child's rectangle as (left, top) below the box's top-left corner, and size.
    static Rect Place(const Node* n) {
        // Canvas y runs up while the expected rectangles count down from the top, hence yMax: an
        // upper edge at canvas 1090 is 1110 - 1090 = 20 below the box's top. Measuring the
        // rectangle instead of anchoredPosition keeps the result independent of the child's pivot.
        Rect b = n->WorldBounds();
        return {b.x - 340, 1110 - b.yMax(), b.w, b.h};
    }
    void Layout() { scene.GetSystem<eng::UiSystem>().ApplyLayouts(); }
    Node* box;
};

// Padding leaves 380 x 250 for the children. In the centred vertical case the stack is 50 + 10 +
// 80 = 140 tall, so 110 is spare and the first child starts at 20 + 55 = 75; across, it starts at
// 5 + (380 - 100) / 2 = 145. Along the stacking axis the children align as one block, across it
// each by its own size.
TEST_F(LayoutTest, LinearGroupsStackWithSpacingPaddingAndAlignment) {
    struct Case {
        bool vertical;
        TextAnchor align;
        std::vector<Rect> expected;
    };
    // Children 100 x 50 and 60 x 80, spacing 10, padding left 5 right 15 top 20 bottom 30.
    const Case cases[] = {
        {true, TextAnchor::UpperLeft, {{5, 20, 100, 50}, {5, 80, 60, 80}}},
        {true, TextAnchor::MiddleCenter, {{145, 75, 100, 50}, {165, 135, 60, 80}}},
        {true, TextAnchor::LowerRight, {{285, 130, 100, 50}, {325, 190, 60, 80}}},
        {false, TextAnchor::UpperLeft, {{5, 20, 100, 50}, {115, 20, 60, 80}}},
        {false, TextAnchor::MiddleCenter, {{110, 120, 100, 50}, {220, 105, 60, 80}}},
        {false, TextAnchor::LowerRight, {{215, 220, 100, 50}, {325, 190, 60, 80}}},
    };
    for (const Case& c : cases) {
        Node* a = Add({100, 50});
        Node* b = Add({60, 80});
        // The cast gives both branches of the conditional a common pointer type; two different
        // group classes would not compile here.
        eng::LinearLayoutGroup* g = c.vertical ? static_cast<eng::LinearLayoutGroup*>(eng::AddVerticalLayout(box))
                                               : eng::AddHorizontalLayout(box);
        g->spacing = 10;
        g->padding = {5, 15, 20, 30};
        g->childAlignment = c.align;
        g->ApplyLayout();
        EXPECT_EQ(Place(a), c.expected[0]) << c.vertical << " " << int(c.align);
        EXPECT_EQ(Place(b), c.expected[1]) << c.vertical << " " << int(c.align);
        // Preferred size is padding plus content: vertically 20 + 100 by 50 + 140, horizontally 20
        // + 170 by 50 + 80. The parentheses keep the macro from splitting its arguments at the
        // commas inside the braces.
        EXPECT_EQ(g->PreferredSize(), c.vertical ? (Vec2{120, 190}) : (Vec2{190, 130}));
        // A fresh box for the next case, which would otherwise add a second group and stack its
        // children after these two.
        box->Destroy();
        box = eng::MakeNode(canvas, "Box", {0, 0}, {400, 300});
    }
}

TEST_F(LayoutTest, HiddenAndIgnoredChildrenAreSkippedAndPivotsKept) {
    auto* g = eng::AddVerticalLayout(box, 0, {}, TextAnchor::UpperLeft);
    Node* a = Add({100, 50});
    Node* hidden = Add({100, 50});
    hidden->SetActive(false);
    Node* badge = Add({30, 30});
    badge->AddComponent<eng::LayoutElement>()->ignoreLayout = true;
    // An arbitrary position that the group would overwrite if it placed the badge.
    badge->anchoredPosition = {77, 77};
    Node* b = Add({100, 50});
    b->pivot = {0, 1};
    g->ApplyLayout();
    EXPECT_EQ(Place(a), (Rect{0, 0, 100, 50}));
    // Directly below the first child: had the hidden child or the badge taken a slot, this would
    // start lower than 50.
    EXPECT_EQ(Place(b), (Rect{0, 50, 100, 50}));
    EXPECT_EQ(b->pivot, (Vec2{0, 1})) << "a child keeps its pivot";
    EXPECT_EQ(badge->anchoredPosition, (Vec2{77, 77}));
}

TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredSizeAndLabelsWrapAtTheWidth) {
    auto* g = eng::AddVerticalLayout(box, 0, eng::Padding(10));
    // Control lets the group overwrite the sizes the children were made with (50 x 50 and 10 x
    // 10), and the forced expansion widens them to the inner width, 400 - 10 - 10 = 380.
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = true;
    // 20-unit font: 10 per character, so 50 characters wrap into 2 lines at 380.
    Node* text = eng::MakeLabel(box, "Text", std::string(50, 'x') + " " + std::string(20, 'y'), 20, {}, {}, {50, 50});
    Node* fixed = Add({10, 10});
    fixed->AddComponent<eng::LayoutElement>()->preferredHeight = 70;
    g->ApplyLayout();
    EXPECT_EQ(Place(text), (Rect{10, 10, 380, 40}));
    // Starts at 10 + 40 = 50, so the label's wrapped height has to be known before the next child
    // is placed.
    EXPECT_EQ(Place(fixed), (Rect{10, 50, 380, 70}));
}

// Three cells need 3 * 100 + 2 * 10 = 320 of the 400 and a fourth would need 430. Filling across,
// child 4 is then in row 1, column 1, at (100 + 10, 80 + 5). With two fixed columns it opens row
// 2, at 2 * 85 = 170.
TEST_F(LayoutTest, GridFillsRowsOrColumnsOfCells) {
    struct Case {
        eng::GridLayoutGroup::Constraint constraint;
        int count;
        eng::GridLayoutGroup::Axis axis;
        Rect fifth;  // where child 4 goes
        Vec2 preferred;
    };
    using C = eng::GridLayoutGroup::Constraint;
    using A = eng::GridLayoutGroup::Axis;
    // Cells 100 x 80, spacing 10 x 5, in a 400-wide box: three fit across.
    const Case cases[] = {
        {C::Flexible, 0, A::Horizontal, {110, 85, 100, 80}, {320, 165}},
        {C::FixedColumnCount, 2, A::Horizontal, {0, 170, 100, 80}, {210, 250}},
        {C::FixedRowCount, 2, A::Vertical, {220, 0, 100, 80}, {320, 165}},
        {C::FixedColumnCount, 4, A::Vertical, {220, 0, 100, 80}, {430, 165}},  // two rows, filled down first
    };
    for (const Case& c : cases) {
        auto* g = eng::AddGridLayout(box, {100, 80}, {10, 5}, 0, {}, TextAnchor::UpperLeft);
        g->constraint = c.constraint;
        if (c.count) g->constraintCount = c.count;
        g->startAxis = c.axis;
        // Made 1 x 1, so a measured 100 x 80 shows that the grid applied its cell size.
        for (int i = 0; i < 5; ++i) Add({1, 1});
        g->ApplyLayout();
        EXPECT_EQ(Place(box->GetChild(4)), c.fifth) << int(c.constraint) << "/" << c.count;
        EXPECT_EQ(g->PreferredSize(), c.preferred) << int(c.constraint) << "/" << c.count;
        box->Destroy();
        box = eng::MakeNode(canvas, "Box", {0, 0}, {400, 300});
    }
}

TEST_F(LayoutTest, FittedContentGrowsDownFromItsTopAndNestedFittersGoFirst) {
    box->pivot = {0.5f, 1};
    // With the pivot on the top edge, 960 + 150 = 1110 is the canvas height of that edge, and a
    // change of height moves the bottom edge alone.
    box->anchoredPosition = {0, 150};  // same top edge
    eng::AddVerticalLayout(box, 10);
    eng::FitContent(box);
    Node* inner = eng::MakeNode(box, "Inner", {}, {400, 10});
    eng::AddVerticalLayout(inner);
    eng::FitContent(inner);
    for (int i = 0; i < 3; ++i) eng::MakeSolid(inner, "Cell", {1, 1, 1, 1}, {}, {100, 40});
    Add({50, 50});
    scene.Begin();
    Frame();
    EXPECT_EQ(inner->Size().y, 120);
    // The inner list's 120, spacing 10 and the 50-tall child. If the outer box were fitted before
    // the inner list, it would still count the inner list's initial height of 10.
    EXPECT_EQ(box->Size().y, 180);
    EXPECT_EQ(Place(box->GetChild(1)), (Rect{175, 130, 50, 50})) << "centred across, below the inner list";
    EXPECT_EQ(box->WorldBounds().yMax(), 1110) << "the top stays put";
    box->GetChild(1)->SetActive(false);
    Frame();
    // The spacing goes together with the hidden child, which leaves the inner list's 120.
    EXPECT_EQ(box->Size().y, 120) << "shrinks when a child is hidden";
}

TEST_F(LayoutTest, ASettledLayoutIsAppliedAgainWhenAnythingItReadsChanges) {
    auto* g = eng::AddVerticalLayout(box, 10, {}, TextAnchor::UpperLeft);
    // Needed for the label's height to follow its text; it is made 10 tall, less than one line.
    g->childControlHeight = true;
    Node* a = Add({100, 50});
    Node* text = eng::MakeLabel(box, "Text", "one", 20, {}, {}, {120, 10});
    Node* b = Add({60, 80});
    scene.Begin();
    Frame();
    Frame();  // settled: nothing would move
    const float line = Place(text).h;
    ASSERT_GT(line, 0);
    ASSERT_EQ(Place(b), (Rect{0, 50 + 10 + line + 10, 60, 80}));
    struct Step {
        const char* what;
        std::function<void()> change;
        float left, top;  // where b is then, with `line` the label's height
    };
    float lines = 1;  // the label's line count, once it has wrapped
    // The steps build on one another, so their order matters. The tops leave out the label's
    // height, which is added below: 70 is 50 + 10 + 10, and 110 is the same with the first child
    // at 90.
    const Step steps[] = {
        {"b moved by hand goes back", [&] { b->anchoredPosition = {300, -200}; }, 0, 70},
        {"a grows", [&] { a->sizeDelta = {100, 90}; }, 0, 110},
        {"the label's text wraps", [&] { text->GetComponent<eng::Label>()->SetText("one two three four five six"); }, 0, 110},
        {"spacing", [&] { g->spacing = 0; }, 0, 90},
        {"a hidden", [&] { a->SetActive(false); }, 0, 0},
        {"a new first child", [&] { Add({10, 5})->SetSiblingIndex(0); }, 0, 5},
        {"padding", [&] { g->padding.left = 7; }, 7, 5},
    };
    for (const Step& st : steps) {
        st.change();
        Frame();
        lines = std::round(Place(text).h / line);
        const Rect want{st.left, st.top + lines * line, 60, 80};
        EXPECT_EQ(Place(b), want) << st.what;
        // A second frame with no change shows that the result is stable and does not drift or flip
        // back.
        Frame();
        EXPECT_EQ(Place(b), want) << st.what << ", a frame later";
    }
    // The expected position uses the measured line count, so the loop would also pass with a label
    // that stayed on one line. This rules that out.
    EXPECT_GT(lines, 1) << "the label did wrap";
}

}  // namespace
