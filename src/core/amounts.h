#pragma once
// Money and counters are ints in the records and on screen. The sums that build
// them are worked out wide and held inside the int range: a total at the edge
// stops there instead of wrapping into a debt (or undefined behaviour), with one
// log line each time.

#include <string_view>

namespace bs {

/// v truncated toward zero and held inside the int range; NaN gives 0. The way
/// every computed amount becomes whole.
int WholeAmount(double v);

/// v held inside the int range.
int ClampAmount(long long v);

/// total + delta, held inside the int range. When it had to be held, one line
/// naming `what` ("gold", "the day's takings") is logged.
int AddAmount(int total, long long delta, std::string_view what);

}  // namespace bs
