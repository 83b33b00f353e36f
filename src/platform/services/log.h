#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace eng {

// Receives every logged line (without the trailing newline). Tests install one to
// read what was logged.
using LogSink = std::function<void(std::string_view line)>;

// Where log lines go: stderr, optionally a log file ("log.txt" in the data folder)
// and optionally a sink. The app owns one and installs it in Services; without one,
// lines still reach stderr.
//
// Never log secrets or values the player should not see in a file: no coupon
// codes, no request bodies, no settings values. Log what happened, not the data.
class Logger {
public:
    // logFile empty: no file. The file is opened for appending; a file above 1 MiB is
    // first moved to "<name>.1" so the log cannot grow without bound. Only a regular
    // file is written: a link, a named pipe or a device under that name is left
    // alone, and it, like a file that cannot be opened, is reported in one line on
    // stderr; the logger then goes on without a file.
    explicit Logger(std::filesystem::path logFile = {}, bool echoToStderr = true);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Replaces the sink (empty function: none). Call before the lines of interest.
    // The sink runs under the logger's lock, so it must not log itself.
    void SetSink(LogSink sink);
    // Writes one line. Embedded line breaks become spaces so every call stays one
    // line. Safe to call from any thread.
    void Write(std::string_view line);

private:
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echoToStderr;
    LogSink sink;
};

// Writes one line through the installed Logger (Services::log), or to stderr when
// none is installed. Never throws.
void LogLine(std::string_view line);

// fmt-style logging: eng::Log("could not save {}: {}", name, reason).
template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace eng
