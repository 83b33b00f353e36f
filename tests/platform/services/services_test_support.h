#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/fs/atomic_file.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace eng::testing {

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bs-services-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // Writes a file directly (no atomic write), creating folders on the way.
    void Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(WriteFileAtomic(file, bytes));
    }
    std::string Read(const std::string& relative) const { return ReadFile(path / relative).value_or("<missing>"); }
    bool Has(const std::string& relative) const { return std::filesystem::exists(path / relative); }
    // The names of every entry in the folder, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

// Runs `body` in a child process as a user without root's rights (nobody, when the
// tests run as root) and returns its exit code; -1 when it could not run. For checks
// of permissions, which root would pass anyway. `body` must not use gtest macros.
inline int RunWithoutRootRights(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Collects the log lines written while it lives (nothing reaches stderr).
class LogCapture {
public:
    LogCapture() : logger({}, false), scope(WithLogger(&logger))
    {
        logger.SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    std::string All() const
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

    std::vector<std::string> lines;

private:
    static Services WithLogger(Logger* logger)
    {
        Services services = GetServices();
        services.log = logger;
        return services;
    }

    Logger logger;
    ScopedServices scope;
};

} // namespace eng::testing
