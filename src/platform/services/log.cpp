/*
 * Turns each message into one line and sends it to the outputs that are set up: stderr, a log file
 * that also gets a time stamp, and a sink. LogLine passes the line to the installed Logger, or
 * prints it to stderr itself when there is none. Logger's mutex is held across its outputs, so
 * lines written from different threads do not mix.
 */
#include "platform/services/log.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/services/services.h"

namespace eng {

namespace {

constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;

std::string OneLine(std::string_view line)
{
    std::string text(line);
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

std::string TimeStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buffer, n);
}

} // namespace

Logger::Logger(std::filesystem::path logFile, bool echoToStderr) : echoToStderr(echoToStderr)
{
    if (logFile.empty()) {
        return;
    }
    std::error_code ec;
    // On failure file_size returns the largest uintmax_t value, which passes the size test, so ec
    // must be checked too; a log that does not exist yet is not renamed.
    if (std::filesystem::file_size(logFile, ec) > kMaxLogBytes && !ec) {
        std::filesystem::path old = logFile;
        old += ".1";
        std::filesystem::rename(logFile, old, ec);
    }
    file = std::fopen(logFile.c_str(), "a");
    if (file == nullptr) {
        std::fprintf(stderr, "bungeo-stall: cannot open the log file %s; logging to stderr only\n",
                     logFile.c_str());
    }
}

Logger::~Logger()
{
    if (file != nullptr) {
        std::fclose(file);
    }
}

void Logger::SetSink(LogSink newSink)
{
    std::lock_guard lock(mutex);
    sink = std::move(newSink);
}

void Logger::Write(std::string_view line)
{
    const std::string text = OneLine(line);
    std::lock_guard lock(mutex);
    if (echoToStderr) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (file != nullptr) {
        std::fprintf(file, "%s %s\n", TimeStamp().c_str(), text.c_str());
        // Flushed after each line, so lines already logged survive a crash of the process.
        std::fflush(file);
    }
    if (sink) {
        sink(text);
    }
}

void LogLine(std::string_view line)
{
    if (Logger* logger = GetServices().log) {
        logger->Write(line);
        return;
    }
    const std::string text = OneLine(line);
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace eng
