#include "platform/services/log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Only a log file of our own is moved aside, never a link or what it points at.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(logFile, ec)) &&
        std::filesystem::file_size(logFile, ec) > kMaxLogBytes && !ec) {
        std::filesystem::path old = logFile;
        old += ".1";
        std::filesystem::rename(logFile, old, ec);
    }
    // Opened as the records are read: a regular file only, never through a link
    // (the log would land outside the data folder), and without waiting for a
    // named pipe's reader (the start would hang).
    std::string why;
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK,
                          0644);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a link" : errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            why = std::strerror(errno);
        } else if (!S_ISREG(st.st_mode)) {
            why = "it is not a regular file";
        } else {
            // Appends to a regular file never block; the flag only mattered for the open.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            file = ::fdopen(fd, "a");
            if (file == nullptr) {
                why = std::strerror(errno);
            }
        }
        if (file == nullptr) {
            ::close(fd);
        }
    }
    if (file == nullptr) {
        std::fprintf(stderr, "bungeo-stall: cannot open the log file %s (%s); logging to stderr only\n",
                     logFile.c_str(), why.c_str());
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
