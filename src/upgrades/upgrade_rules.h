#pragma once
// The arithmetic of a filling upgrade, apart from any screen: what the level's
// band offers, the two upgrade prices, what a share of the price costs and the
// chance it buys, and reading an amount back from its label.
//
// A share is a whole percent (the slider moves in steps of 1 %), so the cost and
// the chance are exact: 50 % of 1,234 gold is 617 and buys 45.0 % at level 60.

#include <optional>
#include <string>
#include <string_view>

#include "core/data_base_manager.h"

namespace bs::upgrade {

/// The highest filling level.
inline constexpr int kMaxLevel = 120;
/// What the gem option takes per attempt, and the chance it adds (percentage points).
inline constexpr int kGemPrice = 5;
inline constexpr int kGemBonus = 10;

/// What an upgrade from a level offers.
struct Band {
    int chance = 0;     ///< success chance in % at full payment (0: no upgrade)
    bool gold = false;  ///< paid in gold
    bool royal = false; ///< paid in royal gold
    bool gem = false;   ///< the gem option is offered
};
/// 1-50: 100 % in gold; 51-100: 90 % in gold, gems offered; 101-119: 75 % in royal
/// gold, gems offered; 120 (and anything outside 1-119): no upgrade.
Band BandOf(int level);

/// Gold price of the upgrade from level L: up_price + up_AddPrice x (L - 1).
int GoldPrice(const Filling& pastry, int level);
/// Royal gold price of the upgrade from level L: (up_price + 2 x up_AddPrice x (L - 1) + 5) / 100.
int RoyalPrice(const Filling& pastry, int level);

/// What `percent` % of `price` costs: the fraction dropped, never below 1 (0 for 0 %).
int ShareCost(int price, int percent);
/// The chance in tenths of a percent that `percent` % of the price buys in a band of
/// `chance` %, plus the gem option's points when it is chosen; at most 100 %. 0 for 0 %.
int ShareChanceTenths(int chance, int percent, bool gem);
/// Tenths of a percent as the chance label shows them: 450 -> "45.0", 1000 -> "100.0".
std::string ChanceText(int tenths);

/// "1,234" -> 1234. No value for text that is not a whole number of 0 or more.
std::optional<int> ParseAmount(std::string_view text);
/// "45.0" -> 45. No value for text that is not a number from 0 to 100.
std::optional<float> ParseChance(std::string_view text);

}  // namespace bs::upgrade
