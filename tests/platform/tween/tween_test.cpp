// How tweens run: timeline, loops, callbacks, killing, time scale, node lifetime.

#include "platform/tween/tween.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/component.h"
#include "platform/task.h"
#include "tween_test_support.h"

namespace eng {
namespace {

using testing_support::TweenTest;

/// A float the tests tween, with a count of writes.
struct Value {
    float v = 0;
    int writes = 0;
};

// The tween holds a reference to value, so the caller's Value must outlive the last tick that can
// still reach the tween. Linear ease replaces the default so that a test can predict values by
// plain proportion: 10 over 1 s gives 2.5 at 0.25 s. A later SetEase on the returned handle still
// wins, which the loop test relies on.
Tween TweenValue(Node* owner, Value& value, float end, float seconds) {
    return DoFloat(owner, [&value] { return value.v; }, [&value](float x) { value.v = x; ++value.writes; }, end,
                   seconds)
        .SetEase(Ease::Linear);
}

// The table gives the value of a 0 to 100 tween at a fraction of its one second. With no ease set,
// half time gives 100 x (1 - 0.5 x 0.5) = 75, whereas InQuad gives 25. OutBack passes 100 on its
// way, so an eased value must not be clamped to the end.
TEST_F(TweenTest, ProgressFollowsTheEaseAndTheDefaultEaseIsOutQuad) {
    struct Case { const char* name; bool setEase; Ease ease; float at; float expected; };
    const Case cases[] = {
        {"default", false, Ease::Linear, 0.5f, 75},
        {"linear", true, Ease::Linear, 0.25f, 25},
        {"out-back", true, Ease::OutBack, 0.5f, 108.76975f},
        {"in-quad", true, Ease::InQuad, 0.5f, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->anchoredPosition = {0, 7};
        Tween t = DoAnchorPosX(box, 100, 1);
        // Skipped for the first case, which is what puts the default ease under test; its ease
        // column is only a filler.
        if (c.setEase) t.SetEase(c.ease);
        Advance(c.at);
        EXPECT_NEAR(box->anchoredPosition.x, c.expected, 1e-3f);
        EXPECT_EQ(box->anchoredPosition.y, 7) << "the other axis is left alone";
        // The case stops partway through the tween, so without the kill it would keep writing x
        // while the next case measures its own tween on the same box.
        t.Kill();
    }
}

TEST_F(TweenTest, NodeTweensLandExactlyOnTheirEndValues) {
    Node* child = box->AddChild("Child");
    // Start values chosen so that start + (end - start) x 1 rounds off the end in
    // floats: only an exact last step lands on the end.
    box->anchoredPosition = {13.1f, 13.1f};
    box->localScale = {0.3f, -7.77f, 1};
    box->localRotation = {0, 0, 13.1f};
    box->color = Color(0.7f, 0.7f, 0.7f, 0.7f);
    child->groupAlpha = 13.1f;
    child->color.a = 0.3f;
    child->anchoredPosition = {-7.77f, 13.1f};
    DoAnchorPos(box, {-56.7f, 1.37f}, 0.3f).SetEase(Ease::OutBack);
    DoScale(box, {1.37f, 0.91f, 1}, 0.3f).SetEase(Ease::OutElastic);
    DoLocalRotate(box, {0, 90, 0.91f}, 0.3f);
    DoColor(box, Color(0.1f, 0.35f, 1.37f, 0.1f), 0.3f);
    DoGroupFade(child, 0.35f, 0.3f).SetEase(Ease::InOutSine);
    DoFade(child, 0.1f, 0.3f);
    DoLocalMove(child, {0.91f, 0.35f}, 0.3f).SetEase(Ease::OutBounce);
    scene.Tick(1 / 60.f);
    EXPECT_NE(box->localScale.x, 1.37f) << "still on its way";

    // One frame more than 0.3 s needs on paper: 18 frames of 1/60 s add up to 0.3 only before
    // rounding, and a float sum that falls just short would leave the tweens unfinished.
    for (int i = 0; i < 18; ++i) scene.Tick(1 / 60.f);  // 0.3166 s in all
    EXPECT_EQ(box->anchoredPosition, Vec2(-56.7f, 1.37f));
    EXPECT_EQ(box->localScale, Vec3(1.37f, 0.91f, 1));
    EXPECT_EQ(box->localRotation, Vec3(0, 90, 0.91f));
    EXPECT_EQ(box->color, Color(0.1f, 0.35f, 1.37f, 0.1f));
    EXPECT_EQ(child->groupAlpha, 0.35f);
    EXPECT_EQ(child->color.a, 0.1f);
    // Only the local position gets a rounding allowance; the fields above must match their end
    // values bit for bit.
    EXPECT_FLOAT_EQ(child->LocalPosition().x, 0.91f);
    EXPECT_FLOAT_EQ(child->LocalPosition().y, 0.35f);
    // All seven tweens must have left the system by themselves, since nothing here kills them.
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

// The end value is an offset from the start: y goes from -5 by 50 to 45, x from 10 by -30 to -20.
// Both tweens run on one box at the same time, so this also needs each to write its own axis and
// keep its hands off the other.
TEST_F(TweenTest, RelativeTweensMoveByTheirEndValue) {
    box->anchoredPosition = {10, -5};
    DoLocalMoveY(box, 50, 0.25f).SetRelative();
    DoAnchorPosX(box, -30, 0.25f).SetRelative();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, 45);
    EXPECT_EQ(box->anchoredPosition.x, -20);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenPlayingBegins) {
    Value value;
    Tween t = TweenValue(box, value, 10, 1).SetDelay(0.5f);
    Advance(0.25f);
    EXPECT_EQ(value.writes, 0);
    EXPECT_TRUE(t.IsPlaying()) << "waiting out the delay counts as playing";
    value.v = 4;  // changed while the tween waits: this is where it will start
    Advance(0.5f);
    // By now 0.75 s have passed, of which 0.5 s went to the delay, so the tween is a quarter
    // through. From the changed start of 4 that is 5.5; a start read at creation would give 2.5.
    EXPECT_FLOAT_EQ(value.v, 4 + 6 * 0.25f);
    Advance(0.75f);
    EXPECT_EQ(value.v, 10);
    EXPECT_FALSE(t.IsActive());
}

// One loop takes 0 to 10 in a second. At 1.75 s the second loop is three quarters through: Restart
// shows 7.5, Yoyo runs backwards and shows 2.5, Incremental adds the 10 already covered and shows
// 17.5. The two-loop cases are over by the last sample at 2.5 s, so that sample already holds
// their final value.
TEST_F(TweenTest, LoopsRepeatAsTheirTypeSays) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        std::vector<float> atQuarterSteps;  // value at 0.25, 1.25, 1.75, 2.5 s
        float final;
    };
    const Case cases[] = {
        {"restart", 3, LoopType::Restart, Ease::Linear, {2.5f, 2.5f, 7.5f, 5}, 10},
        {"yoyo", 2, LoopType::Yoyo, Ease::Linear, {2.5f, 7.5f, 2.5f, 0}, 0},
        {"yoyo odd", 3, LoopType::Yoyo, Ease::Linear, {2.5f, 7.5f, 2.5f, 5}, 10},
        // Backwards is the forward motion played back in time: OutQuad(0.75) on the
        // way back at 1.25 s, not 1 - OutQuad(0.25).
        {"yoyo eased", 2, LoopType::Yoyo, Ease::OutQuad, {4.375f, 9.375f, 4.375f, 0}, 0},
        {"incremental", 3, LoopType::Incremental, Ease::Linear, {2.5f, 12.5f, 17.5f, 25}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value value;
        int completes = 0;
        Tween t = TweenValue(box, value, 10, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completes;
        });
        std::vector<float> seen;
        Advance(0.25f); seen.push_back(value.v);
        Advance(1.0f);  seen.push_back(value.v);
        Advance(0.5f);  seen.push_back(value.v);
        Advance(0.75f); seen.push_back(value.v);
        // The vectors are compared exactly, which works because times, eased values and results
        // here are all sums of powers of two. A new case with a step or end value such as 0.1
        // would need a tolerance.
        EXPECT_EQ(seen, c.atQuarterSteps);
        // Takes the clock to 4.5 s, past the longest case of 3 s, so a second completion or a late
        // write would show up in the checks below.
        Advance(2);
        EXPECT_EQ(value.v, c.final);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverFinish) {
    Value value;
    int completes = 0;
    Tween t = TweenValue(box, value, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // 401 frames of 0.25 s. After 100 whole loops the tween is in loop 100, counted from zero;
    // even loops run forwards, so a quarter of the way gives 2.5.
    Advance(100.25f, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 100);
    EXPECT_FLOAT_EQ(value.v, 2.5f);
    // At 137.75 s the backward loop is three quarters done, so the value is 10 x (1 - 0.75) = 2.5.
    // The loop count has to grow by 37 in this one tick; advancing at most one loop per frame
    // would break both the count and the direction.
    scene.Tick(37.5f);  // one long frame crosses many loops: 137.75 s, loop 137 runs backwards
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 137);
    EXPECT_FLOAT_EQ(value.v, 2.5f);
    EXPECT_EQ(completes, 0);

    t.Complete();  // the end of the loop it is in: back at the start
    EXPECT_EQ(value.v, 0);
    EXPECT_EQ(completes, 1);
}

// Each case ends the same tween at a quarter of its way by a different route. The three that
// complete must land on 10 with one callback, while a plain kill must stay at 2.5 with none, even
// when Complete is called on the dead handle afterwards.
TEST_F(TweenTest, OnCompleteFiresOnceHoweverTheTweenEnds) {
    struct Case { const char* name; int howToEnd; int expectedCompletes; float expectedValue; };
    // 0: runs out; 1: Complete, twice; 2: Kill(true) then Complete; 3: Kill(false)
    const Case cases[] = {{"runs out", 0, 1, 10}, {"complete", 1, 1, 10}, {"kill completing", 2, 1, 10},
                          {"kill", 3, 0, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value value;
        int completes = 0, updatesAfterEnd = 0;
        bool ended = false;
        // ended is set inside OnComplete, so an update that arrives later is counted. This fixes
        // the order on the last step: if OnUpdate fires for it, it must do so before OnComplete.
        // In the plain kill case ended stays false, and there the unchanged value is what proves
        // that the tween stopped.
        Tween t = TweenValue(box, value, 10, 1).OnComplete([&] { ++completes; ended = true; }).OnUpdate([&] {
            if (ended) ++updatesAfterEnd;
        });
        Advance(0.25f);
        if (c.howToEnd == 0) Advance(1);
        if (c.howToEnd == 1) { t.Complete(); t.Complete(); }
        if (c.howToEnd == 2) { t.Kill(true); t.Complete(); }
        if (c.howToEnd == 3) { t.Kill(); t.Complete(); }
        Advance(2);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(value.v, c.expectedValue);
        EXPECT_EQ(updatesAfterEnd, 0);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, KillingATargetStopsOnlyItsTweens) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        Node* other = scene.Root()->AddChild("Other");
        Node* child = box->AddChild("Child");
        Value mine, mineToo, theirs, childs;
        int completes = 0;
        TweenValue(box, mine, 10, 1).OnComplete([&] { ++completes; });
        TweenValue(box, mineToo, 10, 1).SetLoops(-1);
        TweenValue(other, theirs, 10, 1);
        TweenValue(child, childs, 10, 1);
        Advance(0.5f);
        EXPECT_TRUE(IsTweening(box));

        // Counts the two tweens owned by box, not those of its child or of the other node. When
        // completing, the endless one also jumps to 10, the end of its current loop; completes
        // still ends at 1 because only the first tween has a callback.
        EXPECT_EQ(KillTweens(box, complete), 2);
        EXPECT_FALSE(IsTweening(box));
        EXPECT_EQ(mine.v, complete ? 10 : 5);
        EXPECT_EQ(mineToo.v, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
        Advance(0.25f);
        EXPECT_EQ(mine.v, complete ? 10 : 5) << "a killed tween writes nothing more";
        EXPECT_EQ(theirs.v, 7.5f);
        EXPECT_EQ(childs.v, 7.5f) << "a child's tweens are its own";
        EXPECT_EQ(KillTweens(box), 0);
        // The tweens on these two nodes are still running and hold references to theirs and
        // childs, which go out of scope with this pass of the loop. Destroying the owners and
        // ticking once, with no time added, ends those tweens while the values still exist.
        other->Destroy();
        child->Destroy();
        scene.Tick(0);
    }
}

TEST_F(TweenTest, TimeScaleDrivesGameTimeTweensButNotRealTimeOnes) {
    Value game, real;
    TweenValue(box, game, 10, 1);
    TweenValue(box, real, 10, 1).SetUpdate(true);
    // The scale is set after both tweens are created, so it has to act on tweens that are already
    // running and not be fixed at creation.
    scene.SetTimeScale(0);
    Advance(0.5f);
    EXPECT_EQ(game.v, 0) << "frozen game time: the tween stands still";
    // Four frames pass at scale zero, yet the count is one: a frame that brings no game time must
    // not write the same value again.
    EXPECT_EQ(game.writes, 1) << "only its start value, written once";
    EXPECT_EQ(real.v, 5) << "a pop-up over the frozen game still animates";
    scene.SetTimeScale(0.5f);
    Advance(0.5f);
    // Half a second of real time at scale 0.5 is 0.25 s of game time, hence 2.5. The real-time
    // tween ignores both scales and has used up its full second.
    EXPECT_EQ(game.v, 2.5f);
    EXPECT_EQ(real.v, 10);
}

// Three kinds of tween run on a child whose parent is destroyed, so the death of a whole subtree
// has to reach them, not just that of the node named in Destroy. Two of them are endless and could
// not have ended by running out.
TEST_F(TweenTest, DestroyedNodesTweensDieWithoutTouchingIt) {
    Node* parent = scene.Root()->AddChild("PopUp");
    Node* child = parent->AddChild("Label");
    int writes = 0, completes = 0;
    // Writes go through the node, so a write after it is freed is a use after free.
    auto setter = [child, &writes](float v) { child->groupAlpha = v; ++writes; };
    Tween t = DoFloat(child, [child] { return child->groupAlpha; }, setter, 0, 1).OnComplete([&] { ++completes; });
    Tween scale = DoScale(child, 2, 1).SetLoops(-1, LoopType::Yoyo);
    Tween jump = DoLocalJump(child, {0, 3}, 10, 1, 0.3f).SetLoops(-1, LoopType::Yoyo);
    Advance(0.25f);
    // Taken before the destroying frame so that the last write can be told apart: tweens still
    // step during that frame, and the nodes go at its end, hence the plus one below.
    int writesBefore = writes;

    parent->Destroy();  // deferred to the end of the frame
    scene.Tick(0.125f);
    EXPECT_EQ(scene.Find("PopUp"), nullptr);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(jump.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    // Long enough for the one-second tween to have completed had it survived. completes staying at
    // zero shows that losing the owner kills a tween without completing it.
    Advance(2);
    EXPECT_EQ(writes, writesBefore + 1) << "the frame it was destroyed in, nothing after";
    EXPECT_EQ(completes, 0);
    t.Complete();  // a stale handle is harmless
    jump.Restart();
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ATweenOnAHiddenNodeRunsToItsEnd) {
    box->SetActive(false);
    DoScaleX(box, 1, 0.3f).SetEase(Ease::OutBack);
    // The tween runs out while the box is still hidden. Showing the box afterwards must find the
    // end value in place, not a tween that was held back and now resumes.
    Advance(0.5f);
    box->SetActive(true);
    EXPECT_EQ(box->localScale.x, 1);
    EXPECT_FALSE(IsTweening(box));
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Value value;
    Tween t = TweenValue(box, value, 10, 1).SetDelay(0.25f);
    Advance(0.5f);
    EXPECT_EQ(value.v, 2.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Advance(1);
    EXPECT_EQ(value.v, 2.5f);
    t.Play();
    Advance(0.25f);
    EXPECT_EQ(value.v, 5);
    // The start value read the first time is kept: the value goes from 5 back to 0 at once, before
    // a tick. Reading the start again here would begin from 5. The next 0.5 s then divide into
    // 0.25 s of delay and 0.25 s of motion.
    t.Restart();  // back to the start value; the delay runs again
    EXPECT_EQ(value.v, 0);
    Advance(0.5f);
    EXPECT_EQ(value.v, 2.5f);
}

// Plain TEST instead of the fixture, because the scene has to be destroyed while a handle to one
// of its tweens lives on. The chained setters on the empty handle also have to return something
// that can be called further.
TEST(TweenHandle, EmptyAndOrphanedHandlesIgnoreEveryCall) {
    Tween empty;
    EXPECT_FALSE(empty.SetEase(Ease::OutBack).SetLoops(3).IsActive());
    empty.Kill(true);
    empty.Restart();

    Tween orphan;
    {
        Scene scene("Gone");
        Node* n = scene.Root()->AddChild("N");
        orphan = DoFade(n, 0, 1);
        EXPECT_TRUE(orphan.IsActive());
    }
    orphan.Complete();
    orphan.Play();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(orphan.Target(), nullptr);

    Node loose("NoScene");
    EXPECT_FALSE(DoFade(&loose, 0, 1).IsActive()) << "a node outside any scene gets no tween";
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Value a, b;
    Tween first = TweenValue(box, a, 10, 0.5f);
    // The tween kills itself from its own update callback, so the system must cope with an entry
    // dying while it is being stepped. The callback refers to first, which therefore has to stay
    // in scope while the tween lives.
    first.OnUpdate([&] { if (a.v >= 5) first.Kill(); });
    TweenValue(box, b, 10, 0.25f).OnComplete([&] {
        // Started inside the tween pass: it starts moving on the next frame.
        TweenValue(box, b, 0, 0.25f);
    });
    Advance(0.25f);
    EXPECT_EQ(a.v, 5);
    EXPECT_FALSE(first.IsActive());
    // The follow-up tween was created during this very frame. Had it been stepped in the same
    // pass, b would already have moved away from 10.
    EXPECT_EQ(b.v, 10);
    Advance(0.125f);
    EXPECT_EQ(b.v, 5);
    Advance(0.125f);
    EXPECT_EQ(b.v, 0);
}

// A sequence that turns a page over 0.7 s, waits 0.7 s and puts the page back:
// the tween must have finished before the sequence resumes, or its last frame
// would turn the page again after it was put back.
class PageTurner : public Component {
public:
    // The three places from which a turn can begin: a component's Start, a sequence that is being
    // resumed, and code that runs between two ticks. Each meets the frame at a different point, so
    // the tween and the wait could be given their first time step differently.
    enum class From { Start, RunningSequence, OutsideTheFrame };
    From from = From::Start;
    // -1 lies outside the 0 to 90 turn, so a sequence that never resumed cannot pass for a
    // finished or an untouched page.
    float rotationSeenAfterWait = -1;

    void Start() override {
        if (from == From::Start) Turn();
        if (from == From::RunningSequence) StartSequence(TurnLater());
    }
    // Tween and sequence are started together with the same 0.7 s, so they fall due on the same
    // frame and only the order within that frame decides the outcome.
    void Turn() {
        DoLocalRotate(GetNode(), {0, 90, 0}, 0.7f).SetEase(Ease::Linear);
        StartSequence(PutBackAfterTheTurn());
    }

private:
    // Waits one frame first, so that Turn is called from a resumed sequence and not from Start
    // itself.
    Task TurnLater() {
        co_await NextFrame();
        Turn();
    }
    Task PutBackAfterTheTurn() {
        co_await WaitSeconds(0.7f);
        rotationSeenAfterWait = GetNode()->localRotation.y;
        GetNode()->localRotation = {0, 0, 0};
    }
};

TEST_F(TweenTest, ASequenceWaitingOutATweenOfTheSameLengthFindsItFinished) {
    using From = PageTurner::From;
    for (From from : {From::Start, From::RunningSequence, From::OutsideTheFrame}) {
        // Each step divides 0.7 s evenly on paper, into 42, 21, 7 and 2 frames. The due time
        // therefore falls on a frame boundary, where rounding could tip the tween and the wait to
        // different frames if they kept time differently.
        for (float step : {1 / 60.f, 1 / 30.f, 0.1f, 0.35f}) {
            SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(from) << ", step " << step);
            Node* page = scene.Root()->AddChild("Page");
            auto* turner = page->AddComponent<PageTurner>();
            turner->from = from;
            scene.Tick(step);
            if (from == From::OutsideTheFrame) turner->Turn();
            // Sixty frames of the shortest step make a full second, enough for the wait to end
            // with frames to spare. In those a late tween step would turn the page again and fail
            // the zero check.
            for (int i = 0; i < 60; ++i) scene.Tick(step);
            EXPECT_EQ(turner->rotationSeenAfterWait, 90);
            EXPECT_EQ(page->localRotation.y, 0);
            page->Destroy();
            scene.Tick(0);
        }
    }
}

}  // namespace
}  // namespace eng
