/*
 * Turns input callbacks into script lines. Each callback only queues a step in pending_; FrameDone
 * then writes the queue as one frame's worth of script, preceded by a wait for the frames without
 * events. Two counters, frame_ and replayed_, keep the recorded run and its replay in step, so
 * FrameDone has to run once per recorded frame, and Finish after the last one.
 */
#include "app/input_recorder.h"

#include <fmt/format.h>

#include "app/script_runner.h"
#include "platform/input/keys.h"
#include "platform/render/canvas.h"

namespace app {

InputRecorder::InputRecorder(std::ostream& out, const Header& header) : out_(out) {
    out_ << "# bungeo-stall input recording: every pointer and key event of a session in the window.\n"
         << fmt::format("# seed {}, clock {}, data folder {}\n", header.seed, header.clock, header.dataDir)
         << fmt::format("# replay: bungeo-stall --script FILE --seed {} --clock {}{} --data-dir DIR\n", header.seed,
                        header.clock, header.scene.empty() ? std::string() : " --scene " + header.scene)
         << "# where DIR holds what the data folder held when the recording began (a copy, or a new folder\n"
         << "# for a recording that began with none); add --window to watch it.\n";
    out_.flush();
}

// The y axis is flipped: a point at c.y equal to the reference height is written as 0. Pointer 0
// is written without an id, other pointers with theirs at the end.
void InputRecorder::Pointer(const char* verb, eng::Vec2 c, int pointerId) {
    // Design space as a picture (y from the top), in double so the replay's
    // conversion back gives the very same floats; shortest exact decimals.
    double x = static_cast<double>(c.x);
    double y = static_cast<double>(eng::CanvasTransform::kReference.y) - static_cast<double>(c.y);
    std::string step = fmt::format("{} {} {}", verb, x, y);
    if (pointerId != 0) step += fmt::format(" {}", pointerId);
    pending_.push_back(std::move(step));
}

void InputRecorder::OnPointerDown(eng::Vec2 c, int id) { Pointer("press-at", c, id); }
void InputRecorder::OnPointerMove(eng::Vec2 c, int id) { Pointer("move-at", c, id); }
void InputRecorder::OnPointerUp(eng::Vec2 c, int id) { Pointer("release-at", c, id); }

void InputRecorder::OnPointerLeave(int id) { pending_.push_back(id == 0 ? "leave" : fmt::format("leave {}", id)); }

// The vertical amount comes first, then the horizontal one, then the position. Only the position's
// y is flipped.
void InputRecorder::OnWheel(eng::Vec2 c, eng::Vec2 amount) {
    double x = static_cast<double>(c.x);
    double y = static_cast<double>(eng::CanvasTransform::kReference.y) - static_cast<double>(c.y);
    pending_.push_back(fmt::format("wheel {} {} {} {}", static_cast<double>(amount.y), static_cast<double>(amount.x), x, y));
}

void InputRecorder::OnKey(eng::Key key) { pending_.push_back(fmt::format("key {}", eng::KeyName(key))); }

void InputRecorder::OnText(std::string_view utf8) {
    if (!utf8.empty()) pending_.push_back("type " + QuoteScriptText(std::string(utf8)));
}

void InputRecorder::OnAppPaused(bool paused) { pending_.push_back(paused ? "background" : "foreground"); }

void InputRecorder::OnAppFocus(bool focused) { pending_.push_back(focused ? "focus-in" : "focus-out"); }

void InputRecorder::OnWindowClose() { pending_.push_back("quit"); }

// Example: with no events in frames 1 to 3 and one in frame 4, gap is 4 - 1 = 3, so "wait 0.0500"
// precedes the step and replayed_ becomes 5. An event in frame 5 then has gap 0 and gets no wait.
void InputRecorder::FrameDone() {
    if (!pending_.empty() && !closed_) {
        // The replay must have run every frame before this one when its events go in.
        if (long gap = frame_ - replayed_; gap > 0) out_ << fmt::format("wait {:.4f}\n", static_cast<double>(gap) / 60.0);
        bool quits = pending_.back() == "quit";
        if (pending_.size() == 1) {
            out_ << pending_.front() << '\n';
        } else {
            // Written as separate steps, these events would take one frame each and the replay
            // would fall behind.
            out_ << "together\n";
            for (const std::string& step : pending_) out_ << "  " << step << '\n';
            out_ << "end\n";
        }
        replayed_ = frame_ + 1;
        closed_ = quits;
        out_.flush();
    }
    // Runs in every case: events after a written `quit` are dropped, and frames without events
    // still count towards the next gap.
    pending_.clear();
    ++frame_;
}

// Keeps the idle tail: if the last event was in frame 4 and frame 10 was the last to run, gap is
// 11 - 5 = 6, written as "wait 0.1000" before `quit`. Steps still in pending_ are not written, and
// a second call does nothing.
void InputRecorder::Finish() {
    if (closed_) return;
    if (long gap = frame_ - replayed_; gap > 0) out_ << fmt::format("wait {:.4f}\n", static_cast<double>(gap) / 60.0);
    out_ << "quit\n";
    closed_ = true;
    out_.flush();
}

}  // namespace app
