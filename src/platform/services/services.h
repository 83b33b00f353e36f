#pragma once

namespace eng {

class IPrefs;
class JsonStore;
class IClock;
class Random;
class IHttp;
class ISystem;
class IRewardedAd;
class IAudio;
class Resources;
class Settings;
class Logger;

// The engine's one service locator: how game code reaches the platform's
// services. The app installs the real ones at start (after resolving the data
// folder and reading the settings); the test harness installs fakes, temporary
// folders, a fixed clock and a seeded Random. The installer owns the objects and
// keeps them alive while installed. A null member means "not available": code
// that needs it must check (Log falls back to stderr by itself).
struct Services {
    IPrefs* prefs = nullptr;
    JsonStore* files = nullptr;
    IClock* clock = nullptr;
    Random* random = nullptr;
    IHttp* http = nullptr;
    ISystem* system = nullptr;
    IRewardedAd* adPrimary = nullptr;
    IRewardedAd* adFallback = nullptr;
    IAudio* audio = nullptr;
    Resources* resources = nullptr;
    Settings* settings = nullptr;
    Logger* log = nullptr;
};

// The installed services. Read them on the main thread; install before the first
// scene is built and do not swap them while a scene runs.
Services& GetServices();

// Replaces the installed services wholesale.
void SetServices(const Services& services);

// Installs `services` for its lifetime and puts back what was installed before:
// one per test keeps tests from leaking services into each other.
class ScopedServices {
public:
    explicit ScopedServices(const Services& services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous;
};

} // namespace eng
