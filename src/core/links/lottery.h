#pragma once
// The scratch lottery as the shell, the grill and the association see it.

#include "core/links/port.h"

namespace bs {

class LotteryPort : public LinkPort {
public:
    static LotteryPort& NullTwin();

    /// Its own confirmation is open: it answers the confirm pop-up's Yes itself.
    virtual bool IsConfirming() const = 0;
    /// Its pop-up or its confirmation is open (the mosaic stays hidden).
    virtual bool IsOpen() const = 0;
    /// A new business day opens: the main screen's lottery button, sold out for
    /// the day, is usable again.
    virtual void NewDay() = 0;
};

class NullLottery final : public LotteryPort {
public:
    bool Present() const override { return false; }
    bool IsConfirming() const override { return false; }
    bool IsOpen() const override { return false; }
    void NewDay() override {}
};

}  // namespace bs
