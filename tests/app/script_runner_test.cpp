// Scripts drive the real game: steps parse strictly, run against the scene, stop
// with the line number when a step cannot be carried out (exit 2) or an
// expectation does not hold (exit 3), and can play a whole day.

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/paths.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace {

using namespace test::path;


/// Parses and runs a script against the harness's game; counts the frames it ran.
struct Played {
    // What Run returned, or -1 when the text did not parse and so nothing ran.
    int code = 0;
    // `error` is filled by whichever of Parse or Run failed; `out` holds what the script printed,
    // including what came before a stop.
    std::string error, out;
    // Counts only frames the script itself asked for. Frames a test runs with h.Frames() are not
    // in it.
    int frames = 0;
};

// The game belongs to the caller, so a second Play on the same harness continues where the first
// one left off. The script name is fixed, which is why the expected messages begin with "s.txt:".
Played Play(test::Harness& h, const std::string& text) {
    app::ScriptRunner r;
    Played p;
    if (!r.Parse(text, "s.txt", &p.error)) {
        // A fatal ASSERT_ needs a void function, so the failure is recorded here and the function
        // returns by hand. The -1 then also fails a caller that expects 0, 2 or 3.
        ADD_FAILURE() << "does not parse: " << p.error;
        p.code = -1;
        return p;
    }
    std::ostringstream out;
    // The runner does not advance the game itself: each frame it wants comes through this
    // callback, which is what makes `frames` an exact count.
    p.code = r.Run(h.Engine(), [&](float dt) { ++p.frames; h.Frame(dt); }, out, &p.error);
    p.out = out.str();
    return p;
}

/// The design-space point (x from the left, y from the top) of a node's centre.
std::string At(test::Harness& h, const std::string& path) {
    // The node must exist, as the pointer is used unchecked. The point is fixed when the script
    // text is built, so a node that moves while the script runs is not followed.
    eng::Vec2 c = h.Node(path)->WorldBounds().Center();
    // World y grows upwards and script y downwards, so y is flipped over the 1920 units of height:
    // a centre at world y 1500 becomes 420.
    return fmt::format("{} {}", c.x, 1920.0 - static_cast<double>(c.y));
}

// Each case is refused by Parse alone, with no game behind it, so a bad step late in a script is
// found before its first step runs.
TEST(ScriptRunner, RefusesUnknownStepsBadArgumentsAndUnbalancedBlocksNamingTheLine) {
    struct Case {
        const char* text;
        // Compared whole, so rewording a message in the runner means changing it here too.
        const char* message;
    };
    const Case cases[] = {
        {"tap A\njump B\n", "s.txt:2: unknown step 'jump'"},
        {"# comment\n\nwait soon\n", "s.txt:3: 'wait' needs a number of seconds from 0 to 1000000, not 'soon'"},
        {"wait 2000000\n", "s.txt:1: 'wait' needs a number of seconds from 0 to 1000000, not '2000000'"},
        // Counts whose frames would not fit the counter (they used to run no frame at all).
        {"wait 1e30\n", "s.txt:1: 'wait' needs a number of seconds from 0 to 1000000, not '1e30'"},
        {"frames 1e19\n", "s.txt:1: 'frames' needs a whole number, not '1e19'"},
        {"drag A\n", "s.txt:1: 'drag' takes 2 arguments (drag PATH PATH)"},
        {"key spacebar\n", "s.txt:1: unknown key 'spacebar' (escape, back, enter, tab, space, backspace, delete, left, "
                           "right, up, down, home, end, f1-f12, 0-9, a-z, pad-a, pad-b, pad-x, pad-y, pad-start, pad-back, "
                           "pad-up, pad-down, pad-left, pad-right, pad-lb, pad-rb)"},
        {"quit now\n", "s.txt:1: 'quit' takes 0 arguments (quit)"},
        {"tap-at 10\n", "s.txt:1: 'tap-at' takes 2 to 3 arguments (tap-at X Y [POINTER])"},
        {"tap-at x 10\n", "s.txt:1: 'tap-at' needs coordinates as numbers, not 'x'"},
        {"wheel\n", "s.txt:1: 'wheel' takes 1 to 4 arguments (wheel DY [DX [X Y]])"},
        {"wheel 1 0 500\n", "s.txt:1: 'wheel' takes 1, 2 or 4 arguments (wheel DY [DX [X Y]])"},
        {"wheel down\n", "s.txt:1: 'wheel' needs a number of notches, not 'down'"},
        {"wheel 1 0 x 5\n", "s.txt:1: 'wheel' needs coordinates as numbers, not 'x'"},
        {"wheel 1 1000\n", "s.txt:1: 'wheel' turns at most 100 notches at a time, not '1000'"},
        {"press-at 1 2 -1\n", "s.txt:1: 'press-at' needs a pointer number from 0 (the mouse) to 99, not '-1'"},
        {"wait-until A visible 3\n", "s.txt:1: 'wait-until' waits until a node is 'shown' or 'hidden', not 'visible'"},
        {"wait-text A 5\n", "s.txt:1: 'wait-text' takes a path, a text and seconds (wait-text PATH TEXT SECONDS)"},
        {"expect A \"open\n", "s.txt:1: 'expect': a quoted text has no closing quote"},
        {"expect A \"a\\qb\"\n", "s.txt:1: 'expect': unknown escape '\\q' (use \\\" \\\\ \\n \\t)"},
        {"if-shown A\n", "s.txt:1: 'if-shown' takes a path and a step (if-shown PATH STEP...)"},
        {"if-shown A repeat 2\n", "s.txt:1: 'repeat' must stand on a line of its own"},
        {"if-hidden A bogus\n", "s.txt:1: unknown step 'bogus'"},
        {"wait 1\nrepeat 2\n  repeat 3\n  end\n", "s.txt:2: 'repeat' has no 'end'"},
        {"repeat 2\nend\nend\n", "s.txt:3: 'end' without 'repeat' or 'together'"},
        {"repeat two\nend\n", "s.txt:1: 'repeat' needs a whole number, not 'two'"},
        {"together\n  tap A\nend\n", "s.txt:2: 'tap' cannot be inside 'together': only single input events can"},
        {"together\n  repeat 2\n  end\nend\n", "s.txt:2: 'repeat' cannot be inside 'together'"},
        {"together\n  quit\n  back\nend\n", "s.txt:3: 'quit' must be the last step of 'together'"},
    };
    // A new runner for each case keeps steps and errors of one text out of the next, and the
    // EXPECT_ checks let the remaining cases run after a failure.
    for (const Case& c : cases) {
        app::ScriptRunner r;
        std::string error;
        EXPECT_FALSE(r.Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
    // An editor's byte-order mark before the first step is not part of it.
    app::ScriptRunner bom;
    std::string error;
    // A hex escape in a C++ literal takes in as many hex digits as follow. "tap" may stand right
    // after \xBF because 't' is not one; a step starting with a to f, such as "back", would need
    // the literal split there. The long wait also shows that 36000 lies within the accepted range.
    ASSERT_TRUE(bom.Parse("\xEF\xBB\xBFtap UserCanvas/TopBar/PauseBtn\nwait 36000\n", "s.txt", &error)) << error;
    // Fatal, because the next line indexes the steps.
    ASSERT_EQ(bom.Steps().size(), 2u);
    EXPECT_EQ(bom.Steps()[0].verb, "tap");
}

TEST(ScriptRunner, ParsesTextsBlocksAndConditionsIntoSteps) {
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse("  tap UserCanvas/TopBar/PauseBtn  \n# x\ntype 안녕 하세요\n"
                        "expect A \"  two\\nlines \\\"q\\\" \"\nwait-text B 3 일 2.5\n"
                        "repeat 2\n  repeat 3\n    frames 1\n  end\n  if-hidden C tap D\nend\n",
                        "s.txt", &error))
        << error;
    const auto& s = r.Steps();
    // Five top-level steps: tap, type, expect, wait-text and the outer repeat. The comment line
    // and the `end` lines make no step, and what stands inside a block is kept in that block's
    // body.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1].text, "안녕 하세요") << "type keeps the rest of the line";
    EXPECT_EQ(s[2].text, "  two\nlines \"q\" ") << "quotes keep spaces, escapes become characters";
    // The first word is the path and the last one the seconds, so an unquoted text between them
    // may hold spaces and even begin with a digit.
    EXPECT_EQ(s[3].text, "3 일");
    EXPECT_EQ(s[3].numbers, std::vector<double>{2.5});
    // The two are the inner repeat and the if-hidden step.
    ASSERT_EQ(s[4].body.size(), 2u);
    EXPECT_EQ(s[4].body[0].verb, "repeat");
    EXPECT_EQ(s[4].body[0].body.size(), 1u);
    // An if-step keeps the step that follows it in its own body, just as a block does. at(0)
    // throws on an empty body, where [0] would be undefined.
    EXPECT_EQ(s[4].body[1].body.at(0).verb, "tap") << "the step on an if line";
    // Spaces between words need no quotes. In the next check the leading space, the line break and
    // the quote marks do.
    EXPECT_EQ(app::QuoteScriptText("팥 붕어빵"), "팥 붕어빵");
    EXPECT_EQ(app::QuoteScriptText(" a\n\"b\""), "\" a\\n\\\"b\\\"\"");
}

TEST(ScriptRunner, AQuotedTextReadsBackAsItWasTyped) {
    // Recordings write what was typed with QuoteScriptText; replaying must type the
    // same. A backslash inside quotes starts an escape, so it is written doubled.
    for (const std::string text : {"C:\\new\tfolder", " \\n", "a\\\"b\n", "\\", "end\\"}) {
        app::ScriptRunner r;
        std::string error;
        // The text has no final line break, so this also covers a last line that simply ends.
        ASSERT_TRUE(r.Parse("type " + app::QuoteScriptText(text), "s.txt", &error)) << error;
        ASSERT_EQ(r.Steps().size(), 1u);
        // With a single backslash written inside quotes, the \n in C:\new would come back as a
        // line break, and the one closing "end\" would swallow the closing quote.
        EXPECT_EQ(r.Steps()[0].text, text) << app::QuoteScriptText(text);
    }
}

// The stop must keep what was already done: the output and frames of the first three steps stay,
// and the fifth step is not reached.
TEST(ScriptRunner, StopsAtAMissingNodeWithExitTwoAfterTheStepsBefore) {
    test::Harness h;
    Played p = Play(h, "print UserCanvas/TopBar/GemText\nvisible UserCanvas/TopBar\nwait 0.1\nprint No/Such/Node\nprint X\n");
    EXPECT_EQ(p.code, 2);
    EXPECT_EQ(p.error, "s.txt:4: no node at 'No/Such/Node'");
    EXPECT_EQ(p.out, "30\nshown\n");
    // Printing takes no frame, so all six belong to the wait.
    EXPECT_EQ(p.frames, 6) << "wait 0.1 runs six frames of 1/60 s";
}

// Code 3 means that the script looked and saw something else. A missing node is therefore code 3
// for an expectation, while `print` on one gives code 2.
TEST(ScriptRunner, ExpectationsPassQuietlyOrStopWithExitThreeSayingWhatWasSeen) {
    struct Case {
        const char* text;
        int code;
        const char* error;
    };
    const Case cases[] = {
        {"expect UserCanvas/TopBar/GemText 30\nexpect-shown UserCanvas/TopBar\nprint UserCanvas/TopBar/GemText\n", 0, ""},
        {"wait 0\nexpect UserCanvas/TopBar/GemText 31\nprint X\n", 3,
         "s.txt:2: expected 'UserCanvas/TopBar/GemText' to show \"31\", saw \"30\""},
        {"expect No/Node 30\n", 3, "s.txt:1: expected 'No/Node' to show \"30\", saw no node there"},
        {"expect UserCanvas/TopBar 30\n", 3, "s.txt:1: expected 'UserCanvas/TopBar' to show \"30\", saw a node that shows no text"},
        {"expect-shown PopUpCanvas/PopUpParent/SettlePopUp\n", 3,
         "s.txt:1: expected 'PopUpCanvas/PopUpParent/SettlePopUp' shown, saw it hidden"},
        {"expect-shown No/Node\n", 3, "s.txt:1: expected 'No/Node' shown, saw no node there"},
        // Reachable: what a player could press; the top bar lies under the open
        // association screen's dimmer.
        {"expect-reachable AssoCanvas/PopUpParent/AssoPopUp/ExitBtn\n", 0, ""},
        {"expect-reachable UserCanvas/TopBar/PauseBtn\n", 3,
         "s.txt:1: expected 'UserCanvas/TopBar/PauseBtn' reachable, a tap there reaches "
         "'AssoCanvas/PopUpParent/PopUpBackGround'"},
        {"expect-reachable PopUpCanvas/PopUpParent/SettlePopUp\n", 3,
         "s.txt:1: expected 'PopUpCanvas/PopUpParent/SettlePopUp' reachable, saw it hidden"},
        {"expect-reachable No/Node\n", 3, "s.txt:1: expected 'No/Node' reachable, saw no node there"},
        {"expect-hidden PopUpCanvas/PopUpParent/SettlePopUp\nexpect-hidden No/Node\n", 0, ""},
        // The focus ring: off until the first navigation key, then on the first tab.
        {"expect-focus AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn0\n", 3,
         "s.txt:1: expected the focus ring on 'AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn0', saw the ring hidden"},
        {"key tab\nexpect-focus AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn0\n", 0, ""},
        {"key tab\nexpect-focus AssoCanvas/PopUpParent/AssoPopUp/ExitBtn\n", 3,
         "s.txt:2: expected the focus ring on 'AssoCanvas/PopUpParent/AssoPopUp/ExitBtn', saw it on "
         "'AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn0'"},
        {"expect-hidden UserCanvas/TopBar\n", 3, "s.txt:1: expected 'UserCanvas/TopBar' hidden, saw it shown"},
    };
    for (const Case& c : cases) {
        // A new game for each case, since `key tab` turns the focus ring on and a later case would
        // otherwise start with it already showing.
        test::Harness h;
        Played p = Play(h, c.text);
        EXPECT_EQ(p.code, c.code) << c.text;
        // A script that passes must leave the error empty.
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(ScriptRunner, WaitsRunFramesUntilTheNodeChangesOrStopWithExitTwo) {
    test::Harness h;
    // The start button closes the association screen within a few frames.
    Played ok = Play(h, fmt::format("tap {}\nwait-until {} hidden 1\nwait-text UserCanvas/TopBar/TimeText 02:58 5\n"
                                    "wait-until No/Such/Node hidden 1\n",
                                    kAssociationExit, kAssociation));
    // The last wait names a node that does not exist and still passes, because a missing node
    // counts as hidden.
    EXPECT_EQ(ok.code, 0) << ok.error;
    EXPECT_EQ(h.Text("UserCanvas/TopBar/TimeText"), "02:58");
    // The three limits add up to 1 + 5 + 1 seconds, which is 420 frames at 60 a second, so waits
    // that always ran to their limit would not stay under 180.
    EXPECT_LT(ok.frames, 3 * 60) << "waits end as soon as they hold";

    // Uses the same game, where the first script has closed this screen, so the wait can only run
    // out.
    Played late = Play(h, fmt::format("wait-until {} shown 0.5\n", kAssociation));
    EXPECT_EQ(late.code, 2);
    EXPECT_EQ(late.error, fmt::format("s.txt:1: '{}' still hidden after 0.5 s", kAssociation));
    EXPECT_EQ(late.frames, 30) << "half a second of frames, then the stop";

    Played text = Play(h, "wait-text UserCanvas/TopBar/GemText 99 0.1\n");
    // A wait that runs out gives 2, not the 3 of an `expect` on the same text: the step could not
    // be carried out.
    EXPECT_EQ(text.code, 2);
    EXPECT_EQ(text.error, "s.txt:1: 'UserCanvas/TopBar/GemText' did not show \"99\" within 0.1 s: saw \"30\"");
}

TEST(ScriptRunner, ConditionsRunTheRestOfTheLineOnlyWhenTheyHold) {
    test::Harness h;
    // The first line prints 30, the second is skipped, and the third is skipped too, though its
    // print would have stopped the script. The fourth taps the screen closed, and only then does
    // the last line, the same as the second, print 1,000.
    Played p = Play(h, fmt::format("if-shown {0} print UserCanvas/TopBar/GemText\n"
                                   "if-hidden {0} print UserCanvas/TopBar/GoldText\n"
                                   "if-shown No/Node print No/Node\n"
                                   "if-hidden No/Node if-shown {0} tap {1}\n"
                                   "if-hidden {0} print UserCanvas/TopBar/GoldText\n",
                                   kAssociation, kAssociationExit));
    EXPECT_EQ(p.code, 0) << p.error;
    EXPECT_EQ(p.out, "30\n1,000\n") << "a path with no node counts as hidden; conditions nest";
    EXPECT_FALSE(h.Visible(kAssociation));
}

TEST(ScriptRunner, NestedRepeatsRunTheirBodiesTheProductOfTimes) {
    test::Harness h;
    // The `print X` under `repeat 0` would stop the script with code 2 if it ran even once.
    Played p = Play(h, "repeat 3\n  print UserCanvas/TopBar/GemText\n  repeat 4\n    frames 2\n  end\n  repeat 0\n"
                       "    print X\n  end\nend\nframes 1\n");
    EXPECT_EQ(p.code, 0) << p.error;
    EXPECT_EQ(p.out, "30\n30\n30\n");
    // 3 × 4 × 2 = 24 frames from the nested blocks and one from the last step, 25 in all.
    EXPECT_EQ(p.frames, 3 * 4 * 2 + 1);

    Played stop = Play(h, "repeat 5\n  frames 1\n  print No/Node\nend\n");
    EXPECT_EQ(stop.code, 2);
    EXPECT_EQ(stop.error, "s.txt:3: no node at 'No/Node'") << "a failure inside a block names its own line";
    // One frame and not five: the failure ends the whole script, not just that pass of the block.
    EXPECT_EQ(stop.frames, 1);
}

/// `n` nested `repeat 1` blocks around the line `inner`.
std::string Nested(int n, const std::string& inner) {
    std::string text;
    // The opening lines come first, one to a line, so block k stands on line k and the inner text
    // starts on line n + 1. The expected line numbers below rest on this.
    for (int i = 0; i < n; ++i) text += "repeat 1\n";
    text += inner + "\n";
    for (int i = 0; i < n; ++i) text += "end\n";
    return text;
}

/// `n` if-steps chained on one line in front of `step`.
std::string Chain(int n, const std::string& step) {
    std::string line;
    // The node does not exist, so each condition holds and the step at the end of the chain is
    // reached.
    for (int i = 0; i < n; ++i) line += "if-hidden No/Node ";
    return line + step;
}

TEST(ScriptRunner, NestingPastTheCapIsRefusedAtItsLineAndUpToItRuns) {
    // Read from the runner, so that the cases follow when the cap changes.
    const int cap = app::ScriptRunner::kMaxNesting;
    const std::string tooDeep = fmt::format("blocks and if-steps nest more than {} levels deep", cap);
    struct Case {
        std::string what, text;
        int line;  // 0: accepted
    };
    // Blocks and if-steps draw on the same allowance. With cap - 3 blocks, a chain of three just
    // fits and a chain of four is one too many, reported where the chain stands, on line cap - 2.
    // With 50,000 blocks the error still names line cap + 1, the first one past the cap.
    const Case cases[] = {
        {"blocks at the cap", Nested(cap, "frames 1"), 0},
        {"blocks and a chain at the cap", Nested(cap - 3, Chain(3, "frames 1")), 0},
        {"a chain at the cap", Chain(cap, "frames 1"), 0},
        {"one block too many", Nested(cap + 1, "frames 1"), cap + 1},
        {"one if-step too many", Nested(cap - 3, Chain(4, "frames 1")), cap - 2},
        {"50,000 blocks", Nested(50'000, "frames 1"), cap + 1},
        {"a chain of 8,000 on one line", "wait 1\n" + Chain(8'000, "frames 1"), 2},
        {"a together block past the cap", Nested(cap, "together\n  back\nend"), cap + 1},
    };
    for (const Case& c : cases) {
        // Adds the case's name to every failure in this pass, including one that Play records. The
        // texts themselves run to tens of thousands of lines.
        SCOPED_TRACE(c.what);
        app::ScriptRunner r;
        std::string error;
        ASSERT_EQ(r.Parse(c.text, "s.txt", &error), c.line == 0) << error;
        if (c.line != 0) {
            EXPECT_EQ(error, fmt::format("s.txt:{}: {}", c.line, tooDeep));
            // A refused text has nothing to run, and Play would record its parse error as a
            // failure.
            continue;
        }
        // What is accepted runs: the frame at the bottom of it is reached.
        test::Harness h;
        Played p = Play(h, c.text);
        EXPECT_EQ(p.code, 0) << p.error;
        // Every block repeats once, so the depth adds no frames.
        EXPECT_EQ(p.frames, 1);
    }
}

TEST(ScriptRunner, PointerStepsAtCoordinatesReachWhatIsThere) {
    test::Harness h;
    Played open = Play(h, fmt::format("tap-at {}\n", At(h, kAssociationExit)));
    EXPECT_EQ(open.code, 0) << open.error;
    // A tap on its own spreads over two frames, unlike the press and release put together in the
    // next test.
    EXPECT_EQ(open.frames, 2);
    // These frames let the screen finish closing; they are run outside the script and do not count
    // in `frames`.
    h.Frames(2);
    EXPECT_FALSE(h.Visible(kAssociation)) << "a tap at the start button's point starts the day";

    // A finger pressed on pan 0 and swept across pans 1 and 2 pours batter on each.
    auto pan = [](int p) { return fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p); };
    // The 1 at the end of each step is the pointer number. It has to be the same throughout for
    // the steps to be one finger's stroke; pointer 0 is the mouse.
    Played swipe = Play(h, fmt::format("press-at {} 1\nmove-at {} 1\nmove-at {} 1\nrelease-at {} 1\n", At(h, pan(0)),
                                       At(h, pan(1)), At(h, pan(2)), At(h, pan(2))));
    EXPECT_EQ(swipe.code, 0) << swipe.error;
    EXPECT_EQ(swipe.frames, 4);
    // Goes one pan further than the sweep, so pan 3 must still be empty.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(::test::PanMgr()->Pan(p)->Model().HasPastry(), p < 3) << "pan " << p;

    // drag-at presses, moves over in steps and lets go: pans 4 to 7 of the next row.
    Played drag = Play(h, fmt::format("drag-at {} {}\n", At(h, pan(4)), At(h, pan(7))));
    EXPECT_EQ(drag.code, 0) << drag.error;
    // The script names only pans 4 and 7. Pastries on 5 and 6 show that the pointer passed over
    // them and did not jump to the end.
    for (int p = 4; p < 8; ++p) EXPECT_TRUE(::test::PanMgr()->Pan(p)->Model().HasPastry()) << "pan " << p;
}

TEST(ScriptRunner, TogetherPutsItsEventsIntoOneFrame) {
    test::Harness h;
    // Press and release in the same frame still make a click on the start button.
    Played p = Play(h, fmt::format("together\n  press-at {0}\n  release-at {0}\nend\n", At(h, kAssociationExit)));
    EXPECT_EQ(p.code, 0) << p.error;
    EXPECT_EQ(p.frames, 1);
    h.Frames(2);
    EXPECT_FALSE(h.Visible(kAssociation));

    // The quit ends the script before the block's own frame is run, and the `frames 5` after it is
    // not reached either. It is a normal end, with code 0.
    Played quit = Play(h, "together\n  move-at 10 10\n  quit\nend\nframes 5\n");
    EXPECT_EQ(quit.code, 0);
    EXPECT_EQ(quit.frames, 0) << "a quit in a block leaves its frame to the quit";
}

TEST(ScriptRunner, KeysTakeTheWindowsPath) {
    test::Harness h;
    // Escape is the back key when no field has the focus: twice quickly opens the quit pop-up.
    Played p = Play(h, "key escape\nkey escape\nframes 2\nkey f11\nkey a\nkey space\n");
    EXPECT_EQ(p.code, 0) << p.error;
    // Fatal, because the next line follows the pointer. That check comes after f11, a and space,
    // so those keys must leave the pop-up open as well.
    ASSERT_TRUE(test::Game(h).quitPopUp);
    EXPECT_TRUE(test::Game(h).quitPopUp->ActiveSelf());
}

TEST(ScriptRunner, TheOneDayScriptPlaysADayAndThePrintedGoldIsWhatWasSaved) {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/one_day.txt");
    // Stops here when the file cannot be opened, as an empty script would fail further down with a
    // less clear message.
    ASSERT_TRUE(in) << "docs/scripts/one_day.txt";
    std::stringstream text;
    text << in.rdbuf();
    test::Harness h;
    Played p = Play(h, text.str());
    ASSERT_EQ(p.code, 0) << p.error;
    // The game is stopped before its save is read, so the file compared is the one the finished
    // game leaves behind.
    h.Stop();
    // Takes the first printed line. Without a line break find() gives npos and the whole output is
    // taken.
    std::string gold = p.out.substr(0, p.out.find('\n'));
    int saved = h.ReadJson("playerData.json")["gold"];
    // The screen shows gold with thousands separators, so the saved number is formatted the same
    // way instead of parsing the text.
    EXPECT_EQ(gold, bs::UIManager::GetThousandCommaText(saved));
    // A new game starts with 1,000 gold, so more than that means the day made a profit.
    EXPECT_GT(saved, 1000) << "the day paid";
}

TEST(ScriptRunner, PlaysFromTheTitleIntoTheMainScene) {
    test::Harness::Options o;
    o.scene = "TitleScene";
    test::Harness h(o);
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse("wait 4.5\n"
                        "# the patch notes: read to the end, then OK\n"
                        "drag SecondCanvas/PatchPopUp/Scroll SecondCanvas/PatchPopUp/Dropdown\n"
                        "wait 0.5\n"
                        "tap SecondCanvas/PatchPopUp/OkBtn\n"
                        "visible SecondCanvas/PatchPopUp\n"
                        "tap TitleCanvas/BtnGroup/StartBtn\n"
                        "wait 4\n"
                        "print UserCanvas/TopBar/GoldText\n",
                        "title.txt", &error))
        << error;
    std::ostringstream out;
    // One run spans the change of scene. The paths of the last steps are looked up only when those
    // steps are reached, so the title's nodes and the main scene's can stand in one script.
    int code = r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error);
    EXPECT_EQ(code, 0) << error;
    // "hidden" is the answer of the `visible` step, which shows that the patch notes closed before
    // the start button was tapped.
    EXPECT_EQ(out.str(), "hidden\n1,000\n");
    EXPECT_EQ(h.Scene().Name(), "GameScene");
}

std::string ReadDoc(const std::string& name) {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/" + name);
    // Not fatal, since the function returns a value: a missing file is recorded as a failure and
    // an empty text goes back to the caller.
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScriptRunner, TheKeyboardDayScriptPlaysADayWithoutTheMouse) {
    test::Harness h;
    Played p = Play(h, ReadDoc("keyboard_day.txt"));
    ASSERT_EQ(p.code, 0) << p.error;
    // The script's first two printed lines are expected to be the timing line and then the gold.
    std::istringstream lines(p.out);
    std::string timing, gold;
    std::getline(lines, timing);
    std::getline(lines, gold);
    // Only the fixed part of the line is checked, with its two spaces after the percent sign,
    // because the numbers depend on how the day went.
    EXPECT_NE(timing.find("%  (완벽 "), std::string::npos) << timing;
    h.Stop();
    EXPECT_EQ(gold, bs::UIManager::GetThousandCommaText(h.ReadJson("playerData.json")["gold"]));
}

TEST(ScriptRunner, TheSettlementsTimingLineCountsTheDaysTakeOffs) {
    test::Harness h;
    // Nobody comes by, so every pastry of the day is the script's.
    for (const char* path : {"GuestCanvas/GuestArea/GuestManager", "GuestCanvas/GuestArea/Guest"})
        h.Node(path)->SetActive(false);
    // Pan 0 (key 1) bakes at 1.25 a second once turned (half a second): its best
    // window [3.5, 6) comes 2.8 s after the turn, the window's perfect middle
    // [4.125, 5.375) from 3.3 s to 4.3 s. The take-offs come at about 1.25 (early),
    // 3.9 (good), 4.75 (perfect) and 7.5 (late).
    std::string day = "key tab\nkey up\nkey enter\nwait-until AssoCanvas/PopUpParent/AssoPopUp hidden 2\n";
    // Three presses bring the pastry to its turn, and the one after the wait takes it off. Baking
    // is (wait - 0.5) × 1.25: 1.5 s gives 1.25, 3.6 s gives 3.875, 4.3 s gives 4.75 and 6.5 s
    // gives 7.5. Only the middle two fall within [3.5, 6), so 2 of 4 makes the 50% expected below.
    for (double wait : {1.5, 3.6, 4.3, 6.5}) day += fmt::format("key 1\nkey 1\nkey 1\nwait {}\nkey 1\n", wait);
    // The limit of 200 s has to outlast the rest of the day. The expected text is quoted so that
    // its two spaces are kept as they are.
    day += "wait-until PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/CloseBtn shown 200\n"
           "expect PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/AccuracyLine/Text \"50%  (완벽 1 · 좋음 1 / 4)\"\n"
           "key tab\nkey enter\n"
           "wait-until AssoCanvas/PopUpParent/AssoPopUp shown 10\n";
    Played p = Play(h, day);
    // The timing line is checked by the `expect` inside the script, so a wrong count shows here as
    // code 3, with the text that was seen in the error.
    EXPECT_EQ(p.code, 0) << p.error;
}

}  // namespace
