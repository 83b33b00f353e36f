/*
 * Running sums stop at the int's edge, and Close derives the net from them.
 */
#include "model/ledger.h"

#include "model/amount.h"

namespace bs::model {

void Ledger::Add(int line, int amount, bool* held) {
    // Cleared first, so an ignored line also reports false.
    if (held) *held = false;
    if (line < 0 || line >= kLines) return;
    int& v = values[static_cast<std::size_t>(line)];
    v = SaturatingAdd(v, amount, held);
}

void Ledger::Close(int fee) {
    values[kFee] = fee;
    // Widened before subtracting, so only the result is clamped.
    values[kNet] = Clamp(static_cast<long long>(values[kTakings]) - values[kFillingCost] - values[kFee]);
}

}  // namespace bs::model
