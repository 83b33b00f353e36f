#pragma once
// Timed sequences as C++20 coroutines.
//
//   eng::Task Blink(Node* n) {
//       for (;;) { n->SetActive(false); co_await eng::WaitSeconds(0.5f);
//                  n->SetActive(true);  co_await eng::WaitSeconds(0.5f); }
//   }
//   StartSequence(Blink(node));      // inside a Component
//
// A Task does nothing until a component starts it; from then on the component's
// scene drives it once per frame. It belongs to that component and is destroyed
// (mid-wait, locals and all) when the component's node is hidden or destroyed, or
// when the component stops it. A Task may co_await another Task: the inner one
// starts at once and the outer resumes, in the same frame, when it finishes.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

/// What the innermost frame of a running sequence waits for.
struct TaskWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    float remaining = 0;
    std::function<bool()> until;
};

class Task {
public:
    struct promise_type {
        TaskWait wait;
        std::coroutine_handle<promise_type> child;  // set when this frame awaits a Task

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Task from inside another Task runs it as a nested sequence.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
        parent.promise().child = Release();
        parent.promise().wait = TaskWait{TaskWait::Kind::Child, 0, {}};
    }
    void await_resume() const noexcept {}

private:
    void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes on the first frame at which `seconds` of game time (scaled) have passed.
/// Zero or less resumes on the next frame. At time scale 0 it waits for ever.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {TaskWait{TaskWait::Kind::GameSeconds, seconds, {}}};
}
/// Like WaitSeconds, but counts real (unscaled) time; runs while the game is frozen.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return {TaskWait{TaskWait::Kind::RealSeconds, seconds, {}}};
}
/// Resumes on the next frame (also while the game time is frozen).
inline detail::WaitAwaiter NextFrame() { return {TaskWait{TaskWait::Kind::NextFrame, 0, {}}}; }
/// Tests the condition once per frame, from the next frame on, and resumes when it holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {TaskWait{TaskWait::Kind::Until, 0, std::move(condition)}};
}

/// A running sequence: a stack of coroutine frames, innermost last. Owned by the
/// scheduler of a component; destroying it destroys every frame.
class RunningTask {
public:
    explicit RunningTask(Task::Handle root);
    RunningTask(RunningTask&&) noexcept;
    RunningTask& operator=(RunningTask&&) noexcept;
    RunningTask(const RunningTask&) = delete;
    RunningTask& operator=(const RunningTask&) = delete;
    ~RunningTask();

    /// Advances the sequence by one frame. Returns false when it has finished.
    /// `first` marks the call made when the sequence is started (runs to the first wait).
    bool Step(float dt, float realDt, bool first = false);
    bool Done() const { return frames_.empty(); }
    /// When the flag turns true mid-step (the sequence stopped itself), the step
    /// ends without resuming any further frame.
    void SetStopFlag(const bool* flag) { stopFlag_ = flag; }
    int Id() const { return id_; }

private:
    void DestroyAll();
    std::vector<Task::Handle> frames_;
    int id_ = 0;
    const bool* stopFlag_ = nullptr;
};

}  // namespace eng
