#pragma once
// The title scene's manager: the intro, the title buttons, the loader that builds
// the main scene behind the loading bar, and the back key.
//
// Intro (a sequence from the start): 0.5 s, the backdrop slides from the sky down
// to the stall (1.5 s), the logo fades in (1.3 s), the buttons fade in (0.5 s) and
// become pressable. Start hides the buttons for good, shows the loading bar and
// builds "GameScene" in the background, one step a frame; the bar follows the real
// progress and the scene takes over once the bar is full.
//
// Back key: closes the pop-up on top (the patch notes and the update list only when
// their OK could be pressed); with none open, two presses within half a second ask
// whether to quit; while loading it does nothing.

#include <string>

#include "platform/component.h"
#include "platform/task.h"

namespace eng {
class Button;
class Image;
class Slider;
}  // namespace eng

namespace bs {

class SoundManager;

class VersionChecker;
class UpdateListManager;
class BackupPanel;

class TitleManager : public eng::Component {
public:
    static constexpr const char* kGameScene = "GameScene";
    static constexpr float kDoublePressWindow = 0.5f;

    eng::Node* titleBackGround = nullptr;
    eng::Image* titleNameImg = nullptr;
    /// The backdrop's starting vertical position; the intro moves it to the opposite.
    float titlePosY = -480;
    eng::Button* startBtn = nullptr;
    eng::Button* creditBtn = nullptr;
    eng::Button* cloudBtn = nullptr;
    eng::Button* updateBtn = nullptr;
    eng::Node* btnGroup = nullptr;  ///< the group that holds the title buttons
    eng::Node* backGround = nullptr;  ///< backdrop of the credit and cloud pop-ups (a button)
    eng::Node* creditPopUp = nullptr;
    eng::Node* cloudPopUp = nullptr;
    eng::Slider* loadingBar = nullptr;
    eng::Node* warningTextObj = nullptr;
    eng::Node* quitPopUp = nullptr;

    VersionChecker* versionChecker = nullptr;
    /// The title's sound manager (its scene's build): the music and the mute choices.
    SoundManager* sound = nullptr;
    UpdateListManager* updateList = nullptr;
    BackupPanel* backupPanel = nullptr;

    void StartBtnDown();
    void CreditBtnDown();
    void CloudBtnDown();
    /// The backdrop was tapped: both pop-ups close.
    void BackGroundBtnDown();
    void QuitYesBtnDown();
    void QuitNoBtnDown();

    bool IntroDone() const { return introDone_; }
    bool Loading() const { return loading_; }

    void Start() override;
    void Update() override;

private:
    eng::Task Intro();
    eng::Task Loader();
    void SetButtonsPressable(bool on);
    void Back();

    bool introDone_ = false;
    bool loading_ = false;
    int backPresses_ = 0;
    double firstPressAt_ = 0;
};

}  // namespace bs
