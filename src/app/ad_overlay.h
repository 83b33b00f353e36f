#pragma once
// The desktop stand-in for a rewarded video: a full-screen "광고" overlay over the
// current scene with a countdown. Closing it before the countdown ends is a skip;
// after it, the reward is earned. It counts real time, so it runs while the game's
// time is frozen.

#include <functional>

#include "platform/services/ads.h"

namespace eng {
class Engine;
}

namespace app {

class AdOverlayPresenter : public eng::IAdPresenter {
public:
    explicit AdOverlayPresenter(eng::Engine& engine) : engine_(engine) {}
    void Present(float seconds, std::function<void(bool watchedToEnd)> onClosed) override;

    /// Name of the overlay's canvas, for scripts and tests.
    static constexpr const char* kCanvasName = "AdOverlayCanvas";

private:
    eng::Engine& engine_;
};

}  // namespace app
