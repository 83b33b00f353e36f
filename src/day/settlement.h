#pragma once
// The settlement's arithmetic and texts, free of scene objects: the bonuses the
// skills and the filling-count choice add to the day's net result, the hard-mode
// cut and gems, the six typed lines, and what closing pays.
//
// Every conversion to a whole number truncates toward zero, and power arithmetic is
// single precision, so the sums match what players see in the lines.

#include <array>
#include <string>

#include "core/data_base_manager.h"
#include "model/payout.h"

namespace bs::settle {

/// Net result colours of the last line.
inline constexpr const char* kLossOpen = "<color=#DD413B>";
inline constexpr const char* kZeroOpen = "<color=#FFFFFF>";
inline constexpr const char* kBonusOpen = "<color=#BBDA4C>";
/// The last line's colour on a profitable day (187, 218, 76).
inline constexpr int kProfitRgb[3] = {187, 218, 76};
/// What the ad way pays (after clearing a debt).
inline constexpr int kAdGold = 300;

/// One skill as the settlement reads it: the points spent and its record.
struct SkillRank {
    int points = 0;
    Skill record;

    /// S(k): skillPower + skillPowerAdd x (points - 1), 0 without points.
    float Power() const;
    /// The same as the stall's close reads it.
    model::SkillTerms Terms() const;
};

/// Everything the day's settlement depends on.
struct Input {
    /// Guests, pastries sold, takings, filling cost, association fee, net result.
    std::array<int, 6> values{};
    SkillRank profit;    ///< skill 0: a share of the net result
    SkillRank leftover;  ///< skill 2: gold per unsold pastry
    SkillRank hardCore;  ///< skill 4: hard mode's cut and gems
    /// Pastries left in every stock queue.
    int leftoverPastries = 0;
    bool isHardMode = false;
    /// A guest ran out of patience during the hard-mode day.
    bool isHardCheck = false;
    /// The filling-count choice is in force, and its bonus in percent.
    bool rangeActive = false;
    float bonusPercent = 0;
};

/// Unsold pastries x the whole part of S(2); 0 without points in skill 2.
int LeftoverBonus(const Input& in);
/// A share of `net` by skill 0's power; 0 without points. Any sign of `net`.
int ProfitBonus(const SkillRank& profit, int net);
/// The net result after the hard-mode cut (only a positive one is cut).
int HardModeLowered(const SkillRank& hardCore, int net);
/// Gems skill 4 pays: hardCorePower, plus hardCorePowerAdd per further point.
int HardCoreGems(const SkillRank& hardCore);

/// Line i (0 ... 4) of the settlement: "+ " or "- " and the amount.
std::string ValueLine(int i, int value);

/// The last line, and the net result it settles on (cut in hard mode).
struct NetLine {
    std::string text;
    int net = 0;
    bool profit = false;  ///< the line takes the profit colour
};
/// Works out the last line from the day's values; `net` is what the close pays from.
NetLine MakeNetLine(const Input& in);

/// What the close pays, from the (possibly cut) net result in values[5].
using Payout = model::Payout;
Payout ClosePayout(const Input& in);
/// The close's terms from the settlement's inputs.
model::CloseTerms Terms(const Input& in);

}  // namespace bs::settle
