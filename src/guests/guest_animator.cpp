/*
 * Alternates the guest's picture between two frames on a clock that runs while playing, and leaves
 * the picture to others once stopped.
 */
#include "guests/guest_animator.h"

#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/ui/image.h"

namespace bs {

eng::Image* GuestAnimator::Picture() { return GetNode()->GetComponent<eng::Image>(); }

void GuestAnimator::SetClip(std::string idle, std::string idle2) {
    idle_ = std::move(idle);
    idle2_ = std::move(idle2);
}

void GuestAnimator::Play(bool on) {
    playing_ = on;
    second_ = false;
    clock_ = 0;
    if (on)
        if (eng::Image* img = Picture(); img && !idle_.empty()) img->SetSprite(idle_);
}

void GuestAnimator::Update() {
    if (!playing_) return;
    clock_ += Time().deltaTime;
    float hold = second_ ? kBlinkSeconds : kIdleSeconds;
    if (clock_ < hold) return;
    // Carries the overshoot over: a change noticed at 1.65 s leaves 0.05 s already counted towards
    // the second frame.
    clock_ -= hold;
    second_ = !second_;
    eng::Image* img = Picture();
    const std::string& frame = second_ ? idle2_ : idle_;
    if (img && !frame.empty()) img->SetSprite(frame);
}

}  // namespace bs
