/*
 * Writes a guest's state into UI widgets: the order and patience-side texts of the speech bubble,
 * the profile pop-up, and the bursts over broken pans. The widgets are plain pointers filled in
 * from outside (BuildGuests sets the bubble's and the bursts'), and a null one is skipped, so a
 * call made before its widget is wired has no effect and is not replayed later. The values shown
 * come from callers or from the guest rules; only layout and timing are decided here.
 */
#include "guests/guest_ui_manager.h"

#include <fmt/format.h>

#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pan_manager.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

// The position in this table is the guest index k (GuestName value minus 1). Folder names do not
// always match the enum's, so the order alone ties a guest to its art.
const std::array<const char*, guest::kGuestCount>& GuestFolders() {
    static const std::array<const char*, guest::kGuestCount> folders{
        "Sprite/Guest/00_cheese", "Sprite/Guest/01_samsaek", "Sprite/Guest/02_roki",   "Sprite/Guest/03_lazy",
        "Sprite/Guest/04_ryuhwa", "Sprite/Guest/05_genga",   "Sprite/Guest/06_dite",   "Sprite/Guest/07_oz",
        "Sprite/Guest/08_epone",  "Sprite/Guest/09_mute",    "Sprite/Guest/10_newtry", "Sprite/Guest/11_traver"};
    return folders;
}

// Paths are ready as soon as the component exists, which BuildGuests relies on when it reads the
// idle sprite of guest 0 right after adding it. Index 4, for example, gives
// "Sprite/Guest/04_ryuhwa/idle.svg".
GuestUIManager::GuestUIManager() {
    const auto& folders = GuestFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        guestIdle_spriteArr[i] = fmt::format("{}/idle.svg", folders[i]);
        guestIdle_AnimArr[i] = fmt::format("{}/idle2.svg", folders[i]);
        guestHappy_spriteArr[i] = fmt::format("{}/happy.svg", folders[i]);
        guestAngry_spriteArr[i] = fmt::format("{}/angry.svg", folders[i]);
        guestDic_spriteArr[i] = fmt::format("{}/dic.svg", folders[i]);
        guestCard_spriteArr[i] = fmt::format("{}/card.svg", folders[i]);
    }
}

void GuestUIManager::SetGuestOrderText(const std::string& text) {
    if (orderText) orderText->SetText(text);
}
void GuestUIManager::SetGuestLikeText(const std::string& text) {
    if (likeText) likeText->SetText(text);
}
void GuestUIManager::SetGuest_GroupA_FillingNumText(const std::string& text) {
    if (groupA_fillingNumText) groupA_fillingNumText->SetText(text);
}
void GuestUIManager::SetGuest_GroupB_FillingNumText(const std::string& text) {
    if (groupB_fillingNumText) groupB_fillingNumText->SetText(text);
}

// Moves group A only; showing or hiding group B is left to the caller. BuildGuests sets the single
// position 115 right of the paired one, half the 230 between the two groups.
void GuestUIManager::SetGroupLayout(bool two) {
    // One group sits in the middle of the bubble; two sit either side of AND / OR.
    if (groupA) groupA->anchoredPosition.x = two ? groupAPairX : groupASingleX;
}

// ---- the profile ----------------------------------------------------------------------------

void GuestUIManager::OpenGuestPopUp() {
    Show(guest_popUp, true);
    if (shell) shell->SetBackGround2(true);
    Sfx("UIButton");
}

void GuestUIManager::CloseGuestPopUp() {
    Show(guest_popUp, false);
    if (shell) {
        // Runs before the canvas is hidden, so the canvas ends up hidden whatever this call does
        // to it.
        shell->SetBackGround2(false);
        // The encyclopedia is still open over the grill.
        Show(shell->fillingCanvas, false);
    }
    Sfx("UIButton");
}

bool GuestUIManager::IsGuestPopUpOpen() const { return guest_popUp && guest_popUp->ActiveSelf(); }

void GuestUIManager::SetGuestHeartText(float likePercent) {
    if (guest_heartText) guest_heartText->SetText(guest::HeartText(likePercent));
}

// At 47.6 the fills are 1, 1, 0.35, 0, 0: two full hearts take 40, and the whole part of the
// remaining 7.6 gives 7 / 20.
void GuestUIManager::SetGuestHeartArr(float likePercent) {
    const std::array<float, kHeartCount> fills = guest::HeartFills(likePercent);
    for (size_t i = 0; i < guest_heartArr.size(); ++i)
        if (guest_heartArr[i]) guest_heartArr[i]->fillAmount = fills[i];
}

// Heights are recomputed from guest_bottom on each call, so switching guests never accumulates
// OZ's extra 100. Place guest_bottom first; moving it later does not carry the texts along.
void GuestUIManager::SetGuestTextPosition(int guestIndex) {
    if (!guest_bottom) return;
    // OZ's picture is the tallest: its texts start a line higher.
    const float a = guest_bottom->anchoredPosition.y + (guestIndex == guest::kOz ? 100.f : 0.f);
    if (guest_jobText) guest_jobText->GetNode()->anchoredPosition = {0, a + 150};
    if (guest_kindText) guest_kindText->GetNode()->anchoredPosition = {0, a + 200};
    if (guest_nameText) guest_nameText->GetNode()->anchoredPosition = {0, a + 250};
}

void GuestUIManager::SetGuestNameText(const std::string& text) {
    if (guest_nameText) guest_nameText->SetText(text);
}
void GuestUIManager::SetGuestJobText(const std::string& text) {
    if (guest_jobText) guest_jobText->SetText(text);
}
void GuestUIManager::SetGuestKindText(const std::string& text) {
    if (guest_kindText) guest_kindText->SetText(text);
}
void GuestUIManager::SetGuestCharacterText(const std::string& first, const std::string& second) {
    if (guest_charText) guest_charText->SetText(first);
    if (guest_char2Text) guest_char2Text->SetText(second);
}

eng::Node* GuestUIManager::GetGuestImageObjRect() const { return guest_img ? guest_img->GetNode() : nullptr; }

void GuestUIManager::BrokenEffect(int p) {
    if (p < 0 || p >= static_cast<int>(brokenEffectArr.size())) return;
    eng::Node* fx = brokenEffectArr[static_cast<size_t>(p)];
    if (!fx) return;
    // Over the pan wherever the grill has put it.
    if (PanManager* pm = panMgr)
        if (p < static_cast<int>(pm->panObjArr.size()) && pm->panObjArr[static_cast<size_t>(p)])
            fx->SetWorldPosition(pm->panObjArr[static_cast<size_t>(p)]->WorldPosition());
    // A burst can restart while its last run is still playing, and a finished run leaves the node
    // enlarged and transparent, so tweens are stopped and scale and alpha reset first.
    eng::KillTweens(fx);
    fx->localScale = {0.6f, 0.6f, 1};
    fx->color.a = 1;
    fx->SetActive(true);
    eng::DoScale(fx, 1.15f, 0.25f).SetEase(eng::Ease::OutBack);
    // The fade waits out the 0.25 s growth and ends at 0.5 s, when the timer below hides the node.
    eng::DoFade(fx, 0, 0.25f).SetDelay(0.25f).SetEase(eng::Ease::Linear);
    std::string name = fmt::format("BrokenEffect{}", p);
    // The name carries the pan number, so pans keep separate timers. Without the cancel, a burst
    // restarted at 0.3 s would be hidden by the first timer only 0.2 s later.
    CancelInvoke(name);
    Invoke(name, 0.5f, [fx] {
        eng::KillTweens(fx);
        fx->SetActive(false);
    });
}

}  // namespace bs
