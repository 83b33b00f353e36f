#pragma once
// A side panel's slide button: a tap slides the node along x (its anchored x) to
// `closedX` when the panel is open, else to `openX`, linearly over `slideSeconds`
// of game time, then flips IsTouch and mirrors the arrow so it points the way the
// next tap goes. Taps during the slide are ignored, so a quick double tap slides
// once. Hidden mid-slide, it still ends on time (the tween and the delayed call run
// on hidden nodes), so the button never stays deaf.
//
// Put it on the button's node; its child "arrow" is the arrow to mirror. A panel
// that does more as it slides (lighting its icons) listens to the two events.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/ui_event.h"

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
    /// The panel is open (slid into view); flips when a slide ends.
    bool IsTouch = false;
    /// A slide is running: taps are ignored.
    bool IsAnim = false;
    /// The arrow's scale while the panel is closed, and while it is open.
    Vec3 defaultVec{-1, 1, 1};
    Vec3 changeVec{1, 1, 1};
    /// The node's anchored x when open and when closed.
    float openX = 458;
    float closedX = 579;
    float slideSeconds = kSlideSeconds;

    /// A slide starts, with where it goes (true: open).
    UiEvent<bool> onSlideStart;
    /// A slide ended, with IsTouch as it is now.
    UiEvent<bool> onSlideEnd;

    /// What a tap does.
    void SideBtnDown();

    void Awake() override;

private:
    void Finish();
};

}  // namespace eng
