#pragma once
// The balance simulator: a built-in player plays business days headless on the
// real game (the same scene, managers and saves as a player's), from a new game.
// Each day is written as one row of days.csv; at the end progress.png charts the
// run, drawn by the game's own renderer.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/sim_parts.h"
#include "platform/services/clock.h"

namespace app {

struct SimConfig {
    int days = 30;
    std::string player = "casual";
    uint32_t seed = 1;
    /// The calendar when the game starts; it moves on with the game's time.
    eng::LocalDateTime clock{2026, 12, 24, 9, 0, 0};
    /// Business days played in one calendar day: after that many the clock jumps to
    /// the next calendar day at the starting time of day, as a player comes back the
    /// next evening. 0: one evening's play (DefaultDaysPerCalendarDay).
    int daysPerCalendarDay = 0;
    std::filesystem::path assetsDir;
    /// Where the game keeps its saves for the run: must be empty or missing. Empty
    /// path: a temporary folder, removed afterwards.
    std::filesystem::path dataDir;
    /// Where days.csv and progress.png go (created if missing). Empty: nothing is
    /// written (benchmarks).
    std::filesystem::path outDir;
    /// The parts the run uses; empty: MakeSimParts(). Tests put a stand-in part in.
    std::function<std::vector<std::unique_ptr<SimPart>>()> makeParts;
    /// The chart's language ("" or "ko": Korean). The days are played as ever; only
    /// the picture's texts change.
    std::string language;
};

/// A day's part cells, packed into one string with each cell ended by a NUL. A long
/// run keeps a row for every day it played; one string a row instead of one a cell
/// keeps a thousand days' rows to a few hundred kilobytes.
class SimCells {
public:
    SimCells() = default;
    explicit SimCells(const std::vector<std::string>& cells);
    size_t size() const { return count_; }
    /// Cell i; nothing past the end.
    std::optional<std::string_view> At(size_t i) const;
    std::vector<std::string> Unpacked() const;

private:
    std::string packed_;
    size_t count_ = 0;
};

/// One business day, as it stands once the player has done what it does between
/// days (so the next day starts from this row).
struct SimDay {
    int day = 0;
    int gold = 0, gems = 0, royalGold = 0, mileage = 0;
    int net = 0, guests = 0, sold = 0, takings = 0;
    /// What the close paid: the net plus the filling-count bonus (negative for a
    /// narrow choice) and the skills' bonuses.
    int paid = 0, rangeBonus = 0, skillBonus = 0;
    /// The calendar date when the row was taken ("2026-12-24").
    std::string date;
    int purchases = 0;  ///< what the player bought before the next day
    SimCells partCells;  ///< the parts' columns, in order
    std::vector<SimGain> gains;
};

struct SimResult {
    std::vector<std::string> columns;  ///< the header of days.csv
    size_t firstPartColumn = 0;        ///< where the parts' columns begin in it
    std::vector<SimDay> days;
    int startGold = 0;
    double wallSeconds = 0;  ///< time the days took to play
    double gameSeconds = 0;  ///< game time they took
    std::filesystem::path csvFile, chartFile;  ///< written files (empty when not)

    /// A part's cell of the day by column name; nothing when there is no such column.
    std::optional<std::string> PartCell(const SimDay& day, std::string_view column) const;
};

/// Told how the run goes, for the running summary.
struct SimProgress {
    std::function<void(const SimConfig&)> started;
    std::function<void(const SimResult& soFar, double wallSeconds)> dayDone;
};

/// How long a player's evening at the stall is, in seconds of play.
inline constexpr double kEveningSeconds = 3600;
/// Business days in one evening: the evening over the business day's length (the
/// table's DayTime), at least one.
int DefaultDaysPerCalendarDay();

/// Plays the days. False with a one-line message in *error when the run cannot
/// start (a data folder in use, a folder that cannot be written) or the game
/// stalls (a screen that never opens, a day that never ends); the rows played
/// until then are in *result, and days.csv holds them.
bool RunSimulation(const SimConfig& config, const SimProgress& progress, SimResult* result, std::string* error);

/// days.csv's text: the header and one line per day.
std::string SimCsv(const SimResult& result);

}  // namespace app
