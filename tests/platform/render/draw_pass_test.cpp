// The draw pass: what is drawn, in which order, with which matrix, alpha and clip.

#include "platform/render/draw_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"
#include "platform/render/recording_renderer.h"

namespace {

using eng::Node;
using Calls = std::vector<std::string>;

/// Draws its node's name as text, and remembers what the pass handed it.
class Mark : public eng::Component, public eng::Drawable {
public:
    // The name sent through DrawText becomes "text <name>" in the recorder, which is how the tests
    // read the drawing order. The context's values are copied so that they can be compared after
    // the pass has ended.
    void Draw(eng::DrawContext& ctx) override {
        ctx.renderer.DrawText(GetNode()->Name(), {}, ctx.world, eng::Color::White());
        world = ctx.world;
        size = ctx.size;
        alpha = ctx.alpha;
        node = ctx.node;
    }
    eng::Affine world;
    eng::Vec2 size;
    // Starts below any opacity, so a Mark that was never drawn can be told from one drawn fully
    // transparent.
    float alpha = -1;
    Node* node = nullptr;
};

class Clip : public eng::Component, public eng::Clipper {
public:
    // Clips to the node's own rectangle in world units, the space in which the recorder writes its
    // clip entries.
    eng::Rect ClipRect() const override { return GetNode()->WorldBounds(); }
};

// Each test builds a tree in a fresh scene and compares one pass with the exact list of recorded
// calls, so a surplus, missing or misplaced call fails it. Nodes made through Add leave a text
// entry; nodes made with AddChild or Canvas::Create leave none of their own.
class DrawPassTest : public ::testing::Test {
protected:
    DrawPassTest() : scene("Draw") {}
    Node* Add(Node* parent, const char* name) {
        Node* n = parent->AddChild(name);
        n->AddComponent<Mark>();
        return n;
    }
    Calls Run() {
        // Cleared first so that the result holds this pass alone.
        rec.calls.clear();
        pass.Draw(scene, rec);
        return rec.calls;
    }
    eng::Scene scene;
    eng::DrawPass pass;
    test::RecordingRenderer rec;
};

TEST_F(DrawPassTest, CanvasesDrawBySortingOrderThenTreeOrder) {
    Node* top = eng::Canvas::Create(scene, "Top", 10);
    Node* mid = eng::Canvas::Create(scene, "Mid", 0);
    Node* plain = scene.Root()->AddChild("Plain");  // no Canvas: sorting order 0, after Mid
    // Created last but drawn first, because -1 sorts before 0. Mid and Plain tie at 0 and fall
    // back to the order in which they were added.
    Node* low = eng::Canvas::Create(scene, "Low", -1);
    Add(top, "top1");
    Node* a = Add(mid, "a");
    Add(a, "a1");
    Add(a, "a2");
    Add(mid, "b");
    Add(plain, "p");
    Add(low, "low1");
    // Within a canvas a parent comes before its children, and a whole subtree is finished before
    // the next sibling: a, a1, a2, then b.
    EXPECT_EQ(Run(), (Calls{"text low1", "text a", "text a1", "text a2", "text b", "text p", "text top1"}));
}

TEST_F(DrawPassTest, HiddenNodesDisabledComponentsAndFadedGroupsDrawNothing) {
    Node* c = eng::Canvas::Create(scene, "C");
    Node* hidden = Add(c, "hidden");
    Add(hidden, "underHidden");
    Node* off = Add(c, "off");
    off->GetComponent<Mark>()->SetEnabled(false);
    Add(off, "underOff");  // a disabled component hides only itself
    Node* faded = Add(c, "faded");
    // A group alpha of 0 takes out the node and its whole subtree, unlike the disabled component
    // above.
    faded->groupAlpha = 0;
    Add(faded, "underFaded");
    hidden->SetActive(false);
    EXPECT_EQ(Run(), (Calls{"text underOff"}));
}

TEST_F(DrawPassTest, AClipperClipsItsDescendantsOnly) {
    Node* c = eng::Canvas::Create(scene, "C");
    Node* view = Add(c, "view");
    view->SetAnchor({0, 0});
    view->pivot = {0, 0};
    view->anchoredPosition = {100, 200};
    view->sizeDelta = {300, 400};
    view->AddComponent<Clip>();
    Node* item = Add(view, "item");
    Node* inner = Add(item, "inner");
    inner->AddComponent<Clip>();
    Add(inner, "deep");
    Add(inner, "deep2");
    Add(c, "after");
    // The view's own text comes before its clip opens. The inner box is 100 x 100 around the
    // view's centre (250, 400), so its corner is (200, 350). Both clips are closed before "after",
    // which would otherwise be cut by them.
    EXPECT_EQ(Run(), (Calls{"text view", "clip 100,200 300x400", "text item", "text inner", "clip 200,350 100x100",
                            "text deep", "text deep2", "unclip", "unclip", "text after"}));
}

TEST_F(DrawPassTest, BackdropsEncloseTheirOwnPicturesOrTheirChildrenTooAndNeverNest) {
    Node* c = eng::Canvas::Create(scene, "C");
    Node* sky = Add(c, "sky");
    sky->backdrop = Node::Backdrop::OwnPictures;
    Add(sky, "guest");  // a child of a backdrop of its own pictures is drawn outside it
    Node* bar = Add(c, "bar");
    bar->backdrop = Node::Backdrop::WithChildren;
    Node* counter = Add(bar, "counter");
    counter->backdrop = Node::Backdrop::OwnPictures;  // inside another: it only counts there
    Add(counter, "label");
    Node* lone = c->AddChild("lone");  // nothing of its own to draw, no children
    lone->backdrop = Node::Backdrop::WithChildren;
    Node* hidden = Add(c, "hidden");
    hidden->backdrop = Node::Backdrop::OwnPictures;
    hidden->SetActive(false);
    // The guest follows "end", outside its parent's backdrop. The counter inside the bar opens no
    // second pair, the empty "lone" still gives a pair, and the hidden node gives none.
    EXPECT_EQ(Run(), (Calls{"backdrop", "text sky", "end", "text guest", "backdrop", "text bar", "text counter",
                            "text label", "end", "backdrop", "end"}));
}

TEST_F(DrawPassTest, InsideAClipWhatLiesWhollyOutsideIsNotSubmitted) {
    Node* c = eng::Canvas::Create(scene, "C");
    Node* view = c->AddChild("view");
    view->SetAnchor({0, 0});
    view->pivot = {0, 0};
    view->anchoredPosition = {100, 200};
    view->sizeDelta = {300, 400};
    view->AddComponent<Clip>();
    struct Place {
        const char* name;
        eng::Vec2 pos;   // centre, relative to the view's lower-left corner
        eng::Vec2 size;
    };
    // Tested against a view of 300 x 400: "straddling" spans x 250 to 350 and is kept for its
    // inner half, "below" ends at y -250, and "rightOf" starts at x 550.
    const Place places[] = {
        {"inside", {150, 200}, {100, 100}},   {"straddling", {300, 200}, {100, 100}},
        {"below", {150, -300}, {100, 100}},   {"rightOf", {600, 200}, {100, 100}},
        {"pointLike", {900, 900}, {0, 0}},  // no area: it may draw past its rectangle
    };
    for (const Place& p : places) {
        Node* n = Add(view, p.name);
        n->SetAnchor({0, 0});
        n->anchoredPosition = p.pos;
        n->sizeDelta = p.size;
    }
    // A culled node's children are still visited: they may lie inside.
    Node* back = view->Find("below");
    Node* child = Add(back, "childInside");
    // The parent's centre is (150, -300), so 500 up puts the child at (150, 200), inside the view.
    // Skipping the whole subtree of a culled parent would lose it.
    child->anchoredPosition = {0, 500};
    child->sizeDelta = {50, 50};
    EXPECT_EQ(Run(), (Calls{"clip 100,200 300x400", "text inside", "text straddling", "text childInside",
                            "text pointLike", "unclip"}));
}

TEST_F(DrawPassTest, TheContextCarriesTheNodesWorldMatrixSizeAndGroupAlpha) {
    Node* c = eng::Canvas::Create(scene, "C");
    c->groupAlpha = 0.5f;
    Node* panel = Add(c, "panel");
    // Stretched anchors, an off-centre pivot, rotation and uneven scale together make a mistake in
    // the order of matrix steps show up; with plain values several wrong orders would agree.
    panel->anchorMin = {0.1f, 0.2f};
    panel->anchorMax = {0.9f, 0.6f};
    panel->pivot = {0.3f, 0.7f};
    panel->anchoredPosition = {15, -40};
    panel->localRotation = {0, 30, 12};
    panel->localScale = {1.5f, 0.8f, 1};
    panel->groupAlpha = 0.5f;
    Node* child = Add(panel, "child");
    child->SetAnchor({1, 0});
    child->pivot = {0, 1};
    child->anchoredPosition = {-20, 35};
    child->sizeDelta = {80, 60};
    child->localRotation = {60, 0, -45};

    Run();
    for (Node* n : {panel, child}) {
        auto* m = n->GetComponent<Mark>();
        eng::Affine w = n->WorldMatrix();
        // Compares the matrix the pass handed over with the one the node works out for itself,
        // since the two must not drift apart.
        for (float v : {m->world.a - w.a, m->world.b - w.b, m->world.c - w.c, m->world.d - w.d, m->world.tx - w.tx,
                        m->world.ty - w.ty})
            EXPECT_NEAR(v, 0, 1e-3) << n->Name();
        EXPECT_NEAR(m->size.x, n->Size().x, 1e-3);
        EXPECT_NEAR(m->size.y, n->Size().y, 1e-3);
        EXPECT_EQ(m->node, n);
    }
    // Group alphas multiply down the tree: 0.5 of the canvas times 0.5 of the panel gives 0.25.
    EXPECT_FLOAT_EQ(child->GetComponent<Mark>()->alpha, 0.25f);
}

}  // namespace
