/*
 * Checks which addresses may be opened and what happens when one is. IsWebUrl is tested as a plain
 * function, the fake by the lists it keeps, and DesktopSystem by really starting a program. For
 * that, the fixture puts its own launcher script on PATH and reads back the arguments the script
 * received, so no browser opens.
 */
#include "platform/services/system.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::LogCapture;
using testing::TempDir;

TEST(IsWebUrl, AllowsOnlyHttpAndHttpsAddressesWithAHost)
{
    // The scheme may be in capitals, and a user name or port is fine, but a port alone is no host.
    // Spaces and control bytes are refused anywhere in the text, even after a valid start.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/bungeo", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://user@example.com:8080/a?b=c#d", true},
        {"https://example.com/a;$(rm${IFS}-rf)", true}, // harmless: no shell ever reads it
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://:80/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"--help", false},
        {"example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\x7f", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWebUrl(c.url), c.allowed) << c.url;
    }
}

TEST(FakeSystem, RecordsWhatItWasAskedToOpen)
{
    FakeSystem system;
    EXPECT_TRUE(system.OpenUrl("https://store.example/bungeo"));
    EXPECT_FALSE(system.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(system.openedUrls, std::vector<std::string>{"https://store.example/bungeo"});
    EXPECT_EQ(system.refusedUrls, std::vector<std::string>{"file:///etc/passwd"});
    EXPECT_EQ(system.Version(), AppVersion());
    system.version = "9.9.9";
    EXPECT_EQ(system.Version(), "9.9.9");
}

// Puts a stand-in "xdg-open" first on PATH that writes its arguments to a file.
class DesktopSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        // Copied into a string at once, since the pointer from getenv may go stale when setenv
        // changes the variable.
        oldPath = path != nullptr ? path : "";
        // The script writes to a temporary name and renames it when done, so once the .args file
        // exists it is complete and a waiting test cannot read half of it.
        dir.Write("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                  "mv \"$0.args.tmp\" \"$0.args\"\n");
        ::chmod((dir / "bin/xdg-open").c_str(), 0755);
        ::setenv("PATH", ((dir / "bin").string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    // The script runs in a process of its own, so its file is polled for, up to 500 times 10 ms,
    // about 5 seconds. After that Read returns its "<missing>" text and the comparison fails
    // instead of hanging.
    std::string WaitForArguments()
    {
        for (int i = 0; i < 500 && !dir.Has("bin/xdg-open.args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return dir.Read("bin/xdg-open.args");
    }

    TempDir dir;
    std::string oldPath;
};

TEST_F(DesktopSystemTest, PassesTheAddressAsOneArgumentWithoutAShell)
{
    DesktopSystem system;
    // A shell would split this at the semicolon and expand the rest. The script prints one line
    // per argument, so a split address would show up as extra lines.
    const std::string url = "https://example.com/a;echo${IFS}hacked&x='1'|$(id)";
    ASSERT_TRUE(system.OpenUrl(url));
    EXPECT_EQ(WaitForArguments(), url + "\n");
}

TEST_F(DesktopSystemTest, RefusesOtherAddressesWithoutStartingAnything)
{
    DesktopSystem system;
    LogCapture log;
    EXPECT_FALSE(system.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(system.OpenUrl("--version"));
    EXPECT_EQ(log.lines.size(), 2u);
    // A script started by mistake would need a moment to write its file, so checking at once would
    // prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(dir.Has("bin/xdg-open.args"));
}

TEST_F(DesktopSystemTest, AMissingBrowserLauncherIsReported)
{
    ::setenv("PATH", (dir / "empty").string().c_str(), 1);
    DesktopSystem system;
    LogCapture log;
    EXPECT_FALSE(system.OpenUrl("https://example.com"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("xdg-open"), std::string::npos) << log.lines[0];
}

} // namespace
} // namespace eng
