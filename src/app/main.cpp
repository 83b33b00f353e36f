// bungeo-stall: command line, settings, data folder and the back-end choice.

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "app/app_context.h"
#include "app/app_options.h"
#include "app/input_recorder.h"
#include "app/scenes.h"
#include "app/script_runner.h"
#include "app/window_place.h"
#include "platform/services/log.h"
#include "app/sim/sim_console.h"
#include "app/sim/simulator.h"
#include "platform/engine.h"
#include "platform/fs/atomic_file.h"
#include "platform/scene.h"
#include "platform/services/clock.h"
#include "platform/services/data_dir.h"
#include "platform/services/settings.h"
#include "platform/services/system.h"

namespace {

int Fail(int code, const std::string& message) {
    std::cerr << "bungeo-stall: " << message << '\n';
    return code;
}

/// --simulate: the built-in player's days, with the running summary on stdout.
int Simulate(const app::AppOptions& opts, const std::filesystem::path& assets,
             const std::optional<eng::LocalDateTime>& clock) {
    app::SimConfig config;
    config.days = opts.simulateDays;
    config.player = opts.player;
    config.daysPerCalendarDay = opts.daysPerCalendarDay;
    config.seed = opts.seed.value_or(1);
    if (clock) config.clock = *clock;
    config.assetsDir = assets;
    config.dataDir = opts.dataDir;
    config.outDir = opts.out;
    config.language = opts.language;
    app::SimConsole console(std::cout, isatty(STDOUT_FILENO) != 0, config);
    app::SimResult result;
    std::string error;
    bool ok = app::RunSimulation(config, console.Progress(), &result, &error);
    console.Finish(result);
    return ok ? 0 : Fail(1, error);
}

/// The file a --record session writes: a temporary file beside it while the
/// session runs, renamed over it when the session ends, so a run that ends early
/// leaves the file as it was (a crash leaves the temporary file, with the session
/// so far, beside it).
class RecordingFile {
public:
    explicit RecordingFile(std::filesystem::path target) : target_(std::move(target)) {}
    ~RecordingFile() {
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    /// Whether the session could be written there: a file or nothing, in a folder
    /// that exists. Checked before anything else is done.
    bool Check(std::string* error) const {
        std::error_code ec;
        std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
        if (!std::filesystem::is_directory(folder, ec)) {
            *error = "there is no folder " + folder.string();
            return false;
        }
        return eng::CheckReplaceable(target_, error);
    }
    bool Open(std::string* error) {
        std::string pattern = target_.string() + ".tmp-XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            *error = std::strerror(errno);
            return false;
        }
        ::fchmod(fd, 0644);
        ::close(fd);
        temp_ = pattern;
        out_.open(temp_, std::ios::binary | std::ios::trunc);
        if (!out_) *error = "cannot open " + temp_;
        return static_cast<bool>(out_);
    }
    std::ostream& Stream() { return out_; }
    /// Puts the whole recording in place of the file.
    bool Commit(std::string* error) {
        out_.flush();
        const bool written = static_cast<bool>(out_);
        out_.close();
        if (!written) {
            *error = "it could not be written in full";
            return false;
        }
        if (const int fd = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        if (!eng::CheckReplaceable(target_, error)) return false;
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
            *error = std::strerror(errno);
            return false;
        }
        temp_.clear();
        return true;
    }

private:
    std::filesystem::path target_;
    std::string temp_;
    std::ofstream out_;
};

/// --record: a normal session in the window, run in fixed frames of 1/60 s paced to
/// real time, each frame's events written to the recording after it ran.
int RecordSession(app::AppContext& ctx, app::InputRecorder& recorder) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    eng::Engine& engine = ctx.Engine();
    // The first frame runs unrecorded, as every script's runs before its first step.
    ctx.Frame(app::ScriptRunner::kFrameSeconds);
    engine.SetInputObserver(&recorder);
    auto next = Clock::now();
    while (!engine.QuitRequested()) {
        ctx.Frame(app::ScriptRunner::kFrameSeconds);
        recorder.FrameDone();
        next += frameTime;
        auto now = Clock::now();
        // After a stall (a slow frame, a suspended machine) the pace starts afresh
        // rather than running frames back to back to catch up.
        if (now > next + 6 * frameTime) next = now;
        std::this_thread::sleep_until(next);
    }
    engine.SetInputObserver(nullptr);
    recorder.Finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    auto parsed = app::ParseCommandLine(args, &error);
    if (!parsed) return Fail(2, error);
    const app::AppOptions& opts = *parsed;
    if (opts.help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (opts.version) {
        std::cout << "bungeo-stall " << eng::AppVersion() << '\n';
        return 0;
    }

    // Everything that can be refused is checked before anything is written.
    auto assets = app::FindAssetsDir(opts.assetsDir, &error);
    if (!assets) return Fail(1, error);

    eng::XdgEnv env = eng::XdgEnv::FromProcess();
    auto configDir = eng::ResolveConfigDir(env, &error);
    auto settings = eng::Settings::Load(*assets / "settings.json",
                                        configDir ? eng::Settings::UserFile(*configDir) : std::filesystem::path{}, &error);
    if (!settings) return Fail(1, error);

    std::optional<eng::LocalDateTime> clock;
    if (!opts.clock.empty()) {
        clock = eng::ParseLocalDateTime(opts.clock, &error);
        if (!clock) return Fail(2, fmt::format("--clock: {}", error));
    }

    if (opts.simulateDays > 0) return Simulate(opts, *assets, clock);

    // A recording is replayed with a seed and a clock: fix both now when not given,
    // the clock at this moment (it then stands still for the session).
    std::optional<uint32_t> seed = opts.seed;
    RecordingFile recordFile(opts.record);
    if (!opts.record.empty()) {
        if (!seed) seed = static_cast<uint32_t>(std::time(nullptr)) ^ static_cast<uint32_t>(getpid());
        if (!clock) clock = eng::SystemClock().Now();
        // Only checked here: the file is written once the session has started.
        if (!recordFile.Check(&error)) return Fail(1, fmt::format("cannot write the recording '{}': {}", opts.record, error));
    }

    auto dataDir = eng::ResolveDataDir(opts.dataDir, env, &error);
    if (!dataDir) return Fail(1, error);

    app::ScriptRunner script;
    if (!opts.script.empty()) {
        std::optional<std::string> text = eng::ReadFile(opts.script, &error, eng::kMaxScriptBytes);
        if (!text) return Fail(2, fmt::format("cannot read the script '{}': {}", opts.script, error));
        if (!script.Parse(*text, opts.script, &error)) return Fail(2, error);
    }
    if (!opts.scene.empty() && !app::IsSceneName(opts.scene))
        return Fail(2, fmt::format("there is no scene named '{}'", opts.scene));

    app::ContextConfig cfg;
    cfg.assetsDir = *assets;
    cfg.dataDir = *dataDir;
    cfg.headless = opts.Headless();
    cfg.fullscreen = opts.fullscreen;
    cfg.seed = seed;
    cfg.fixedClock = clock;
    cfg.pastTutorial = opts.skipTutorial;
    cfg.language = opts.language;
    // A script plays as a person in the window does, ad overlay and all.
    cfg.adsOnScreen = !opts.script.empty();
    cfg.settings = *settings;
    if (!opts.contactSheet.empty()) {
        // Two pixels per reference unit so the small names stay readable.
        cfg.width = 2160;
        cfg.height = 3840;
    }

    // The window opens where the player left it (a plain windowed start only).
    const bool remembersWindow = !cfg.headless && configDir && opts.record.empty() && cfg.width == 0;
    std::string placeWhy;
    if (remembersWindow) cfg.windowPlace = app::ReadWindowPlace(app::WindowPlaceFile(*configDir), &placeWhy);

    app::AppContext ctx;
    if (!ctx.Init(cfg, &error)) return Fail(1, error);
    if (!placeWhy.empty()) eng::Log("{}", placeWhy);
    eng::Engine& engine = ctx.Engine();

    if (!opts.contactSheet.empty()) {
        if (!app::RenderContactSheet(ctx, opts.contactSheet, &error)) return Fail(1, error);
        return 0;
    }

    // Headless runs look at pixels only when they save a picture, which draws.
    if (cfg.headless) engine.SetDrawEveryFrame(false);

    std::string first = opts.scene.empty() ? ctx.FirstScene() : opts.scene;
    if (!engine.LoadScene(first)) return Fail(2, fmt::format("there is no scene named '{}'", first));
    auto frame = [&ctx](float dt) { ctx.Frame(dt); };
    auto quitCleanly = [&] {
        // The game saves in its quit notification at the end of one last frame, as
        // when the window closes; a game that quit by itself has done so already.
        if (engine.QuitRequested()) return;
        engine.Quit();
        frame(app::ScriptRunner::kFrameSeconds);
    };

    // A headless run that meets a start-up error (a broken table) shows the error
    // screen as the window does, but ends with a non-zero code so a tool notices.
    auto startError = [&]() -> int {
        const std::string& why = engine.CurrentScene()->StartError();
        return why.empty() ? 0 : Fail(1, fmt::format("the game could not start: {}", why));
    };
    if (opts.dumpTree) {
        frame(app::ScriptRunner::kFrameSeconds);
        std::cout << eng::DumpTree(*engine.CurrentScene());
        int code = startError();
        quitCleanly();
        return code;
    }
    if (!opts.screenshot.empty()) {
        long frames = std::lround(opts.after / app::ScriptRunner::kFrameSeconds);
        frame(app::ScriptRunner::kFrameSeconds);
        for (long i = 0; i < frames; ++i) frame(app::ScriptRunner::kFrameSeconds);
        if (!engine.SaveScreenshot(opts.screenshot, &error)) return Fail(1, fmt::format("cannot save the screenshot: {}", error));
        int code = startError();
        quitCleanly();
        return code;
    }
    if (!opts.script.empty()) {
        frame(app::ScriptRunner::kFrameSeconds);
        if (int code = startError(); code != 0) {
            quitCleanly();
            return code;
        }
        int code = script.Run(engine, frame, std::cout, &error);
        if (code != 0) std::cerr << "bungeo-stall: " << error << '\n';
        quitCleanly();
        return code;
    }
    if (!opts.record.empty()) {
        if (!recordFile.Open(&error))
            return Fail(1, fmt::format("cannot write the recording '{}': {}", opts.record, error));
        app::InputRecorder recorder(recordFile.Stream(), {*seed, clock->ToString(), dataDir->string(), opts.scene});
        int code = RecordSession(ctx, recorder);
        if (!recordFile.Commit(&error)) return Fail(1, fmt::format("the recording '{}' was not written: {}", opts.record, error));
        return code;
    }
    int code = ctx.Run();
    if (remembersWindow) {
        if (std::optional<eng::WindowPlace> place = engine.CurrentWindowPlace()) {
            std::string why;
            if (!app::WriteWindowPlace(app::WindowPlaceFile(*configDir), *place, &why))
                eng::Log("the window's place was not kept: {}", why);
        }
    }
    return code;
}
