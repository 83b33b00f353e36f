/*
 * Brings computed amounts into the int range by stopping at its ends: WholeAmount does so for
 * doubles, ClampAmount for wide integers, and AddAmount sums in long long, logging when the result
 * had to be held.
 */
#include "core/amounts.h"

#include <cmath>
#include <limits>

#include "platform/services/log.h"

namespace bs {

namespace {

constexpr long long kMin = std::numeric_limits<int>::min();
constexpr long long kMax = std::numeric_limits<int>::max();

}  // namespace

int WholeAmount(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    // Converting a double outside the int range is undefined, so both ends return before the final
    // cast.
    if (v <= static_cast<double>(kMin)) return static_cast<int>(kMin);
    if (v >= static_cast<double>(kMax)) return static_cast<int>(kMax);
    return static_cast<int>(v);
}

int ClampAmount(long long v) { return static_cast<int>(v < kMin ? kMin : v > kMax ? kMax : v); }

int AddAmount(int total, long long delta, std::string_view what) {
    // Both fit in 63 bits, so the wide sum itself cannot overflow.
    const long long clampedDelta = delta < 2 * kMin ? 2 * kMin : delta > 2 * kMax ? 2 * kMax : delta;
    const long long sum = static_cast<long long>(total) + clampedDelta;
    if (sum >= kMin && sum <= kMax) return static_cast<int>(sum);
    eng::Log("{} would go past {}; it stays there", what, sum > kMax ? kMax : kMin);
    return ClampAmount(sum);
}

}  // namespace bs
