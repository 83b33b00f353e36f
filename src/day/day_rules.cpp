/*
 * Computes a day's length, fee, net result and label from plain values, with no state of its own.
 */
#include "day/day_rules.h"

#include "core/amounts.h"
#include "grill/doneness.h"

namespace bs::day {

float DayLength(float dayTime, std::optional<float> treasure5) {
    return treasure5 ? dayTime + *treasure5 : dayTime;
}

int AssociationFee(int takings, std::optional<float> treasure2) {
    int f = TruncToInt(static_cast<float>(takings) * kFeeRate);
    // Both steps truncate: takings of 10000 give 1350, and a power of 10 takes off 135, leaving
    // 1215.
    if (treasure2) f -= TruncToInt(*treasure2 / 100.f * static_cast<float>(f));
    return f;
}

void CloseAccounts(std::array<int, 6>& v, std::optional<float> treasure2) {
    v[kFee] = AssociationFee(v[kTakings], treasure2);
    // Needs the fee from the line above; subtracting in long long avoids int overflow before the
    // clamp.
    v[kNet] = ClampAmount(static_cast<long long>(v[kTakings]) - v[kFillingCost] - v[kFee]);
}

bool IsNight(float time, float timeMax) { return time < timeMax * 0.5f; }

std::string DayLabel(std::optional<int> openDay, const std::string& dayStr) {
    return std::to_string(openDay ? *openDay : 1) + dayStr;
}

}  // namespace bs::day
