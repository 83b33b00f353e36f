// Scripts drive the real game: steps parse strictly, run against the scene, and
// stop with the line number when a step cannot be carried out.

#include <sstream>

#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "harness/harness.h"
#include "platform/engine.h"

namespace {

TEST(ScriptRunner, RefusesUnknownStepsAndBadArgumentsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"tap A\njump B\n", "s.txt:2: unknown step 'jump'"},
        {"# comment\n\nwait soon\n", "s.txt:3: 'wait' needs a number, not 'soon'"},
        {"drag A\n", "s.txt:1: 'drag' takes 2 arguments"},
        {"key space\n", "s.txt:1: unknown key 'space'"},
        {"quit now\n", "s.txt:1: 'quit' takes 0 arguments"},
        // Counts whose frames would not fit the counter (they ran no frame at all).
        {"wait 1e30\n", "s.txt:1: 'wait' takes at most 36000 seconds, not '1e30'"},
        {"frames 1e19\n", "s.txt:1: 'frames' takes at most 2160000 frames, not '1e19'"},
    };
    for (const Case& c : cases) {
        app::ScriptRunner r;
        std::string error;
        EXPECT_FALSE(r.Parse(c.text, "s.txt", &error));
        EXPECT_EQ(error, c.message);
    }
    app::ScriptRunner ok;
    std::string error;
    ASSERT_TRUE(ok.Parse("  tap UserCanvas/TopBar/PauseBtn  \n# x\ntype 안녕 하세요\nwait 0.5\n", "s.txt", &error)) << error;
    ASSERT_EQ(ok.Steps().size(), 3u);
    EXPECT_EQ(ok.Steps()[1].args, std::vector<std::string>{"안녕 하세요"}) << "type keeps the rest of the line";

    // An editor's byte-order mark before the first step is not part of it.
    app::ScriptRunner bom;
    ASSERT_TRUE(bom.Parse("\xEF\xBB\xBFtap UserCanvas/TopBar/PauseBtn\nwait 36000\n", "s.txt", &error)) << error;
    ASSERT_EQ(bom.Steps().size(), 2u);
    EXPECT_EQ(bom.Steps()[0].verb, "tap");
}

TEST(ScriptRunner, RunsAgainstTheGameAndStopsAtAMissingNode) {
    test::Harness h;
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse("print UserCanvas/TopBar/GemText\nvisible UserCanvas/TopBar\nwait 0.1\nprint No/Such/Node\nprint X\n",
                        "s.txt", &error));
    std::ostringstream out;
    int frames = 0;
    int code = r.Run(h.Engine(), [&](float dt) { ++frames; h.Frame(dt); }, out, &error);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(error, "s.txt:4: no node at 'No/Such/Node'");
    EXPECT_EQ(out.str(), "30\nshown\n");
    EXPECT_EQ(frames, 6) << "wait 0.1 runs six frames of 1/60 s";
}

}  // namespace
