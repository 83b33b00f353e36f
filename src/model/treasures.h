#pragma once
// The twelve treasures the player has drawn: which are owned, the level each is
// raised to (1 to 120 once owned) and the pieces that further draws of it have
// left for its upgrades; and whether today's free ad draw is used. A draw owns a
// new treasure at level 1, adds a piece to one below the top and adds nothing to
// one at the top (that draw pays mileage instead); an upgrade raises one level for
// pieces. What a level gives, P(k), is model/treasure_rules.h's Power.

#include <array>

#include "model/treasure_rules.h"

namespace bs::model {

class Treasures {
public:
    static constexpr int kCount = treasure::kCount;
    static constexpr int kMaxLevel = treasure::kMaxLevel;

    /// What a draw of a treasure did to the collection.
    enum class Gain {
        New,    ///< it was not owned: now owned at level 1
        Piece,  ///< owned below the top: one piece more
        Max,    ///< already at the top: nothing changes
    };

    /// Takes a saved collection, read as the nearest one that can exist (a record
    /// edited outside the game): a level means owned, an owned treasure is at level
    /// 1 or more and at most 120, and no count of pieces is negative.
    void Load(const std::array<bool, kCount>& owned, const std::array<int, kCount>& levels,
              const std::array<int, kCount>& pieces);

    /// False for a number that is not one of the twelve.
    bool Owned(int k) const { return Level(k) > 0; }
    /// 0 when not owned (or not a treasure).
    int Level(int k) const { return In(k) ? levels_[static_cast<unsigned>(k)] : 0; }
    bool AtMax(int k) const { return Level(k) >= kMaxLevel; }
    int Pieces(int k) const { return In(k) ? pieces_[static_cast<unsigned>(k)] : 0; }
    /// The collection as it is saved: owned, levels, pieces.
    std::array<bool, kCount> OwnedArr() const;
    const std::array<int, kCount>& Levels() const { return levels_; }
    const std::array<int, kCount>& PiecesArr() const { return pieces_; }

    /// Treasure k was drawn. A number that is not a treasure changes nothing (Max).
    Gain Own(int k);
    /// An upgrade: one level up for `pieces` of the treasure. False, and nothing
    /// changed, when it is not owned, at the top, or has fewer pieces (or `pieces`
    /// is negative).
    bool RaiseLevel(int k, int pieces = 0);

    /// Today's free ad draw is used (until a later date gives it back).
    bool AdDrawUsed() const { return adDrawUsed_; }
    void UseAdDraw() { adDrawUsed_ = true; }
    void GiveBackAdDraw() { adDrawUsed_ = false; }

private:
    static bool In(int k) { return k >= 0 && k < kCount; }

    std::array<int, kCount> levels_{};
    std::array<int, kCount> pieces_{};
    bool adDrawUsed_ = false;
};

}  // namespace bs::model
