#pragma once
// A tween moves one value from where it is towards an end value over a number of
// seconds, shaped by an easing curve. Tweens live in the scene's TweenSystem
// (tween_system.h); the game starts them with the Do... helpers of tweens.h and
// keeps, at most, a Tween handle to configure or stop them:
//
//   DoScale(box, 1.1f, 0.25f).SetEase(Ease::OutBack);
//   Tween blink = DoFade(tip, 0.5f, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//   ...
//   blink.Kill();
//
// Timeline: the delay passes, then the start value is read (so a delayed tween
// starts from wherever the value is by then), then each loop runs `seconds` long.
// A finished tween sits exactly on its final value, fires OnComplete once and is
// removed; a killed one stops where it is and fires nothing. Handles outlive their
// tweens safely: on a finished, killed or discarded tween every call does nothing.

#include <functional>
#include <memory>

#include "platform/math.h"
#include "platform/tween/ease.h"

namespace eng {

/// How a tween with several loops runs each one after the first.
enum class LoopType {
    Restart,      ///< jump back to the start value and play forward again
    Yoyo,         ///< play forward, then backward (the ease mirrored in time), and so on
    Incremental,  ///< play forward again from where the last loop ended, adding the change each time
};

/// What a tween animates. Implementations read and write the real value; the
/// tween supplies the progress.
class TweenBody {
public:
    virtual ~TweenBody() = default;
    /// Playback starts (after the delay): read the start value. With `relative`,
    /// the end value given at creation is an offset from that start.
    virtual void Begin(bool relative) = 0;
    /// Sets the value at progress p: 0 is the start value and 1 the end value,
    /// exactly. Overshooting eases pass values outside [0, 1]; incremental loops
    /// add whole numbers (loop 2 runs from 1 to 2...).
    virtual void Apply(float p) = 0;
};

namespace detail {

/// The shared state of one tween. The TweenSystem owns it; handles only observe.
struct TweenState {
    std::unique_ptr<TweenBody> body;
    const void* target = nullptr;
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    float remaining = 0;  // seconds left in the current loop
    int loops = 1;       // -1: endless
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool begun = false;
    bool dead = false;
    long frame = -1;  // the frame it was last advanced in
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    /// Moves the tween on by dt seconds of its own clock and applies the value.
    void Advance(float dt);
    /// Jumps to the final value, fires OnUpdate and OnComplete, and dies.
    void Finish();
    /// Back to the start value and the start of the delay, playing.
    void Rewind();

private:
    void EnsureBegun();
    void ApplyAt(float t, int loop);
};

}  // namespace detail

/// Handle to a tween. Cheap to copy; an empty or expired handle ignores every call.
/// The setters return the handle so they chain; configure a tween right after
/// creating it (delay and relative have no effect once it has started).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// The easing curve (default Ease::OutQuad: quick start, soft landing).
    Tween SetEase(Ease ease) const;
    /// Seconds to wait, once, before the first loop starts.
    Tween SetDelay(float seconds) const;
    /// Number of loops; -1 (or any negative count) repeats for ever. 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// true: runs on real time, so it keeps going while the game is frozen at time
    /// scale 0 (pop-ups shown over a paused game). Default: game time.
    Tween SetUpdate(bool realTime) const;
    /// true: the end value is an offset from the start value ("move up by 50").
    Tween SetRelative(bool relative = true) const;
    /// Called once when the tween finishes, by itself or through Complete / Kill(true).
    /// Never called when the tween is killed without completing, or when its target
    /// node is destroyed.
    Tween OnComplete(std::function<void()> fn) const;
    /// Called after every frame's new value has been applied (and on the final one).
    Tween OnUpdate(std::function<void()> fn) const;

    /// Stops the tween. With `complete`, first jumps to its final value (an endless
    /// tween: the end of its current loop) and fires OnComplete.
    void Kill(bool complete = false) const;
    /// Same as Kill(true).
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Back to the start value (if it had started), the delay runs again, and plays.
    void Restart() const;

    /// Not yet finished or killed.
    bool IsActive() const;
    /// Active and not paused (a tween in its delay is playing).
    bool IsPlaying() const;
    /// Loops finished so far.
    int CompletedLoops() const;
    const void* Target() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

namespace detail {
// Offsets for relative tweens.
inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace detail

/// Tweens any value with a getter, a setter and a Lerp(T, T, float) overload.
template <class T>
class ValueTweenBody final : public TweenBody {
public:
    ValueTweenBody(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Begin(bool relative) override {
        start_ = getter_ ? getter_() : T{};
        if (relative) end_ = detail::Offset(start_, end_);
    }
    void Apply(float p) override {
        // The ends are set as given, free of interpolation rounding.
        if (p == 0) setter_(start_);
        else if (p == 1) setter_(end_);
        else setter_(Lerp(start_, end_, p));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace eng
