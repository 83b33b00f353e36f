#pragma once
// The treasures' rules as the screens use them, kept apart from the screens so
// each can be played alone: the second value B of the golden pan mould read from
// a table record, the texts that show a power, the grade names and colours. The
// arithmetic on plain numbers (prices, mileage, upgrade bands, the ad draw's date
// rule) is the stall's model's (model/treasure_rules.h), named here as well.
//
// P(k) itself is treasure::Power (core/links/treasures.h): every reader and every
// text here goes through it.

#include <string>
#include <string_view>

#include "core/data_base_manager.h"
#include "model/treasure_rules.h"

namespace bs::treasure {

using model::treasure::kCount;
using model::treasure::kGoldenPan;
using model::treasure::kMaxLevel;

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

// ---- the plain arithmetic, in the stall's model ------------------------------------------

using model::treasure::AdDrawStillUsed;
using model::treasure::BatchPrice;
using model::treasure::Band;
using model::treasure::DateNumber;
using model::treasure::DiscountedGoldPrice;
using model::treasure::MaxLevelMileage;
using model::treasure::TicketMode;
using model::treasure::UpgradeBand;

}  // namespace bs::treasure
