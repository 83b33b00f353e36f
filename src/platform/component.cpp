/*
 * Drives a component through its life on a node: waking, enabling, hiding and destruction, plus
 * the sequences and delayed calls it owns. The tree's calls and SetEnabled share enableSent_,
 * which keeps OnEnable and OnDisable strictly paired whichever of them comes first. Starting a
 * sequence or delayed call registers the component with its scene, whose timer step then runs
 * TickTimers. Hooks and callbacks may call back into the component, so stopping and cancelling
 * mark entries, and lists being walked are tidied only after the walk.
 */
#include "platform/component.h"

#include <algorithm>

#include "platform/input/key_events.h"
#include "platform/input/pointer_events.h"
#include "platform/node.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"

namespace eng {

namespace {
// The clock handed out by Time() while the component has no scene, so callers get a valid
// reference.
const FrameTime kNoTime{};
}

unsigned long long Component::awakeCounter_ = 0;

// The scene was given a raw pointer to this component, so it must be taken off the timer list
// before the memory goes.
Component::~Component() {
    if (inTimerRegistry_ && node_ && node_->GetScene()) node_->GetScene()->UnregisterTimers(this);
}

// Stamps start at 1 and grow with each awakening, so a lower stamp means awoken earlier and 0
// means not awoken yet.
void Component::MarkAwoken() {
    awoken_ = true;
    awakeStamp_ = ++awakeCounter_;
}

// Runs on the first role query and caches the answers in mutable fields. The casts need the
// finished object: during the base constructor a dynamic_cast would not see the derived class's
// interfaces.
void Component::FindRoles() const {
    Component* self = const_cast<Component*>(this);
    asDrawable_ = dynamic_cast<Drawable*>(self);
    asClipper_ = dynamic_cast<const Clipper*>(this);
    asRaycast_ = dynamic_cast<const RaycastTarget*>(this);
    unsigned bits = 0;
    if (dynamic_cast<const PointerDownHandler*>(this)) bits |= kHandlerBit<PointerDownHandler>;
    if (dynamic_cast<const PointerUpHandler*>(this)) bits |= kHandlerBit<PointerUpHandler>;
    if (dynamic_cast<const PointerEnterHandler*>(this)) bits |= kHandlerBit<PointerEnterHandler>;
    if (dynamic_cast<const PointerExitHandler*>(this)) bits |= kHandlerBit<PointerExitHandler>;
    if (dynamic_cast<const PointerClickHandler*>(this)) bits |= kHandlerBit<PointerClickHandler>;
    if (dynamic_cast<const BeginDragHandler*>(this)) bits |= kHandlerBit<BeginDragHandler>;
    if (dynamic_cast<const DragHandler*>(this)) bits |= kHandlerBit<DragHandler>;
    if (dynamic_cast<const EndDragHandler*>(this)) bits |= kHandlerBit<EndDragHandler>;
    if (dynamic_cast<const ScrollHandler*>(this)) bits |= kHandlerBit<ScrollHandler>;
    if (dynamic_cast<const KeyHandler*>(this)) bits |= kHandlerBit<KeyHandler>;
    if (dynamic_cast<const MoveHandler*>(this)) bits |= kHandlerBit<MoveHandler>;
    handlerBits_ = bits;
    rolesFound_ = true;
}

// Does nothing without a node or scene, or when already listed, so it can be called after every
// addition.
void Component::NoteTimers() {
    if (inTimerRegistry_ || destroyed_ || !node_ || !HasTimers()) return;
    if (Scene* s = node_->GetScene()) s->RegisterTimers(this);
}

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

const FrameTime& Component::Time() const {
    Scene* s = GetScene();
    return s ? s->Time() : kNoTime;
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (Scene* s = GetScene()) s->MarkActiveChanged();
    if (!node_ || !awoken_ || !node_->ActiveInHierarchy()) return;
    // The flag changes before the hook runs, so a hook that calls SetEnabled again sees the new
    // state and no call is sent twice.
    if (e && !enableSent_) {
        enableSent_ = true;
        OnEnable();
    } else if (!e && enableSent_) {
        enableSent_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

void Component::ShownFromTree() {
    if (destroyed_) return;
    if (!awoken_) {
        // Marked before Awake runs, so being shown again from inside Awake does not wake it a
        // second time.
        MarkAwoken();
        Awake();
    }
    // Checked afresh because Awake may have changed things. If it calls SetEnabled(false) and then
    // SetEnabled(true), the second call already delivers OnEnable, and enableSent_ prevents
    // another here.
    if (enabled_ && !enableSent_ && node_->ActiveInHierarchy()) {
        enableSent_ = true;
        OnEnable();
    }
}

void Component::HiddenFromTree() {
    if (destroyed_) return;
    StopAllSequences();
    if (enableSent_) {
        enableSent_ = false;
        OnDisable();
    }
}

void Component::DestroyFromTree() {
    if (destroyed_) return;
    if (enableSent_) {
        enableSent_ = false;
        StopAllSequences();
        OnDisable();
    }
    // Set after OnDisable but before OnDestroy: from here StartSequence refuses new work, and a
    // nested destruction returns at once.
    destroyed_ = true;
    if (Scene* s = GetScene()) s->MarkActiveChanged();
    // A component that was never shown had no Awake, so it gets no OnDestroy either.
    if (awoken_) OnDestroy();
    // Catches sequences that OnDisable started, since the component did not yet count as destroyed
    // then.
    StopAllSequences();
    CancelAllInvokes();
    if (inTimerRegistry_)
        if (Scene* s = GetScene()) s->UnregisterTimers(this);
}

// ---- sequences -----------------------------------------------------------------

int Component::StartSequence(Task task) {
    if (!task.Valid() || destroyed_ || !node_ || !node_->ActiveInHierarchy()) return 0;
    // Each sequence has its own heap block, so the address of its stop flag, given to the task
    // below, holds when the vector grows.
    auto seq = std::make_unique<Sequence>(Sequence{RunningTask(task.Release()), false});
    Sequence* raw = seq.get();
    raw->task.SetStopFlag(&raw->stopped);
    sequences_.push_back(std::move(seq));
    NoteTimers();
    int id = raw->task.Id();
    // Runs to its first wait now, as callers expect the first step at once. While it
    // runs, stopping only marks entries, so `raw` stays valid.
    bool wasStepping = steppingSequences_;
    // The old value is restored afterwards because this may run inside another sequence's step.
    // Only the outermost call erases entries; a nested one leaves them to the loop still walking
    // the list.
    steppingSequences_ = true;
    bool alive = raw->task.Step(0, 0, /*first=*/true);
    steppingSequences_ = wasStepping;
    if (!alive) raw->stopped = true;
    // Read before the erase, which may free raw. A sequence that ends or is stopped in its first
    // step yields 0.
    bool running = !raw->stopped;
    if (!wasStepping)
        sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return s->stopped; }),
                         sequences_.end());
    return running ? id : 0;
}

void Component::StopSequence(int id) {
    for (auto& s : sequences_)
        if (s->task.Id() == id) s->stopped = true;
}

void Component::StopAllSequences() {
    for (auto& s : sequences_) s->stopped = true;
    if (!steppingSequences_) {
        // Frames can be freed at once unless one of them is the caller.
        sequences_.clear();
    }
}

// Stopped entries can stay listed until the next tidy-up, so being in the list is not enough to
// count as running.
bool Component::IsSequenceRunning(int id) const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [id](auto& s) { return s->task.Id() == id && !s->stopped && !s->task.Done(); });
}

int Component::RunningSequenceCount() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(),
                                          [](auto& s) { return !s->stopped && !s->task.Done(); }));
}

// ---- delayed calls ----------------------------------------------------------------

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    delayed_.push_back(Delayed{name, delay, -1.f, std::move(fn)});
    NoteTimers();
}

void Component::InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn) {
    // The floor keeps the interval from being negative, which TickTimers reads as a call that runs
    // once.
    delayed_.push_back(Delayed{name, delay, std::max(interval, 0.0001f), std::move(fn)});
    NoteTimers();
}

// Only marks the entries, since a callback may cancel while TickTimers walks the list by index.
void Component::CancelInvoke(const std::string& name) {
    for (auto& d : delayed_)
        if (d.name == name) d.cancelled = true;
}

void Component::CancelAllInvokes() {
    for (auto& d : delayed_) d.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) { return d.name == name && !d.cancelled; });
}

// Sequences step first and receive both clocks; delayed calls follow and count down in dt alone.
// Either part may destroy the component, which ends the work at the next check.
void Component::TickTimers(float dt, float realDt) {
    if (destroyed_) return;
    // Sequences: only while shown (hiding stops them anyway).
    if (!sequences_.empty()) {
        steppingSequences_ = true;
        // Sequences started during this step ran their first part already and
        // wait from the next frame on.
        size_t existing = sequences_.size();
        for (size_t i = 0; i < existing; ++i) {
            // Fetched by index each time because a step may start a sequence and grow the vector;
            // the Sequence itself does not move.
            Sequence* s = sequences_[i].get();
            if (s->stopped) continue;
            if (!s->task.Step(dt, realDt)) s->stopped = true;
            if (destroyed_) break;
        }
        steppingSequences_ = false;
        sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return s->stopped; }),
                         sequences_.end());
    }
    // Delayed calls: new ones added by a callback wait for the next frame.
    if (!delayed_.empty()) {
        size_t count = delayed_.size();
        for (size_t i = 0; i < count && !destroyed_; ++i) {
            if (delayed_[i].cancelled) continue;
            delayed_[i].remaining -= dt;
            if (delayed_[i].remaining > 0) continue;
            std::function<void()> fn = delayed_[i].fn;  // the vector may grow during the call
            if (delayed_[i].interval < 0) {
                // Marked as done before the call, so IsInvoking no longer counts it and the
                // callback can Invoke the same name again.
                delayed_[i].cancelled = true;
            } else {
                // Adding the interval keeps the overshoot, so the rhythm does not drift: 0.02
                // left, a dt of 0.05 and an interval of 1 give -0.03, then 0.97. However late it
                // is, a call runs at most once per tick.
                delayed_[i].remaining += delayed_[i].interval;
            }
            if (fn) fn();
        }
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled; }),
                       delayed_.end());
    }
}

}  // namespace eng
