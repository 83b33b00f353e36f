#pragma once
// Everything one run of the game needs, owned in one place: the services, the
// engine and the registered scenes. The program and the test harness both build
// one, so tests start the game the way a player does.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace eng {
class Engine;
class FixedClock;
class MemoryPrefs;
class NullAudio;
class FakeHttp;
class FakeSystem;
class InstantAdPresenter;
class IAdPresenter;
}  // namespace eng

namespace app {

struct ContextConfig {
    std::filesystem::path assetsDir;  ///< must hold Csv/, Sprite/, Sound/, settings.json
    std::filesystem::path dataDir;    ///< created if missing
    bool headless = true;
    int width = 0, height = 0;        ///< 0: the engine's default for the mode
    std::optional<eng::WindowPlace> windowPlace;  ///< where the window was last time
    bool fullscreen = false;
    std::optional<uint32_t> seed;     ///< unset: seeded from the real clock
    std::optional<eng::LocalDateTime> fixedClock;  ///< unset: the system's local time
    /// Tests: no network, no browser, instant ads, preferences in memory or file.
    bool fakeOutsideWorld = false;
    bool prefsInMemory = false;
    /// Rewarded ads show the "광고" overlay even headless (scripts play the way the
    /// window does, so a recording replays the same); otherwise headless ads and
    /// the fakes end at once.
    bool adsOnScreen = false;
    std::optional<eng::Settings> settings;  ///< unset: defaults only
    bool logToStderr = true;
    /// Starts past the first start's tutorial: "TutorialEnd" is stored (when absent)
    /// before any scene loads, so the game opens at the association screen.
    /// --skip-tutorial, the test harness and the balance simulator use it.
    bool pastTutorial = false;
    /// --lang: the language for this session ("" : the stored choice, else Korean).
    std::string language;
};

class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    /// Opens the engine and installs the services. One line in *error on failure,
    /// and nothing is written to the data folder before the engine has opened.
    bool Init(const ContextConfig& config, std::string* error);

    eng::Engine& Engine();
    const ContextConfig& Config() const { return config_; }
    /// The scene a run starts in: the title when it exists, else the main scene.
    std::string FirstScene() const;

    /// One frame: the engine's frame plus the services that pump on the frame thread.
    void Frame(float realDt);
    /// Frames until the window closes or the game quits; returns the exit code.
    int Run();

    // For tests: the fakes, when fakeOutsideWorld is set (nullptr otherwise).
    eng::FixedClock* FixedClock() { return fixedClock_; }
    eng::FakeHttp* FakeHttp() { return fakeHttp_; }
    eng::FakeSystem* FakeSystem() { return fakeSystem_; }
    eng::InstantAdPresenter* AdPresenter() { return instantAds_; }
    const eng::Services& Services() const { return services_; }

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
    ContextConfig config_;
    eng::Services services_;
    std::unique_ptr<eng::ScopedServices> installed_;
    eng::FixedClock* fixedClock_ = nullptr;
    eng::FakeHttp* fakeHttp_ = nullptr;
    eng::FakeSystem* fakeSystem_ = nullptr;
    eng::InstantAdPresenter* instantAds_ = nullptr;
};

/// The assets folder: --assets, then $BS_ASSETS_DIR, then where an installation puts them
/// (share/bungeo-stall beside the program's bin/), then assets/ next to the program, then,
/// for a program still in its build tree only, the source tree it was built from.
/// nullopt when none holds the game's files; *error then names the places looked in.
std::optional<std::filesystem::path> FindAssetsDir(const std::string& fromCommandLine, std::string* error);

}  // namespace app
