#pragma once
// The treasures' arithmetic, kept apart from the screens so each rule can be
// played alone: the second value B of the golden pan mould, the texts that show a
// power, the grade names and colours, the draw prices, the mileage a maximum-level
// result pays, the upgrade bands and the once-a-day ad draw's date rule.
//
// P(k) itself is treasure::Power (core/links/treasures.h): every reader and every
// text here goes through it. All power arithmetic is single precision and every
// conversion to a whole number drops the fraction.

#include <optional>
#include <string>
#include <string_view>

#include "core/data_base_manager.h"

namespace bs::treasure {

inline constexpr int kCount = 12;
inline constexpr int kMaxLevel = 120;
/// The golden pan mould: its second value lowers the gold draw's price.
inline constexpr int kGoldenPan = 11;

/// B of the golden pan mould at `level` (1 or more): powerNum / 10 at level 1,
/// powerNum / 10 + (powerAddNum / 10) x level from level 2.
float DrawDiscount(const Treasure& record, int level);

/// A float as the game writes numbers in texts: up to seven significant digits,
/// no trailing zeros (7, 0.7, 13.5, 0.6).
std::string FloatText(float value);

/// The record's powerStr at `level`: every "B" replaced by B (treasure 11 only),
/// then every "N" by P(k).
std::string PowerText(const Treasure& record, int k, int level);

/// A tile's name: "의 " becomes "의" and a line break, so two-word names take two lines.
std::string TileName(std::string_view name);

/// The grade's colour as six hex digits ("F39814" for grade 1 ... "287949" for
/// grade 4), "" outside 1 to 4.
std::string_view GradeColor(int grade);
/// The grade's own name (운명, 인연, 선택, 시작), "" outside 1 to 4.
std::string_view GradeName(int grade);
/// The show's grade label: "<color=#f39814> 운명 </color>" and so on; "" outside 1 to 4.
std::string GradeLabel(int grade);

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

}  // namespace bs::treasure
