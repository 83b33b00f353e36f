// The command line: what parses, and the one-line messages for what does not.

#include <gtest/gtest.h>

#include "app/app_options.h"

namespace {

// Puts the program's name in front, where a real command line has it, so that the tests list just
// the options. `args` is taken by value, so the insertion does not touch the caller's list.
std::optional<app::AppOptions> Parse(std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "bungeo-stall");
    return app::ParseCommandLine(args, error);
}

TEST(CommandLine, ParsesEveryOptionAndPicksHeadlessWhenNoWindowIsNeeded) {
    std::string error;
    auto o = Parse({"--data-dir", "/tmp/d", "--seed", "42", "--clock", "2026-12-24T09:00:00", "--screenshot", "a.png",
                    "--after", "2.5"},
                   &error);
    // ASSERT rather than EXPECT: it ends the test here, so the lines below do not read an empty
    // optional.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->clock, "2026-12-24T09:00:00");
    EXPECT_FLOAT_EQ(o->after, 2.5f);
    EXPECT_TRUE(o->Headless());
    EXPECT_FALSE(o->skipTutorial);
    auto skip = Parse({"--skip-tutorial", "--script", "s.txt"}, &error);
    ASSERT_TRUE(skip) << error;
    EXPECT_TRUE(skip->skipTutorial);

    auto script = Parse({"--script", "s.txt"}, &error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->Headless());
    // The same script as above, but an explicit --window wins over the headless run that --script
    // alone would choose.
    auto windowed = Parse({"--script", "s.txt", "--window"}, &error);
    ASSERT_TRUE(windowed);
    EXPECT_FALSE(windowed->Headless());
    auto plain = Parse({}, &error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Headless());

    auto record = Parse({"--record", "r.txt", "--seed", "9"}, &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->record, "r.txt");
    EXPECT_FALSE(record->Headless()) << "a recording is made in the window";

    // A simulation needs nothing but its number of days; the next lines pin the defaults for the
    // player and the output folder.
    auto sim = Parse({"--simulate", "30"}, &error);
    ASSERT_TRUE(sim) << error;
    EXPECT_EQ(sim->simulateDays, 30);
    EXPECT_EQ(sim->player, "casual");
    EXPECT_EQ(sim->out, "simulation");
    EXPECT_TRUE(sim->Headless());
    auto greedy = Parse({"--simulate", "5", "--player", "greedy", "--out", "/tmp/o", "--seed", "3"}, &error);
    ASSERT_TRUE(greedy) << error;
    EXPECT_EQ(greedy->player, "greedy");
    EXPECT_EQ(greedy->out, "/tmp/o");
    // 0 stands for "not given". It cannot be mistaken for a user's value, because the refusals
    // below include an explicit 0 for this option.
    EXPECT_EQ(greedy->daysPerCalendarDay, 0) << "left to one evening's play";
    auto daily = Parse({"--simulate", "5", "--days-per-calendar-day", "2"}, &error);
    ASSERT_TRUE(daily) << error;
    EXPECT_EQ(daily->daysPerCalendarDay, 2);
}

TEST(CommandLine, RefusesBadInputWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        // A part of the expected message, not all of it: a bare option name leaves the wording
        // free, a longer phrase pins it.
        const char* mentions;
    };
    // The rows cover an unknown option, a missing value, a value of the wrong form or range, and
    // options that do not go together. "12x" checks that a number followed by other text is
    // refused whole, "nan" and "inf" that words a float parser may accept are refused as times.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},          {{"--seed"}, "--seed"},          {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},     {{"--after", "soon"}, "--after"}, {{"--after", "-1"}, "--after"},
        {{"--data-dir"}, "--data-dir"},    {{"--screenshot"}, "--screenshot"},
        {{"--after", "nan"}, "--after"},   {{"--after", "inf"}, "--after"},
        // An empty folder or file name must not fall back to the default (a real
        // player's saves) or to a window run.
        {{"--data-dir", ""}, "--data-dir"}, {{"--screenshot", ""}, "--screenshot"},
        {{"--script", ""}, "--script"},     {{"--assets", ""}, "--assets"},
        {{"--simulate", "0"}, "--simulate needs a number of days from 1 to 10000"},
        {{"--simulate", "ten"}, "--simulate"},
        {{"--simulate", "3", "--player", "lazy"}, "--player must be casual, greedy, ahead, early or idle, not 'lazy'"},
        {{"--player", "greedy"}, "--player, --out and --days-per-calendar-day go with --simulate DAYS"},
        {{"--days-per-calendar-day", "4"}, "go with --simulate DAYS"},
        {{"--simulate", "3", "--days-per-calendar-day", "0"}, "--days-per-calendar-day needs a number of days from 1"},
        {{"--simulate", "3", "--days-per-calendar-day", "two"}, "--days-per-calendar-day"},
        {{"--simulate", "3", "--window"}, "--simulate runs on its own"},
        {{"--simulate", "3", "--script", "s.txt"}, "--simulate runs on its own"},
        {{"--record", "r.txt", "--script", "s.txt", "--window"}, "--record needs the window of a normal session"},
        {{"--record", "r.txt", "--screenshot", "a.png"}, "--record needs the window"},
        {{"--record"}, "--record needs a file name"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by the row before cannot satisfy this
        // one's search.
        std::string error;
        // The first argument labels the failing row, so a row needs at least one.
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
