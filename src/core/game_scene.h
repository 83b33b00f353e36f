#pragma once
// "GameScene", the main scene, is built by a list of build steps run in order.
//
// How a subsystem adds its part: in one of its own .cpp files (for example
// grill/grill_scene.cpp) it writes a step and registers it with an order number:
//
//   namespace bs {
//   void BuildGrill(eng::Scene& scene, GameSceneRefs& refs) {
//       eng::Node* grill = refs.burnCanvas->AddChild("Grill");
//       ...                                            // its nodes
//       refs.managers->AddChild("PenManager")->AddComponent<PenManager>();
//   }
//   static const GameSceneStepRegistrar kGrill{"grill", GameSceneOrder::kGrill, BuildGrill};
//   }
//
// The core steps come first: the data tables (a broken table replaces the whole
// scene with a full-screen message and no later step runs), then the canvases and
// the managers node, then the main screen's shell (top bar, pop-up tiers, confirm,
// notice, shop, price, pause and quit pop-ups) with GameManager, UIManager and
// SoundManager. Later steps find everything they build on in GameSceneRefs, and
// the shell's managers through their `instance` pointers once the scene runs.
//
// Every step only builds nodes and attaches components; the components' Awake
// and Start do the work when the scene begins. A step must not depend on a step
// of a higher order number.
//
// A registrar lives in its subsystem's object file, which nothing else references:
// the game library is linked whole (CMakeLists.txt) so that every registrar runs.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace eng {
class Scene;
class Node;
class Button;
class Label;
}  // namespace eng

namespace bs {

class GameManager;
class UIManager;
class SoundManager;
class PauseGame;

/// What the core steps built, for the steps that follow.
struct GameSceneRefs {
    // Canvases (root children), in drawing order from the bottom.
    eng::Node* guestCanvas = nullptr;     ///< "GuestCanvas": sky, street, the guest
    eng::Node* burnCanvas = nullptr;      ///< "BurnCanvas": counter and the grill
    eng::Node* matCanvas = nullptr;       ///< "MatCanvas": the filling row (hidden under pop-ups)
    eng::Node* userCanvas = nullptr;      ///< "UserCanvas": top bar, effect labels, buttons
    eng::Node* dicCanvas = nullptr;       ///< "DicCanvas": the encyclopedia
    eng::Node* assoCanvas = nullptr;      ///< "AssoCanvas": the association screen
    eng::Node* popUpCanvas = nullptr;     ///< "PopUpCanvas": pop-ups over everything above
    eng::Node* tutorialCanvas = nullptr;  ///< "TutorialCanvas": the tutorial's overlay
    eng::Node* systemCanvas = nullptr;    ///< "SystemCanvas": pause and quit, always on top

    /// "UserCanvas/SafeArea": the 9:16 area the top bar and effect labels live in.
    eng::Node* safeArea = nullptr;
    eng::Node* topBar = nullptr;          ///< "UserCanvas/TopBar"
    /// "PopUpCanvas/PopUpParent", "PopUpParent2" .. "PopUpParent4": each starts with its
    /// background tier; a pop-up goes in the group of its tier, after the background.
    std::array<eng::Node*, 4> popUpParent{};
    /// Root child "Managers": one child node per manager component.
    eng::Node* managers = nullptr;

    eng::Button* pauseBtn = nullptr;
    eng::Button* optionBtn = nullptr;  ///< the options screen attaches its handler
    eng::Button* dicBtn = nullptr;     ///< the encyclopedia attaches its handler
    eng::Button* shopBtn = nullptr;

    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    SoundManager* soundManager = nullptr;
    PauseGame* pauseGame = nullptr;

    /// Set when the data tables could not be read: the scene shows it, nothing else runs.
    std::optional<std::string> error;
};

using GameSceneStep = std::function<void(eng::Scene&, GameSceneRefs&)>;

/// Order numbers of the steps; subsystems pick theirs from these bands.
namespace GameSceneOrder {
inline constexpr int kTables = 0;
inline constexpr int kCanvases = 100;
inline constexpr int kShell = 200;
inline constexpr int kGrill = 300;
inline constexpr int kGuests = 400;
inline constexpr int kDay = 500;
inline constexpr int kUpgrades = 600;
inline constexpr int kTreasures = 700;
inline constexpr int kSkills = 800;
inline constexpr int kBank = 900;
inline constexpr int kShop = 1000;
inline constexpr int kFrontend = 1100;
}  // namespace GameSceneOrder

/// Adds a step to every later build of "GameScene". Equal orders run in the order added.
void RegisterGameSceneStep(std::string name, int order, GameSceneStep step);

/// Removes every step registered under the name (tests that register their own).
void UnregisterGameSceneStep(std::string_view name);

/// Registers a step when its subsystem's object file is loaded.
struct GameSceneStepRegistrar {
    GameSceneStepRegistrar(const char* name, int order, GameSceneStep step) {
        RegisterGameSceneStep(name, order, std::move(step));
    }
};

/// The engine's steps for one fresh "GameScene": the core ones and every registered one.
std::vector<eng::SceneBuildStep> GameSceneSteps();
/// Only the core steps (tables, canvases, shell), for tests of the core alone.
std::vector<eng::SceneBuildStep> CoreGameSceneSteps();
/// Registers "GameScene" with the engine.
void RegisterGameScene(eng::Engine& engine);

// The core steps themselves.
void BuildTables(eng::Scene& scene, GameSceneRefs& refs);
void BuildCanvases(eng::Scene& scene, GameSceneRefs& refs);
void BuildShell(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
