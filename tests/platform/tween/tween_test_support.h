#pragma once
// A scene with a canvas and a box centred on it (so the box's local position and
// its anchoredPosition are the same numbers), and a clock that moves in exact
// binary steps (1/8 s by default) so progress values in the tests are exact.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"

namespace eng::testing_support {

class TweenTest : public ::testing::Test {
protected:
    Scene scene{"Tweens"};
    Node* canvas = scene.Root()->AddChild("Canvas");
    Node* box = canvas->AddChild("Box");

    TweenSystem& Tweens() { return scene.GetSystem<TweenSystem>(); }

    /// Ticks the scene for `seconds` of real time in frames of `step`.
    void Advance(float seconds, float step = 0.125f) {
        int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) scene.Tick(step);
    }
};

}  // namespace eng::testing_support
