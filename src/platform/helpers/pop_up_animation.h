#pragma once
// A pop-up's grow-in: each time its node is shown it starts from nothing and grows
// to `vec` with a small overshoot (out-back, 0.35 s); hidden, it is put back to
// nothing so the next showing grows again. Real time, so a pop-up opened over a
// frozen game still appears.

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class PopUpAnimation : public Component {
public:
    static constexpr float kSeconds = 0.35f;

    /// The scale the pop-up grows to.
    Vec3 vec{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
