// bungeo-stall: command line, settings, data folder and the back-end choice.

#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "app/app_context.h"
#include "app/app_options.h"
#include "app/scenes.h"
#include "app/script_runner.h"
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
    cfg.seed = opts.seed;
    cfg.fixedClock = clock;
    cfg.settings = *settings;
    if (!opts.contactSheet.empty()) {
        // Two pixels per reference unit so the small names stay readable.
        cfg.width = 2160;
        cfg.height = 3840;
    }

    app::AppContext ctx;
    if (!ctx.Init(cfg, &error)) return Fail(1, error);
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
        // The game saves in its quit notification, as it does when the window closes.
        engine.Quit();
        frame(0);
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
    return ctx.Run();
}
