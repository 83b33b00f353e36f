// The script parser: a script is accepted, or refused with "NAME:LINE: message"
// pointing at a line of the text. Accepted steps are known verbs with the number
// of arguments each takes, in line order.

#include <set>
#include <sstream>

#include "app/script_runner.h"
#include "fuzz_support.h"

BS_FUZZ_TARGET(script) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::ScriptRunner runner;
    std::string error;
    const int lines = [&] {
        std::istringstream in(text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) ++n;
        return n;
    }();
    if (!runner.Parse(text, "fuzz.txt", &error)) {
        BS_FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0, error);
        const int line = std::atoi(error.c_str() + 9);
        BS_FUZZ_CHECK(line >= 1 && line <= lines, error);
        return 0;
    }
    static const std::set<std::string> verbs = {"tap",        "press", "release", "move",    "drag",
                                                "wait",       "frames", "type",   "key",     "back",
                                                "screenshot", "print", "visible", "tree",    "quit"};
    int previous = 0;
    for (const app::ScriptStep& step : runner.Steps()) {
        BS_FUZZ_CHECK(verbs.count(step.verb) == 1, step.verb);
        BS_FUZZ_CHECK(step.line > previous && step.line <= lines, std::to_string(step.line));
        BS_FUZZ_CHECK(step.args.size() <= 2, step.verb);
        for (const std::string& arg : step.args) BS_FUZZ_CHECK(!arg.empty(), step.verb);
        previous = step.line;
    }
    return 0;
}
