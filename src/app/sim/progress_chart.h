#pragma once
// progress.png: the run at a glance, drawn by the game's own renderer in a scene of
// its own (the game's scene has quit by then). Gold at the end of each day above,
// each day's net result below, and a mark on the days a filling or a treasure was
// gained, with its picture.

#include <filesystem>
#include <string>

namespace eng {
class Engine;
}

namespace app {

struct SimConfig;
struct SimResult;

/// Replaces the engine's scene with the chart and saves it as a PNG.
bool DrawProgressChart(eng::Engine& engine, const SimConfig& config, const SimResult& result,
                       const std::filesystem::path& file, std::string* error);

}  // namespace app
