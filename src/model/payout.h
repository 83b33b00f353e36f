#pragma once
// What closing a business day pays: the net result (cut in hard mode when a guest
// gave up), the filling-count choice's bonus, the skills' bonuses and gems. Every
// conversion to a whole number truncates toward zero and power arithmetic is single
// precision, so the sums match the settlement's lines.

namespace bs::model {

/// One skill as the close reads it.
struct SkillTerms {
    int points = 0;
    float power = 0;       ///< its power at these points
    float firstPower = 0;  ///< its power at one point
    int gems = 0;          ///< gems at one point (the hard-core skill)
    int gemsAdd = 0;       ///< gems for each further point
};

/// Everything the close depends on besides the day's accounts.
struct CloseTerms {
    SkillTerms profit;    ///< a share of the net result
    SkillTerms leftover;  ///< gold per unsold pastry
    SkillTerms hardCore;  ///< hard mode's cut and gems
    int leftoverPastries = 0;
    bool hardMode = false;
    /// A guest ran out of patience during the hard-mode day.
    bool hardCheck = false;
    /// The filling-count choice is in force, and its bonus in percent.
    bool rangeActive = false;
    float rangePercent = 0;
};

struct Payout {
    int net = 0;       ///< the day's net result, after any cut
    int range = 0;     ///< the filling-count bonus (outside hard mode)
    int profit = 0;    ///< the profit skill's share
    int leftover = 0;  ///< the leftover skill's gold
    int gems = 0;      ///< the hard-core skill's gems, for a hard-mode day no guest gave up on
    int total = 0;     ///< net + range + profit + leftover: the gold paid
};

/// Unsold pastries x the whole part of the leftover skill's power; 0 without points.
int LeftoverBonus(const SkillTerms& leftover, int pastries);
/// A share of `net` by the profit skill's power; 0 without points. Any sign of `net`.
int ProfitBonus(const SkillTerms& profit, int net);
/// The net result after the hard-mode cut (only a positive one is cut).
int HardModeLowered(const SkillTerms& hardCore, int net);
/// Gems the hard-core skill pays at its points.
int HardCoreGems(const SkillTerms& hardCore);
/// The net result the close settles on: cut when a guest gave up in hard mode.
int SettledNet(const CloseTerms& t, int net);
/// What the close pays from the (already settled) net result.
Payout ClosePayout(const CloseTerms& t, int settledNet);

}  // namespace bs::model
