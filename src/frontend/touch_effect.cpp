/*
 * Builds a hidden ring-and-finger pointer and animates it while enabled. MakeTouchEffect hands the
 * nodes to the component; showing the node then starts two endless tweens in OnEnable. OnDisable
 * kills them and puts both parts back at rest.
 */
#include "frontend/touch_effect.h"

#include <cmath>

#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace bs {

void TouchEffect::OnEnable() {
    // Recorded once, on the first enable that has a finger; its tween and the reset in OnDisable
    // both use this rest point.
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
        // With the default reach, angle 0 gives (0, -26) and angle 90 gives (26, 0).
        const eng::Vec2 away{std::sin(rad) * reach, -std::cos(rad) * reach};
        touch->SetLocalPosition(touchAt_);
        eng::DoLocalMove(touch, touchAt_ + away, 0.45f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void TouchEffect::OnDisable() {
    if (ring) {
        // Loops of -1 never finish by themselves and would overwrite the reset below.
        eng::KillTweens(ring);
        ring->localScale = {1, 1, 1};
    }
    if (touch) {
        eng::KillTweens(touch);
        touch->SetLocalPosition(touchAt_);
    }
}

eng::Node* MakeTouchEffect(eng::Node* parent, const std::string& name, float cx, float cy, float ring, eng::Vec2 tip,
                           float angle) {
    eng::Node* fx = ui::Place(parent, name, cx - ring * 0.5f, cy - ring * 0.5f, ring, ring);
    eng::Node* r = ui::Centered(fx, "Ring", ring, ring);
    ui::AddImage(r, "Sprite/Tutorial/ring.svg")->raycastTarget = false;
    eng::Node* touch = ui::Centered(fx, "Touch", 112, 140, tip.x, tip.y);
    // The fingertip of Sprite/Tutorial/finger.svg: it stays on the target as the finger turns.
    touch->pivot = {74.f / 160.f, 1.f - 16.f / 200.f};
    ui::AddImage(touch, "Sprite/Tutorial/finger.svg")->raycastTarget = false;
    auto* effect = fx->AddComponent<TouchEffect>();
    effect->ring = r;
    effect->touch = touch;
    effect->angle = angle;
    // Showing it later runs OnEnable with ring, touch and angle already set.
    fx->SetActive(false);
    return fx;
}

}  // namespace bs
