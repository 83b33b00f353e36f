#pragma once
// The fillings the player owns, the level each is raised to, and the one in hand
// on the grill. A new game owns the first at level 1. The shop buys one (owned,
// one level more, at least 1), the upgrade raises or lowers a level, the filling
// row and the bag put one in hand; the guests, the bank's loan limit and the
// day's filling-count choice read them.

#include <array>

namespace bs::model {

class Fillings {
public:
    static constexpr int kCount = 12;

    /// Takes the saved fillings as they are (owned and level are kept apart: an old
    /// save may own one at level 0, which the shop then still sells).
    void Load(const std::array<bool, kCount>& owned, const std::array<int, kCount>& levels);

    /// False for a filling that is not one of the twelve.
    bool Owned(int k) const { return In(k) && owned_[static_cast<unsigned>(k)]; }
    /// 0 for a filling that is not one of the twelve.
    int Level(int k) const { return In(k) ? levels_[static_cast<unsigned>(k)] : 0; }
    /// How many are owned in a row from the first: the fillings the day may offer,
    /// and the next one the shop sells is the one after them.
    int OwnedInARow() const;
    const std::array<bool, kCount>& OwnedArr() const { return owned_; }
    const std::array<int, kCount>& Levels() const { return levels_; }

    /// Buys filling k: owned, one level more and at least level 1. False, and
    /// nothing changed, when it is owned with a level already (or not a filling).
    bool Buy(int k);
    /// One level up after a successful upgrade, held at `max`.
    void RaiseLevel(int k, int max);
    void SetOwned(int k, bool owned);
    void SetLevel(int k, int level);

    /// The filling the next batter is filled with.
    int InHand() const { return inHand_; }
    /// Puts filling k in hand; a number that is not a filling changes nothing.
    void Choose(int k);

private:
    static bool In(int k) { return k >= 0 && k < kCount; }

    std::array<bool, kCount> owned_{true};
    std::array<int, kCount> levels_{1};
    int inHand_ = 0;
};

}  // namespace bs::model
