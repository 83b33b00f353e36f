#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The longest simulation --simulate accepts.
inline constexpr int kMaxSimulatedDays = 10000;

struct AppOptions {
    bool help = false;
    bool version = false;
    std::string dataDir;          ///< --data-dir: saves and preferences go here
    std::string assetsDir;        ///< --assets: the game's assets folder (found by default)
    std::optional<uint32_t> seed; ///< --seed: same seed, same random outcomes
    std::string clock;            ///< --clock 2026-12-24T09:00:00: a fixed local date and time
    std::string screenshot;       ///< --screenshot FILE: render headless to a PNG and exit
    float after = 0;              ///< --after SECONDS of game time before the screenshot
    std::string script;           ///< --script FILE: run a script of steps
    bool window = false;          ///< --window: run a script in a real window
    bool dumpTree = false;        ///< --dump-tree: print the scene tree and exit
    std::string contactSheet;     ///< --contact-sheet FILE: every picture in one PNG
    std::string scene;            ///< --scene NAME: start in another scene (tools)
    bool fullscreen = false;      ///< --fullscreen
    bool skipTutorial = false;    ///< --skip-tutorial: start past the first start's tutorial
    std::string record;           ///< --record FILE: write the window session as a script
    int simulateDays = 0;         ///< --simulate DAYS: play that many days headless (0: no simulation)
    std::string player = "casual";  ///< --player NAME for the simulation
    /// --days-per-calendar-day N for the simulation (0: one evening's play).
    int daysPerCalendarDay = 0;
    std::string out;              ///< --out DIR: where the simulation writes (default "simulation")
    std::string language;         ///< --lang ko|en: the texts' language for this run (not stored)

    /// Headless when nothing needs a window.
    bool Headless() const {
        return !screenshot.empty() || dumpTree || !contactSheet.empty() || (!script.empty() && !window) ||
               simulateDays > 0;
    }
};

/// Parses argv. On a bad command line returns nullopt with a one-line message.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

/// The --help text.
std::string UsageText();

}  // namespace app
