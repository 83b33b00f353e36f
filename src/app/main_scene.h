#pragma once
// The main scene's build steps, in order (main_scene.cpp).

#include <vector>

#include "core/game_scene.h"

namespace eng {
class Engine;
}

namespace app {

/// Every step of "GameScene", in the order they run.
std::vector<bs::GameSceneStep> MainSceneSteps();

/// Registers "GameScene" with the engine: a fresh run of MainSceneSteps each load.
void RegisterMainScene(eng::Engine& engine);

}  // namespace app
