// The command line: what parses, and the one-line messages for what does not.

#include <gtest/gtest.h>

#include "app/app_options.h"

namespace {

std::optional<app::AppOptions> Parse(std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "bungeo-stall");
    return app::ParseCommandLine(args, error);
}

TEST(CommandLine, ParsesEveryOptionAndPicksHeadlessWhenNoWindowIsNeeded) {
    std::string error;
    auto o = Parse({"--data-dir", "/tmp/d", "--seed", "42", "--clock", "2026-12-24T09:00:00", "--screenshot", "a.png",
                    "--after", "2.5"},
                   &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->clock, "2026-12-24T09:00:00");
    EXPECT_FLOAT_EQ(o->after, 2.5f);
    EXPECT_TRUE(o->Headless());

    auto script = Parse({"--script", "s.txt"}, &error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->Headless());
    auto windowed = Parse({"--script", "s.txt", "--window"}, &error);
    ASSERT_TRUE(windowed);
    EXPECT_FALSE(windowed->Headless());
    auto plain = Parse({}, &error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Headless());
}

TEST(CommandLine, RefusesBadInputWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},          {{"--seed"}, "--seed"},          {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},     {{"--after", "soon"}, "--after"}, {{"--after", "-1"}, "--after"},
        {{"--data-dir"}, "--data-dir"},    {{"--screenshot"}, "--screenshot"},
        {{"--after", "nan"}, "--after"},   {{"--after", "inf"}, "--after"},
        // An empty folder or file name must not fall back to the default (a real
        // player's saves) or to a window run.
        {{"--data-dir", ""}, "--data-dir"}, {{"--screenshot", ""}, "--screenshot"},
        {{"--script", ""}, "--script"},     {{"--assets", ""}, "--assets"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
