#pragma once
// A side panel's slide button: a tap slides the button (and the panel it carries)
// out to `outX` or back in to `inX` along x over 0.3 s (linear, game time), then
// mirrors its arrow so it points the way the next tap goes. Taps during the slide
// are ignored, so a quick double tap slides once.
//
// Put it on the button's node; its child "arrow" is the arrow to mirror.

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Button;
class Node;

class RightSideController : public Component {
public:
    static constexpr float kSlideSeconds = 0.3f;

    /// Its own button (found on the node when not set).
    Button* sideBtn = nullptr;
    /// Its child "arrow" (found when not set).
    Node* arrow = nullptr;
    /// The panel is out: the next tap slides it in.
    bool IsTouch = false;
    /// A slide is running: taps are ignored.
    bool IsAnim = false;
    /// The arrow's scale while IsTouch is clear, and while it is set.
    Vec3 defaultVec{-1, 1, 1};
    Vec3 changeVec{1, 1, 1};
    /// Local x the button slides to: inX when the panel is out, else outX.
    float inX = 579;
    float outX = 458;

    /// What a tap does.
    void SideBtnDown();

    void Awake() override;
};

}  // namespace eng
