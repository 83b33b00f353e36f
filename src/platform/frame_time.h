#pragma once
// One game clock, read once per frame and handed to whoever needs it.

namespace eng {

struct FrameTime {
    float deltaTime = 0;          ///< game seconds this frame (real * timeScale)
    float unscaledDeltaTime = 0;  ///< real seconds this frame
    float timeScale = 1;          ///< 0 freezes every game-time sequence, call, tween and timer
    double time = 0;              ///< game seconds since the scene started
    double unscaledTime = 0;      ///< real seconds since the scene started
    long frameCount = 0;
};

}  // namespace eng
