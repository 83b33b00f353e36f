/*
 * Keeps the scene's tweens in creation order and steps each at most once per frame number. Adding
 * a tween stores a shared state and returns a handle that only observes it. Killing just marks the
 * state dead; the entry leaves the list at the end of an AdvanceFrame pass, once that pass has
 * stopped indexing it.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/task.h"

namespace eng {

namespace {

constexpr std::uint32_t kDefaultSeed = 0x5eed7e3u;

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene), rng_(kDefaultSeed) {}

TweenSystem::~TweenSystem() = default;

Tween TweenSystem::Add(std::unique_ptr<TweenBody> body, float seconds, const void* target) {
    if (!body) return {};
    auto state = std::make_shared<detail::TweenState>();
    state->body = std::move(body);
    state->target = target;
    // Zero, negative and NaN lengths all become 0, which Advance treats as nothing to animate: a
    // finite tween then jumps to its end on its first step past the delay.
    state->duration = seconds > 0 ? seconds : 0;
    state->remaining = state->duration;
    tweens_.push_back(state);
    return Tween(state);
}

namespace {
class VirtualBody final : public TweenBody {
public:
    VirtualBody(float from, float to, std::function<void(float)> fn) : from_(from), to_(to), fn_(std::move(fn)) {}
    void Begin(bool relative) override {
        // From 10 with to 5, a relative tween ends at 15. The state calls Begin once, so loops and
        // restarts do not add the offset again.
        if (relative) to_ += from_;
    }
    void Apply(float p) override {
        if (!fn_) return;
        fn_(p == 0 ? from_ : p == 1 ? to_ : Lerp(from_, to_, p));
    }

private:
    float from_, to_;
    std::function<void(float)> fn_;
};
}  // namespace

Tween TweenSystem::Virtual(float from, float to, float seconds, std::function<void(float)> fn, const void* target) {
    return Add(std::make_unique<VirtualBody>(from, to, std::move(fn)), seconds, target);
}

int TweenSystem::KillTarget(const void* target, bool complete) {
    int killed = 0;
    // Fixed count: tweens started by an OnComplete fired here are left alone.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = tweens_[i];  // keeps it alive through its callbacks
        if (state->dead || state->target != target) continue;
        ++killed;
        if (complete) state->Finish();
        else state->dead = true;
    }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = tweens_[i];
        if (state->dead) continue;
        if (complete) state->Finish();
        else state->dead = true;
    }
}

bool TweenSystem::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& s) { return !s->dead && s->target == target; });
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->dead; }));
}

void TweenSystem::Update(const FrameTime& time) { AdvanceFrame(time); }

void TweenSystem::AdvanceFrame(const FrameTime& time) {
    // A callback fired by the pass below may call back in here. A nested pass would erase entries
    // while the outer loop still indexes up to its old count.
    if (updating_) return;
    updating_ = true;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer: a callback may start tweens, which can move the vector.
        std::shared_ptr<detail::TweenState> state = tweens_[i];
        // The stamp lets a second call in the same frame step only the newcomers, whose frame is
        // still -1.
        if (state->dead || state->frame == time.frameCount) continue;
        state->frame = time.frameCount;
        state->Advance(state->realTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const auto& s) { return s->dead; });
}

void TweenSystem::OnNodeDestroyed(Node* node) { KillTarget(node, false); }

}  // namespace eng
