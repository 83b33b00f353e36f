/*
 * Computes the easing curves and selects one by enum value. Evaluate settles both ends and NaN
 * itself, so a curve called through it sees only t strictly between 0 and 1. Apart from InOutSine,
 * the in-out curves are two pieces that meet at progress 0.5 when t is 0.5. A new curve needs a
 * case in Evaluate and in EaseName.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace eng {
namespace ease {

namespace {
constexpr float kPi = 3.14159265358979f;
// One more than the overshoot, so that InBack(1) = kBackC3 - kBackOvershoot = 1.
constexpr float kBackC3 = kBackOvershoot + 1;
// The in-out back curve swings a little further so each half looks as strong.
constexpr float kBackInOut = kBackOvershoot * 1.525f;
}  // namespace

float Linear(float t) { return t; }

float InSine(float t) { return 1 - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) * 0.5f; }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2 - t); }
float InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    // u falls from 1 to 0 over the second half, which mirrors the first. At t = 0.75, u is 0.5 and
    // the result 0.875.
    float u = -2 * t + 2;
    return 1 - u * u * 0.5f;
}

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = -2 * t + 2;
    return 1 - u * u * u * 0.5f;
}

// The formula alone gives 2^-10, about 0.001, at t = 0, hence the explicit 0. OutExpo has the same
// gap at t = 1.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
float OutExpo(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
float InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::exp2(20 * t - 10) * 0.5f : (2 - std::exp2(-20 * t + 10)) * 0.5f;
}

// The squared term wins early on and pulls the curve below 0: at t = 0.5 it is about -0.088.
float InBack(float t) { return kBackC3 * t * t * t - kBackOvershoot * t * t; }
float OutBack(float t) {
    // Equals 1 - InBack(1 - t), so it passes 1 before settling: about 1.088 at t = 0.5.
    float u = t - 1;
    return 1 + kBackC3 * u * u * u + kBackOvershoot * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) * 0.5f;
    }
    float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) * 0.5f;
}

float OutBounce(float t) {
    // n is d squared, so the first arc reaches exactly 1 at t = 1/d. Each later branch shifts t to
    // the middle of its arc and adds that arc's lowest height; at t = 1.5/d the value is 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Makes one swing last 0.3 of the time range. The 0.75 shift starts the sine at -1, so the
    // formula begins at 0.
    constexpr float c = 2 * kPi / 3;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c) + 1;
}

}  // namespace ease

float Evaluate(Ease e, float t) {
    // Exact ends whatever rounding a curve does, so a finished tween sits exactly
    // on its target.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return ease::Linear(t);
        case Ease::InSine: return ease::InSine(t);
        case Ease::OutSine: return ease::OutSine(t);
        case Ease::InOutSine: return ease::InOutSine(t);
        case Ease::InQuad: return ease::InQuad(t);
        case Ease::OutQuad: return ease::OutQuad(t);
        case Ease::InOutQuad: return ease::InOutQuad(t);
        case Ease::InCubic: return ease::InCubic(t);
        case Ease::OutCubic: return ease::OutCubic(t);
        case Ease::InOutCubic: return ease::InOutCubic(t);
        case Ease::InExpo: return ease::InExpo(t);
        case Ease::OutExpo: return ease::OutExpo(t);
        case Ease::InOutExpo: return ease::InOutExpo(t);
        case Ease::InBack: return ease::InBack(t);
        case Ease::OutBack: return ease::OutBack(t);
        case Ease::InOutBack: return ease::InOutBack(t);
        case Ease::OutBounce: return ease::OutBounce(t);
        case Ease::OutElastic: return ease::OutElastic(t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

// Returns string literals, so the caller has nothing to free and the pointer stays valid.
const char* EaseName(Ease e) {
    switch (e) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::OutBounce: return "OutBounce";
        case Ease::OutElastic: return "OutElastic";
    }
    return "?";
}

}  // namespace eng
