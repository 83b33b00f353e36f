/*
 * Checks that a Logger hands each message as a single line to its sink and to its file, and that
 * it goes on working when the file cannot be used. The tests let the logger go out of scope or
 * reset it before they read the file or the captured error output, so that all it had to write is
 * there. The last test puts entries that are not regular files under the log's name and opens them
 * on a separate thread, since opening a pipe can block.
 */
#include "platform/services/log.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>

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
        // The sink gets a view, so the line is copied to outlive the call. It writes into lines by
        // reference, which is why lines is declared before the logger and outlives it.
        logger.SetSink([&](std::string_view line) { lines.emplace_back(line); });
        // Log takes no logger as an argument and finds it through the services in scope. Being
        // declared after the logger, the scope ends first, so the services never point to a
        // destroyed one.
        ScopedServices scope(Services{.log = &logger});
        Log("saved {} in {} ms", "playerData.json", 3);
        // Each line break character becomes one space, so \n gives one and \r\n gives two. That is
        // why two spaces are expected before "become".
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
    for (int run = 0; run < 2; ++run) {
        // The logger is destroyed at the end of each round, so the second round opens a file that
        // already has content. Opening it with truncation would lose "run 0".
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
    // The folder is never created, so opening must fail. The constructor may not throw for it, and
    // the sink still has to get the lines.
    Logger logger(dir / "no-folder" / "log.txt", false);
    logger.SetSink([&](std::string_view line) { lines.emplace_back(line); });
    logger.Write("still heard");
    EXPECT_EQ(lines, std::vector<std::string>{"still heard"});
}

TEST(Log, ALogNameThatIsNoRegularFileIsLeftAloneAndTheLoggerGoesOnWithoutIt)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& log, const fs::path& outside)> make;
    };
    // The two links cover different harm: writing through the first would add to a file outside
    // the log's folder, and opening the second for writing could create new.txt there.
    const Case cases[] = {
        {"a named pipe", [](const fs::path& log, const fs::path&) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }},
        {"a link out of the folder", [](const fs::path& log, const fs::path& outside) { fs::create_symlink(outside, log); }},
        {"a link to a missing file", [](const fs::path& log, const fs::path& outside) {
             fs::create_symlink(outside.parent_path() / "new.txt", log);
         }},
        {"a folder", [](const fs::path& log, const fs::path&) { fs::create_directory(log); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directory(dir / "data");
        const fs::path log = dir / "data" / "log.txt", outside = dir / "elsewhere.txt";
        dir.Write("elsewhere.txt", "not the log\n");
        c.make(log, outside);
        // The logger is made on a thread the test gives up on: a pipe without a
        // reader must not hold the start.
        auto made = std::make_shared<std::atomic<bool>>(false);
        // The flag and the logger are shared and captured by value, as is the path. If the thread
        // stays blocked and is detached, it outlives this round of the loop and must not refer to
        // its locals.
        auto logger = std::make_shared<std::unique_ptr<Logger>>();
        ::testing::internal::CaptureStderr();
        std::thread maker([made, logger, log] {
            *logger = std::make_unique<Logger>(log, false);
            *made = true;
        });
        for (int i = 0; i < 300 && !*made; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!*made) {
            // The capture has to be ended on this path as well, because googletest allows one
            // capture of stderr at a time and the next round starts another.
            maker.detach();
            ::testing::internal::GetCapturedStderr();
            ADD_FAILURE() << "opening the log blocks";
            continue;
        }
        maker.join();
        std::vector<std::string> lines;
        (*logger)->SetSink([&](std::string_view line) { lines.emplace_back(line); });
        (*logger)->Write("still heard");
        // Destroyed before the captured output is read, so anything it reports on closing is
        // counted too, and before lines, which its sink refers to, goes away.
        logger->reset();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines, std::vector<std::string>{"still heard"});
        // Exactly one line in all: the failed open is reported once, and the later Write adds
        // nothing to stderr.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot open the log file " + log.string()), std::string::npos) << err;
        EXPECT_EQ(dir.Read("elsewhere.txt"), "not the log\n");
        EXPECT_FALSE(fs::exists(dir / "new.txt"));
        // The entry in the way must not have been moved aside to make room for a new log either.
        EXPECT_FALSE(fs::exists(dir / "data" / "log.txt.1"));
    }
}

} // namespace
} // namespace eng
