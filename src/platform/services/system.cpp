/*
 * Screens web addresses and opens them by starting xdg-open as a child process. Both OpenUrl
 * versions ask IsWebUrl first; the desktop one then spawns, while the fake one files the address
 * in one of two lists. Pids of started processes stay in `children` until ReapFinished collects
 * them, which happens on the next OpenUrl or on destruction.
 */
#include "platform/services/system.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/services/log.h"

extern char** environ;

namespace eng {

std::string_view AppVersion() { return BS_VERSION; }

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be given in lower case. The cast matters
        // because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsWebUrl(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // Bytes from 0x80 up pass, so UTF-8 addresses are accepted.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
    if (!printable) {
        return false;
    }
    // A host must follow the scheme: "https://" or "https:///x" is not an address.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

DesktopSystem::~DesktopSystem() { ReapFinished(); }

void DesktopSystem::ReapFinished()
{
    std::erase_if(children, [](int pid) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs. A collected pid and an error both drop the
        // entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopSystem::OpenUrl(std::string_view url)
{
    ReapFinished();
    if (!IsWebUrl(url)) {
        Log("not opening the address: only http and https addresses are allowed");
        return false;
    }
    std::string program = "xdg-open";
    // The copy adds the terminating null that a string_view may lack.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser must not read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int err = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        Log("could not start xdg-open to open the address: {}", std::strerror(err));
        return false;
    }
    children.push_back(pid);
    return true;
}

bool FakeSystem::OpenUrl(std::string_view url)
{
    if (!IsWebUrl(url)) {
        refusedUrls.emplace_back(url);
        return false;
    }
    openedUrls.emplace_back(url);
    return true;
}

} // namespace eng
