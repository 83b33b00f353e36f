// The buff panel on the counter: its slides in and out, one at a time, and the
// icons it lights for the skills with points.

#include "harness/skills.h"
#include "harness/settlement.h"

#include "day/association.h"
#include "platform/input/input_system.h"
#include "platform/ui/image.h"

namespace bs::testing {
namespace {

class BuffPanelTest : public SkillTest {
protected:
    BuffPanelTest() {
        // The day is open: nothing covers the counter.
        test::Association(h.Scene())->CloseAssociationPopUp();
        h.Frame();
    }
    BuffCheckManager& Panel() { return *h.Node(skillpath::kBuffPanel)->GetComponent<BuffCheckManager>(); }
    /// A tap on the panel's tab, the part of it showing at the edge.
    void TapTab() { h.Tap(std::string(skillpath::kBuffPanel) + "/TabHit"); }
    bool Lit(int k) {
        eng::Node* icon = Panel().buffArr[static_cast<size_t>(k)];
        bool anim = icon->GetComponent<BuffIconAnimation>()->Enabled();
        bool glow = icon->GetComponent<eng::Image>()->Enabled();
        bool white = icon->GetChild(0)->color == eng::Color::White();
        EXPECT_EQ(anim, glow) << k;
        EXPECT_EQ(anim, white) << k;
        return anim;
    }
    float X() { return h.Node(skillpath::kBuffPanel)->anchoredPosition.x; }
    float ArrowScale() { return h.Node(std::string(skillpath::kBuffPanel) + "/arrow")->localScale.x; }
};

TEST_F(BuffPanelTest, ItSlidesInLightingTheSkillsWithPointsAndOutDimmingThem) {
    GivePoints(0, 1);
    GivePoints(4, 3);
    EXPECT_EQ(X(), Panel().closedX);
    EXPECT_EQ(ArrowScale(), -1);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Lit(k)) << "as laid out, every icon is dim";

    TapTab();
    EXPECT_TRUE(Panel().IsOpen);
    EXPECT_TRUE(Panel().IsAnim);
    EXPECT_TRUE(Lit(0) && Lit(4)) << "the icons light as the slide starts";
    EXPECT_FALSE(Lit(1) || Lit(2) || Lit(3));
    TapTab();  // ignored mid-slide
    h.Advance(0.25f);
    EXPECT_GT(X(), Panel().openX);
    EXPECT_LT(X(), Panel().closedX);
    h.Advance(0.3f);
    EXPECT_FALSE(Panel().IsAnim);
    EXPECT_TRUE(Panel().IsOpen) << "the second tap started no slide";
    EXPECT_EQ(X(), Panel().openX);
    EXPECT_EQ(ArrowScale(), 1);

    // A lit icon beats: its picture swells and settles.
    eng::Node* inner = Panel().buffArr[0]->GetChild(0);
    float biggest = 1;
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        biggest = std::max(biggest, inner->localScale.x);
    }
    EXPECT_GT(biggest, 1.05f);

    TapTab();
    EXPECT_FALSE(Panel().IsOpen);
    EXPECT_TRUE(Lit(0)) << "dimmed only once the panel is out";
    h.Advance(0.55f);
    EXPECT_EQ(X(), Panel().closedX);
    EXPECT_EQ(ArrowScale(), -1);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Lit(k)) << k;
    EXPECT_EQ(inner->localScale.x, 1);
}

TEST_F(BuffPanelTest, WithoutPointsItSlidesInWithEveryIconDim) {
    TapTab();
    h.Advance(0.6f);
    EXPECT_TRUE(Panel().IsOpen);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Lit(k)) << k;
}

TEST_F(BuffPanelTest, SlidInItCoversNoneOfTheCountersButtons) {
    TapTab();
    h.Advance(0.6f);
    ASSERT_TRUE(Panel().IsOpen);
    eng::InputSystem& in = h.Scene().GetSystem<eng::InputSystem>();
    for (const char* path : {"BurnCanvas/LottoBtn/hitBox", "BurnCanvas/Counter/BagBtn", "BurnCanvas/Counter/MatBtn"}) {
        SCOPED_TRACE(path);
        const eng::Rect box = h.Node(path)->WorldBounds();
        // Its corners as well as its middle: a panel over a part of it hides it too.
        for (eng::Vec2 p : {box.Center(), eng::Vec2{box.x + 4, box.y + 4}, eng::Vec2{box.x + box.w - 4, box.y + 4},
                            eng::Vec2{box.x + 4, box.y + box.h - 4}, eng::Vec2{box.x + box.w - 4, box.y + box.h - 4}})
            EXPECT_TRUE(in.Reaches(h.Node(path), p)) << p.x << ", " << p.y;
    }
    EXPECT_TRUE(in.Reaches(h.Node(skillpath::kBuffPanel),
                           h.Node(std::string(skillpath::kBuffPanel) + "/TabHit")->WorldBounds().Center()))
        << "and its own tab stays in reach";
}

}  // namespace
}  // namespace bs::testing
