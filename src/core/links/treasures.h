#pragma once
// Treasures as the grill, the guests and the day see them: which are owned, at
// what level, and the power P(k) that level gives.

#include <optional>

#include "core/data_base_manager.h"
#include "core/links/port.h"

namespace bs {

namespace treasure {
/// P(k) of a treasure at `level` (1 or more): its power at level 1, power +
/// powerAdd x level from level 2.
float Power(const Treasure& record, int level);
}  // namespace treasure

class TreasurePort : public LinkPort {
public:
    static TreasurePort& NullTwin();

    /// The level of treasure k; 0 when it is not owned (or k is no treasure).
    virtual int Level(int k) const = 0;
    /// Treasure k's record; the table's by default.
    virtual const Treasure& Record(int k) const;

    bool Owned(int k) const { return Level(k) > 0; }
    /// P(k) of an owned treasure; no value when it is not owned.
    std::optional<float> Power(int k) const;
};

/// No treasure owned.
class NullTreasures final : public TreasurePort {
public:
    bool Present() const override { return false; }
    int Level(int) const override { return 0; }
};

}  // namespace bs
