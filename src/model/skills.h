#pragma once
// The skill points: one pool of at most 25 points and five skills of up to ten
// points each. The SP pop-up's trade boxes sell points into the pool (each box
// counts what it has sold, since its price table climbs); a point spent moves from
// the pool into a skill, and a point taken back returns to the pool, but only when
// it fits there: a point never vanishes. The close, the grill and the guests read
// the points; the power each gives comes from the skill's record.

#include <array>

namespace bs::model {

class Skills {
public:
    static constexpr int kCount = 5;
    static constexpr int kMaxPoints = 10;
    static constexpr int kPoolMax = 25;
    /// The skill whose points put every business day in hard mode.
    static constexpr int kHardCore = 4;
    /// The trade boxes, by the currency they take.
    enum class Box : int { Mileage = 0, Gold = 1, Gem = 2 };
    static constexpr int kBoxCount = 3;

    /// Takes a saved record, brought back into the game's ranges: the pool within
    /// 0 .. 25, each skill within 0 .. 10, each box's sales within 0 .. its size
    /// (`boxSizes`, the points each box sells at most).
    void Load(int pool, const std::array<int, kCount>& points, const std::array<int, kBoxCount>& bought,
              const std::array<int, kBoxCount>& boxSizes);

    int Pool() const { return pool_; }
    /// 0 for a number that is not one of the five skills.
    int Points(int k) const { return In(k) ? points_[static_cast<unsigned>(k)] : 0; }
    const std::array<int, kCount>& AllPoints() const { return points_; }
    /// The points box `b` has sold so far.
    int Bought(Box b) const { return bought_[static_cast<unsigned>(b)]; }
    /// Every business day is a hard day.
    bool HardCore() const { return Points(kHardCore) > 0; }
    /// `n` more points fit in the pool.
    bool RoomFor(int n) const { return pool_ + n <= kPoolMax; }

    /// Adds `n` (signed) to the pool, held within 0 .. 25: points beyond the cap
    /// are not kept.
    void AddToPool(int n);
    /// One point from the pool into skill k. False, and nothing changed, with an
    /// empty pool, a skill at ten points or a number that is not a skill.
    bool Spend(int k);
    /// `n` of skill k's points back into the pool. False, and nothing changed, when
    /// the skill has fewer, `n` is not positive, or they would not fit in the pool.
    bool TakeBack(int k, int n);
    /// All of skill k's points back (see TakeBack).
    bool Reset(int k) { return TakeBack(k, Points(k)); }
    /// Every skill's points back at once, or none when they would not all fit.
    bool ResetAll();
    /// The trade boxes' one purchase: `n[b]` points from each box at once, into
    /// the pool. False, and nothing changed, when the pool cannot hold them all or a
    /// count is negative.
    bool Buy(const std::array<int, kBoxCount>& n);

private:
    static bool In(int k) { return k >= 0 && k < kCount; }

    int pool_ = 0;
    std::array<int, kCount> points_{};
    std::array<int, kBoxCount> bought_{};
};

}  // namespace bs::model
