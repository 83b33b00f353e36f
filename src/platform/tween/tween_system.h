#pragma once
// The scene's tween runner. Every frame it advances each tween by the frame's game
// time (or real time, for tweens set with SetUpdate(true)), in the order the tweens
// were created. So at time scale 0 every game-time tween stands still while
// real-time ones go on.
//
// When in the frame: after the components' Updates and before any sequence or
// delayed call resumes. A sequence (or Invoke) that waits out a tween therefore
// finds it finished and may put the value back, and the tween's last frame does
// not undo that. To get there the system keeps a small clock component on the
// scene root, whose own sequence is the first of every frame's sequence step.
//
// A tween started during a frame (in a Start, an Update, a sequence, a delayed call
// or another tween's callback) gets that frame's time: those started after the
// clock's pass catch up at the systems step. One started between frames joins the
// next frame. Either way it never ends after a wait of the same length started
// with it.
//
// Tweens keep running on hidden nodes (their values are just fields), so a pop-up
// hidden mid-animation is found in its final state when shown again. When a node is
// destroyed, the tweens targeting it die first, without callbacks: nothing ever
// touches a freed node.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene.h"
#include "platform/services/random.h"
#include "platform/tween/tween.h"

namespace eng {

class TweenSystem final : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// Starts a tween of `body` lasting `seconds` per loop. `target` (usually the
    /// Node it animates) is what KillTarget and node destruction match; it may be null.
    Tween Add(std::unique_ptr<TweenBody> body, float seconds, const void* target);

    /// Tweens any value from its current one (read when the tween starts) to `end`.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T end, float seconds, const void* target = nullptr) {
        return Add(std::make_unique<ValueTweenBody<T>>(std::move(getter), std::move(setter), end), seconds, target);
    }
    /// Calls `fn` every frame with a value going from `from` to `to`.
    Tween Virtual(float from, float to, float seconds, std::function<void(float)> fn, const void* target = nullptr);

    /// Kills every tween with this target; with `complete`, each first jumps to its
    /// final value and fires OnComplete. Returns how many were active.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    /// Tweens not yet finished or killed.
    int ActiveCount() const;

    /// Random numbers for shakes and scrambled digits. Seeded with a fixed value, so
    /// a run with the same inputs moves the same way; Seed to vary it.
    Random& Rng() { return rng_; }

    /// Advances by this frame's time every tween not yet advanced in this frame.
    /// Called by the scene-root clock, then by Update for the tweens started since.
    void AdvanceFrame(const FrameTime& time);

    void Update(const FrameTime& time) override;
    void OnNodeDestroyed(Node* node) override;

    Scene& GetScene() const { return scene_; }

private:
    Scene& scene_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    Random rng_;
    bool updating_ = false;
};

}  // namespace eng
