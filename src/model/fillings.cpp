/*
 * Ownership and level are separate arrays that Load, SetOwned and SetLevel change without matching
 * them up; Buy is what sets both together.
 */
#include "model/fillings.h"

namespace bs::model {

void Fillings::Load(const std::array<bool, kCount>& owned, const std::array<int, kCount>& levels) {
    owned_ = owned;
    levels_ = levels;
}

// Stops at the first gap: owning 0, 1 and 3 gives 2.
int Fillings::OwnedInARow() const {
    int run = 0;
    while (run < kCount && owned_[static_cast<unsigned>(run)]) ++run;
    return run;
}

bool Fillings::Buy(int k) {
    if (!In(k)) return false;
    const auto i = static_cast<unsigned>(k);
    if (owned_[i] && levels_[i] >= 1) return false;
    owned_[i] = true;
    levels_[i] += 1;
    // A stored level below 0 is still under 1 after the step up.
    if (levels_[i] < 1) levels_[i] = 1;
    return true;
}

void Fillings::RaiseLevel(int k, int max) {
    if (!In(k)) return;
    int& level = levels_[static_cast<unsigned>(k)];
    // A level already above max comes down to it: 9 with max 5 gives 5.
    level = level + 1 < max ? level + 1 : max;
}

void Fillings::SetOwned(int k, bool owned) {
    if (In(k)) owned_[static_cast<unsigned>(k)] = owned;
}

void Fillings::SetLevel(int k, int level) {
    if (In(k)) levels_[static_cast<unsigned>(k)] = level;
}

void Fillings::Choose(int k) {
    if (In(k)) inHand_ = k;
}

}  // namespace bs::model
