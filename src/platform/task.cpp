#include "platform/task.h"

namespace eng {

namespace {
int g_nextTaskId = 1;  // ids only tell sequences apart; never reused within a run
}

RunningTask::RunningTask(Task::Handle root) : id_(g_nextTaskId++) {
    if (root) frames_.push_back(root);
}

RunningTask::RunningTask(RunningTask&& o) noexcept : frames_(std::move(o.frames_)), id_(o.id_), stopFlag_(o.stopFlag_) {
    o.frames_.clear();
}

RunningTask& RunningTask::operator=(RunningTask&& o) noexcept {
    if (this != &o) {
        DestroyAll();
        frames_ = std::move(o.frames_);
        o.frames_.clear();
        id_ = o.id_;
        stopFlag_ = o.stopFlag_;
    }
    return *this;
}

RunningTask::~RunningTask() { DestroyAll(); }

void RunningTask::DestroyAll() {
    // Innermost first, so a frame is never destroyed while a child still points at it.
    while (!frames_.empty()) {
        frames_.back().destroy();
        frames_.pop_back();
    }
}

bool RunningTask::Step(float dt, float realDt, bool first) {
    bool fresh = first;  // a frame that has not run yet is ready at once
    while (!frames_.empty()) {
        Task::Handle h = frames_.back();
        TaskWait& w = h.promise().wait;
        if (!fresh) {
            switch (w.kind) {
                case TaskWait::Kind::None:
                case TaskWait::Kind::NextFrame:
                    break;
                case TaskWait::Kind::GameSeconds:
                    w.remaining -= dt;
                    if (w.remaining > 0) return true;
                    break;
                case TaskWait::Kind::RealSeconds:
                    w.remaining -= realDt;
                    if (w.remaining > 0) return true;
                    break;
                case TaskWait::Kind::Until:
                    if (w.until && !w.until()) return true;
                    break;
                case TaskWait::Kind::Child:
                    // Only reached when the child has finished and was popped.
                    break;
            }
        }
        w = TaskWait{};
        h.resume();
        if (stopFlag_ && *stopFlag_) return true;
        if (h.done()) {
            h.destroy();
            frames_.pop_back();
            // The parent (if any) resumes in this same frame.
            fresh = true;
            continue;
        }
        if (h.promise().child) {
            frames_.push_back(std::exchange(h.promise().child, {}));
            fresh = true;
            continue;
        }
        // A wait set this frame only counts from the next frame on.
        return true;
    }
    return false;
}

}  // namespace eng
