#pragma once
// The pause button and its pop-up: opening it freezes game time (time scale 0),
// closing it lets time run again. Placed on a pop-up of its own (no `popUp`), it
// freezes time 0.35 s after that pop-up is shown, once the opening has been seen,
// and lets it run again when the pop-up is hidden.

#include "platform/component.h"

namespace bs {

class PauseGame : public eng::Component {
public:
    static constexpr float kFreezeDelay = 0.35f;

    eng::Node* popUp = nullptr;      ///< the pause pop-up; null: this sits on its own pop-up
    eng::Node* matCanvas = nullptr;  ///< the filling canvas

    void PauseToGame();
    void ResumeToGame();

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Task FreezeAfterDelay();
};

/// Marks a screen that stops the game clock (GameManager::isTimeStop) while it is
/// shown. The association pop-up manages the flag itself while it is open.
class TimeCheck : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bs
