#pragma once
// The shop's parts the confirm pop-up answers.

#include "core/links/port.h"

namespace bs {

class ShopPort : public LinkPort {
public:
    static ShopPort& NullTwin();

    /// The confirm pop-up's Yes on the gem-for-gold exchange the shop asked for.
    virtual void Exchange(int gems, int gold) = 0;
};

class NullShop final : public ShopPort {
public:
    bool Present() const override { return false; }
    void Exchange(int, int) override {}
};

}  // namespace bs
