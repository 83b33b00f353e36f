// The node helpers: jump, shake, canvas-space move, typed text.

#include "platform/tween/tweens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/text_reveal.h"
#include "tween_test_support.h"

namespace eng {
namespace {

using testing_support::TweenTest;

// The parent is shifted and scaled unevenly, so local and canvas numbers differ on both axes.
// Writing the target straight into the child's local position would land elsewhere; the conversion
// back and forth is why the check allows a small error.
TEST_F(TweenTest, DoMoveReachesACanvasPositionThroughAMovedAndScaledParent) {
    Node* parent = scene.Root()->AddChild("Parent");
    parent->anchoredPosition = {100, -200};
    parent->localScale = {2, 0.5f, 1};
    Node* child = parent->AddChild("Child");
    DoMove(child, {300, 1200}, 0.5f);
    Advance(0.5f);
    EXPECT_NEAR(child->WorldPosition().x, 300, 1e-3f);
    EXPECT_NEAR(child->WorldPosition().y, 1200, 1e-3f);
}

// Height is the straight path plus an arc of its own for each hop. With two hops, a quarter of the
// time is the middle of the first: 40 x 0.25 = 10 on the path plus the full 10 of the arc. At half
// time the first hop has landed and the arc adds nothing.
TEST_F(TweenTest, DoLocalJumpHopsAboveTheStraightPathAndLands) {
    struct Case { int jumps; float at; Vec2 expected; };
    // From (0, 0) to (80, 40), power 10, over 1 s, linear.
    const Case cases[] = {
        {1, 0.25f, {20, 10 + 7.5f}},   // 4u(1 - u) at u = 1/4 is 3/4
        {1, 0.5f, {40, 20 + 10}},      // the top of the arc
        {2, 0.5f, {40, 20}},           // between two hops: on the path
        {2, 0.25f, {20, 10 + 10}},     // the top of the first of two
        {1, 1, {80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.at);
        // Each case leaves the box somewhere else and the jump starts from where it stands, so the
        // start is reset before the tween is made.
        box->anchoredPosition = {0, 0};
        Tween t = DoLocalJump(box, {80, 40}, 10, c.jumps, 1).SetEase(Ease::Linear);
        Advance(c.at);
        EXPECT_NEAR(box->LocalPosition().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(box->LocalPosition().y, c.expected.y, 1e-4f);
        t.Kill();
    }
}

TEST_F(TweenTest, AnEndlessYoyoJumpBobsBetweenItsStartAndEnd) {
    box->anchoredPosition = {5, -40};
    DoLocalJump(box, {0, 3}, 10, 1, 0.25f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, -37);
    // Half of the way back: the path is at -40 + 1.5 and the arc at its full height of 10, giving
    // -28.5. Going backwards must keep the arc above the path, not turn it upside down.
    Advance(0.125f);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, -40 + 1.5f + 10) << "back over the same arc";
    Advance(0.125f);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, -40);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 5);
    EXPECT_TRUE(IsTweening(box));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsExactlyToTheStart) {
    box->anchoredPosition = {12.5f, -7.25f};
    const Vec2 start = box->LocalPosition();
    DoShakePosition(box, 1, 10, 10, 90);
    float furthest = 0;
    bool moved = false;
    // 59 frames of 1/60 s stop just short of the one-second shake, so the samples are of the shake
    // itself. The Advance below then takes it past its end.
    for (int i = 0; i < 59; ++i) {
        scene.Tick(1 / 60.f);
        float d = (box->LocalPosition() - start).Length();
        furthest = std::max(furthest, d);
        moved = moved || d > 1;
    }
    // Without this, a shake that never moved the box would satisfy both the strength limit and the
    // return to the start. The limit leaves 0.001 for rounding, but the final position must match
    // exactly.
    EXPECT_TRUE(moved);
    EXPECT_LE(furthest, 10.001f);
    Advance(0.125f);
    EXPECT_EQ(box->anchoredPosition, Vec2(12.5f, -7.25f));
    EXPECT_FALSE(IsTweening(box));
}

TEST_F(TweenTest, ShakeFollowsTheSeedOfTheTweenRandomSource) {
    // Seeds before making the tween, so that numbers drawn at creation follow the seed too. The
    // four ticks cover the whole 0.5 s, so one path is finished before the next call resets the
    // box and starts another.
    auto path = [this](std::uint32_t seed) {
        Tweens().Rng().Seed(seed);
        box->anchoredPosition = {0, 0};
        DoShakePosition(box, 0.5f, 10, 10, 90, false);
        std::vector<float> xs;
        for (int i = 0; i < 4; ++i) { scene.Tick(0.125f); xs.push_back(box->anchoredPosition.x); }
        return xs;
    };
    std::vector<float> first = path(7);
    EXPECT_EQ(path(7), first);
    EXPECT_NE(path(8), first);
}

TEST_F(TweenTest, DoTextTypesKoreanRichTextOneCodePointAtATime) {
    const std::string line = "가<color=#FF0000>나다</color>라";
    struct Case { float at; const char* shown; };
    // Four characters over 1 s: the n-th appears at n/4 s; sampled between.
    const Case cases[] = {
        {0.125f, ""},
        {0.375f, "가"},
        {0.625f, "가<color=#FF0000>나</color>"},
        {0.875f, "가<color=#FF0000>나다</color>"},
        {1.0f, "가<color=#FF0000>나다</color>라"},
    };
    std::string text = "previous line";
    std::vector<std::string> sets;
    DoText(box, [&](const std::string& s) { text = s; sets.push_back(s); }, line, 1).SetEase(Ease::Linear);
    float now = 0;
    for (const Case& c : cases) {
        Advance(c.at - now);
        now = c.at;
        EXPECT_EQ(text, c.shown) << "at " << c.at;
    }
    Advance(1);
    EXPECT_EQ(sets.back(), line);
    // The five are the empty text that replaces the previous line, then one for each character.
    // The typing second has eight frames, so those that reveal nothing new must not call the
    // setter.
    EXPECT_EQ(sets.size(), 5u) << "one write per new character";
}

TEST_F(TweenTest, DoTextWithScrambleRollsDigitsBehindAFixedPrefixAndEndsExact) {
    const std::string line = "<color=#DD413B>- 1,234,500</color>";
    const std::string plain = "- 1,234,500";
    std::vector<std::string> seen;
    DoText(box, [&](const std::string& s) { seen.push_back(s); }, line, 0.55f, true);
    // 40 frames are about 0.67 s, past the 0.55 s of the tween, so the last string seen is the
    // finished one.
    for (int i = 0; i < 40; ++i) scene.Tick(1 / 60.f);

    ASSERT_GE(seen.size(), 30u) << "digits roll every frame";
    EXPECT_EQ(seen.back(), line);
    const std::string open = "<color=#DD413B>", close = "</color>";
    bool sawRolling = false;
    // Leaves out the last entry, which was compared with the full line above. Writing k + 1 <
    // size() instead of subtracting also avoids wrapping round if the list were empty.
    for (size_t k = 0; k + 1 < seen.size(); ++k) {
        const std::string& s = seen[k];
        SCOPED_TRACE(s);
        ASSERT_EQ(s.rfind(open, 0), 0u);
        ASSERT_EQ(s.substr(s.size() - close.size()), close);
        std::string body = s.substr(open.size(), s.size() - open.size() - close.size());
        ASSERT_EQ(body.size(), plain.size()) << "the line keeps its length while it rolls";
        // After the fixed prefix every character is a digit, or the blank it stands for.
        size_t fixed = 0;
        while (fixed < plain.size() && body[fixed] == plain[fixed]) ++fixed;
        // fixed may reach past the part already typed when a rolled digit happens to match the
        // real one, which does no harm here. Beyond it even the commas and the minus sign must
        // show as digits; only blanks keep their place.
        for (size_t i = fixed; i < body.size(); ++i) {
            if (plain[i] == ' ') EXPECT_EQ(body[i], ' ');
            else EXPECT_TRUE(body[i] >= '0' && body[i] <= '9') << i;
            if (plain[i] != ' ' && body[i] != plain[i]) sawRolling = true;
        }
    }
    EXPECT_TRUE(sawRolling);
}

TEST_F(TweenTest, DoVirtualAndDoFloatFeedValuesAndDieWithTheirOwner) {
    std::vector<float> got;
    DoVirtual(box, 2, 4, 0.5f, [&](float v) { got.push_back(v); }).SetEase(Ease::Linear);
    Advance(0.5f);
    // Four frames give four values. The first is 2.5, a quarter of the way from 2 to 4: the start
    // value itself is not reported when the first frame already brings time.
    EXPECT_EQ(got, (std::vector<float>{2.5f, 3, 3.5f, 4}));

    float fill = 1;
    Tween t = DoFloat(box, [&] { return fill; }, [&](float v) { fill = v; }, 0, 1).SetEase(Ease::Linear);
    Advance(0.25f);
    EXPECT_EQ(fill, 0.75f);
    box->Destroy();
    scene.Tick(0.25f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace eng
