#pragma once
// Amounts of money and counts are ints in the saves and on screen. The sums that
// build them are worked out wide and held inside the int range, so a fortune stops
// at the edge instead of wrapping round into a debt.

#include <cmath>
#include <limits>

namespace bs::model {

inline constexpr long long kAmountMin = std::numeric_limits<int>::min();
inline constexpr long long kAmountMax = std::numeric_limits<int>::max();

/// v held inside the int range.
inline int Clamp(long long v) { return static_cast<int>(v < kAmountMin ? kAmountMin : v > kAmountMax ? kAmountMax : v); }

/// v truncated toward zero and held inside the int range; NaN gives 0.
inline int Whole(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v <= static_cast<double>(kAmountMin)) return static_cast<int>(kAmountMin);
    if (v >= static_cast<double>(kAmountMax)) return static_cast<int>(kAmountMax);
    return static_cast<int>(v);
}

/// total + delta held inside the int range; `held` (when given) tells whether it had
/// to be held.
inline int SaturatingAdd(int total, long long delta, bool* held = nullptr) {
    // Both fit in 63 bits, so the wide sum itself cannot overflow.
    const long long d = delta < 2 * kAmountMin ? 2 * kAmountMin : delta > 2 * kAmountMax ? 2 * kAmountMax : delta;
    const long long sum = static_cast<long long>(total) + d;
    const bool out = sum < kAmountMin || sum > kAmountMax;
    if (held) *held = out;
    return Clamp(sum);
}

}  // namespace bs::model
