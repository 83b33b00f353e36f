#pragma once
// The fillings' purchase and levels as the shell and the association see them.

#include "core/links/port.h"

namespace bs {

class FillingsPort : public LinkPort {
public:
    static FillingsPort& NullTwin();

    /// The confirm pop-up's Yes took the price of filling `idx`: own it at level 1,
    /// save the record, refresh its buy button, unlock its stock box and bag entry.
    virtual void CompletePurchase(int idx) = 0;
    /// The free filling's countdown, run when the association opens after a settlement.
    virtual void StartFreeFillingCountdown() = 0;
};

class NullFillings final : public FillingsPort {
public:
    bool Present() const override { return false; }
    void CompletePurchase(int) override {}
    void StartFreeFillingCountdown() override {}
};

}  // namespace bs
