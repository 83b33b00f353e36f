/*
 * Switches the shop's tabs by showing one content area and hiding the rest. The current tab is not
 * stored but read back from which area is active. A press sets IsAnim, which blocks further
 * presses until ClearAnim ends, the pop-up is disabled or no sequence could start.
 */
#include "core/shop_controller.h"

#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace bs {

int ShopController::ShownTab() const {
    for (int k = 0; k < kTabCount; ++k)
        if (scrollArr[k] && scrollArr[k]->ActiveSelf()) return k;
    return -1;
}

void ShopController::SetLooks(int k, bool animate) {
    for (int j = 0; j < kTabCount; ++j) {
        eng::Button* btn = btnArr[j];
        eng::Node* tab = btn ? btn->GetNode() : nullptr;
        eng::Node* icon = tab ? tab->Find("icon") : nullptr;
        const bool selected = j == k;
        Show(scrollArr[j], selected);
        if (!tab) continue;
        // A tween left from an earlier switch would go on writing the scale set below.
        eng::KillTweens(tab);
        tab->SetSize(selected ? selectSize : notselectSize);
        if (auto* img = tab->GetComponent<eng::Image>()) img->SetSprite(tapSprite[selected ? 1 : 0]);
        Show(icon, selected);
        if (selected && animate) {
            eng::DoScale(tab, 1.05f, kSwitchSeconds).SetEase(eng::Ease::OutBack);
        } else {
            tab->localScale = selected ? eng::Vec3{1.05f, 1.05f, 1} : eng::Vec3{0.95f, 0.95f, 1};
        }
    }
    Show(boxLayer, k != kRoyalTab);
    Show(royalBox, k == kRoyalTab);
}

void ShopController::TabBtnDown(int k) {
    if (k < 0 || k >= kTabCount) return;
    if (IsAnim || ShownTab() == k) return;
    IsAnim = true;
    SetLooks(k, true);
    Sfx("UIButton");
    // A hidden pop-up runs no sequence: nothing would clear the flag.
    if (StartSequence(ClearAnim()) == 0) IsAnim = false;
}

void ShopController::OnDisable() {
    // Its sequence stopped with the pop-up: the tabs answer again when it reopens.
    IsAnim = false;
    // Completing the tween, not just dropping it, leaves the tab at its full 1.05 scale for the
    // next opening.
    for (eng::Button* btn : btnArr)
        if (btn) eng::KillTweens(btn->GetNode(), /*complete=*/true);
}

void ShopController::ShowTab(int k) {
    if (k < 0 || k >= kTabCount) return;
    // Ignores IsAnim, so it works even during a switch.
    SetLooks(k, false);
}

eng::Task ShopController::ClearAnim() {
    co_await eng::WaitSeconds(kSwitchSeconds);
    IsAnim = false;
}

}  // namespace bs
