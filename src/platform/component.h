#pragma once
// Behaviour attached to a Node. The scene calls the hooks in a fixed order:
//
//   Awake        once, when the node is first shown in a running scene. During a
//                scene's build every component is awoken before any is started, so
//                Awake may register `instance` pointers and read tables, but must
//                not rely on another component having awoken.
//   OnEnable     after Awake, and every time the node becomes shown.
//   Start        once, before the component's first Update (all components built
//                with the scene start before the first frame's Updates).
//   Update       every frame while shown and enabled.
//   OnDisable    every time the node becomes hidden (its sequences stop first).
//   OnAppPause   the app went to the background (true) or came back (false).
//   OnAppFocus   the window lost the keyboard focus (false: another window took it)
//                or got it back (true); the app keeps running meanwhile.
//   OnAppQuit    the app is quitting: save what must be saved. Siblings still exist.
//   OnDestroy    once, when the node is destroyed; other nodes may already be gone.
//
// Hooks must not delete nodes directly: use Node::Destroy, which is deferred to the
// end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/task.h"

namespace eng {

class Node;
class Scene;
struct FrameTime;
class Drawable;
class Clipper;
class RaycastTarget;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDestroy() {}

    Node* GetNode() const { return node_; }
    Scene* GetScene() const;
    /// The frame's clock (game delta, real delta, time scale...).
    const FrameTime& Time() const;

    /// An enabled component on a shown node is "active": it updates and runs sequences.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool IsActiveAndEnabled() const;

    // ---- timed sequences --------------------------------------------------------
    /// Starts a sequence owned by this component and runs it up to its first wait.
    /// Returns an id for StopSequence, or 0 when the component is not active (the
    /// sequence is then discarded, as a hidden object cannot run one).
    int StartSequence(Task task);
    void StopSequence(int id);
    void StopAllSequences();
    bool IsSequenceRunning(int id) const;
    int RunningSequenceCount() const;

    // ---- delayed calls by name (game time) ------------------------------------
    /// Calls `fn` after `delay` seconds of game time. Several calls may share a name.
    /// Delayed calls keep running while the node is hidden; they die with the component.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `interval` seconds.
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& name) const;

    // ---- engine use -------------------------------------------------------------
    /// The node became shown: Awake on first showing, then OnEnable.
    void ShownFromTree();
    /// The node is about to be hidden: sequences stop, then OnDisable.
    void HiddenFromTree();
    /// Runs this frame's sequences and delayed calls (called by the scene).
    void TickTimers(float dt, float realDt);
    /// Destruction: OnDisable if shown, then OnDestroy; sequences and calls dropped.
    void DestroyFromTree();
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }
    /// False when the component's class keeps the base Update (nothing to call per
    /// frame). Set when the component is added to a node.
    bool WantsUpdate() const { return wantsUpdate_; }
    /// Holds a sequence or a delayed call (possibly finished, until the scene's next
    /// timer step tidies it up).
    bool HasTimers() const { return !sequences_.empty() || !delayed_.empty(); }

    // What the draw pass and the input router look for, found once per component
    // (null when the component is not one), so no frame or event casts.
    Drawable* AsDrawable() const { return RolesFound()->asDrawable_; }
    const Clipper* AsClipper() const { return RolesFound()->asClipper_; }
    const RaycastTarget* AsRaycastTarget() const { return RolesFound()->asRaycast_; }
    /// The pointer, key and move handler interfaces implemented, one bit each
    /// (pointer_events.h, key_events.h).
    unsigned HandlerBits() const { return RolesFound()->handlerBits_; }

private:
    friend class Node;
    friend class Scene;

    /// Tells the scene this component now has sequences or delayed calls to run.
    void NoteTimers();
    void MarkAwoken();
    const Component* RolesFound() const {
        if (!rolesFound_) FindRoles();
        return this;
    }
    void FindRoles() const;

    struct Delayed {
        std::string name;
        float remaining;
        float interval;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableSent_ = false;  // OnEnable delivered and not yet balanced by OnDisable
    bool wantsUpdate_ = true;
    bool inTimerRegistry_ = false;  // listed with the scene for the timer step
    unsigned long long awakeStamp_ = 0;  // order of awakening, for the timer step
    static unsigned long long awakeCounter_;
    mutable bool rolesFound_ = false;
    mutable unsigned handlerBits_ = 0;
    mutable Drawable* asDrawable_ = nullptr;
    mutable const Clipper* asClipper_ = nullptr;
    mutable const RaycastTarget* asRaycast_ = nullptr;
    struct Sequence {
        RunningTask task;
        bool stopped = false;
    };
    std::vector<std::unique_ptr<Sequence>> sequences_;
    bool steppingSequences_ = false;
    std::vector<Delayed> delayed_;
};

}  // namespace eng
