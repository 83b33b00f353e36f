#pragma once
// The pause button and its pop-up: opening it freezes game time (time scale 0),
// closing it lets time run again. A window left mid-day (the focus lost, or
// minimised) opens it by itself unless the player switched that off. Placed on a pop-up of its own (no `popUp`), it
// freezes time 0.35 s after that pop-up is shown, once the opening has been seen,
// and lets it run again when the pop-up is hidden.

#include <memory>

#include "model/stall.h"
#include "platform/component.h"

namespace bs {

class UIManager;

class PauseGame : public eng::Component {
public:
    /// The stall's day clock (handed over by the build step): stands still, and is
    /// it a hard day. None made alone: never stopped, never hard.
    const model::DayClock* clock = nullptr;
    static constexpr float kFreezeDelay = 0.35f;

    eng::Node* popUp = nullptr;      ///< the pause pop-up; null: this sits on its own pop-up
    eng::Node* fillingCanvas = nullptr;  ///< the filling canvas

    void PauseToGame();
    void ResumeToGame();
    /// The pause pop-up is open.
    bool IsPaused() const;
    /// The day runs: the game clock goes, and no pause or quit pop-up holds the game.
    bool DayRunning() const;
    /// Pauses when the day runs (the window lost the focus, was minimised, or the
    /// keys' help opened over the stall); true when it paused.
    bool PauseIfRunning();

    void OnEnable() override;
    void OnDisable() override;
    /// With the automatic pause on (comfort::AutoPause): leaving the window mid-day
    /// leaves the pause pop-up open for the player's return.
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    eng::Task FreezeAfterDelay();
};

/// Marks a screen that stops the game clock (the stall's DayClock) while it is
/// shown. The association pop-up manages the flag itself while it is open.
class TimeCheck : public eng::Component {
public:
    /// `stall` is the scene's (the screen's build step hands it over); without one
    /// the screen stops nothing. `shell` tells whether the association is up.
    explicit TimeCheck(std::shared_ptr<model::Stall> stall = nullptr, const UIManager* shell = nullptr)
        : stall_(std::move(stall)), shell_(shell) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AssociationOpen() const;
    std::shared_ptr<model::Stall> stall_;
    const UIManager* shell_;
};

}  // namespace bs
