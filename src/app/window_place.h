#pragma once
// Where the window was when the game last closed: <config dir>/window.json, a
// setting of this computer's desktop (never part of the saves), read at start so
// the window opens at the same size and place.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace app {

/// The file beside the player's settings.
std::filesystem::path WindowPlaceFile(const std::filesystem::path& configDir);
/// The place stored there; none when the file is missing, and none with `*why` set
/// (one line) when it is unreadable or its numbers make no window (a size under
/// 180 x 320 or over 16384, a corner beyond +-100000).
std::optional<eng::WindowPlace> ReadWindowPlace(const std::filesystem::path& file, std::string* why);
/// Stores the place; false with `*error` set when the file cannot be written.
bool WriteWindowPlace(const std::filesystem::path& file, const eng::WindowPlace& place, std::string* error);

}  // namespace app
