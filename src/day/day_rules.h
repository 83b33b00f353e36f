#pragma once
// The arithmetic of a business day, free of scene objects: how long the day lasts,
// when the sky turns and the closing warning starts, the association fee and the
// day's net result, and the day label.

#include <array>
#include <optional>
#include <string>

#include "core/links/day.h"

namespace bs::day {

/// Seconds of opening time left below which the closing warning blinks.
inline constexpr float kWarningSeconds = 30.f;
/// Share of the association fee on the takings.
inline constexpr float kFeeRate = 0.135f;

/// The day's full opening time: "DayTime", plus treasure 5's power in seconds.
float DayLength(float dayTime, std::optional<float> treasure5);

/// The association fee on the day's takings: 13.5 % truncated, less treasure 2's
/// percentage of it (truncated).
int AssociationFee(int takings, std::optional<float> treasure2);

/// Fixes the fee [4] and the net result [5] = takings [2] - fillings [3] - fee [4].
void CloseAccounts(std::array<int, 6>& settleValueArr, std::optional<float> treasure2);

/// The sky turns to night once less than half the day is left.
bool IsNight(float time, float timeMax);

/// "5 일": the stored day number (day 1 when none is stored) and the suffix.
std::string DayLabel(std::optional<int> openDay, const std::string& dayStr = " 일");

}  // namespace bs::day
