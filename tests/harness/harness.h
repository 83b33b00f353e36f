#pragma once
// A headless run of the real game for tests: the program's own start-up path
// with a temporary data folder, a fixed clock, a seeded random source, fake
// network/browser/ads and fixed frame steps. Tests tap and drag nodes by path,
// advance game time, and read labels, visibility and saved files.
//
//   test::Harness h;                     // builds "GameScene" by default
//   h.Tap("UserCanvas/TopBar/PauseBtn");
//   h.Advance(2.0f);
//   EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "1,000");

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math.h"
#include "platform/services/clock.h"

namespace app {
class AppContext;
}
namespace eng {
class Engine;
class Scene;
class Node;
class FixedClock;
}  // namespace eng

namespace test {

class Harness {
public:
    struct Options {
        std::string scene = "GameScene";
        uint32_t seed = 1234;
        eng::LocalDateTime clock{2026, 12, 24, 9, 0, 0};
        bool prefsInMemory = false;  ///< false: prefs.json in the data folder, as the game does
        bool start = true;           ///< false: call Start() yourself (to prepare files first)
        /// Runs after the services are installed and before the scene loads, at every
        /// start: script the fake network, change a setting, write files.
        std::function<void(app::AppContext&)> prepare;
        /// false (the default): a data folder the game has not used yet (no prefs.json)
        /// starts past the first start's tutorial, at the association screen, as it
        /// did before the tutorial existed ("TutorialEnd" is stored before the scene
        /// loads). true: it runs the tutorial, as a new player's first start does.
        bool firstStart = false;
    };
    static constexpr float kFrame = 1.f / 60.f;

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Builds the app and loads the scene (done by the constructor unless start = false).
    void Start();
    /// Quits as a player would (the game saves), then starts again on the same data folder.
    void Restart();
    /// Quits (AppQuit, saves) and tears the app down; Start() may follow.
    void Stop();

    eng::Engine& Engine();
    eng::Scene& Scene();
    app::AppContext& Context();
    eng::FixedClock& Clock();
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // ---- time ---------------------------------------------------------------
    void Frame(float realDt = kFrame);
    void Frames(int count);
    /// Runs frames of kFrame real seconds until `seconds` of real time have passed.
    void Advance(float seconds);

    // ---- nodes --------------------------------------------------------------
    /// The node at the path; a test failure (and nullptr) when there is none.
    eng::Node* Node(const std::string& path);
    bool Exists(const std::string& path);
    bool Visible(const std::string& path);
    /// The text the node shows ("" and a failure when it shows none).
    std::string Text(const std::string& path);

    // ---- pointer (each runs the frames it needs) ------------------------------
    void Tap(const std::string& path);
    void Press(const std::string& path);
    void MoveTo(const std::string& path);
    void Release();
    void Drag(const std::string& fromPath, const std::string& toPath, int steps = 12);
    void TapAt(eng::Vec2 canvasPoint);
    void Back();

    // ---- files ----------------------------------------------------------------
    std::optional<std::string> ReadDataFile(const std::string& name) const;
    /// Parsed JSON of a data-folder file (null json, and a failure, when unreadable).
    nlohmann::json ReadJson(const std::string& name) const;
    void WriteDataFile(const std::string& name, const std::string& bytes) const;

private:
    eng::Vec2 CenterOf(const std::string& path);
    Options options_;
    bool started_ = false;
    std::filesystem::path dataDir_;
    std::unique_ptr<app::AppContext> ctx_;
};

}  // namespace test
