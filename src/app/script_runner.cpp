#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/text_source.h"

namespace app {

namespace {

struct VerbInfo {
    int minArgs;
    int maxArgs;  // -1: the rest of the line is one argument
};

const std::map<std::string, VerbInfo>& Verbs() {
    static const std::map<std::string, VerbInfo> verbs = {
        {"tap", {1, 1}},        {"press", {1, 1}},     {"release", {0, 1}}, {"move", {1, 1}},
        {"drag", {2, 2}},       {"wait", {1, 1}},      {"frames", {1, 1}},  {"type", {1, -1}},
        {"key", {1, 1}},        {"back", {0, 0}},      {"screenshot", {1, 1}}, {"print", {1, 1}},
        {"visible", {1, 1}},    {"tree", {0, 0}},      {"quit", {0, 0}},
    };
    return verbs;
}

const std::map<std::string, eng::EditKey>& Keys() {
    static const std::map<std::string, eng::EditKey> keys = {
        {"backspace", eng::EditKey::Backspace}, {"delete", eng::EditKey::Delete}, {"left", eng::EditKey::Left},
        {"right", eng::EditKey::Right},         {"home", eng::EditKey::Home},     {"end", eng::EditKey::End},
        {"enter", eng::EditKey::Enter},         {"escape", eng::EditKey::Escape},
    };
    return keys;
}

bool ParseNumber(const std::string& s, float* out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(*out);
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool ScriptRunner::Parse(const std::string& text, const std::string& sourceName, std::string* error) {
    sourceName_ = sourceName;
    steps_.clear();
    // A script saved by an editor that writes a byte-order mark reads the same.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(kBom, 0) == 0 ? text.substr(kBom.size()) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptStep step;
        step.line = lineNo;
        size_t sp = line.find_first_of(" \t");
        step.verb = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? std::string{} : Trim(line.substr(sp));
        auto it = Verbs().find(step.verb);
        if (it == Verbs().end()) {
            if (error) *error = fmt::format("{}:{}: unknown step '{}'", sourceName, lineNo, step.verb);
            return false;
        }
        if (it->second.maxArgs < 0) {
            if (!rest.empty()) step.args.push_back(rest);
        } else {
            std::istringstream words(rest);
            std::string w;
            while (words >> w) step.args.push_back(w);
        }
        int n = static_cast<int>(step.args.size());
        int maxArgs = it->second.maxArgs < 0 ? 1 : it->second.maxArgs;
        if (n < it->second.minArgs || n > maxArgs) {
            if (error) *error = fmt::format("{}:{}: '{}' takes {} argument{}", sourceName, lineNo, step.verb,
                                            it->second.minArgs == maxArgs ? std::to_string(maxArgs)
                                                                          : fmt::format("{} to {}", it->second.minArgs, maxArgs),
                                            maxArgs == 1 ? "" : "s");
            return false;
        }
        float num = 0;
        if ((step.verb == "wait" || step.verb == "frames") && (!ParseNumber(step.args[0], &num) || num < 0)) {
            if (error) *error = fmt::format("{}:{}: '{}' needs a number, not '{}'", sourceName, lineNo, step.verb, step.args[0]);
            return false;
        }
        // Beyond these a frame count no longer fits the counter (and no run needs more).
        if (step.verb == "wait" && num > kMaxWaitSeconds) {
            if (error) *error = fmt::format("{}:{}: 'wait' takes at most {} seconds, not '{}'", sourceName, lineNo,
                                            kMaxWaitSeconds, step.args[0]);
            return false;
        }
        if (step.verb == "frames" && num > kMaxFrames) {
            if (error) *error = fmt::format("{}:{}: 'frames' takes at most {} frames, not '{}'", sourceName, lineNo,
                                            kMaxFrames, step.args[0]);
            return false;
        }
        if (step.verb == "key" && !Keys().count(step.args[0])) {
            if (error) *error = fmt::format("{}:{}: unknown key '{}'", sourceName, lineNo, step.args[0]);
            return false;
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

int ScriptRunner::Run(eng::Engine& engine, const std::function<void(float)>& frame, std::ostream& out,
                      std::string* error) {
    auto fail = [&](const ScriptStep& s, std::string msg) {
        if (error) *error = fmt::format("{}:{}: {}", sourceName_, s.line, msg);
        return 2;
    };
    for (const ScriptStep& s : steps_) {
        eng::Scene* scene = engine.CurrentScene();
        // Node lookups: the path must exist; pointer steps also need it shown.
        auto node = [&](const std::string& path, bool mustBeShown, std::string* why) -> eng::Node* {
            eng::Node* n = scene->Find(path);
            if (!n) { *why = fmt::format("no node at '{}'", path); return nullptr; }
            if (mustBeShown && !n->ActiveInHierarchy()) { *why = fmt::format("node '{}' is hidden", path); return nullptr; }
            return n;
        };
        std::string why;
        const std::string& v = s.verb;
        if (v == "tap" || v == "press" || v == "move") {
            eng::Node* n = node(s.args[0], true, &why);
            if (!n) return fail(s, why);
            eng::Vec2 p = n->WorldBounds().Center();
            auto& input = engine.Input();
            if (v == "tap") {
                input.InjectPointerMove(p);
                input.InjectPointerDown(p);
                frame(kFrameSeconds);
                engine.Input().InjectPointerUp(p);
            } else if (v == "press") {
                input.InjectPointerMove(p);
                input.InjectPointerDown(p);
            } else {
                input.InjectPointerMove(p);
            }
            frame(kFrameSeconds);
        } else if (v == "release") {
            eng::Vec2 p = engine.Input().PointerPosition();
            if (!s.args.empty()) {
                eng::Node* n = node(s.args[0], false, &why);
                if (!n) return fail(s, why);
                p = n->WorldBounds().Center();
            }
            engine.Input().InjectPointerMove(p);
            engine.Input().InjectPointerUp(p);
            frame(kFrameSeconds);
        } else if (v == "drag") {
            eng::Node* a = node(s.args[0], true, &why);
            if (!a) return fail(s, why);
            eng::Node* b = node(s.args[1], true, &why);
            if (!b) return fail(s, why);
            eng::Vec2 pa = a->WorldBounds().Center(), pb = b->WorldBounds().Center();
            engine.Input().InjectPointerMove(pa);
            engine.Input().InjectPointerDown(pa);
            frame(kFrameSeconds);
            constexpr int kSteps = 12;  // enough moves to pass over every node in between
            for (int i = 1; i <= kSteps; ++i) {
                engine.Input().InjectPointerMove(eng::Lerp(pa, pb, static_cast<float>(i) / kSteps));
                frame(kFrameSeconds);
            }
            engine.Input().InjectPointerUp(pb);
            frame(kFrameSeconds);
        } else if (v == "wait" || v == "frames") {
            float num = 0;
            ParseNumber(s.args[0], &num);
            long frames = v == "wait" ? std::lround(num / kFrameSeconds) : std::lround(num);
            for (long i = 0; i < frames && !engine.QuitRequested(); ++i) frame(kFrameSeconds);
        } else if (v == "type") {
            engine.Input().InjectText(s.args.empty() ? std::string{} : s.args[0]);
            frame(kFrameSeconds);
        } else if (v == "key") {
            engine.Input().InjectEditKey(Keys().at(s.args[0]));
            frame(kFrameSeconds);
        } else if (v == "back") {
            engine.Input().InjectBackKey();
            frame(kFrameSeconds);
        } else if (v == "screenshot") {
            std::string err;
            if (!engine.SaveScreenshot(s.args[0], &err)) return fail(s, fmt::format("cannot save the screenshot: {}", err));
        } else if (v == "print") {
            eng::Node* n = node(s.args[0], false, &why);
            if (!n) return fail(s, why);
            std::string text;
            bool found = false;
            for (auto& c : n->Components())
                if (auto* t = dynamic_cast<const eng::TextSource*>(c.get())) { text = t->GetText(); found = true; break; }
            if (!found) return fail(s, fmt::format("node '{}' shows no text", s.args[0]));
            out << text << '\n';
        } else if (v == "visible") {
            eng::Node* n = node(s.args[0], false, &why);
            if (!n) return fail(s, why);
            out << (n->ActiveInHierarchy() ? "shown" : "hidden") << '\n';
        } else if (v == "tree") {
            out << eng::DumpTree(*scene);
        } else if (v == "quit") {
            return 0;
        }
        if (engine.QuitRequested()) return 0;
    }
    return 0;
}

}  // namespace app
