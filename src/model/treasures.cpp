/*
 * Keeps a level and a piece count per treasure, with level 0 meaning not owned, so ownership is
 * derived from the level. A first draw sets level 1, later draws add pieces, and RaiseLevel spends
 * them.
 */
#include "model/treasures.h"

#include <limits>

namespace bs::model {

void Treasures::Load(const std::array<bool, kCount>& owned, const std::array<int, kCount>& levels,
                     const std::array<int, kCount>& pieces) {
    for (unsigned k = 0; k < static_cast<unsigned>(kCount); ++k) {
        int level = levels[k] < 0 ? 0 : levels[k] > kMaxLevel ? kMaxLevel : levels[k];
        // An owned treasure saved at level 0 would otherwise read as not owned.
        if (owned[k] && level == 0) level = 1;
        levels_[k] = level;
        pieces_[k] = pieces[k] < 0 ? 0 : pieces[k];
    }
}

std::array<bool, Treasures::kCount> Treasures::OwnedArr() const {
    std::array<bool, kCount> owned{};
    for (unsigned k = 0; k < owned.size(); ++k) owned[k] = levels_[k] > 0;
    return owned;
}

Treasures::Gain Treasures::Own(int k) {
    // An unknown number changes nothing and gets the same answer as a treasure at the top level.
    if (!In(k)) return Gain::Max;
    const auto i = static_cast<unsigned>(k);
    if (levels_[i] == 0) {
        levels_[i] = 1;
        return Gain::New;
    }
    if (levels_[i] >= kMaxLevel) return Gain::Max;
    // A piece count at the int's edge stays there: a draw never takes pieces away.
    if (pieces_[i] < std::numeric_limits<int>::max()) ++pieces_[i];
    return Gain::Piece;
}

bool Treasures::RaiseLevel(int k, int pieces) {
    // A negative cost is refused because subtracting it would add pieces.
    if (!Owned(k) || AtMax(k) || pieces < 0 || Pieces(k) < pieces) return false;
    const auto i = static_cast<unsigned>(k);
    ++levels_[i];
    pieces_[i] -= pieces;
    return true;
}

}  // namespace bs::model
