// The order in which components hear about their scene: creation, start, frames,
// showing and hiding, destruction.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace {

using eng::Node;
using Events = std::vector<std::string>;

/// Writes every hook it hears as "<node>.<hook>".
class Recorder : public eng::Component {
public:
    explicit Recorder(Events& log) : log_(log) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted before the callback runs, so whatever the callback triggers is logged after this
        // node's own Update.
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { log_.push_back(GetNode()->Name() + "." + hook); }
    Events& log_;
};

/// Root canvas "C" with A (child A1) and B, each with a Recorder.
class Lifecycle : public ::testing::Test {
protected:
    // C carries no Recorder, so it never appears in the expected lists.
    Lifecycle() : scene("Life") {
        Node* c = scene.Root()->AddChild("C");
        a = Add(c, "A");
        a1 = Add(a, "A1");
        b = Add(c, "B");
    }
    Node* Add(Node* parent, const char* name) {
        Node* n = parent->AddChild(name);
        n->AddComponent<Recorder>(log);
        return n;
    }
    // Empties the log as it returns it, so each call yields only the events since the previous
    // one.
    Events Take() {
        Events out;
        out.swap(log);
        return out;
    }
    // Declared before scene and therefore destroyed after it: the Recorders hold a reference to
    // this log and may still write to it while the scene is torn down.
    Events log;
    eng::Scene scene;
    Node *a, *a1, *b;
};

// Each hook passes over the whole tree, parent before child and siblings in order, before the next
// hook begins. The log is read after both Begin and Tick, so the test does not pin down which of
// the two sends which hook.
TEST_F(Lifecycle, EveryAwakeComesBeforeAnyStartAndUpdatesFollowTreeOrder) {
    scene.Begin();
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A1.Awake", "B.Awake", "A.Enable", "A1.Enable", "B.Enable", "A.Start",
                              "A1.Start", "B.Start", "A.Update", "A1.Update", "B.Update"}));
}

TEST_F(Lifecycle, ShowingAndHidingNotifyOnlyNodesWhoseStateChanges) {
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    struct Step {
        const char* what;
        std::function<void()> act;
        Events expected;
    };
    // The steps share one scene, and each starts from the state the last one left. Hiding A1 under
    // the hidden A logs nothing but still changes A1's own flag, which is why showing A then
    // enables A alone. In the same way B's disabled component stays silent while its node is
    // hidden and shown.
    const Step steps[] = {
        {"hide parent: children first", [&] { a->SetActive(false); }, {"A1.Disable", "A.Disable"}},
        {"hide again", [&] { a->SetActive(false); }, {}},
        {"hide under hidden parent", [&] { a1->SetActive(false); }, {}},
        {"show parent: child stays hidden", [&] { a->SetActive(true); }, {"A.Enable"}},
        {"show child", [&] { a1->SetActive(true); }, {"A1.Enable"}},
        {"show a shown node", [&] { a1->SetActive(true); }, {}},
        {"disable a component", [&] { b->GetComponent<Recorder>()->SetEnabled(false); }, {"B.Disable"}},
        {"hide node of a disabled component", [&] { b->SetActive(false); }, {}},
        {"show it: still disabled", [&] { b->SetActive(true); }, {}},
        {"frame skips the disabled one", [&] { scene.Tick(0.016f); }, {"A.Update", "A1.Update"}},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Take(), s.expected) << s.what;
    }
}

// Hidden before Begin, B hears nothing until it is shown. Awake and Enable then come inside
// SetActive itself, while Start waits for the next Tick, where it precedes even the Update of A, a
// node earlier in the tree.
TEST_F(Lifecycle, ANodeHiddenAtTheStartWakesWhenFirstShown) {
    b->SetActive(false);
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    b->SetActive(true);
    EXPECT_EQ(Take(), (Events{"B.Awake", "B.Enable"}));
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"B.Start", "A.Update", "A1.Update", "B.Update"})) << "starts come before updates";
}

TEST_F(Lifecycle, AComponentAddedToARunningSceneWakesAtOnceAndStartsNextFrame) {
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    Node* late = a->AddChild("Late");
    // Late is the last child of A, so its updates fall after A1 and before B, although it was
    // added after B.
    late->AddComponent<Recorder>(log);
    EXPECT_EQ(Take(), (Events{"Late.Awake", "Late.Enable"}));
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"Late.Start", "A.Update", "A1.Update", "Late.Update", "B.Update"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    // Destroy only marks the node: the callback can go on using the tree, and A1 can still be
    // found by path. The mark already counts for updates, though, so A1 loses its turn in this
    // very frame while B keeps its own.
    a->GetComponent<Recorder>()->onUpdate = [&] {
        a->Destroy();
        EXPECT_NE(scene.Find("C/A/A1"), nullptr) << "still there during the frame";
    };
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Update", "A1.Disable", "A1.Destroy", "A.Disable", "A.Destroy"}))
        << "A1 goes with A: no update once marked; at the end of the frame, children first";
    EXPECT_EQ(scene.Find("C/A"), nullptr);
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"B.Update"}));
}

TEST_F(Lifecycle, UpdatesFollowTheTreeAsItIsChanged) {
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    struct Step {
        const char* what;
        std::function<void()> change;
        Events updates;
    };
    // The changes build on one another. Switching off B's component silences B alone and A1, by
    // then its child, still updates; hiding the node B silences both.
    const Step steps[] = {
        {"nothing changed", [] {}, {"A.Update", "A1.Update", "B.Update"}},
        {"A after B", [&] { a->SetSiblingIndex(1); }, {"B.Update", "A.Update", "A1.Update"}},
        {"A1 moved under B", [&] { a1->SetParent(b); }, {"B.Update", "A1.Update", "A.Update"}},
        {"B switched off", [&] { b->GetComponent<Recorder>()->SetEnabled(false); }, {"A1.Update", "A.Update"}},
        {"B switched on", [&] { b->GetComponent<Recorder>()->SetEnabled(true); }, {"B.Update", "A1.Update", "A.Update"}},
        {"B hidden with A1", [&] { b->SetActive(false); }, {"A.Update"}},
    };
    for (const Step& s : steps) {
        s.change();
        // Without this, the Disable and Enable events of the change would mix with the updates
        // being compared.
        Take();  // what the change itself notified
        scene.Tick(0.016f);
        EXPECT_EQ(Take(), s.updates) << s.what;
    }
}

TEST_F(Lifecycle, AComponentHiddenByAnEarlierUpdateIsSkippedInThatFrame) {
    scene.Begin();
    scene.Tick(0.016f);
    Take();
    // A updates before B, so B is hidden before its turn and loses it at once.
    a->GetComponent<Recorder>()->onUpdate = [&] { b->SetActive(false); };
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Disable", "A1.Update"}));
    // The reverse is not symmetrical: B is enabled within the frame, yet gets no Update there even
    // though its place in the tree comes after A.
    a->GetComponent<Recorder>()->onUpdate = [&] { b->SetActive(true); };
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Enable", "A1.Update"})) << "shown mid-frame: from the next frame on";
    // With the callback cleared, B stays shown from the frame before and takes its usual place
    // again.
    a->GetComponent<Recorder>()->onUpdate = nullptr;
    scene.Tick(0.016f);
    EXPECT_EQ(Take(), (Events{"A.Update", "A1.Update", "B.Update"}));
}

}  // namespace
