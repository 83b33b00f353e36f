#pragma once
// Records a session in the window as a script (app/script_runner.h) that plays it
// again: every pointer and key event the window hands to the scene, in
// design-space coordinates, with `wait`s that count the frames between them.
//
// The recording is frame-exact because the recorded run and its replay take the
// same frames: while recording, the game runs fixed frames of 1/60 s (paced to
// real time), and each written step runs exactly one frame, as the events of that
// frame did. Several events of one frame go into a `together` block. The first
// frame runs before recording starts, as every script's does before its first step.
// With the same --seed and --clock, and the same data folder to start from, the
// replay reaches the same saves.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/window_events.h"

namespace app {

class InputRecorder final : public eng::InputObserver {
public:
    struct Header {
        uint32_t seed = 0;
        std::string clock;    ///< the fixed local date and time, as --clock takes it
        std::string dataDir;  ///< where the session's saves went
        std::string scene;    ///< the --scene it started in ("": the title, where the game starts)
    };

    /// Writes the header comment to `out` at once; `out` must outlive the recorder.
    InputRecorder(std::ostream& out, const Header& header);

    /// Call after every frame of the recorded run: writes that frame's events.
    void FrameDone();
    /// Ends the recording (a `quit` that a window close has not written yet).
    void Finish();
    /// Frames run since recording started.
    long Frames() const { return frame_ - 1; }

    // eng::InputObserver
    void OnPointerDown(eng::Vec2 canvasPos, int pointerId) override;
    void OnPointerMove(eng::Vec2 canvasPos, int pointerId) override;
    void OnPointerUp(eng::Vec2 canvasPos, int pointerId) override;
    void OnPointerLeave(int pointerId) override;
    void OnWheel(eng::Vec2 canvasPos, eng::Vec2 amount) override;
    void OnKey(eng::Key key) override;
    void OnText(std::string_view utf8) override;
    void OnAppPaused(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnWindowClose() override;

private:
    void Pointer(const char* verb, eng::Vec2 canvasPos, int pointerId);

    std::ostream& out_;
    std::vector<std::string> pending_;  // the steps of the frame now running
    long frame_ = 1;       // index of the frame now running (frame 0 is not recorded)
    long replayed_ = 1;    // frames a replay has run after the steps written so far
    bool closed_ = false;  // `quit` written
};

}  // namespace app
