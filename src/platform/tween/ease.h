#pragma once
// Easing curves: pure functions from normalised time t in [0, 1] to progress, with
// f(0) = 0 and f(1) = 1. Back and elastic curves leave [0, 1] in between (that is
// their overshoot); everything else stays inside. Tweens pick a curve by Ease.

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutBounce,
    OutElastic,
};

/// Progress of `ease` at time t. t is clamped to [0, 1], and the ends are exact:
/// Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every curve.
float Evaluate(Ease ease, float t);

/// Printable name ("OutBack"), for logs and test output.
const char* EaseName(Ease ease);

namespace ease {

/// How far the back curves swing past their ends (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;

// The curves themselves, valid on [0, 1] (no clamping here).
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float OutBounce(float t);
float OutElastic(float t);

}  // namespace ease
}  // namespace eng
