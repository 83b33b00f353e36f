#include "app/app_context.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "app/scenes.h"
#include "core/comfort.h"
#include "core/language.h"
#include "frontend/tutorial_manager.h"
#include "platform/engine.h"
#include "platform/fs/atomic_file.h"
#include "platform/services/ads.h"
#include "platform/services/audio.h"
#include "platform/services/data_dir.h"
#include "platform/services/http.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/services/resources.h"
#include "platform/services/system.h"
#include "platform/sdl/sdl_audio.h"

namespace app {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so the two ads go before the presenter whose pointer
// they were given. The engine is listed first but does not wait for its turn: the destructor
// resets it by hand.
struct AppContext::Owned {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::Logger> logger;
    std::unique_ptr<eng::IPrefs> prefs;
    std::unique_ptr<eng::JsonStore> files;
    std::unique_ptr<eng::IClock> clock;
    std::unique_ptr<eng::Random> random;
    std::unique_ptr<eng::IHttp> http;
    std::unique_ptr<eng::ISystem> system;
    std::unique_ptr<eng::IAdPresenter> adPresenter;
    std::unique_ptr<eng::IRewardedAd> adPrimary, adFallback;
    std::unique_ptr<eng::IAudio> audio;
    std::unique_ptr<eng::Resources> resources;
    std::unique_ptr<eng::Settings> settings;
};

AppContext::AppContext() : owned_(std::make_unique<Owned>()) {}

AppContext::~AppContext() {
    // The engine (and its scene) goes first: components may still use services
    // while they are destroyed.
    owned_->engine.reset();
    // Uninstalls the services while the objects behind the pointers still exist; owned_ frees them
    // afterwards.
    installed_.reset();
}

// The pointer is null until Init has opened the engine, and again after an Init that failed to
// open it.
eng::Engine& AppContext::Engine() { return *owned_->engine; }

namespace {
// Both folders must be there. The error_code overloads make a missing or unreadable path count as
// false instead of throwing.
bool HoldsGameAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "Csv", ec) && fs::is_directory(dir / "Sprite", ec);
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
}

// A program in the build tree it was made in reads the source tree's assets; anywhere
// else (installed, unpacked from a package, copied) it reads only what lies beside it,
// so an incomplete installation shows at once instead of borrowing the build machine's files.
bool InBuildTree(const fs::path& exeDir) {
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(BS_BUILD_DIR, ec);
    if (ec || build.empty()) return false;
    const fs::path exe = fs::weakly_canonical(exeDir, ec);
    if (ec) return false;
    return std::mismatch(build.begin(), build.end(), exe.begin(), exe.end()).first == build.end();
}
}  // namespace

std::optional<fs::path> FindAssetsDir(const std::string& fromCommandLine, std::string* error) {
    if (!fromCommandLine.empty()) {
        if (HoldsGameAssets(fromCommandLine)) return fs::absolute(fromCommandLine);
        if (error) *error = fmt::format("the assets folder '{}' does not hold the game's Csv/ and Sprite/ folders", fromCommandLine);
        return std::nullopt;
    }
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("BS_ASSETS_DIR"); env && *env) candidates.emplace_back(env);
    fs::path exeDir = ExecutableDir();
    if (!exeDir.empty()) {
        // Installed: the program in bin/, its assets in share/bungeo-stall/ of the same prefix.
        candidates.push_back((exeDir / BS_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal());
        candidates.push_back(exeDir / "assets");
        candidates.push_back(exeDir.parent_path() / "assets");
        if (InBuildTree(exeDir)) candidates.emplace_back(BS_SOURCE_ASSETS_DIR);
    }
    for (const auto& c : candidates)
        if (HoldsGameAssets(c)) return fs::absolute(c);
    if (error) {
        std::string looked;
        for (const auto& c : candidates) looked += (looked.empty() ? "" : ", ") + c.string();
        *error = fmt::format("the game's assets folder is missing (looked in {}; use --assets DIR)", looked);
    }
    return std::nullopt;
}

bool AppContext::Init(const ContextConfig& config, std::string* error) {
    config_ = config;
    Owned& o = *owned_;

    o.settings = std::make_unique<eng::Settings>(config.settings ? *config.settings : eng::Settings());

    // The engine opens first: a run that cannot open its window writes nothing.
    o.engine = std::make_unique<eng::Engine>();
    eng::EngineConfig ec;
    ec.headless = config.headless;
    ec.width = config.width;
    ec.height = config.height;
    ec.fullscreen = config.fullscreen;
    ec.assetsDir = config.assetsDir.string();
    ec.fontFile = o.settings->FontFile();
    if (!config.headless && ec.width == 0 && config.windowPlace) {
        ec.width = config.windowPlace->width;
        ec.height = config.windowPlace->height;
        ec.placed = true;
        ec.x = config.windowPlace->x;
        ec.y = config.windowPlace->y;
    }
    if (!config.headless && ec.width == 0) {
        float scale = o.settings->WindowScale();
        if (scale < 0.2f || scale > 2.f) scale = 0.5f;
        ec.width = static_cast<int>(1080 * scale);
        ec.height = static_cast<int>(1920 * scale);
    }
    if (!o.engine->Init(ec, error)) {
        o.engine.reset();
        return false;
    }

    // A folder that exists but cannot be listed or written would pass for an empty
    // one: the game would start a new game over the progress on disk and every save
    // would fail. Refuse to start instead.
    std::string dirError;
    if (!eng::EnsureDir(config.dataDir, &dirError) || !eng::CheckFolderUsable(config.dataDir, &dirError)) {
        if (error) *error = fmt::format("cannot use the data folder '{}': {}", config.dataDir.string(), dirError);
        return false;
    }

    // The log goes in first, so what the settings, the preferences and the records
    // say while they are read reaches the log file too.
    o.logger = std::make_unique<eng::Logger>(config.dataDir / "log.txt", config.logToStderr);
    services_.log = o.logger.get();
    installed_ = std::make_unique<eng::ScopedServices>(services_);
    for (const std::string& warning : o.settings->Warnings()) eng::Log("{}", warning);
    if (int stale = eng::RemoveStaleTemporaryFiles(config.dataDir); stale > 0)
        eng::Log("removed {} temporary file{} left by an interrupted save", stale, stale == 1 ? "" : "s");

    o.resources = std::make_unique<eng::Resources>(config.assetsDir);
    o.files = std::make_unique<eng::JsonStore>(config.dataDir);
    if (config.prefsInMemory) {
        o.prefs = std::make_unique<eng::MemoryPrefs>();
    } else {
        o.prefs = std::make_unique<eng::FilePrefs>(config.dataDir, &o.files->Notices());
    }

    if (config.fixedClock || config.fakeOutsideWorld) {
        auto fc = std::make_unique<eng::FixedClock>(config.fixedClock.value_or(eng::LocalDateTime{2026, 12, 24, 9, 0, 0}));
        fixedClock_ = fc.get();
        o.clock = std::move(fc);
    } else {
        o.clock = std::make_unique<eng::SystemClock>();
    }
    uint32_t seed = config.seed.value_or(static_cast<uint32_t>(std::time(nullptr)) ^ static_cast<uint32_t>(getpid()));
    o.random = std::make_unique<eng::Random>(seed);

    if (config.fakeOutsideWorld) {
        auto h = std::make_unique<eng::FakeHttp>();
        fakeHttp_ = h.get();
        o.http = std::move(h);
        auto s = std::make_unique<eng::FakeSystem>();
        fakeSystem_ = s.get();
        o.system = std::move(s);
    } else {
        o.http = std::make_unique<eng::CurlHttp>();
        o.system = std::make_unique<eng::DesktopSystem>();
    }

    o.adPresenter = MakeAdPresenter(*o.engine, (config.headless && !config.adsOnScreen) || config.fakeOutsideWorld);
    if (auto* instant = dynamic_cast<eng::InstantAdPresenter*>(o.adPresenter.get())) instantAds_ = instant;
    float adSeconds = o.settings->AdSeconds();
    o.adPrimary = std::make_unique<eng::SimulatedAd>(o.settings->AdPrimaryId(), o.settings->AdPrimaryMode(),
                                                     o.adPresenter.get(), adSeconds);
    o.adFallback = std::make_unique<eng::SimulatedAd>(o.settings->AdFallbackId(), o.settings->AdFallbackMode(),
                                                      o.adPresenter.get(), adSeconds);

    if (config.headless) {
        o.audio = std::make_unique<eng::NullAudio>(eng::NullAudio::kDefaultEffectPlayers, o.resources.get());
    } else {
        o.audio = std::make_unique<eng::SdlAudio>(*o.resources);
    }
    o.audio->SetMusicVolume(o.settings->MusicVolume());
    o.audio->SetSfxVolume(o.settings->SfxVolume());

    services_.prefs = o.prefs.get();
    services_.files = o.files.get();
    services_.clock = o.clock.get();
    services_.random = o.random.get();
    services_.http = o.http.get();
    services_.system = o.system.get();
    services_.adPrimary = o.adPrimary.get();
    services_.adFallback = o.adFallback.get();
    services_.audio = o.audio.get();
    services_.resources = o.resources.get();
    services_.settings = o.settings.get();
    installed_.reset();  // puts back what was there before, then installs the whole set
    installed_ = std::make_unique<eng::ScopedServices>(services_);
    if (config.pastTutorial) bs::TutorialManager::StoreEnd();
    // Every label, from the first scene on, at the text size the player chose.
    bs::comfort::ApplyTextScale();
    bs::language::ApplyAtStart(config.language);

    RegisterScenes(*o.engine);
    return true;
}

// Needs a successful Init, which registers the scenes asked about here. With neither of the two
// registered, the placeholder scene is named.
std::string AppContext::FirstScene() const {
    if (owned_->engine->HasScene("TitleScene")) return "TitleScene";
    if (owned_->engine->HasScene("GameScene")) return "GameScene";
    return kPlaceholderScene;
}

void AppContext::Frame(float realDt) {
    owned_->engine->Frame(realDt);
}

int AppContext::Run() { return owned_->engine->RunLoop(); }

}  // namespace app
