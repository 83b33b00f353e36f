#pragma once
// The guest's idle animation: its idle picture with, now and then, a short second
// frame (a blink, a head tilt, a tail swing). Stopped while the guest shows its
// happy or angry look, which the controller sets on the same picture.

#include <string>

#include "platform/component.h"

namespace eng {
class Image;
}

namespace bs {

class GuestAnimator : public eng::Component {
public:
    /// Seconds on the idle frame, and on the second frame.
    static constexpr float kIdleSeconds = 1.6f;
    static constexpr float kBlinkSeconds = 0.3f;

    /// The two frames of the idle animation.
    void SetClip(std::string idle, std::string idle2);
    /// Starts (from the idle frame) or stops the animation. Stopping leaves the
    /// picture as it is.
    void Play(bool on);
    bool Playing() const { return playing_; }

    void Update() override;

private:
    eng::Image* Picture();
    std::string idle_, idle2_;
    bool playing_ = false;
    bool second_ = false;
    float clock_ = 0;
};

}  // namespace bs
