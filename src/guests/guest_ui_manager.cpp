#include "guests/guest_ui_manager.h"

#include <fmt/format.h>

#include "grill/pen_manager.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

const std::array<const char*, guest::kGuestCount>& GuestFolders() {
    static const std::array<const char*, guest::kGuestCount> folders{
        "Sprite/Guest/00_cheese", "Sprite/Guest/01_samsaek", "Sprite/Guest/02_roki",   "Sprite/Guest/03_lazy",
        "Sprite/Guest/04_ryuhwa", "Sprite/Guest/05_genga",   "Sprite/Guest/06_dite",   "Sprite/Guest/07_oz",
        "Sprite/Guest/08_epone",  "Sprite/Guest/09_mute",    "Sprite/Guest/10_newtry", "Sprite/Guest/11_traver"};
    return folders;
}

GuestUIManager::GuestUIManager() {
    const auto& folders = GuestFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        guestIdle_spriteArr[i] = fmt::format("{}/idle.svg", folders[i]);
        guestIdle_AnimArr[i] = fmt::format("{}/idle2.svg", folders[i]);
        guestHappy_spriteArr[i] = fmt::format("{}/happy.svg", folders[i]);
        guestAngry_spriteArr[i] = fmt::format("{}/angry.svg", folders[i]);
    }
}

void GuestUIManager::SetGuestOrderText(const std::string& text) {
    if (orderText) orderText->SetText(text);
}
void GuestUIManager::SetGuestLikeText(const std::string& text) {
    if (likeText) likeText->SetText(text);
}
void GuestUIManager::SetGuest_GroupA_MatNumText(const std::string& text) {
    if (groupA_matNumText) groupA_matNumText->SetText(text);
}
void GuestUIManager::SetGuest_GroupB_MatNumText(const std::string& text) {
    if (groupB_matNumText) groupB_matNumText->SetText(text);
}

void GuestUIManager::SetGroupLayout(bool two) {
    // One group sits in the middle of the bubble; two sit either side of AND / OR.
    if (groupA) groupA->anchoredPosition.x = two ? groupAPairX : groupASingleX;
}

void GuestUIManager::BrokenEffect(int p) {
    if (p < 0 || p >= static_cast<int>(brokenEffectArr.size())) return;
    eng::Node* fx = brokenEffectArr[static_cast<size_t>(p)];
    if (!fx) return;
    // Over the pan wherever the grill has put it.
    if (PenManager* pm = PenManager::instance)
        if (p < static_cast<int>(pm->penObjArr.size()) && pm->penObjArr[static_cast<size_t>(p)])
            fx->SetWorldPosition(pm->penObjArr[static_cast<size_t>(p)]->WorldPosition());
    eng::KillTweens(fx);
    fx->localScale = {0.6f, 0.6f, 1};
    fx->color.a = 1;
    fx->SetActive(true);
    eng::DoScale(fx, 1.15f, 0.25f).SetEase(eng::Ease::OutBack);
    eng::DoFade(fx, 0, 0.25f).SetDelay(0.25f).SetEase(eng::Ease::Linear);
    std::string name = fmt::format("BrokenEffect{}", p);
    CancelInvoke(name);
    Invoke(name, 0.5f, [fx] {
        eng::KillTweens(fx);
        fx->SetActive(false);
    });
}

}  // namespace bs
