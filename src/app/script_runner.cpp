/*
 * Turns a plain-text script into a tree of steps and plays it against a running engine. Parse
 * reads the text line by line, checks arguments by the rules in the Verbs table and nests blocks
 * and if-steps in a step's body. Run hands the stored tree to a Runner, which looks up nodes by
 * path, injects input and advances time through the caller's frame callback. Parse therefore has
 * to succeed before Run. Errors from both phases read "source:line: message", and a failed run
 * also yields an exit code.
 */
#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/text_source.h"
#include "platform/ui/focus_navigator.h"

namespace app {

namespace {

// ---- the steps and their arguments -----------------------------------------------------

enum class Args {
    None,        // nothing
    Path,        // PATH
    OptPath,     // [PATH]
    TwoPaths,    // PATH PATH
    Seconds,     // SECONDS
    Count,       // N
    Text,        // TEXT (the rest of the line)
    KeyName,     // NAME
    File,        // FILE
    Point,       // X Y [POINTER]
    TwoPoints,   // X1 Y1 X2 Y2
    OptPointer,  // [POINTER]
    Wheel,       // DY [DX [X Y]]
    Condition,   // PATH STEP...
    WaitUntil,   // PATH shown|hidden SECONDS
    WaitText,    // PATH TEXT SECONDS
    Expect,      // PATH TEXT
};

// One row of the step table: which argument rule ParseOne applies, and the form its error messages
// quote.
struct Verb {
    Args args;
    const char* usage;
    bool event;  // one input event, allowed inside `together`
};

// The steps that can stand on one line. `repeat`, `together` and `end` are absent because Parse
// handles them itself. A row marked as an event needs a branch in Inject, any other row one in
// Step or ParseStep; without it the step would parse and then do nothing. `quit` is the exception:
// it is marked as an event but caught before Inject.
const std::map<std::string, Verb>& Verbs() {
    // Built on the first call and kept, so references into it, such as the one ParseOne holds,
    // stay valid.
    static const std::map<std::string, Verb> verbs = {
        {"tap", {Args::Path, "tap PATH", false}},
        {"press", {Args::Path, "press PATH", true}},
        {"release", {Args::OptPath, "release [PATH]", true}},
        {"move", {Args::Path, "move PATH", true}},
        {"drag", {Args::TwoPaths, "drag PATH PATH", false}},
        {"tap-at", {Args::Point, "tap-at X Y [POINTER]", false}},
        {"press-at", {Args::Point, "press-at X Y [POINTER]", true}},
        {"move-at", {Args::Point, "move-at X Y [POINTER]", true}},
        {"release-at", {Args::Point, "release-at X Y [POINTER]", true}},
        {"drag-at", {Args::TwoPoints, "drag-at X1 Y1 X2 Y2", false}},
        {"leave", {Args::OptPointer, "leave [POINTER]", true}},
        {"wheel", {Args::Wheel, "wheel DY [DX [X Y]]", true}},
        {"wait", {Args::Seconds, "wait SECONDS", false}},
        {"frames", {Args::Count, "frames N", false}},
        {"type", {Args::Text, "type TEXT", true}},
        {"key", {Args::KeyName, "key NAME", true}},
        {"back", {Args::None, "back", true}},
        {"background", {Args::None, "background", true}},
        {"foreground", {Args::None, "foreground", true}},
        {"focus-out", {Args::None, "focus-out", true}},
        {"focus-in", {Args::None, "focus-in", true}},
        {"screenshot", {Args::File, "screenshot FILE", false}},
        {"print", {Args::Path, "print PATH", false}},
        {"visible", {Args::Path, "visible PATH", false}},
        {"tree", {Args::None, "tree", false}},
        {"quit", {Args::None, "quit", true}},
        {"if-shown", {Args::Condition, "if-shown PATH STEP...", false}},
        {"if-hidden", {Args::Condition, "if-hidden PATH STEP...", false}},
        {"wait-until", {Args::WaitUntil, "wait-until PATH shown|hidden SECONDS", false}},
        {"wait-text", {Args::WaitText, "wait-text PATH TEXT SECONDS", false}},
        {"expect", {Args::Expect, "expect PATH TEXT", false}},
        {"expect-shown", {Args::Path, "expect-shown PATH", false}},
        {"expect-hidden", {Args::Path, "expect-hidden PATH", false}},
        {"expect-reachable", {Args::Path, "expect-reachable PATH", false}},
        {"expect-focus", {Args::Path, "expect-focus PATH", false}},
    };
    return verbs;
}

constexpr double kMaxSeconds = 1'000'000;  // eleven days of play: a typo, not a plan
// Also fits a 32-bit long, which the frame and repeat loops cast it to.
constexpr double kMaxCount = 1'000'000'000;
constexpr int kMaxPointer = 99;

// The whole word must be a number: "1.5s" stops at the 's' and fails. from_chars accepts "inf" and
// "nan", hence the isfinite test. `*out` may have been written even when the result is false.
bool ParseDouble(std::string_view s, double* out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(*out);
}

// Reads an integer from 0 to `max`, so "3.0", "1e3" and "-1" are refused. The result is a double
// because steps keep their numbers as doubles; `*out` is untouched on failure.
bool ParseWhole(std::string_view s, double max, double* out) {
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || v < 0 || static_cast<double>(v) > max) return false;
    *out = static_cast<double>(v);
    return true;
}

// The result points into the caller's text and must not outlive it. Including '\r' lets scripts
// with Windows line endings parse the same. Text that is all blanks gives an empty view.
std::string_view TrimView(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

/// The first word and the rest, both trimmed, as views into `s`.
std::pair<std::string_view, std::string_view> SplitWordView(std::string_view s) {
    std::string_view t = TrimView(s);
    // The text is already trimmed, so the first blank found ends the first word: "wait   2 " gives
    // "wait" and "2".
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string_view::npos) return {t, {}};
    return {t.substr(0, sp), TrimView(t.substr(sp))};
}

/// The first word and the rest, both trimmed.
std::pair<std::string, std::string> SplitWord(std::string_view s) {
    auto [word, rest] = SplitWordView(s);
    return {std::string(word), std::string(rest)};
}

// Runs of whitespace count as one separator, so the original spacing is lost. Steps that take a
// free text work on the unsplit rest of the line instead.
std::vector<std::string> Words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

/// A text argument: taken as it stands, or in double quotes with escapes.
bool ParseText(const std::string& raw, std::string* out, std::string* why) {
    // Only a leading quote starts the quoted form. In `say "hi"` the quotes are ordinary
    // characters, and so are backslashes in any unquoted text.
    if (raw.empty() || raw[0] != '"') {
        *out = raw;
        return true;
    }
    std::string text;
    for (size_t i = 1; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '"') {
            // Anything after the closing quote is an error: `"a" b` is refused rather than cut to
            // `a`.
            if (i + 1 != raw.size()) {
                *why = "a quoted text must end at its closing quote";
                return false;
            }
            *out = std::move(text);
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character leaves nothing to escape; leaving the loop reports
            // the missing closing quote.
            if (++i >= raw.size()) break;
            switch (raw[i]) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case 'n': text += '\n'; break;
                case 't': text += '\t'; break;
                default: *why = fmt::format("unknown escape '\\{}' (use \\\" \\\\ \\n \\t)", raw[i]); return false;
            }
            continue;
        }
        text += c;
    }
    *why = "a quoted text has no closing quote";
    return false;
}

/// A text in double quotes, newlines shown as \n: how messages and recordings show it.
std::string QuoteText(const std::string& text) {
    // Uses the same four escapes ParseText understands, so a quoted text reads back unchanged.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";  // else it would start an escape when read back
        else out += c;
    }
    return out + '"';
}

// False for unknown names too, and for `repeat` and `together`, which are not in the table.
bool IsEvent(const std::string& verb) {
    auto it = Verbs().find(verb);
    return it != Verbs().end() && it->second.event;
}

// ---- parsing -------------------------------------------------------------------------------

class Parser {
public:
    // `error` is borrowed and may be null, in which case failures are signalled by the return
    // value alone.
    Parser(std::string source, std::string* error) : source_(std::move(source)), error_(error) {}

    // Returns false so that a check can report and give up in one return statement.
    bool Fail(int line, const std::string& message) {
        if (error_) *error_ = fmt::format("{}:{}: {}", source_, line, message);
        return false;
    }

    std::string TooDeep() const {
        return fmt::format("blocks and if-steps nest more than {} levels deep", ScriptRunner::kMaxNesting);
    }

    /// One step of one line (blocks are handled by the caller), inside `levels`
    /// open blocks. A chain of if-steps is walked in one pass along the line: each
    /// one's step is the rest of the line, a view into it, never a copy.
    bool ParseStep(int line, std::string_view lineText, ScriptStep* step, int levels) {
        // For `if-shown A if-hidden B tap C`, the first pass fills `step` with if-shown A and
        // moves on to its new body entry, the second does the same for if-hidden B, and the third
        // hands `tap C` to ParseOne.
        for (;;) {
            auto [verb, rest] = SplitWordView(lineText);
            if (verb != "if-shown" && verb != "if-hidden") return ParseOne(line, lineText, step);
            // `levels` starts at the number of open blocks, so blocks and if-steps share one cap.
            // Inside two blocks, the first if-step on a line is level three.
            if (++levels > ScriptRunner::kMaxNesting) return Fail(line, TooDeep());
            auto [path, then] = SplitWordView(rest);
            if (path.empty() || then.empty())
                return Fail(line, fmt::format("'{}' takes a path and a step ({} PATH STEP...)", verb, verb));
            step->line = line;
            step->verb = std::string(verb);
            step->args = {std::string(path)};
            // The body gets exactly one entry, which is what Runner::Step relies on when it runs
            // body[0]. The vector is not grown again here, so the pointer taken into it stays
            // valid.
            step->body.emplace_back();
            step = &step->body.back();
            lineText = then;
        }
    }

private:
    /// One step that is not an if-step.
    bool ParseOne(int line, std::string_view lineText, ScriptStep* step) {
        // Plain variables, not structured bindings: the lambdas below capture them.
        std::string verb, rest;
        std::tie(verb, rest) = SplitWord(lineText);
        step->line = line;
        step->verb = verb;
        // Reached when one of these follows an if-step, as in `if-shown A repeat 3`. On a line of
        // their own, Parse has already taken them.
        if (verb == "repeat" || verb == "together" || verb == "end")
            return Fail(line, fmt::format("'{}' must stand on a line of its own", verb));
        auto it = Verbs().find(verb);
        if (it == Verbs().end()) return Fail(line, fmt::format("unknown step '{}'", verb));
        const Verb& v = it->second;
        std::vector<std::string> words = Words(rest);
        // Checks the number of words and reports a mismatch itself, so callers just return false.
        // For `release A B` the message says 'release' takes 0 to 1 argument (release [PATH]).
        auto count = [&](size_t min, size_t max) {
            if (words.size() >= min && words.size() <= max) return true;
            std::string n = min == max ? std::to_string(max) : fmt::format("{} to {}", min, max);
            return Fail(line, fmt::format("'{}' takes {} argument{} ({})", verb, n, max == 1 ? "" : "s", v.usage));
        };
        auto seconds = [&](const std::string& word) {
            double s = 0;
            if (!ParseDouble(word, &s) || s < 0 || s > kMaxSeconds)
                return Fail(line, fmt::format("'{}' needs a number of seconds from 0 to {}, not '{}'", verb, kMaxSeconds, word));
            step->numbers.push_back(s);
            return true;
        };
        // When a step names no pointer this is not called, and ScriptStep's default stands.
        auto pointer = [&](const std::string& word) {
            double p = 0;
            if (!ParseWhole(word, kMaxPointer, &p))
                return Fail(line, fmt::format("'{}' needs a pointer number from 0 (the mouse) to {}, not '{}'", verb, kMaxPointer, word));
            step->pointer = static_cast<int>(p);
            return true;
        };
        // Reads `n` words starting at index `from`; they must exist, so count() has to pass first.
        // Negative and fractional values are accepted.
        auto coordinates = [&](size_t from, size_t n) {
            for (size_t i = from; i < from + n; ++i) {
                double c = 0;
                if (!ParseDouble(words[i], &c))
                    return Fail(line, fmt::format("'{}' needs coordinates as numbers, not '{}'", verb, words[i]));
                step->numbers.push_back(c);
            }
            return true;
        };
        // Stores the unescaped text in step->text, which is what playback types or compares.
        auto text = [&](const std::string& raw) {
            std::string why;
            if (!ParseText(raw, &step->text, &why)) return Fail(line, fmt::format("'{}': {}", verb, why));
            return true;
        };

        // Cases that break reach the assignment at the end, which stores all words as the
        // arguments. Text, WaitText and Expect return early because they set their arguments
        // themselves from the unsplit line.
        switch (v.args) {
            case Args::None:
                if (!count(0, 0)) return false;
                break;
            case Args::Path:
            case Args::File:
                if (!count(1, 1)) return false;
                break;
            case Args::OptPath:
                if (!count(0, 1)) return false;
                break;
            case Args::TwoPaths:
                if (!count(2, 2)) return false;
                break;
            case Args::Seconds:
                // The order matters: words[0] may be read once count() has confirmed that it is
                // there.
                if (!count(1, 1) || !seconds(words[0])) return false;
                break;
            case Args::Count: {
                double n = 0;
                if (!count(1, 1)) return false;
                if (!ParseWhole(words[0], kMaxCount, &n))
                    return Fail(line, fmt::format("'{}' needs a whole number, not '{}'", verb, words[0]));
                step->numbers.push_back(n);
                break;
            }
            case Args::Text:
                if (rest.empty()) return Fail(line, fmt::format("'{}' takes 1 argument ({})", verb, v.usage));
                step->args = {rest};
                return text(rest);
            case Args::KeyName:
                if (!count(1, 1)) return false;
                // Checked while parsing so that Inject can dereference the result of the same
                // lookup without a test.
                if (!eng::KeyFromName(words[0]))
                    return Fail(line, fmt::format("unknown key '{}' (escape, back, enter, tab, space, backspace, delete, "
                                                  "left, right, up, down, home, end, f1-f12, 0-9, a-z, pad-a, pad-b, pad-x, pad-y, "
                                                  "pad-start, pad-back, pad-up, pad-down, pad-left, pad-right, pad-lb, pad-rb)",
                                                  words[0]));
                break;
            case Args::Point:
                if (!count(2, 3) || !coordinates(0, 2)) return false;
                if (words.size() == 3 && !pointer(words[2])) return false;
                break;
            case Args::TwoPoints:
                if (!count(4, 4) || !coordinates(0, 4)) return false;
                break;
            case Args::Wheel:
                // Three words would give an X without a Y. count(1, 4) accepts that number
                // silently, so it needs its own message; for zero or more than four words count()
                // has already reported.
                if (!count(1, 4) || words.size() == 3) {
                    if (words.size() == 3)
                        return Fail(line, fmt::format("'{}' takes 1, 2 or 4 arguments ({})", verb, v.usage));
                    return false;
                }
                // Numbers are stored in script order: DY, DX, X, Y. `wheel 3` stores just {3}, and
                // Inject takes the missing DX as 0.
                for (size_t i = 0; i < 2 && i < words.size(); ++i) {
                    double n = 0;
                    if (!ParseDouble(words[i], &n))
                        return Fail(line, fmt::format("'{}' needs a number of notches, not '{}'", verb, words[i]));
                    if (std::fabs(n) > 100)
                        return Fail(line, fmt::format("'{}' turns at most 100 notches at a time, not '{}'", verb, words[i]));
                    step->numbers.push_back(n);
                }
                if (words.size() == 4 && !coordinates(2, 2)) return false;
                break;
            case Args::OptPointer:
                if (!count(0, 1)) return false;
                if (words.size() == 1 && !pointer(words[0])) return false;
                break;
            case Args::Condition:
                return Fail(line, fmt::format("'{}' takes a path and a step ({})", verb, v.usage));  // ParseStep's
            case Args::WaitUntil:
                if (!count(3, 3)) return false;
                if (words[1] != "shown" && words[1] != "hidden")
                    return Fail(line, fmt::format("'{}' waits until a node is 'shown' or 'hidden', not '{}'", verb, words[1]));
                if (!seconds(words[2])) return false;
                break;
            case Args::WaitText: {
                // The text sits between the first and the last word, so it may contain blanks.
                // `wait-text Hud/Score 10 points 5` gives the path Hud/Score, the text "10 points"
                // and 5 seconds.
                auto [path, more] = SplitWord(rest);
                size_t last = more.find_last_of(" \t");
                if (path.empty() || last == std::string::npos)
                    return Fail(line, fmt::format("'{}' takes a path, a text and seconds ({})", verb, v.usage));
                std::string secs = Trim(std::string_view(more).substr(last));
                // The seconds are kept as written too, because the timeout message quotes them
                // from args[1].
                step->args = {path, secs};
                if (!seconds(secs)) return false;
                return text(Trim(std::string_view(more).substr(0, last)));
            }
            case Args::Expect: {
                auto [path, expected] = SplitWord(rest);
                // An empty expected text has to be written as `""`, since a bare path counts as a
                // missing argument.
                if (path.empty() || expected.empty())
                    return Fail(line, fmt::format("'{}' takes a path and a text ({})", verb, v.usage));
                step->args = {path};
                return text(expected);
            }
        }
        step->args = std::move(words);
        return true;
    }

    std::string source_;
    std::string* error_;
};

// ---- running -------------------------------------------------------------------------------

enum class Outcome { Next, Quit, Failed };

// The state of one run. It borrows the engine, the callback and the output, so it must not outlive
// the Run call that makes it. Run fills it by position, so the order of these fields matters.
struct Runner {
    eng::Engine& engine;
    const std::function<void(float)>& frame;
    std::ostream& out;
    std::string source;
    std::string* error;
    // Set by Fail, and read by Run when the outcome is Failed.
    int code = 0;

    // Records the message and the exit code, then gives the outcome for Step to return. Target
    // calls it for the record alone and signals failure with a null node. Unmet expectations use
    // kExpectFailed; steps that cannot be carried out or time out use kStepFailed.
    Outcome Fail(const ScriptStep& s, int exitCode, const std::string& message) {
        if (error) *error = fmt::format("{}:{}: {}", source, s.line, message);
        code = exitCode;
        return Outcome::Failed;
    }
    // Every frame advances by the same fixed time, whatever the real clock does. FramesFor counts
    // 60 frames to the second, so kFrameSeconds has to agree with that.
    void Frame() { frame(ScriptRunner::kFrameSeconds); }
    // Asked for anew at each use, because a frame may change the scene. A current scene must
    // exist.
    eng::Scene& Scene() { return *engine.CurrentScene(); }
    eng::InputSystem& Input() { return engine.Input(); }

    // Nodes are looked up again instead of being kept across frames, since a frame may destroy or
    // replace them.
    eng::Node* Find(const std::string& path) { return Scene().Find(path); }
    /// A path with no node counts as hidden: a node that comes and goes (a pop-up
    /// built when opened) is waited for the same way as one that is hidden.
    bool Shown(const std::string& path) {
        eng::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    /// The node for a pointer step: it must exist and be shown.
    eng::Node* Target(const ScriptStep& s, const std::string& path, bool mustBeShown) {
        eng::Node* n = Find(path);
        if (!n) {
            Fail(s, ScriptRunner::kStepFailed, fmt::format("no node at '{}'", path));
            return nullptr;
        }
        // `release`, `print` and `visible` pass false here and so accept a hidden node; taps,
        // presses, moves and drags do not.
        if (mustBeShown && !n->ActiveInHierarchy()) {
            Fail(s, ScriptRunner::kStepFailed, fmt::format("node '{}' is hidden", path));
            return nullptr;
        }
        return n;
    }
    // The first component that is a text source wins. No such component gives nullopt, which
    // differs from an empty text: `expect PATH ""` passes on the latter and fails on the former.
    static std::optional<std::string> TextOf(eng::Node* n) {
        for (auto& c : n->Components())
            if (auto* t = dynamic_cast<const eng::TextSource*>(c.get())) return t->GetText();
        return std::nullopt;
    }
    /// Design-space point (x from the left, y from the top) to canvas units (y up).
    /// Computed in double so a recording's numbers give back the very same floats.
    static eng::Vec2 Canvas(double x, double y) {
        return {static_cast<float>(x), static_cast<float>(static_cast<double>(eng::CanvasTransform::kReference.y) - y)};
    }
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is 0.
    static long FramesFor(double seconds) { return std::lround(seconds * 60.0); }

    /// Runs frames until `holds`, at most `seconds`; false when it never held.
    template <class F>
    bool RunUntil(F holds, double seconds) {
        long limit = FramesFor(seconds);
        // The condition is tested before the first frame, so one that already holds costs no time,
        // and a limit of 0 still gets its test. One second allows up to 60 frames.
        for (long i = 0; !holds(); ++i) {
            // A quit also ends the wait. Callers check QuitRequested after a false result, so that
            // a quit is not reported as a timeout.
            if (i >= limit || engine.QuitRequested()) return holds();
            Frame();
        }
        return true;
    }

    /// The input event of an event step, without a frame. False on failure.
    bool Inject(const ScriptStep& s) {
        // Running the frame is left to the caller: Step runs one after a single event, while
        // `together` injects several events before one shared frame.
        const std::string& v = s.verb;
        auto& in = Input();
        if (v == "press" || v == "move") {
            eng::Node* n = Target(s, s.args[0], true);
            if (!n) return false;
            eng::Vec2 p = n->WorldBounds().Center();
            // The pointer is moved to the node first, so a press happens where the pointer already
            // is.
            in.InjectPointerMove(p);
            if (v == "press") in.InjectPointerDown(p);
        } else if (v == "release") {
            // Without a path the pointer is released where it is now.
            eng::Vec2 p = in.PointerPosition();
            if (!s.args.empty()) {
                eng::Node* n = Target(s, s.args[0], false);
                if (!n) return false;
                p = n->WorldBounds().Center();
            }
            in.InjectPointerMove(p);
            in.InjectPointerUp(p);
        } else if (v == "press-at") {
            // The -at events carry their own point and pointer number. Unlike `press`, this one
            // injects no move beforehand.
            in.InjectPointerDown(Canvas(s.numbers[0], s.numbers[1]), s.pointer);
        } else if (v == "move-at") {
            in.InjectPointerMove(Canvas(s.numbers[0], s.numbers[1]), s.pointer);
        } else if (v == "release-at") {
            in.InjectPointerUp(Canvas(s.numbers[0], s.numbers[1]), s.pointer);
        } else if (v == "leave") {
            in.InjectPointerLeave(s.pointer);
        } else if (v == "wheel") {
            // The script gives DY first, the vector wants x first: `wheel 2 1` becomes {1, 2} and
            // `wheel 2` becomes {0, 2}.
            const eng::Vec2 amount{s.numbers.size() > 1 ? static_cast<float>(s.numbers[1]) : 0.f,
                                   static_cast<float>(s.numbers[0])};
            eng::Vec2 at = in.PointerPosition();
            if (s.numbers.size() == 4) {
                at = Canvas(s.numbers[2], s.numbers[3]);
                in.InjectPointerMove(at);  // the mouse goes there first, as it would
            }
            in.InjectScroll(at, amount);
        } else if (v == "type") {
            in.InjectText(s.text);
        } else if (v == "key") {
            engine.PressKey(*eng::KeyFromName(s.args[0]));
        } else if (v == "back") {
            engine.PressKey(eng::Key::Back);
        } else if (v == "background" || v == "foreground") {
            // One call serves both steps: `background` passes true and `foreground` false.
            engine.SetPaused(v == "background");
        } else if (v == "focus-out" || v == "focus-in") {
            engine.SetFocused(v == "focus-in");
        }
        return true;
    }

    // A tap takes two frames, one that sees the pointer down and one that sees it up.
    void Press(eng::Vec2 p, int pointer) {
        Input().InjectPointerDown(p, pointer);
        Frame();
        Input().InjectPointerUp(p, pointer);
        Frame();
    }
    // A drag takes 14 frames: one for the press, twelve for the moves and one for the release.
    void Drag(eng::Vec2 a, eng::Vec2 b) {
        Input().InjectPointerMove(a);
        Input().InjectPointerDown(a);
        Frame();
        constexpr int kSteps = 12;  // enough moves to pass over every node in between
        for (int i = 1; i <= kSteps; ++i) {
            // The cast keeps this from being an integer division, which would stay at 0 until the
            // last move. Move 3 is a quarter of the way, and move 12 lands exactly on `b`.
            Input().InjectPointerMove(eng::Lerp(a, b, static_cast<float>(i) / kSteps));
            Frame();
        }
        Input().InjectPointerUp(b);
        Frame();
    }

    // Runs one step with all the frames it needs. Branches return early on failure; the others
    // fall through to the quit test at the end.
    Outcome Step(const ScriptStep& s) {
        const std::string& v = s.verb;
        // Must come before the event test: `quit` is an event in the table, but Inject has no
        // branch for it.
        if (v == "quit") return Outcome::Quit;
        if (IsEvent(v)) {
            if (!Inject(s)) return Outcome::Failed;
            Frame();
        } else if (v == "tap") {
            eng::Node* n = Target(s, s.args[0], true);
            if (!n) return Outcome::Failed;
            eng::Vec2 p = n->WorldBounds().Center();
            Input().InjectPointerMove(p);
            Press(p, 0);
        } else if (v == "tap-at") {
            Press(Canvas(s.numbers[0], s.numbers[1]), s.pointer);
        } else if (v == "drag") {
            // Both ends are resolved before any input is injected, so a missing second node does
            // not leave the pointer pressed.
            eng::Node* a = Target(s, s.args[0], true);
            if (!a) return Outcome::Failed;
            eng::Node* b = Target(s, s.args[1], true);
            if (!b) return Outcome::Failed;
            Drag(a->WorldBounds().Center(), b->WorldBounds().Center());
        } else if (v == "drag-at") {
            Drag(Canvas(s.numbers[0], s.numbers[1]), Canvas(s.numbers[2], s.numbers[3]));
        } else if (v == "wait" || v == "frames") {
            // `wait 2` runs 120 frames, `frames 2` runs two.
            long frames = v == "wait" ? FramesFor(s.numbers[0]) : static_cast<long>(s.numbers[0]);
            for (long i = 0; i < frames && !engine.QuitRequested(); ++i) Frame();
        } else if (v == "screenshot") {
            std::string err;
            if (!engine.SaveScreenshot(s.args[0], &err))
                return Fail(s, ScriptRunner::kStepFailed, fmt::format("cannot save the screenshot: {}", err));
        } else if (v == "print") {
            eng::Node* n = Target(s, s.args[0], false);
            if (!n) return Outcome::Failed;
            auto text = TextOf(n);
            if (!text) return Fail(s, ScriptRunner::kStepFailed, fmt::format("node '{}' shows no text", s.args[0]));
            out << *text << '\n';
        } else if (v == "visible") {
            // Unlike the conditions and waits, this fails on a path with no node instead of
            // calling it hidden.
            if (!Target(s, s.args[0], false)) return Outcome::Failed;
            out << (Shown(s.args[0]) ? "shown" : "hidden") << '\n';
        } else if (v == "tree") {
            out << eng::DumpTree(Scene());
        } else if (v == "if-shown" || v == "if-hidden") {
            // The inner step's outcome is passed on, so a failure or quit inside it ends the
            // script. When the condition does not hold, nothing happens and no frame runs.
            if (Shown(s.args[0]) == (v == "if-shown")) return Step(s.body[0]);
        } else if (v == "wait-until") {
            bool wantShown = s.args[1] == "shown";
            if (!RunUntil([&] { return Shown(s.args[0]) == wantShown; }, s.numbers[0]) && !engine.QuitRequested())
                return Fail(s, ScriptRunner::kStepFailed,
                            fmt::format("'{}' still {} after {} s", s.args[0], wantShown ? "hidden" : "shown", s.args[2]));
        } else if (v == "wait-text") {
            // Finds the node afresh at each test, so it may appear or be replaced during the wait.
            // A node without text gives nullopt, which equals no string and so keeps the wait
            // going.
            auto holds = [&] {
                eng::Node* n = Find(s.args[0]);
                return n && TextOf(n) == s.text;
            };
            if (!RunUntil(holds, s.numbers[0]) && !engine.QuitRequested())
                return Fail(s, ScriptRunner::kStepFailed,
                            fmt::format("'{}' did not show {} within {} s: {}", s.args[0], QuoteText(s.text), s.args[1],
                                        Saw(s.args[0])));
        } else if (v == "expect") {
            // Looks once, without running a frame; `wait-text` is the step for a text that is
            // still to come.
            eng::Node* n = Find(s.args[0]);
            std::optional<std::string> text = n ? TextOf(n) : std::nullopt;
            if (text != s.text)
                return Fail(s, ScriptRunner::kExpectFailed,
                            fmt::format("expected '{}' to show {}, {}", s.args[0], QuoteText(s.text), Saw(s.args[0])));
        } else if (v == "expect-shown") {
            if (!Shown(s.args[0]))
                return Fail(s, ScriptRunner::kExpectFailed,
                            fmt::format("expected '{}' shown, saw {}", s.args[0], Find(s.args[0]) ? "it hidden" : "no node there"));
        } else if (v == "expect-hidden") {
            // A path with no node counts as hidden, as for the waits.
            if (Shown(s.args[0]))
                return Fail(s, ScriptRunner::kExpectFailed, fmt::format("expected '{}' hidden, saw it shown", s.args[0]));
        } else if (v == "expect-reachable") {
            // What a player would find: shown, and a tap on its centre gets to it
            // rather than to something lying over it.
            eng::Node* n = Find(s.args[0]);
            if (!n || !n->ActiveInHierarchy())
                return Fail(s, ScriptRunner::kExpectFailed,
                            fmt::format("expected '{}' reachable, saw {}", s.args[0], n ? "it hidden" : "no node there"));
            eng::Node* over = Input().TargetAt(n->WorldBounds().Center());
            bool onIt = false;  // the tap lands on the node or on a part of it
            // Climbs from the node that was hit towards the root, so a tap landing on a label
            // inside a button counts as reaching the button.
            for (eng::Node* a = over; a && !onIt; a = a->Parent()) onIt = a == n;
            // Either test is enough; the step fails when the hit lies outside the node and Reaches
            // says no as well.
            if (!onIt && !Input().Reaches(n)) {
                return Fail(s, ScriptRunner::kExpectFailed,
                            fmt::format("expected '{}' reachable, a tap there reaches {}", s.args[0],
                                        over ? "'" + over->Path() + "'" : "nothing"));
            }
        } else if (v == "expect-focus") {
            // What Enter would press: the focus ring is shown and rests on the node.
            eng::Node* nav = Find("FocusCanvas/Navigator");
            // With no navigator node, or none of its component there, the step fails as though the
            // ring were hidden.
            auto* ring = nav ? nav->GetComponent<eng::FocusNavigator>() : nullptr;
            eng::Node* on = ring ? ring->Focused() : nullptr;
            // Compares path strings, so the script must spell the path just as Node::Path returns
            // it.
            if (!on || on->Path() != s.args[0]) {
                return Fail(s, ScriptRunner::kExpectFailed,
                            fmt::format("expected the focus ring on '{}', saw {}", s.args[0],
                                        on ? "it on '" + on->Path() + "'" : "the ring hidden"));
            }
        } else if (v == "repeat") {
            // Zero rounds are allowed and skip the body.
            for (long i = 0; i < static_cast<long>(s.numbers[0]); ++i) {
                Outcome o = Steps(s.body);
                if (o != Outcome::Next) return o;
                if (engine.QuitRequested()) return Outcome::Quit;
            }
        } else if (v == "together") {
            // The events go in by script order, and the single frame after the loop handles them
            // all.
            for (const ScriptStep& e : s.body) {
                if (e.verb == "quit") return Outcome::Quit;  // the quit's own last frame runs them
                if (!Inject(e)) return Outcome::Failed;
            }
            Frame();
        }
        // A quit requested by the game itself during this step's frames ends the script here, as a
        // normal end and not a failure.
        return engine.QuitRequested() ? Outcome::Quit : Outcome::Next;
    }

    // The closing part of the text messages, telling a missing node, a node without text and a
    // wrong text apart.
    std::string Saw(const std::string& path) {
        eng::Node* n = Find(path);
        if (!n) return "saw no node there";
        auto text = TextOf(n);
        return text ? "saw " + QuoteText(*text) : "saw a node that shows no text";
    }

    // Stops at the first outcome other than Next. Since blocks call back into this, a failure or
    // quit unwinds through every level of nesting.
    Outcome Steps(const std::vector<ScriptStep>& steps) {
        for (const ScriptStep& s : steps) {
            Outcome o = Step(s);
            if (o != Outcome::Next) return o;
        }
        return Outcome::Next;
    }
};

}  // namespace

// Replaces any script parsed earlier. On false, the steps read before the error may remain stored,
// so Run is meant for a parse that returned true.
bool ScriptRunner::Parse(const std::string& text, const std::string& sourceName, std::string* error) {
    sourceName_ = sourceName;
    steps_.clear();
    Parser parser(sourceName, error);
    // Open blocks, innermost last; each step goes into the innermost one's body.
    std::vector<ScriptStep> open;
    auto add = [&](ScriptStep step) {
        (open.empty() ? steps_ : open.back().body).push_back(std::move(step));
    };
    // A script saved by an editor that writes a byte-order mark reads the same.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(kBom, 0) == 0 ? text.substr(kBom.size()) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++lineNo;
        std::string line = Trim(raw);
        // '#' starts a comment just at the beginning of a line; later on it is part of the
        // arguments, so `tap A # note` fails with too many of them.
        if (line.empty() || line[0] == '#') continue;
        auto [verb, rest] = SplitWord(line);
        bool inTogether = !open.empty() && open.back().verb == "together";
        if (verb == "repeat" || verb == "together") {
            if (inTogether) return parser.Fail(lineNo, fmt::format("'{}' cannot be inside 'together'", verb));
            // The runner walks blocks by recursion: a cap keeps any script within its stack.
            if (open.size() >= static_cast<size_t>(kMaxNesting)) return parser.Fail(lineNo, parser.TooDeep());
            ScriptStep block;
            block.line = lineNo;
            block.verb = verb;
            if (verb == "repeat") {
                double n = 0;
                // `rest` must be a single word, with its own test for blanks so that `repeat 2 3`
                // is refused.
                if (rest.empty() || rest.find_first_of(" \t") != std::string::npos || !ParseWhole(rest, kMaxCount, &n))
                    return parser.Fail(lineNo, fmt::format("'repeat' needs a whole number, not '{}'", rest));
                block.numbers.push_back(n);
            } else if (!rest.empty()) {
                return parser.Fail(lineNo, "'together' takes 0 arguments (together)");
            }
            // The block stays on this stack, collecting steps, until its `end` moves it into its
            // parent.
            open.push_back(std::move(block));
            continue;
        }
        if (verb == "end") {
            if (!rest.empty()) return parser.Fail(lineNo, "'end' takes 0 arguments (end)");
            if (open.empty()) return parser.Fail(lineNo, "'end' without 'repeat' or 'together'");
            // The block is taken off the stack before it is added, because add() writes into the
            // innermost open block and would otherwise put it inside itself.
            ScriptStep block = std::move(open.back());
            open.pop_back();
            add(std::move(block));
            continue;
        }
        ScriptStep step;
        if (!parser.ParseStep(lineNo, line, &step, static_cast<int>(open.size()))) return false;
        if (inTogether) {
            // This also keeps if-steps out of `together`, since the table does not mark them as
            // events.
            if (!IsEvent(step.verb))
                return parser.Fail(lineNo, fmt::format("'{}' cannot be inside 'together': only single input events can", step.verb));
            // A `quit` is accepted when it arrives; it is the step after it that gets refused.
            if (!open.back().body.empty() && open.back().body.back().verb == "quit")
                return parser.Fail(lineNo, "'quit' must be the last step of 'together'");
        }
        add(std::move(step));
    }
    // With several blocks left open, this names the innermost one and the line where it began.
    if (!open.empty()) return parser.Fail(open.back().line, fmt::format("'{}' has no 'end'", open.back().verb));
    return true;
}

// Returns 0 when the script reaches its end or quits, and the failing step's exit code otherwise.
int ScriptRunner::Run(eng::Engine& engine, const std::function<void(float)>& frame, std::ostream& out,
                      std::string* error) {
    Runner run{engine, frame, out, sourceName_, error};
    return run.Steps(steps_) == Outcome::Failed ? run.code : 0;
}

// Writes a text so that ParseText reads it back the same, adding quotes only where needed. `a b`
// and `say "hi"` stay as they are; an empty text, outer blanks, a leading quote, tabs and line
// breaks need the quoted form, so " a" gains its quotes.
std::string QuoteScriptText(const std::string& text) {
    bool plain = !text.empty() && text.front() != '"' && text == Trim(text) &&
                 text.find_first_of("\n\t\r") == std::string::npos;
    return plain ? text : QuoteText(text);
}

}  // namespace app
