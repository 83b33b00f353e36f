#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The app's own version string, e.g. "1.5.0" (set by the build).
std::string_view AppVersion();

// True for an address the browser may be asked to open: "http://" or "https://"
// (any letter case) followed by a host, with no spaces or control characters.
// Everything else (file:, javascript:, options such as "--help") is refused.
bool IsWebUrl(std::string_view url);

// What the desktop offers the game beyond the window: opening an address in the
// browser, and the app's version.
class ISystem {
public:
    virtual ~ISystem() = default;
    // Opens `url` in the system browser without waiting for it. Returns false, and
    // logs one line, when the address is refused (see IsWebUrl) or the browser
    // could not be started. Call from a button handler, e.g. the store page button.
    virtual bool OpenUrl(std::string_view url) = 0;
    // The version string the game shows and compares with the published one.
    virtual std::string Version() const = 0;
};

// Starts `xdg-open URL` directly (posix_spawnp, no shell), so nothing in the
// address is ever interpreted as a command.
class DesktopSystem : public ISystem {
public:
    ~DesktopSystem() override;
    bool OpenUrl(std::string_view url) override;
    std::string Version() const override { return std::string(AppVersion()); }

private:
    void ReapFinished();

    std::vector<int> children;
};

// Records what the game asked for; opens nothing. The version is settable so a
// test can make the published version differ.
class FakeSystem : public ISystem {
public:
    // Applies the same check as DesktopSystem; accepted addresses go to openedUrls.
    bool OpenUrl(std::string_view url) override;
    std::string Version() const override { return version; }

    std::string version{AppVersion()};
    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
};

} // namespace eng
