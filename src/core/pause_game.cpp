/*
 * Holds play still by two separate means: PauseGame sets the scene's time scale, TimeCheck stops
 * the stall's day clock. With a `popUp`, PauseToGame and ResumeToGame do the work; without one,
 * enabling and disabling the component does. DayRunning looks at both means, so an automatic pause
 * comes only while the day is really moving.
 */
#include "core/pause_game.h"

#include "core/comfort.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/ui_manager.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace bs {

void PauseGame::PauseToGame() {
    if (popUp) popUp->SetActive(true);
    if (fillingCanvas) fillingCanvas->SetActive(false);
    if (eng::Scene* s = GetScene()) {
        Links::Grill().HideMosaics();
        s->SetTimeScale(0);
    }
}

void PauseGame::ResumeToGame() {
    if (popUp) popUp->SetActive(false);
    if (fillingCanvas) fillingCanvas->SetActive(true);
    if (eng::Scene* s = GetScene()) s->SetTimeScale(1);
}

bool PauseGame::IsPaused() const { return popUp && popUp->ActiveSelf(); }

bool PauseGame::DayRunning() const {
    const eng::Scene* s = GetScene();
    // A time scale of 0 means something else already holds the game. A null clock counts as not
    // stopped. Without a `popUp` this is false, so losing the window does nothing there.
    return popUp && s && !IsPaused() && s->TimeScale() > 0 && !(clock && clock->Stopped()) && !Links::Day().IsClosed();
}

bool PauseGame::PauseIfRunning() {
    if (!DayRunning()) return false;
    PauseToGame();
    return true;
}

void PauseGame::OnAppPause(bool paused) {
    if (paused && comfort::AutoPause()) PauseIfRunning();
}

void PauseGame::OnAppFocus(bool focused) {
    if (!focused && comfort::AutoPause()) PauseIfRunning();
}

eng::Task PauseGame::FreezeAfterDelay() {
    co_await eng::WaitSeconds(kFreezeDelay);
    // The scene is fetched after the wait, not held across it.
    if (eng::Scene* s = GetScene()) s->SetTimeScale(0);
}

void PauseGame::OnEnable() {
    if (!popUp) StartSequence(FreezeAfterDelay());
}

void PauseGame::OnDisable() {
    if (popUp) return;
    if (eng::Scene* s = GetScene()) s->SetTimeScale(1);
}

// The association pop-up; absent until the association screen is built, and then
// simply never open.
bool TimeCheck::AssociationOpen() const { return shell_ && shell_->AssociationOpen(); }

void TimeCheck::OnEnable() {
    if (stall_ && !AssociationOpen()) stall_->clock.Stop();
}

// Mirrors OnEnable: while the association is open the clock is left alone, so hiding a screen does
// not restart the day beneath it.
void TimeCheck::OnDisable() {
    if (stall_ && !AssociationOpen()) stall_->clock.Resume();
}

}  // namespace bs
