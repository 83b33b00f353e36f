// Timed sequences (coroutines) and delayed calls: when they run, when they stand
// still and when they stop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/task.h"

namespace {

using Events = std::vector<std::string>;

// Steps a scene by hand and compares what coroutines and delayed calls did in each frame. Host is
// an empty component that owns both kinds; the fixture puts one on node N and begins the scene
// before a test body runs. Coroutines write into the shared log, delayed calls into variables
// local to a test. Time moves only through Tick, so the results follow from the frame lengths a
// test passes in.
struct Host : eng::Component {};

class Sequences : public ::testing::Test {
protected:
    Sequences() : scene("Seq") {
        node = scene.Root()->AddChild("N");
        host = node->AddComponent<Host>();
        scene.Begin();
    }
    /// Runs frames of `dt` and returns what was logged during each, one string per frame.
    std::vector<std::string> Frames(int count, float dt = 0.1f) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            // Cleared before the tick, so entries written by StartSequence itself, such as s0,
            // stay out of the first frame's string.
            log.clear();
            scene.Tick(dt);
            std::string f;
            for (auto& e : log) f += (f.empty() ? "" : " ") + e;
            out.push_back(f);
        }
        return out;
    }
    // The name is taken by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary would dangle after the first suspension.
    eng::Task Steps(std::string name, float wait) {
        log.push_back(name + "0");
        co_await eng::WaitSeconds(wait);
        log.push_back(name + "1");
        co_await eng::NextFrame();
        log.push_back(name + "2");
    }
    eng::Task Outer() {
        log.push_back("o0");
        co_await Steps("i", 0.15f);
        log.push_back("o1");
    }

    // Declared before the scene and so destroyed after it: coroutines still suspended there write
    // here through the fixture.
    Events log;
    eng::Scene scene;
    eng::Node* node;
    Host* host;
};

TEST_F(Sequences, WaitsCountGameSecondsAndFrames) {
    EXPECT_NE(host->StartSequence(Steps("s", 0.25f)), 0);
    EXPECT_EQ(log, Events{"s0"}) << "runs to its first wait at once";
    // Elapsed time is 0.1, 0.2, then 0.3, so the 0.25 s wait ends in the third frame and NextFrame
    // resumes in the fourth.
    EXPECT_EQ(Frames(5), (std::vector<std::string>{"", "", "s1", "s2", ""}));
    EXPECT_EQ(host->RunningSequenceCount(), 0);
}

TEST_F(Sequences, ANestedSequenceRunsInsideItsParentAndHandsBackInTheSameFrame) {
    host->StartSequence(Outer());
    EXPECT_EQ(log, (Events{"o0", "i0"}));
    // The 0.15 s wait is over at 0.2 s, in the second frame. No frame is lost between the inner
    // end and the outer continuation.
    EXPECT_EQ(Frames(4), (std::vector<std::string>{"", "i1", "i2 o1", ""}));
}

TEST_F(Sequences, AtTimeScaleZeroGameTimeWaitsStandStill) {
    host->StartSequence(Steps("s", 0.05f));
    struct Waiter {
        static eng::Task Real(Events& log) {
            co_await eng::WaitRealSeconds(0.15f);
            log.push_back("real");
        }
    };
    host->StartSequence(Waiter::Real(log));
    bool fired = false;
    host->Invoke("late", 0.05f, [&] { fired = true; });
    scene.SetTimeScale(0);
    // Each frame still counts 0.1 s of real time, so the 0.15 s wait ends in the second. The other
    // two, both due after 0.05 s of game time, wait until the scale is 1 again.
    EXPECT_EQ(Frames(3), (std::vector<std::string>{"", "real", ""})) << "real-time waits still run";
    EXPECT_FALSE(fired);
    EXPECT_TRUE(host->IsInvoking("late"));
    scene.SetTimeScale(1);
    EXPECT_EQ(Frames(2), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_TRUE(fired);
}

TEST_F(Sequences, HidingOrDestroyingTheNodeStopsItsSequences) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        eng::Node* n = scene.Root()->AddChild("M");
        Host* h = n->AddComponent<Host>();
        int id = h->StartSequence(Steps("s", 0.05f));
        ASSERT_TRUE(h->IsSequenceRunning(id));
        if (destroy) n->Destroy();
        else n->SetActive(false);
        EXPECT_EQ(Frames(3), (std::vector<std::string>{"", "", ""}));
        if (destroy) continue;  // n and h are gone
        EXPECT_FALSE(h->IsSequenceRunning(id));
        n->SetActive(true);
        Frames(2);
        EXPECT_FALSE(h->IsSequenceRunning(id)) << "showing again does not revive it";
        // In the first round this sequence stays alive on the shown M while the second round runs.
        // Its 1 s wait outlasts that round's three frames of 0.1 s, so it adds nothing to the log
        // compared there.
        EXPECT_NE(h->StartSequence(Steps("again", 1)), 0) << "but new ones may start";
    }
}

TEST_F(Sequences, ASequenceCannotStartOnAHiddenNode) {
    node->SetActive(false);
    // The argument creates the coroutine, but its body runs only once started, so a refused start
    // leaves even s0 unlogged.
    EXPECT_EQ(host->StartSequence(Steps("s", 0)), 0);
    EXPECT_EQ(log, Events{});
}

TEST_F(Sequences, DelayedCallsFireCancelAndRepeatByName) {
    Events calls;
    host->Invoke("once", 0.25f, [&] { calls.push_back("once"); });
    host->Invoke("cancelled", 0.1f, [&] { calls.push_back("cancelled"); });
    host->InvokeRepeating("tick", 0.1f, 0.2f, [&] { calls.push_back("tick"); });
    EXPECT_TRUE(host->IsInvoking("once"));
    EXPECT_FALSE(host->IsInvoking("nobody"));
    host->CancelInvoke("cancelled");
    EXPECT_FALSE(host->IsInvoking("cancelled"));

    std::vector<Events> perFrame;
    for (int i = 0; i < 6; ++i) {
        calls.clear();
        scene.Tick(0.1f);
        perFrame.push_back(calls);
    }
    // tick is due at 0.1, 0.3 and 0.5 s and once at 0.25 s, so both land in the third frame.
    EXPECT_EQ(perFrame, (std::vector<Events>{{"tick"}, {}, {"once", "tick"}, {}, {"tick"}, {}}));
    EXPECT_FALSE(host->IsInvoking("once"));
    EXPECT_TRUE(host->IsInvoking("tick"));

    node->SetActive(false);  // delayed calls go on while the node is hidden
    calls.clear();
    // After 0.6 s the next tick is due at 0.7 s. This step reaches 0.8 s and runs it once, short
    // of the one at 0.9 s.
    scene.Tick(0.2f);
    EXPECT_EQ(calls, Events{"tick"});
    host->CancelInvoke("tick");
    scene.Tick(1);
    EXPECT_EQ(calls, Events{"tick"});
}

TEST_F(Sequences, DelayedCallsRunInTreeOrderAndOneGivenDuringTheStepJoinsItWhenItComesLater) {
    // N (the fixture's host), then X and Y below the root, X with a hidden child H.
    eng::Node* x = scene.Root()->AddChild("X");
    Host* hx = x->AddComponent<Host>();
    eng::Node* hidden = x->AddChild("H");
    Host* hh = hidden->AddComponent<Host>();
    eng::Node* y = scene.Root()->AddChild("Y");
    Host* hy = y->AddComponent<Host>();
    scene.Tick(0.1f);
    hidden->SetActive(false);  // awoken once: its calls run while it is hidden

    Events calls;
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // X's call hands out three more: one to a later component (Y), one to an
    // earlier one (N) and one to a hidden one further down (H).
    hx->Invoke("x", 0.05f, [&] {
        calls.push_back("x");
        hy->Invoke("y", 0, note("y"));
        host->Invoke("n", 0, note("n"));
        hh->Invoke("h", 0, note("h"));
    });
    scene.Tick(0.1f);
    // H is a child of X and so comes before Y, which is why h runs first although y was given
    // first.
    EXPECT_EQ(calls, (Events{"x", "h", "y"})) << "those later in the tree run in the same step";
    calls.clear();
    scene.Tick(0.1f);
    EXPECT_EQ(calls, Events{"n"}) << "the earlier one waits for the next frame";

    // Order follows the tree as it is now: Y moved first, then X, then N.
    y->SetSiblingIndex(0);
    x->SetSiblingIndex(1);
    // Requested as n, x, y, the reverse of the expected result, so request order cannot pass for
    // tree order.
    for (auto [h, name] : {std::pair{host, "n"}, std::pair{hx, "x"}, std::pair{hy, "y"}}) h->Invoke(name, 0, note(name));
    calls.clear();
    scene.Tick(0.1f);
    EXPECT_EQ(calls, (Events{"y", "x", "n"}));
    calls.clear();
    scene.Tick(0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Sequences, RunningSequencesFollowTheTreeFrameAfterFrameAsNodesMoveAndAppear) {
    // Sequences that step every frame stay listed across frames; the step must still
    // follow the tree as it is in each frame, and one that was listed before its node
    // was first shown joins in its place once shown.
    auto forever = [this](std::string name) -> eng::Task {
        for (;;) {
            co_await eng::NextFrame();
            log.push_back(name);
        }
    };
    // Listed first, though hidden and last in the tree; the others listed against the
    // tree's order.
    eng::Node* later = scene.Root()->AddChild("d");
    later->SetActive(false);
    later->AddComponent<Host>()->Invoke("d", 0, [this] { log.push_back("d"); });
    std::vector<eng::Node*> nodes;
    std::vector<Host*> hosts;
    for (const char* name : {"a", "b", "c"}) {
        nodes.push_back(scene.Root()->AddChild(name));
        hosts.push_back(nodes.back()->AddComponent<Host>());
    }
    later->SetSiblingIndex(4);
    for (int i = 2; i >= 0; --i) hosts[static_cast<size_t>(i)]->StartSequence(forever(nodes[static_cast<size_t>(i)]->Name()));
    EXPECT_EQ(Frames(2), (std::vector<std::string>{"a b c", "a b c"}));
    nodes[2]->SetSiblingIndex(0);
    EXPECT_EQ(Frames(2), (std::vector<std::string>{"c a b", "c a b"})) << "moved, and the next frame as it was";
    later->SetSiblingIndex(1);
    later->SetActive(true);
    EXPECT_EQ(Frames(2), (std::vector<std::string>{"c d a b", "c a b"}));
    nodes[0]->SetSiblingIndex(4);
    EXPECT_EQ(Frames(1), (std::vector<std::string>{"c b a"}));
}

TEST_F(Sequences, OneJoiningTheStepAfterANodeMovedInItIsPlacedByTheTreeAsTheStepBegan) {
    // N, A with its child A1, then B with two components; each case changes the tree
    // during A's call, then A's call hands A1 a call of its own: A1 came after A when
    // the step began, so it runs in that step, whatever the tree looks like by then.
    struct Case {
        const char* what;
        std::function<void(eng::Node* n, eng::Node* a, eng::Node* a1, eng::Node* b)> change;
    };
    const std::vector<Case> cases = {
        {"nothing moves", [](eng::Node*, eng::Node*, eng::Node*, eng::Node*) {}},
        {"A1 moves before A", [](eng::Node* n, eng::Node*, eng::Node* a1, eng::Node*) { a1->SetParent(n); }},
        {"B moves first", [](eng::Node*, eng::Node*, eng::Node*, eng::Node* b) { b->SetSiblingIndex(0); }},
        {"a node is added before A1",
         [](eng::Node*, eng::Node* a, eng::Node*, eng::Node*) { a->AddChild("A0")->SetSiblingIndex(0); }},
    };
    for (const Case& c : cases) {
        eng::Scene s("Join");
        eng::Node* n = s.Root()->AddChild("N");
        n->AddComponent<Host>();
        eng::Node* a = s.Root()->AddChild("A");
        eng::Node* a1 = a->AddChild("A1");
        eng::Node* b = s.Root()->AddChild("B");
        Host* ha = a->AddComponent<Host>();
        Host* ha1 = a1->AddComponent<Host>();
        Host* hb1 = b->AddComponent<Host>();
        Host* hb2 = b->AddComponent<Host>();
        s.Begin();
        s.Tick(0.1f);
        Events calls;
        auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
        ha->Invoke("a", 0, [&] {
            calls.push_back("a");
            c.change(n, a, a1, b);
            ha1->Invoke("a1", 0, note("a1"));
        });
        hb2->Invoke("b2", 0, note("b2"));
        hb1->Invoke("b1", 0, note("b1"));
        s.Tick(0.1f);
        EXPECT_EQ(calls, (Events{"a", "a1", "b1", "b2"})) << c.what;
        calls.clear();
        s.Tick(0.1f);
        EXPECT_TRUE(calls.empty()) << c.what;
    }
}

TEST_F(Sequences, ATimerOnANodeDestroyedDuringTheStepDoesNotRun) {
    eng::Node* x = scene.Root()->AddChild("X");
    Host* hx = x->AddComponent<Host>();
    Events calls;
    // N comes before X in the tree, so X is destroyed while its own call, due in the same step,
    // has yet to run.
    host->Invoke("kill", 0, [&] {
        calls.push_back("kill");
        x->Destroy();
    });
    hx->Invoke("x", 0, [&] { calls.push_back("x"); });
    hx->StartSequence(Steps("s", 0.05f));
    log.clear();
    scene.Tick(0.1f);
    EXPECT_EQ(calls, Events{"kill"});
    EXPECT_TRUE(log.empty()) << "its sequence did not step either";
    EXPECT_EQ(scene.Find("X"), nullptr);
    scene.Tick(0.1f);
    EXPECT_EQ(calls, Events{"kill"});
}

}  // namespace
