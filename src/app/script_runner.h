#pragma once
// Plain-text scripts of steps run against the real game (the README lists every
// step). Each line is one step; '#' starts a comment; `repeat N` ... `end` and
// `together` ... `end` make blocks. A step that cannot be carried out stops the
// script with "FILE:LINE: message" and exit code 2; an `expect` that does not hold
// stops it with exit code 3, so a script is an acceptance test.
//
// Coordinates in `*-at` steps are design-space units of the 1080 x 1920 screen
// seen as a picture: x from the left edge, y from the top edge, as in a headless
// screenshot. Recordings (app/input_recorder.h) are written in these steps.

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
    /// The words after the verb as written (the text steps keep their text whole).
    std::vector<std::string> args;
    /// Numbers the step takes: coordinates, seconds, a count.
    std::vector<double> numbers;
    /// The text of `type`, `expect` and `wait-text`, quotes and escapes resolved.
    std::string text;
    int pointer = 0;
    /// `repeat` and `together`: the steps inside; `if-shown`/`if-hidden`: the one
    /// step on the rest of the line.
    std::vector<ScriptStep> body;
};

class ScriptRunner {
public:
    /// Fixed frame step used by `wait`, so the same script gives the same run.
    static constexpr float kFrameSeconds = 1.f / 60.f;
    /// Exit codes: a step could not be carried out (or a wait ran out); an
    /// expectation did not hold.
    static constexpr int kStepFailed = 2;
    static constexpr int kExpectFailed = 3;
    /// Blocks and if-steps inside each other, at most: a deeper script is refused
    /// when it is read, so running it can never exhaust the stack.
    static constexpr int kMaxNesting = 64;

    /// Parses the text in time linear in its length; false with "NAME:LINE: message"
    /// for an unknown step, a bad argument, an unbalanced block or nesting deeper
    /// than kMaxNesting.
    bool Parse(const std::string& text, const std::string& sourceName, std::string* error);
    /// Runs the steps. Returns 0 when every step ran (or `quit` was reached, or the
    /// game quit), else kStepFailed or kExpectFailed with the message in *error.
    /// `frame` advances the game by one frame of the given seconds.
    int Run(eng::Engine& engine, const std::function<void(float)>& frame, std::ostream& out, std::string* error);
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::string sourceName_;
    std::vector<ScriptStep> steps_;
};

/// What a script or a recording writes for a text: as it is when it reads back the
/// same, else in double quotes with \" \\ \n \t escapes.
std::string QuoteScriptText(const std::string& text);

}  // namespace app
