#include "platform/tween/tween.h"

#include <cmath>
#include <utility>

namespace eng {
namespace detail {

void TweenState::EnsureBegun() {
    if (begun) return;
    begun = true;
    body->Begin(relative);
}

void TweenState::ApplyAt(float t, int loop) {
    switch (loopType) {
        case LoopType::Restart: body->Apply(Evaluate(ease, t)); break;
        case LoopType::Yoyo:
            // Odd loops play the forward motion backwards in time.
            body->Apply(loop % 2 == 0 ? Evaluate(ease, t) : Evaluate(ease, 1 - t));
            break;
        case LoopType::Incremental: body->Apply(static_cast<float>(loop) + Evaluate(ease, t)); break;
    }
}

void TweenState::Advance(float dt) {
    if (dead || paused || !(dt >= 0)) return;
    // Frozen time changes nothing: no rewrite, no OnUpdate, no fresh rolling digits.
    if (dt == 0 && begun) return;
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > 0) return;
        dt = -delayLeft;  // what is left of this frame after the delay
        delayLeft = 0;
    }
    EnsureBegun();
    if (duration <= 0) {
        // Nothing to animate: a finite tween is done at once; an endless one just
        // holds its end value.
        if (loops >= 0) { Finish(); return; }
        ApplyAt(1, 0);
    } else {
        // Counted down like WaitSeconds counts, with the same float steps, so a tween
        // and a wait of the same length started together end in step.
        remaining -= dt;
        if (remaining <= 0) {
            double passed = 1 + std::floor(-static_cast<double>(remaining) / duration);
            if (loops >= 0 && completedLoops + passed >= loops) { Finish(); return; }
            completedLoops += static_cast<int>(passed);
            remaining = static_cast<float>(remaining + passed * duration);
            if (!(remaining > 0)) remaining = duration;
        }
        ApplyAt(1 - remaining / duration, completedLoops);
    }
    if (!dead && onUpdate) onUpdate();
}

void TweenState::Finish() {
    if (dead) return;
    EnsureBegun();
    dead = true;  // before any callback, so a callback cannot finish us twice
    if (loops < 0) {
        // Endless: the end of the loop it was in.
        ApplyAt(1, completedLoops);
    } else {
        ApplyAt(1, loops - 1);
    }
    // The callbacks stay where they are while they run (one may kill or complete
    // this very tween); they are freed with the state, after the frame's pass.
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
}

void TweenState::Rewind() {
    if (dead) return;
    if (begun) body->Apply(0);
    remaining = duration;
    completedLoops = 0;
    delayLeft = delay;
    paused = false;
}

}  // namespace detail

Tween Tween::SetEase(Ease ease) const {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto s = state_.lock(); s && !s->begun) {
        s->delay = seconds > 0 ? seconds : 0;
        s->delayLeft = s->delay;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (auto s = state_.lock()) {
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
    if (auto s = state_.lock()) s->realTime = realTime;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (auto s = state_.lock(); s && !s->begun) s->relative = relative;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    if (auto s = state_.lock(); s && !s->dead) s->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
    if (auto s = state_.lock(); s && !s->dead) s->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) const {
    auto s = state_.lock();
    if (!s || s->dead) return;
    if (complete) {
        s->Finish();
    } else {
        s->dead = true;
    }
}

void Tween::Complete() const { Kill(true); }

void Tween::Pause() const {
    if (auto s = state_.lock()) s->paused = true;
}

void Tween::Play() const {
    if (auto s = state_.lock()) s->paused = false;
}

void Tween::Restart() const {
    if (auto s = state_.lock()) s->Rewind();
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    return s && !s->dead;
}

bool Tween::IsPlaying() const {
    auto s = state_.lock();
    return s && !s->dead && !s->paused;
}

int Tween::CompletedLoops() const {
    auto s = state_.lock();
    return s ? s->completedLoops : 0;
}

const void* Tween::Target() const {
    auto s = state_.lock();
    return s ? s->target : nullptr;
}

}  // namespace eng
