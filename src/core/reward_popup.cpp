/*
 * Drives a reward banner by node activation: switching the node on sizes the icon, completes the
 * text and starts a timed grow, stay and shrink, which ends by switching it off. Switching it off,
 * early or not, drops its tweens and folds it flat for the next show. The builder creates both
 * banners hidden and hands them to the UI manager if there is one.
 */
#include "core/reward_popup.h"

#include "core/game_scene.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {

namespace {

// The gold icon is drawn a little wider than the others.
constexpr eng::Vec2 kGoldIconSize{65, 73}, kOtherIconSize{56, 82};

const std::string& GoldIcon() { return UIManager::iconArr[0]; }

}  // namespace

void GetRewardPopUp::SetIcon(std::string sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void GetRewardPopUp::Present(std::string sprite, std::string amountText) {
    eng::Node* n = GetNode();
    if (n->ActiveSelf()) n->SetActive(false);
    SetIcon(std::move(sprite));
    totalStr = std::move(amountText);
    n->SetActive(true);
}

void GetRewardPopUp::OnEnable() {
    if (icon) {
        bool gold = icon->Sprite() == GoldIcon();
        icon->GetNode()->SetSize(gold ? kGoldIconSize : kOtherIconSize);
    }
    // Appends in place, so "500" becomes "500", three spaces and "획득"; showing again without a
    // fresh totalStr after an early hide would add the suffix twice.
    totalStr = totalStr + "  " + str;
    if (text) text->SetText("  " + totalStr);
    StartSequence(Cycle());
}

eng::Task GetRewardPopUp::Cycle() {
    eng::Node* n = GetNode();
    eng::DoScaleY(n, 1, kGrowSeconds).SetEase(eng::Ease::OutBack);
    // The stay is counted from the start of the growth, so the banner stands fully open for about
    // 0.65 s and is gone after 1.25 s.
    co_await eng::WaitSeconds(kStaySeconds);
    eng::DoScaleY(n, 0, kShrinkSeconds).SetEase(eng::Ease::InQuad);
    co_await eng::WaitSeconds(kShrinkSeconds);
    n->SetActive(false);
    totalStr.clear();
}

void GetRewardPopUp::OnDisable() {
    eng::Node* n = GetNode();
    // Tweens go first, or one still running could overwrite the folded scale.
    eng::KillTweens(n);
    n->localScale = {1, 0, 1};
}

void BuildRewardPopUps(GameSceneRefs& refs) {
    eng::Node* parent = refs.popUpParent[3];
    // These names and tier index 3 must match kFirstPath and kSecondPath, which count the tier as
    // PopUpParent4.
    const char* names[2] = {"GetPopUp", "GetPopUp2"};
    for (int i = 0; i < 2; ++i) {
        // Two banners high on the screen, the second just under the first.
        eng::Node* pop = ui::Centered(parent, names[i], 560, 150, 0, 420.f - 170.f * static_cast<float>(i));
        // A banner only tells: taps go through it to the screen under it.
        ui::AddImage(pop, "Sprite/UI/popup_notice.svg")->raycastTarget = false;
        pop->localScale = {1, 0, 1};
        auto* banner = pop->AddComponent<GetRewardPopUp>();
        if (refs.uiManager) refs.uiManager->rewardBanners[static_cast<size_t>(i)] = banner;

        eng::Node* ic = ui::Centered(pop, "Icon", kGoldIconSize.x, kGoldIconSize.y, -170, 0);
        banner->icon = ui::AddImage(ic, GoldIcon());
        banner->icon->preserveAspect = true;
        banner->icon->raycastTarget = false;
        eng::Node* tx = ui::Centered(pop, "Text", 400, 120, 40, 0);
        banner->text = ui::AddLabel(tx, "", 46, ui::kInk, eng::TextAnchor::MiddleLeft);
        banner->text->bold = true;
        tx->AddComponent<eng::Outline>(eng::Color::FromBytes(0xFF, 0xF6, 0xE6), eng::Vec2{2, 2});
        pop->SetActive(false);
    }
}

}  // namespace bs
