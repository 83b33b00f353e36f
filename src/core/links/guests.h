#pragma once
// The guests as the grill sees them.

#include "core/links/port.h"

namespace bs {

class GuestsPort : public LinkPort {
public:
    static GuestsPort& NullTwin();

    /// How many fillings are offered today (the filling-count selector's step).
    virtual void SetSelectStep(int step) = 0;
};

class NullGuests final : public GuestsPort {
public:
    bool Present() const override { return false; }
    void SetSelectStep(int) override {}
};

}  // namespace bs
