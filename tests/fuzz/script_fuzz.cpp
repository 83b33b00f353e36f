// The script parser: a script is accepted, or refused with "NAME:LINE: message"
// pointing at a line of the text. Accepted steps sit on lines of the text, in line
// order, blocks and if-steps never nest deeper than the runner's cap (it walks them
// by recursion), and the text a `type` step types is written back by
// QuoteScriptText (as a recording writes it) so that it reads back the same.

#include <sstream>

#include "app/script_runner.h"
#include "fuzz_support.h"

namespace {

void CheckSteps(const std::vector<app::ScriptStep>& steps, int firstLine, int lines, bool ordered, int depth) {
    int previous = firstLine - 1;
    for (const app::ScriptStep& step : steps) {
        const bool nests = !step.body.empty() || step.verb == "repeat" || step.verb == "together";
        BS_FUZZ_CHECK(!nests || depth < app::ScriptRunner::kMaxNesting, "nested " + std::to_string(depth + 1) + " deep");
        BS_FUZZ_CHECK(!step.verb.empty(), std::to_string(step.line));
        BS_FUZZ_CHECK(step.line >= firstLine && step.line <= lines, std::to_string(step.line));
        if (ordered) BS_FUZZ_CHECK(step.line > previous, std::to_string(step.line));
        previous = step.line;
        // A block's steps follow its own line; an if-step's one step shares it.
        // Past the cap the check above has failed already; going on would only recurse.
        CheckSteps(step.body, step.line, lines, step.verb == "repeat" || step.verb == "together", depth + 1);
        if (step.verb == "type" && !step.text.empty()) {
            app::ScriptRunner again;
            std::string error;
            BS_FUZZ_CHECK(again.Parse("type " + app::QuoteScriptText(step.text), "again.txt", &error), error);
            BS_FUZZ_CHECK(again.Steps().size() == 1 && again.Steps()[0].text == step.text,
                          "type " + app::QuoteScriptText(step.text));
        }
    }
}

}  // namespace

BS_FUZZ_TARGET(script) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = [&] {
        std::istringstream in(text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) ++n;
        return n;
    }();
    app::ScriptRunner runner;
    std::string error;
    if (!runner.Parse(text, "fuzz.txt", &error)) {
        BS_FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0, error);
        const int line = std::atoi(error.c_str() + 9);
        BS_FUZZ_CHECK(line >= 1 && line <= std::max(lines, 1), error);
        return 0;
    }
    CheckSteps(runner.Steps(), 1, lines, true, 0);
    return 0;
}
