#pragma once
// The grill as the main screen's shell sees it: the two bags the first pop-up tier
// closes, and the pans' mosaic that pop-ups covering the grill hide.

#include "core/links/port.h"

namespace bs {

class GrillPort : public LinkPort {
public:
    static GrillPort& NullTwin();

    virtual void CloseStockBag() = 0;
    virtual void CloseFillingBag() = 0;
    /// Hides every pan's mosaic overlay that is shown.
    virtual void HideMosaics() = 0;
};

class NullGrill final : public GrillPort {
public:
    bool Present() const override { return false; }
    void CloseStockBag() override {}
    void CloseFillingBag() override {}
    void HideMosaics() override {}
};

}  // namespace bs
