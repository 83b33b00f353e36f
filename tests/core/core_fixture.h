#pragma once
// A small headless fixture for the game core: a temporary data folder with file
// preferences and record files, a fixed clock, a seeded Random, a silent audio
// player, the shipped assets and a log sink. BuildScene() builds the real
// "GameScene" into a plain scene (no window), Tick() runs fixed frames, Restart()
// quits and builds it again on the same data folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/save_load_manager.h"
#include "core/ui_manager.h"
#include "platform/component.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/audio.h"
#include "platform/services/clock.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/text_source.h"

namespace bs::testing {

namespace fs = std::filesystem;

class CoreFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    CoreFixture()
        : dir_(MakeTempDir()),
          files(dir_),
          clock({2026, 12, 24, 9, 0, 0}),
          random(1234),
          resources(BS_SOURCE_ASSETS_DIR),
          logger({}, false) {
        prefs = std::make_unique<eng::FilePrefs>(dir_);
        logger.SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        InstallServices();
    }
    ~CoreFixture() override {
        scene.reset();
        installed.reset();
        SaveLoadManager::SetWriteFaultForTesting(std::nullopt);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void InstallServices() {
        eng::Services s;
        s.prefs = prefs.get();
        s.files = &files;
        s.clock = &clock;
        s.random = &random;
        s.audio = &audio;
        s.resources = &resources;
        s.log = &logger;
        installed.reset();
        installed = std::make_unique<eng::ScopedServices>(s);
    }

    /// Builds "GameScene" and runs its first frame (every Awake, then Start).
    void BuildScene() {
        scene = std::make_unique<eng::Scene>("GameScene");
        // The core's own steps only: the later parts are absent (their null twins).
        for (auto& step : GameSceneSteps({BuildTables, BuildCanvases, BuildShell})) step(*scene);
        scene->Begin();
        Tick();
    }
    /// Quits as a player would, lets `secondsAway` pass on the clock, then reads the
    /// preferences again and rebuilds.
    void Restart(double secondsAway = 0) {
        if (scene) scene->AppQuit();
        scene.reset();
        clock.Advance(secondsAway);
        prefs = std::make_unique<eng::FilePrefs>(dir_);
        InstallServices();
        BuildScene();
    }
    void Tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            audio.Update(dt);
            scene->Tick(dt);
        }
    }
    void Advance(float seconds) { Tick(static_cast<int>(std::lround(seconds / kFrame))); }

    /// The scene's game manager; null when the scene has none.
    GameManager* Game() {
        eng::Node* n = scene ? scene->Find("Managers/GameManager") : nullptr;
        return n ? n->GetComponent<GameManager>() : nullptr;
    }

    eng::Node* Find(const std::string& path) {
        eng::Node* n = scene ? scene->Find(path) : nullptr;
        if (!n) ADD_FAILURE() << "no node at '" << path << "'";
        return n;
    }
    /// The scene's shell, on its node under "Managers" (null, and a failure, without one).
    UIManager* SceneShell() {
        eng::Node* n = Find("Managers/UIManager");
        UIManager* ui = n ? n->GetComponent<UIManager>() : nullptr;
        if (!ui) ADD_FAILURE() << "the scene has no shell";
        return ui;
    }
    bool Visible(const std::string& path) {
        eng::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        eng::Node* n = Find(path);
        if (!n) return {};
        for (auto& c : n->Components())
            if (auto* t = dynamic_cast<const eng::TextSource*>(c.get())) return t->GetText();
        ADD_FAILURE() << "node '" << path << "' shows no text";
        return {};
    }

    /// Presses and releases the pointer on the node's centre, a frame each.
    void Tap(const std::string& path) {
        eng::Node* n = Find(path);
        if (!n) return;
        if (!n->ActiveInHierarchy()) ADD_FAILURE() << "node '" << path << "' is hidden";
        eng::Vec2 p = n->WorldBounds().Center();
        auto& input = scene->GetSystem<eng::InputSystem>();
        input.InjectPointerMove(p);
        input.InjectPointerDown(p);
        Tick();
        input.InjectPointerUp(p);
        Tick();
    }

    fs::path Data(const std::string& name) const { return dir_ / name; }
    bool HasFile(const std::string& name) const { return fs::exists(dir_ / name); }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path dir_;
    std::unique_ptr<eng::FilePrefs> prefs;
    eng::JsonStore files;
    eng::FixedClock clock;
    eng::Random random;
    eng::NullAudio audio;
    eng::Resources resources;
    eng::Logger logger;
    std::vector<std::string> logLines;
    std::unique_ptr<eng::ScopedServices> installed;
    std::unique_ptr<eng::Scene> scene;

private:
    static fs::path MakeTempDir() {
        std::string pattern = (fs::temp_directory_path() / "bs-core-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        return pattern;
    }
};

}  // namespace bs::testing
