#pragma once
// Small value types shared by the widgets.

#include "platform/math.h"

namespace eng {

/// Where text or a block of children sits inside a rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The anchor as fractions of a rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

/// Which way a slider or scrollbar grows as its value rises.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr bool IsVertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
constexpr bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

/// Inner margins of a layout group, reference units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr Padding() = default;
    constexpr explicit Padding(float all) : left(all), right(all), top(all), bottom(all) {}
    constexpr Padding(float l, float r, float t, float b) : left(l), right(r), top(t), bottom(b) {}
};

}  // namespace eng
