/*
 * Starts two endless tweens when the effect is shown, and on hiding stops them and puts both nodes
 * back at rest.
 */
#include "frontend/touch_effect.h"

#include <cmath>

#include "platform/node.h"
#include "platform/tween/tweens.h"

namespace bs {

void TouchEffect::OnEnable() {
    // The rest position is read once, before any tween has moved the finger.
    if (touch && !placed_) {
        placed_ = true;
        touchAt_ = touch->LocalPosition();
        touch->localRotation = {0, 0, angle};
    }
    if (ring) {
        ring->localScale = {0.9f, 0.9f, 1};
        eng::DoScale(ring, 1.12f, 0.5f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (touch) {
        // Back along the finger, away from its tip, and in again.
        const float rad = angle * 3.14159265f / 180.f;
        // Angle 0 gives (0, -reach), straight down; 90 gives (reach, 0).
        const eng::Vec2 away{std::sin(rad) * reach, -std::cos(rad) * reach};
        touch->SetLocalPosition(touchAt_);
        eng::DoLocalMove(touch, touchAt_ + away, 0.45f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void TouchEffect::OnDisable() {
    if (ring) {
        eng::KillTweens(ring);
        ring->localScale = {1, 1, 1};
    }
    if (touch) {
        eng::KillTweens(touch);
        touch->SetLocalPosition(touchAt_);
    }
}

}  // namespace bs
