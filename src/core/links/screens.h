#pragma once
// The screens opened from elsewhere: the association's facilities and the top
// bar's buttons. Each screen installs its own port under its name.

#include "core/links/port.h"

namespace bs {

enum class Screen : int {
    Draw,          ///< the treasure draws (facility 0)
    Shop,          ///< the shop (facility 1, top bar)
    Encyclopedia,  ///< the encyclopedia (top bar)
    Lottery,       ///< the scratch lottery (facility 3)
    Bank,          ///< the royal bank (facility 4)
    Options,       ///< the options (top bar)
    Skills,        ///< the skills and their points (facility 2, the information booth)
    Count
};

class ScreenPort : public LinkPort {
public:
    static ScreenPort& NullTwin();

    virtual void Open() = 0;
};

/// A screen that is not built: opening it does nothing.
class NullScreen final : public ScreenPort {
public:
    bool Present() const override { return false; }
    void Open() override {}
};

}  // namespace bs
