#pragma once
// A pointing effect of the tutorial: a ring pulsing on the target and a finger
// ("Touch") tapping towards it, both moving only while the effect is shown.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Node;
}

namespace bs {

class TouchEffect : public eng::Component {
public:
    eng::Node* ring = nullptr;
    /// The finger, its pivot on the fingertip; turned by `angle` degrees.
    eng::Node* touch = nullptr;
    float angle = 0;
    /// How far the finger draws back from the target between taps.
    float reach = 26;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool placed_ = false;
    eng::Vec2 touchAt_{};
};

/// Builds a pointing effect (hidden) under `parent`: the ring of `ring` units centred on
/// the point (cx, cy) (top-left corner of the reference screen, y down) and the
/// finger whose tip sits `tip` away from it (y up), turned by `angle` degrees. It
/// takes no touch: what it points at stays pressable through it.
eng::Node* MakeTouchEffect(eng::Node* parent, const std::string& name, float cx, float cy, float ring, eng::Vec2 tip,
                           float angle);

}  // namespace bs
