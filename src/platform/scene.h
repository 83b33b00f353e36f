#pragma once
// A scene owns a tree of nodes and drives the lifecycle of their components, their
// sequences and delayed calls, and the per-frame systems (tweens...), on one clock.
//
// Frame order (Tick):
//   1. Start for every active component that has not started yet
//   2. Update for every active component, in tree order
//   3. systems (tweens, ...), in the order they were created
//   4. sequences, then delayed calls, of every component, in tree order
//   5. deferred destruction of nodes marked with Node::Destroy (once marked, a node
//      and its subtree get no further Update, sequence step or delayed call)
// Nodes and components added during a frame join the walk from the next frame on.
//
// Steps 1, 2 and 4 do not walk the tree every frame: the list of active components
// is kept until something changes it (a node shown or hidden, added, moved or
// marked for destruction, a component added or switched), only components whose
// class has its own Update are called, and the components with sequences or
// delayed calls are listed as they get them. The order stays the tree order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_time.h"
#include "platform/node.h"

namespace eng {

class Component;

/// A per-frame service that lives with the scene (tweens, input, ...).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void Update(const FrameTime& time) = 0;
    /// Called for every node about to be freed, before it is removed.
    virtual void OnNodeDestroyed(Node* /*node*/) {}
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    /// The invisible root; the canvases are its children.
    Node* Root() { return root_.get(); }
    /// Finds a node by path from the root: "PopUpCanvas/PopUpParent/BagPopUp".
    Node* Find(std::string_view path) const;
    /// All nodes with the tag, in tree order.
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;

    /// Creation phase: every component on a shown node gets Awake, then every one
    /// gets OnEnable. Start follows on the first Tick. Call once, after building.
    void Begin();
    bool Running() const { return running_; }

    /// Advances one frame by `realDeltaSeconds` of real time.
    void Tick(float realDeltaSeconds);

    /// App went to the background (true) or came back (false).
    void AppPause(bool paused);
    /// The window lost (false) or got back (true) the keyboard focus.
    void AppFocus(bool focused);
    /// App is quitting: OnAppQuit on every component (shown or not... awoken ones).
    void AppQuit();

    /// A problem met while the scene was built that keeps the game from starting (a
    /// broken data table). The scene shows it itself; a headless run ends non-zero.
    void SetStartError(std::string message) { startError_ = std::move(message); }
    const std::string& StartError() const { return startError_; }

    const FrameTime& Time() const { return time_; }
    float TimeScale() const { return time_.timeScale; }
    void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }

    /// The system of type T, created on first use.
    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        const size_t slot = SystemSlot<T>();
        if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = sys.get();
        systems_.push_back(std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        // Asked for by many components every frame (the back key, the input router):
        // a slot per type, not a lookup by type name.
        const size_t slot = SystemSlot<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

    /// Every component of shown nodes, in tree order (nodes first, then their
    /// components in the order added). Used by the draw pass and the input router.
    template <class Fn>
    void ForEachShownNode(Fn&& fn) { WalkShown(root_.get(), fn); }

    // Engine use ----------------------------------------------------------------
    void QueueDestroy(Node* n);
    void NotifyDestroyed(Node* n);
    bool InTick() const { return inTick_; }
    /// The tree's shape changed (a node added, moved, reordered or removed, a
    /// component added): the order of everything may have moved.
    void MarkStructureChanged() {
        ++structureVersion_;
        ++activeVersion_;
    }
    /// A node is about to move among its siblings or to another parent: the tree
    /// order of what is already there changes (unlike a node added or removed).
    void MarkOrderChanging();
    /// Which components are active may have changed (shown, hidden, enabled,
    /// disabled, marked for destruction).
    void MarkActiveChanged() { ++activeVersion_; }
    /// Counts changes of the tree's shape (see MarkStructureChanged).
    unsigned long long StructureVersion() const { return structureVersion_; }
    /// A component got sequences or delayed calls: it joins the timer step.
    void RegisterTimers(Component* c);
    void UnregisterTimers(Component* c);

private:
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    template <class Fn>
    static void WalkShown(Node* n, Fn& fn) {
        if (!n->ActiveSelf()) return;
        fn(n);
        for (int i = 0; i < n->ChildCount(); ++i) WalkShown(n->GetChild(i), fn);
    }
    void CollectActive(std::vector<Component*>& out);
    /// Every awoken, living component, shown or hidden, in tree order.
    void CollectAwoken(std::vector<Component*>& out);
    void FlushDestroys();
    /// Numbers every node in tree order unless nothing moved since the last time.
    void NumberNodes();
    /// Sort key of a component in the tree order of the last numbering.
    static unsigned long long OrderKey(const Component* c);
    /// a comes before b in the tree order of now (nodes first, then their components
    /// in the order added), found by climbing to where their branches meet.
    static bool TreeBefore(const Component* a, const Component* b);
    /// Gives this frame's timer step its keys, numbering the tree if it must, unless
    /// done already in this step.
    void KeyThePass();
    void RunTimers();

    std::string name_;
    std::string startError_;
    std::unique_ptr<Node> root_;
    FrameTime time_;
    bool running_ = false;
    bool inTick_ = false;
    std::vector<Node*> destroyQueue_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> bySlot_;  // systems_ by the slot of their type (nullptr: none yet)
    std::vector<Component*> walk_;      // the active components, kept between frames
    std::vector<Component*> updaters_;  // those of walk_ with their own Update
    unsigned long long structureVersion_ = 1, activeVersion_ = 1;
    unsigned long long walkVersion_ = 0;   // activeVersion_ when walk_ was collected
    unsigned long long numberedVersion_ = 0;  // structureVersion_ at the last numbering
    std::vector<Component*> timers_;    // components with sequences or delayed calls
    struct Timed {
        unsigned long long key;
        Component* c;
    };
    std::vector<Timed> pass_;           // this frame's timer step, in tree order
    std::vector<Component*> joined_;    // registered during the timer step
    bool inTimerPass_ = false;
    bool passKeyed_ = false;            // pass_ has its keys (the tree as the step began)
};

}  // namespace eng
