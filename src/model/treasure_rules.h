#pragma once
// The treasures' arithmetic that takes plain numbers: the power P(k) a level
// gives, the golden pan mould's second value B, the draw prices, the mileage a
// treasure already at the top pays when drawn again, the upgrade bands and the
// once-a-day ad draw's date rule. Power arithmetic is single precision and every
// conversion to a whole number drops the fraction, as the game's texts show it.

#include <optional>

namespace bs::model::treasure {

inline constexpr int kCount = 12;
inline constexpr int kMaxLevel = 120;
/// The golden pan mould: its second value lowers the gold draw's price.
inline constexpr int kGoldenPan = 11;

/// P(k) at `level` (1 or more): `power` at level 1, power + powerAdd x level from level 2.
float Power(float power, float powerAdd, int level);
/// B of the golden pan mould at `level` (1 or more): power / 10 at level 1,
/// power / 10 + (powerAdd / 10) x level from level 2.
float DrawDiscount(float power, float powerAdd, int level);

// ---- draws ---------------------------------------------------------------------------

/// Mileage a drawn treasure already at the maximum level pays, by grade 1 to 4:
/// 10, 5, 3, 1 (0 for no grade).
int MaxLevelMileage(int grade);
/// The gold draw's price of one draw with the golden pan's B (when owned):
/// p - truncate(B / 100 x p).
int DiscountedGoldPrice(int basePrice, std::optional<float> discount);
/// n draws at one price each: ten for the price of nine.
int BatchPrice(int onePrice, int count);
/// Tickets pay for the draws when there are some and enough for all of them.
inline bool TicketMode(int tickets, int count) { return tickets > 0 && tickets >= count; }

// ---- upgrades ---------------------------------------------------------------------------

/// What the upgrade from `level` costs: pieces of the treasure, and the price in
/// gold (levels 1 to 60), royal gold (61 to 119) or, as the other choice from 91
/// to 119, mileage. Nothing at level 0 or 120 (no upgrade).
struct UpgradeBand {
    int pieces = 0;
    int gold = 0;
    int royal = 0;
    int mileage = 0;
    bool Exists() const { return pieces > 0; }
};
UpgradeBand Band(int level);

// ---- the free ad draw -------------------------------------------------------------------

/// A calendar date as one comparable number: 20261231.
inline int DateNumber(int year, int month, int day) { return year * 10000 + month * 100 + day; }
/// The ad draw used on the stored day still counts as used today. With the full
/// date stored it is used only on that date (a later date, also across the turn
/// of the year, gives it back); a record of month and day alone (from an older
/// version) counts as used unless today's month or day of the month is greater.
bool AdDrawStillUsed(std::optional<int> storedDate, int storedMonth, int storedDay, int todayYear, int todayMonth,
                     int todayDay);

}  // namespace bs::model::treasure
