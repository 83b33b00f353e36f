/*
 * Covers the current scene with an ad screen and tells the caller whether it was watched to the
 * end. Present builds the canvas, hands the callback to a countdown component on it and wires the
 * close button back to that component. The component then lowers the remaining time frame by
 * frame, and both ways of ending, the button and the destruction of its node, report through the
 * same function.
 */
#include "app/ad_overlay.h"

#include "core/ui_util.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace app {

namespace {

/// Counts the ad down and reports how it ended, exactly once.
class AdCountdown : public eng::Component {
public:
    AdCountdown(float seconds, std::function<void(bool)> onClosed) : remaining_(seconds), onClosed_(std::move(onClosed)) {}

    eng::Label* countdown = nullptr;
    eng::Label* closeText = nullptr;

    void Update() override {
        if (remaining_ > 0) remaining_ -= Time().unscaledDeltaTime;
        Refresh();
    }
    void Refresh() {
        if (!countdown || !closeText) return;
        if (remaining_ > 0) {
            // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1: a zero is not shown while
            // closing would still forfeit the reward.
            countdown->SetText(fmt::format("{}초 뒤에 보상을 받을 수 있어요", static_cast<int>(std::ceil(remaining_))));
            closeText->SetText("건너뛰기");
        } else {
            countdown->SetText("보상을 받을 수 있어요!");
            closeText->SetText("닫고 보상 받기");
        }
    }
    void Close() {
        // Reports before destroying the node: OnDestroy also calls Finish, with false, and must
        // find the callback already used up.
        Finish(remaining_ <= 0);
        GetNode()->Destroy();
    }
    void OnDestroy() override { Finish(false); }  // the scene went away mid-ad

private:
    // The callback is emptied before it runs, so a callback that tears down the scene, and so
    // comes back here through OnDestroy, cannot report twice.
    void Finish(bool watched) {
        if (!onClosed_) return;
        auto cb = std::move(onClosed_);
        onClosed_ = nullptr;
        cb(watched);
    }
    float remaining_;
    std::function<void(bool)> onClosed_;
};

}  // namespace

void AdOverlayPresenter::Present(float seconds, std::function<void(bool watchedToEnd)> onClosed) {
    eng::Scene* scene = engine_.CurrentScene();
    if (!scene) {
        // With no scene to draw on, the caller still gets its answer, as an ad not watched.
        if (onClosed) onClosed(false);
        return;
    }
    // Above every canvas of the game, pop-ups and pause included.
    eng::Node* canvas = eng::Canvas::Create(*scene, kCanvasName, 100000);
    auto* countdown = canvas->AddComponent<AdCountdown>(seconds, std::move(onClosed));
    eng::Node* back = bs::ui::Stretched(canvas, "Back");
    bs::ui::AddImage(back, "");
    back->color = {0, 0, 0, 0.93f};
    bs::ui::AddLabel(bs::ui::Centered(canvas, "AdTitle", 900, 220, 0, 260), "광고", 160, eng::Color::White())->bold = true;
    countdown->countdown = bs::ui::AddLabel(bs::ui::Centered(canvas, "Countdown", 960, 90, 0, 40), "", 46,
                                            eng::Color::FromBytes(0xFF, 0xE8, 0xC0));
    eng::Node* close = bs::ui::Centered(canvas, "CloseBtn", 520, 140, 0, -260);
    eng::Button* closeBtn = bs::ui::AddTextButton(close, "Sprite/UI/btn_orange.svg", "", 48);
    closeBtn->transition = eng::Selectable::Transition::ColorTint;
    closeBtn->onClick.AddListener([countdown] { countdown->Close(); });
    countdown->closeText = close->Find("Text")->GetComponent<eng::Label>();
    // Both texts were created empty; this fills them now instead of at the first Update.
    countdown->Refresh();
}

}  // namespace app
