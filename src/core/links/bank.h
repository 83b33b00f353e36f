#pragma once
// The royal bank as the settlement sees it.

#include "core/links/port.h"

namespace bs {

class BankPort : public LinkPort {
public:
    static BankPort& NullTwin();

    /// The settlement's bank step: an interest line and a new rate for each book
    /// that exists and holds a balance.
    virtual void SettleInterest() = 0;
    /// How much more gold may be borrowed now.
    virtual int LoanRoom() const = 0;
};

/// No bank book.
class NullBank final : public BankPort {
public:
    bool Present() const override { return false; }
    void SettleInterest() override {}
    int LoanRoom() const override { return 0; }
};

}  // namespace bs
