/*
 * Runs the title scene with two sequences, one for the intro and one for loading the game, and
 * with button handlers and a back key around them. Start locks the four title buttons and begins
 * Intro, which unlocks them at its end; StartBtnDown then hides them and begins Loader. The flag
 * loading_ is set there and not cleared again, which keeps out both a second start and the back
 * key. The back key calls the same handlers as the on-screen buttons, so both routes leave the
 * same state.
 */
#include "frontend/title_manager.h"

#include <algorithm>
#include <cmath>

#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "frontend/backup_panel.h"
#include "frontend/update_list_manager.h"
#include "frontend/version_checker.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace bs {

namespace {

bool Open(const eng::Node* n) { return n && n->ActiveSelf(); }

bool Pressable(const eng::Button* b) { return b && b->Interactable(); }

}  // namespace

void TitleManager::Start() {
    // The player's sound choices hold on the title too.
    if (SoundManager* s = sound) {
        // Only a stored 0 mutes: with no prefs service or no stored value the sound stays on. The
        // mutes are set before PlayBGM so that silenced music does not start audibly.
        eng::IPrefs* p = eng::GetServices().prefs;
        s->MuteBGM(p && p->GetInt(PrefKey::IsBGM, 1) == 0);
        s->MuteSFX(p && p->GetInt(PrefKey::IsSFX, 1) == 0);
        s->PlayBGM("MainBGM");
    }
    SetButtonsPressable(false);
    StartSequence(Intro());
}

eng::Task TitleManager::Intro() {
    co_await eng::WaitSeconds(0.5f);
    if (titleBackGround) {
        // The target is the mirror of where the backdrop stands now: from -480 it goes to 480.
        // Each tween here is followed by a wait of its own length, so change the two together.
        float p = titleBackGround->anchoredPosition.y;
        eng::DoAnchorPosY(titleBackGround, -p, 1.5f).SetEase(eng::Ease::Linear);
    }
    co_await eng::WaitSeconds(1.5f);
    if (titleNameImg) eng::DoFade(titleNameImg->GetNode(), 1, 1.3f).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds(1.3f);
    if (btnGroup) eng::DoGroupFade(btnGroup, 1, 0.5f).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds(0.5f);
    introDone_ = true;
    SetButtonsPressable(true);
    if (versionChecker) versionChecker->IntroFinished();
}

void TitleManager::SetButtonsPressable(bool on) {
    for (eng::Button* b : {startBtn, creditBtn, cloudBtn, updateBtn})
        if (b) b->SetInteractable(on);
}

// ---- buttons -------------------------------------------------------------------------------

void TitleManager::StartBtnDown() {
    if (loading_) return;
    loading_ = true;
    Sfx("UIButton");
    Show(btnGroup, false);
    Show(loadingBar ? loadingBar->GetNode() : nullptr, true);
    Show(warningTextObj, true);
    if (versionChecker) versionChecker->StopListening();
    StartSequence(Loader());
}

eng::Task TitleManager::Loader() {
    co_await eng::WaitSeconds(0.5f);
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !engine->LoadSceneAsync(kGameScene, /*holdActivation=*/true)) {
        eng::Log("the title could not load {}", kGameScene);
        SetNodeText(warningTextObj, "게임을 불러오지 못했습니다. 게임을 다시 설치해 주세요.");
        co_return;
    }
    float t = 0;
    float bar = loadingBar ? loadingBar->Value() : 0;
    while (true) {
        co_await eng::NextFrame();
        // t grows by half the frame time, and the bar moves by that share of the gap left. With p
        // at 0.5 and frames of 0.02 s, t is 0.01 then 0.02, and the bar goes from 0 to 0.005, then
        // to about 0.015.
        t += Time().deltaTime * 0.5f;
        if (!engine->LoadBuilt()) {
            float p = engine->LoadProgress();
            bar = std::lerp(bar, p, std::min(t, 1.f));
            // The bar has caught up with the progress, so its next stretch starts slowly again.
            if (bar >= p - 0.001f) t = 0;
        } else {
            bar = std::lerp(bar, 1.f, std::min(t, 1.f));
            // Once t reaches 1 the lerp lands on the full bar. The value is set in this branch
            // because its return skips the SetValue at the end of the loop.
            if (bar >= 0.999f) {
                bar = 1;
                if (loadingBar) loadingBar->SetValue(bar);
                engine->AllowSceneActivation();
                co_return;
            }
        }
        if (loadingBar) loadingBar->SetValue(bar);
    }
}

void TitleManager::CreditBtnDown() {
    Sfx("UIButton");
    Show(backGround, true);
    Show(creditPopUp, true);
}

void TitleManager::CloudBtnDown() {
    Sfx("UIButton");
    Show(backGround, true);
    Show(cloudPopUp, true);
}

void TitleManager::BackGroundBtnDown() {
    // An import waiting for its answer is not dropped by a stray tap.
    if (backupPanel && backupPanel->Asking()) return;
    Sfx("UIButton");
    Show(backGround, false);
    Show(creditPopUp, false);
    Show(cloudPopUp, false);
}

void TitleManager::QuitYesBtnDown() {
    if (eng::Engine* e = eng::Engine::Current()) e->Quit();
}

void TitleManager::QuitNoBtnDown() {
    Sfx("UIButton");
    Show(quitPopUp, false);
    backPresses_ = 0;
}

// ---- back key ----------------------------------------------------------------------------------

void TitleManager::Update() {
    eng::Scene* scene = GetScene();
    const double now = Time().unscaledTime;
    // The window runs from the first press: after one at 10.0 s, a press at 10.4 s asks to quit,
    // while one at 10.5 s counts as a first press again.
    if (backPresses_ > 0 && now - firstPressAt_ >= kDoublePressWindow) backPresses_ = 0;
    if (scene && eng::BackKeyPressedThisFrame(*scene)) Back();
}

void TitleManager::Back() {
    if (loading_) return;
    VersionChecker* vc = versionChecker;
    // The first match wins, so one press deals with one pop-up. An open list whose OK is locked
    // still uses up the press.
    if (Open(quitPopUp)) {
        QuitNoBtnDown();
    } else if (updateList && updateList->IsOpen()) {
        if (Pressable(updateList->update_okBtn)) updateList->OkBtnDown();
    } else if (vc && Open(vc->newVersionPatchPopUp)) {
        if (Pressable(vc->okBtn)) vc->OkBtnDownEvent();
    } else if (vc && Open(vc->newVersionAvailable)) {
        vc->LaterBtnDown();
    } else if (backupPanel && backupPanel->Asking()) {
        // Tested before the cloud pop-up, because BackGroundBtnDown returns at once while the
        // question is up.
        backupPanel->NoBtnDown();
    } else if (Open(creditPopUp) || Open(cloudPopUp)) {
        BackGroundBtnDown();
    } else {
        if (backPresses_ == 0) firstPressAt_ = Time().unscaledTime;
        if (++backPresses_ >= 2) {
            backPresses_ = 0;
            Show(quitPopUp, true);
        }
    }
}

}  // namespace bs
