#pragma once
// The shop's parts the confirm pop-up answers.

#include "core/links/port.h"

namespace bs {

class ShopPort : public LinkPort {
public:
    static ShopPort& NullTwin();

    /// The confirm pop-up's Yes on the gem-for-gold exchange.
    virtual void Exchange() = 0;
};

class NullShop final : public ShopPort {
public:
    bool Present() const override { return false; }
    void Exchange() override {}
};

}  // namespace bs
