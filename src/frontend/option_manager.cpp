/*
 * Drives the options pop-up: opening and closing, its tabs, its on/off switches and the coupon
 * field. Switches live in one list and are addressed by index; button presses go through Flip and
 * stored values through Start, and both end in Set, which updates the state, the picture and the
 * applied effect together. Awake must run after the sound switches are added, since it looks up
 * their indices once. A small separate component moves a tab's face while it is pressed.
 */
#include "frontend/option_manager.h"

#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "frontend/coupon.h"
#include "platform/node.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace bs {

namespace {
eng::IPrefs* Prefs() { return eng::GetServices().prefs; }
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void OptionManager::Awake() {
    Links::Install(Screen::Options, screen_);
    // A key that is not in the list yet gives -1, which Set and Flip ignore, so the matching
    // button would stay without effect.
    bgmSwitch_ = SwitchIndex(PrefKey::IsBGM);
    sfxSwitch_ = SwitchIndex(PrefKey::IsSFX);
    if (couponField) couponField->onValueChanged.AddListener([this](const std::string&) { ChangeInputFile(); });
    if (couponRewardBtn) {
        couponRewardBtn->onClick.AddListener([this] { GetBtnDown(); });
        // Off until the first edit of the field, which reaches ChangeInputFile through the
        // listener above.
        couponRewardBtn->SetInteractable(false);
    }
}

void OptionManager::Start() {
    // Every switch shows and applies what is stored, so the pop-up opens in step
    // with what the game plays.
    eng::IPrefs* p = Prefs();
    for (int i = 0; i < static_cast<int>(switches.size()); ++i) {
        const Switch& s = switches[static_cast<size_t>(i)];
        // A key never stored falls back to the switch's own default: with defaultOn true and no
        // entry, GetInt returns 1 and the switch is on.
        bool on = p ? p->GetInt(s.key, s.defaultOn ? 1 : 0) != 0 : s.defaultOn;
        // Not stored, so merely starting the game does not turn a default into a saved choice.
        Set(i, on, false);
    }
    ShowTab(0);
}

void OptionManager::OnDestroy() { Links::Remove(Screen::Options, screen_); }

// ---- open and close ---------------------------------------------------------------------------

void OptionManager::OptionBtnDown() {
    Show(popUp, true);
    if (shell) shell->SetBackGround(true);
    if (versionText) versionText->SetText("현재 게임 버전   v." + std::string(eng::AppVersion()));
    Sfx("UIButton");
}

void OptionManager::ExitBtnDown() {
    // Editing is ended while the field is still shown, before the pop-up around it is hidden.
    if (couponField) couponField->DeactivateInputField();
    Show(popUp, false);
    if (UIManager* ui = shell) {
        ui->SetBackGround(false);
        if (ui->AssociationOpen()) Show(ui->fillingCanvas, false);
    }
    Sfx("UIButton");
}

// ---- tabs ------------------------------------------------------------------------------------------

void OptionManager::ShowTab(int index) {
    // An index outside the list leaves the current tab as it is instead of hiding every layer.
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    currentTab_ = index;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const Tab& t = tabs[static_cast<size_t>(i)];
        Show(t.layer, i == index);
        if (t.tapImage) t.tapImage->SetSprite(i == index ? onTapSprite : offTapSprite);
    }
}

void OptionManager::SoundTapBtnDown() { ShowTab(0); }
void OptionManager::AccountTapBtnDown() { ShowTab(1); }
void OptionManager::CsTapBtnDown() { ShowTab(2); }
void OptionManager::CouponTapBtnDown() { ShowTab(3); }

// ---- switches ------------------------------------------------------------------------------------------

int OptionManager::AddSwitch(Switch s) {
    switches.push_back(std::move(s));
    // The index is the position in the list, so it holds only while switches are neither removed
    // nor reordered.
    return static_cast<int>(switches.size()) - 1;
}

// With duplicate keys the first one added wins; -1 means not found, and the index-taking methods
// here accept it as a harmless miss.
int OptionManager::SwitchIndex(std::string_view key) const {
    for (int i = 0; i < static_cast<int>(switches.size()); ++i)
        if (switches[static_cast<size_t>(i)].key == key) return i;
    return -1;
}

// An unknown index reads as off.
bool OptionManager::IsOn(int index) const {
    return index >= 0 && index < static_cast<int>(switches.size()) && switches[static_cast<size_t>(index)].on;
}

void OptionManager::Look(const Switch& s) {
    if (s.image) s.image->SetSprite(s.on ? onBtnSprite : offBtnSprite);
}

void OptionManager::Set(int index, bool on, bool store) {
    if (index < 0 || index >= static_cast<int>(switches.size())) return;
    Switch& s = switches[static_cast<size_t>(index)];
    // Must be set before Look, which picks the picture from s.on.
    s.on = on;
    Look(s);
    // Runs on every call, even when the value has not changed; Start relies on this to bring the
    // game in line with the stored state.
    if (s.apply) s.apply(on);
    if (!store) return;
    if (eng::IPrefs* p = Prefs()) {
        p->SetInt(s.key, on ? 1 : 0);
        p->Save();
    }
}

void OptionManager::Flip(int index) {
    // Set checks the range as well, but the argument below already indexes the list, so the check
    // is needed here first.
    if (index < 0 || index >= static_cast<int>(switches.size())) return;
    Set(index, !switches[static_cast<size_t>(index)].on, true);
    // Played after Set, so the switch's new state has already been applied when the click sounds.
    Sfx("UIButton");
}

void OptionManager::BGMBtnDown() { Flip(bgmSwitch_); }
void OptionManager::SFXBtnDown() { Flip(sfxSwitch_); }
// These two setters change and apply the state without saving it, so the stored value comes back
// at the next Start.
void OptionManager::SetIsBGM(bool on) { Set(bgmSwitch_, on, false); }
void OptionManager::SetIsSFX(bool on) { Set(sfxSwitch_, on, false); }

// ---- coupon ------------------------------------------------------------------------------------------

void OptionManager::ChangeInputFile() {
    if (couponRewardBtn) couponRewardBtn->SetInteractable(true);
}

void OptionManager::GetBtnDown() {
    std::string typed = couponField ? couponField->Text() : std::string{};
    // Redeem decides and pays; only its result is used here, so refusals and success reach the
    // player by the same notice.
    coupon::Result r = coupon::Redeem(typed, wallet);
    if (shell) shell->ShowNotice(coupon::Message(r));
}

// ---- tab press effect ------------------------------------------------------------------------------

void OptionTapBtnAnim::Awake() {
    auto* b = GetNode()->GetComponent<eng::Button>();
    if (!b) return;
    b->onPointerDown.AddListener([this] {
        eng::Node* face = GetNode()->GetChild(0);
        // down_ limits a press to one shift: a second down without an up would lower the face
        // again, and the single up would raise it only once.
        if (!face || down_) return;
        down_ = true;
        face->anchoredPosition.y -= kPress;
    });
    b->onPointerUp.AddListener([this] {
        eng::Node* face = GetNode()->GetChild(0);
        // An up with no shift before it is ignored, otherwise the face would climb above its
        // resting place.
        if (!face || !down_) return;
        down_ = false;
        face->anchoredPosition.y += kPress;
    });
}

}  // namespace bs
