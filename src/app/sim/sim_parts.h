#pragma once
// The parts of the game as the balance simulator sees them. Each part that the
// player can grow or spend on has one SimPart: the columns it adds to days.csv,
// what it counts as a gain for the chart's marks, and the greedy player's way of
// spending on it. MakeSimParts (sim_parts.cpp) lists them in one place; a part
// that lands adds its entry there (docs/balance.md says how).
//
// A part reads and acts only through its own public manager API and its real
// screens (taps through SimStall, or the screen's own button handlers), never
// through a model of its rules: the simulator plays the game, it does not
// re-implement it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class SimStall;

/// Something the player gained on a day, marked on the chart.
struct SimGain {
    enum class Kind { Filling, Treasure };
    Kind kind = Kind::Filling;
    int index = 0;       ///< filling or treasure index
    std::string name;    ///< the game's Korean name
    std::string icon;    ///< a picture of it (resource path), may be empty
};

class SimPart {
public:
    virtual ~SimPart() = default;
    /// Short name, for messages ("fillings").
    virtual std::string_view Name() const = 0;

    /// Column names this part adds to days.csv, in order (lower case, no spaces).
    virtual std::vector<std::string> Columns() const = 0;
    /// Appends one cell per column, read from the game now (after the day's
    /// settlement and the player's spending). An empty cell means "not measured".
    virtual void AppendCells(SimStall& stall, std::vector<std::string>& row) const = 0;
    /// Appends what was gained since the last call (the first call, at the start of
    /// the run, only takes note of what the player owns already).
    virtual void AppendGains(SimStall& /*stall*/, std::vector<SimGain>& /*gains*/) {}

    /// The greedy player's first move between two days, before anything is bought
    /// (the bank takes the savings out so every part can spend them, the shop takes
    /// what it gives for nothing: the daily bonus, a rewarded video), and its last,
    /// once nothing more is bought (the bank puts what is left back in). Parts that
    /// keep no money keep these defaults.
    virtual void BeforeSpending(SimStall& /*stall*/) {}
    virtual void AfterSpending(SimStall& /*stall*/) {}

    /// The greedy player, between days with the association screen open: buys one
    /// thing of this part when it can afford it, through the part's screens or
    /// manager, and leaves its screens closed again. True when it bought something
    /// (the player then asks every part again). Parts the player cannot spend on
    /// keep this default.
    virtual bool SpendOnce(SimStall& /*stall*/) { return false; }
};

/// Every part, in the order of their columns in days.csv.
std::vector<std::unique_ptr<SimPart>> MakeSimParts();

}  // namespace app
