#pragma once
// The business day as the grill and the guests see it: whether it has closed, the
// day's settlement values they add to, and the clock's speed.

#include "core/links/port.h"

namespace bs {

namespace day {
/// The day's settlement values, in DayManager::settleValueArr order.
enum SettleValue : int {
    kGuests = 0,      ///< guests who arrived
    kSold = 1,        ///< pastries sold
    kTakings = 2,     ///< gold taken from guests
    kFillingCost = 3, ///< cost of the fillings put on dough
    kFee = 4,         ///< association fee, fixed at closing
    kNet = 5,         ///< takings less fillings and fee
};
}  // namespace day

class DayPort : public LinkPort {
public:
    static DayPort& NullTwin();

    /// The day has ended and is being settled.
    virtual bool IsClosed() const = 0;
    /// Adds to one of the day's settlement values.
    virtual void AddSettleValue(day::SettleValue index, int amount) = 0;
    /// Makes the opening time run faster by `step` (seconds per second of play).
    virtual void SpeedUpClock(float step) = 0;
};

/// No day clock: the day never closes and its values go nowhere.
class NullDay final : public DayPort {
public:
    bool Present() const override { return false; }
    bool IsClosed() const override { return false; }
    void AddSettleValue(day::SettleValue, int) override {}
    void SpeedUpClock(float) override {}
};

}  // namespace bs
