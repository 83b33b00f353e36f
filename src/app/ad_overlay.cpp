#include "app/ad_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"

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
            countdown->SetText(fmt::format("{}초 뒤에 보상을 받을 수 있어요", static_cast<int>(std::ceil(remaining_))));
            closeText->SetText("건너뛰기");
        } else {
            countdown->SetText("보상을 받을 수 있어요!");
            closeText->SetText("닫고 보상 받기");
        }
    }
    void Close() {
        Finish(remaining_ <= 0);
        GetNode()->Destroy();
    }
    void OnDestroy() override { Finish(false); }  // the scene went away mid-ad

private:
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
        if (onClosed) onClosed(false);
        return;
    }
    // Above every canvas of the game, pop-ups and pause included.
    eng::Node* canvas = eng::Canvas::Create(*scene, kCanvasName, 100000);
    auto* countdown = canvas->AddComponent<AdCountdown>(seconds, std::move(onClosed));
    eng::MakeDimmer(canvas, "Back", 0.93f);
    eng::LabelStyle big;
    big.fontSize = 160;
    big.bold = true;
    big.color = eng::Color::White();
    eng::MakeLabel(canvas, "AdTitle", "광고", big, {0, 260}, {900, 220});
    eng::LabelStyle small;
    small.fontSize = 46;
    small.color = eng::Color::FromBytes(0xFF, 0xE8, 0xC0);
    eng::Node* count = eng::MakeLabel(canvas, "Countdown", "", small, {0, 40}, {960, 90});
    eng::LabelStyle btn;
    btn.fontSize = 48;
    btn.bold = true;
    btn.color = eng::Color::White();
    eng::Node* close = eng::MakeTextButton(canvas, "CloseBtn", "Sprite/UI/btn_orange.svg", "", btn, {0, -260}, {520, 140},
                                           [countdown] { countdown->Close(); });
    countdown->countdown = eng::Get<eng::Label>(count);
    countdown->closeText = eng::Get<eng::Label>(close->Find("Text"));
    countdown->Refresh();
}

}  // namespace app
