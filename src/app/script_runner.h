#pragma once
// Plain-text scripts of steps run against the real game (see the README for the
// format). Each line is one step; '#' starts a comment. A step that cannot be
// carried out stops the script with "FILE:LINE: message".

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

class ScriptRunner {
public:
    /// Fixed frame step used by `wait`, so the same script gives the same run.
    static constexpr float kFrameSeconds = 1.f / 60.f;
    /// The longest `wait` and `frames`: ten hours of game time.
    static constexpr int kMaxWaitSeconds = 36000;
    static constexpr int kMaxFrames = kMaxWaitSeconds * 60;

    /// Parses the text; false with "NAME:LINE: message" for an unknown step or a bad argument.
    bool Parse(const std::string& text, const std::string& sourceName, std::string* error);
    /// Runs the steps. Returns 0 when every step ran (or `quit` was reached), else 2
    /// with the message in *error. `frame` advances the game by one frame.
    int Run(eng::Engine& engine, const std::function<void(float)>& frame, std::ostream& out, std::string* error);
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::string sourceName_;
    std::vector<ScriptStep> steps_;
};

}  // namespace app
