#pragma once
// Which scenes the program has, and the stand-ins it needs from the app layer.

#include <memory>
#include <string>

namespace eng {
class Engine;
class IAdPresenter;
}  // namespace eng

namespace app {

/// A backdrop with one line of Korean, shown when no game scene is registered.
inline constexpr const char* kPlaceholderScene = "PlaceholderScene";

class AppContext;

/// Renders every picture under Sprite/ with its name into one PNG (headless).
bool RenderContactSheet(AppContext& ctx, const std::string& file, std::string* error);

/// Registers every scene of the game with the engine.
void RegisterScenes(eng::Engine& engine);

/// True when RegisterScenes registers a scene of that name: lets the command line
/// be checked before the window opens or anything is written.
bool IsSceneName(const std::string& name);

/// The rewarded-ad stand-in: instant for headless runs and tests, otherwise a
/// full-screen "광고" overlay with a countdown and a close button.
std::unique_ptr<eng::IAdPresenter> MakeAdPresenter(eng::Engine& engine, bool instant);

}  // namespace app
