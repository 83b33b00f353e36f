/*
 * Checks how the data and configuration folders are chosen from an override and the environment,
 * and how the data folder is then created. The Resolve functions are compared as paths, while
 * PrepareDataDir is checked by what it leaves on disk. Failures come back as an empty result with
 * a text in `error`.
 */
#include "platform/services/data_dir.h"

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

TEST(DataDir, FollowsTheOverrideThenXdgThenHome)
{
    // XdgEnv lists home, data and config in that order. A relative XDG path is ignored in favour
    // of home. The override is used without adding the application's folder name, is normalised
    // ("/saves/./x/../y" becomes "/saves/y") and has no effect on the configuration folder.
    const struct {
        const char* overrideDir;
        XdgEnv env;
        const char* wantData;
        const char* wantConfig;
    } cases[] = {
        {"", {"/home/a", "", ""}, "/home/a/.local/share/bungeo-stall", "/home/a/.config/bungeo-stall"},
        {"", {"/home/a", "/xdg/data", "/xdg/config"}, "/xdg/data/bungeo-stall", "/xdg/config/bungeo-stall"},
        {"", {"/home/a", "relative/data", "relative/config"}, "/home/a/.local/share/bungeo-stall",
         "/home/a/.config/bungeo-stall"},
        {"/saves/here/", {"/home/a", "/xdg/data", ""}, "/saves/here/", "/home/a/.config/bungeo-stall"},
        {"/saves/./x/../y", {"", "", "/c"}, "/saves/y", "/c/bungeo-stall"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveDataDir(c.overrideDir, c.env), std::filesystem::path(c.wantData)) << c.overrideDir;
        EXPECT_EQ(ResolveConfigDir(c.env), std::filesystem::path(c.wantConfig));
    }
}

TEST(DataDir, ARelativeOverrideIsTakenFromTheCurrentFolder)
{
    EXPECT_EQ(ResolveDataDir("saves", {}), std::filesystem::current_path() / "saves");
}

TEST(DataDir, WithoutAnyRuleTheErrorSuggestsTheOption)
{
    std::string error;
    EXPECT_FALSE(ResolveDataDir({}, {"", "", ""}, &error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    // A relative home counts as no home at all.
    EXPECT_FALSE(ResolveConfigDir({"relative", "", ""}, &error));
    EXPECT_NE(error.find("HOME"), std::string::npos) << error;
}

TEST(DataDir, PrepareCreatesTheFolderOrSaysWhyNot)
{
    TempDir dir;
    std::string error;
    const auto made = PrepareDataDir({}, {"", (dir / "share").string(), ""}, &error);
    ASSERT_TRUE(made) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "share/bungeo-stall"));

    // A plain file in the way cannot become the data folder, nor can a folder be made below it.
    dir.Write("file", "x");
    EXPECT_FALSE(PrepareDataDir(dir / "file", {}, &error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
    EXPECT_FALSE(PrepareDataDir(dir / "file" / "below", {}, &error));
}

} // namespace
} // namespace eng
