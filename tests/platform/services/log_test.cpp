/*
 * Checks that a log call ends up as one line in both the sink and the file, that a new run appends
 * to the old log, and that a logger without a usable file still serves its sink. The tests go
 * through Log() with a scoped service or call Write directly.
 */
#include "platform/services/log.h"

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

TEST(Log, EachCallIsOneLineInTheSinkAndTheFile)
{
    TempDir dir;
    std::vector<std::string> lines;
    {
        Logger logger(dir / "log.txt", false);
        logger.SetSink([&](std::string_view line) { lines.emplace_back(line); });
        ScopedServices scope(Services{.log = &logger});
        Log("saved {} in {} ms", "playerData.json", 3);
        // Each line break character becomes one space, so "\r\n" leaves two. Otherwise one call
        // could pass for several entries.
        Log("two\nlines\r\nbecome one");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"saved playerData.json in 3 ms", "two lines  become one"}));

    const std::string file = dir.Read("log.txt");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2) << file;
    EXPECT_NE(file.find("saved playerData.json in 3 ms\n"), std::string::npos) << file;
}

TEST(Log, AppendsToAnExistingLogAcrossRuns)
{
    TempDir dir;
    // The logger is destroyed at the end of each pass, so the second one has to open an existing
    // file.
    for (int run = 0; run < 2; ++run) {
        Logger logger(dir / "log.txt", false);
        logger.Write("run " + std::to_string(run));
    }
    const std::string file = dir.Read("log.txt");
    EXPECT_NE(file.find("run 0"), std::string::npos);
    EXPECT_NE(file.find("run 1"), std::string::npos);
}

TEST(Log, AnUnwritableLogFileStillLeavesAWorkingLogger)
{
    TempDir dir;
    std::vector<std::string> lines;
    // The folder does not exist, so the file cannot be opened.
    Logger logger(dir / "no-folder" / "log.txt", false);
    logger.SetSink([&](std::string_view line) { lines.emplace_back(line); });
    logger.Write("still heard");
    EXPECT_EQ(lines, std::vector<std::string>{"still heard"});
}

} // namespace
} // namespace eng
