/*
 * Drives the upgrade pop-up for one filling: choosing how to pay, how much to pay, and drawing the
 * result. Switches show or hide a currency's box, and those boxes, not separate flags, tell the
 * slider and the confirm button what is being paid with. The slider turns its share into a cost
 * and a chance written to labels, which TryPowerUp parses again before charging through the game
 * manager. A success raises the level in the burn record, saves it and refreshes the shop. ResetUI
 * closes each paid attempt and each cancel, leaving lv and targetIdx as the basis for the next
 * one.
 */
#include "upgrades/mat_upgrade_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/burn_manager.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "upgrades/buy_mat_btn.h"
#include "upgrades/buy_mat_btn_manager.h"
#include "upgrades/upgrade_rules.h"

namespace bs {


namespace {

// A missing label is skipped, so the handlers can run with parts of the screen absent.
void SetLabel(eng::Label* l, std::string_view text) {
    if (l) l->SetText(text);
}
bool Shown(const eng::Node* n) { return n && n->ActiveSelf(); }
void SetInteractable(eng::Selectable* s, bool on) {
    if (!s) return;
    s->SetInteractable(on);
    // The whole switch fades, not only its plate, so a currency the band does not take reads as off.
    if (dynamic_cast<eng::Toggle*>(s)) s->GetNode()->groupAlpha = on ? 1.f : 0.45f;
}
// Hands over to the Selectable version for the fade; the cast keeps the call from choosing this
// overload again and never returning.
void SetInteractable(eng::Toggle* t, bool on) { SetInteractable(static_cast<eng::Selectable*>(t), on); }
// Buttons are only switched, without the change of groupAlpha that toggles get.
void SetInteractable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// Looks the shell up on each call, and without one the refusal is silent.
void NoticeShortage() {
    if (UIManager* ui = UIManager::instance) ui->ShowNotice(ui->notice_No);
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void MatUpgradeManager::Start() {
    // The pop-up opens with no currency chosen, as after every attempt.
    ResetUI();
    // Needed because ResultAnim refuses to start while this node is active.
    Show(resultPopUp, false);
}


bool MatUpgradeManager::IsOpen() const { return Shown(upgradePopUp); }

int MatUpgradeManager::SharePercent() const {
    if (!matPersentExpBar) return 0;
    // A slider at 0.456 gives 45.6 and so 46 percent. The clamp keeps the share between 0 and 100
    // whatever range the slider is set to.
    return std::clamp(static_cast<int>(std::lround(matPersentExpBar->Value() * 100.f)), 0, 100);
}

// ---- opening ----------------------------------------------------------------------------------

void MatUpgradeManager::OpenUpgradePopUp() {
    Show(upgradePopUp, true);
    Show(back, true);
    Sfx("UIButton");
}

void MatUpgradeManager::SetMatSprite(const std::string& sprite) {
    if (!matImage) return;
    // Sprite before size: the scaling by 1.5 starts from the new picture's own dimensions.
    matImage->SetSprite(sprite);
    matImage->SetNativeSize(1.5f);
}

void MatUpgradeManager::SetMatName(std::string_view name) { SetLabel(matNameText, name); }

void MatUpgradeManager::SetMatLv(int level) {
    // The switches and price lines below are worked out from lv, so it has to change first.
    // SetMatIndex-style data, the filling's targetIdx, must already be in place for the prices to
    // belong to the right filling.
    lv = level;
    SetLabel(matNowLvText, fmt::format("Lv. {}", level));
    SetLabel(matAfterLvText, level >= upgrade::kMaxLevel ? std::string() : fmt::format("Lv. {}", level + 1));
    SetMatToggle();
    targetPersent = static_cast<float>(upgrade::BandOf(level).chance);
    SetPowerText();
}

void MatUpgradeManager::SetPowerText() {
    BurnManager* bm = BurnManager::instance;
    if (!bm || targetIdx < 0 || targetIdx >= kFillingCount) return;
    const Burn& rec = bm->burnDataArr[targetIdx];
    // A recorded level of 0 is shown as level 1, and the second label then holds the prices of
    // level 2.
    const int level = std::max(1, bm->burnData.matLvArr[targetIdx]);
    auto text = [&rec](int L) {
        return fmt::format("제작 가격 : {}\n판매 가격 : {}", rec.MatPriceAt(L), rec.SellPriceAt(L));
    };
    SetLabel(p1Text, text(level));
    SetLabel(p2Text, lv >= upgrade::kMaxLevel ? std::string() : text(level + 1));
}

void MatUpgradeManager::SetMatToggle() {
    // Called again whenever the share returns to 0, so it has to depend on lv alone and not on
    // what was chosen before.
    const upgrade::Band band = upgrade::BandOf(lv);
    SetInteractable(goldToggle, band.gold);
    SetInteractable(gemToggle, band.gem);
    SetInteractable(loyalToggle, band.loyal);
}

// ---- the screen's handlers ------------------------------------------------------------------------

void MatUpgradeManager::SetToggleCheck(eng::Toggle* toggle) {
    if (!toggle) return;
    IsCheck = toggle->IsOn();
    // Position 0 is gold, 1 loyal gold and 2 the gem; a switch at another place changes IsCheck
    // and nothing else.
    const int position = toggle->GetNode()->SiblingIndex();
    if (position == 0) {
        Show(goldBox, IsCheck);
    } else if (position == 1) {
        Show(loyalBox, IsCheck);
    } else if (position == 2) {
        Show(gemBox, IsCheck);
        Show(matAddTextObj, IsCheck);
        // Leaves before the slider is touched: the gem alone cannot pay for an attempt.
        return;
    } else {
        return;
    }
    // Turning one currency off must not lock the slider while the other one's box is still open,
    // hence the look at both boxes.
    SetPersentBarObj(IsCheck || Shown(goldBox) || Shown(loyalBox));
}

void MatUpgradeManager::SetPersentBarObj(bool on) {
    if (!matPersentExpBar) return;
    matPersentExpBar->SetInteractable(on);
    eng::Node* bar = matPersentExpBar->GetNode();
    // The parts are found by node name, so renaming one in the screen would leave it out of the
    // switching.
    for (const char* part : {"Fill Area", "Handle Slide Area", "Label"}) Show(bar->Find(part), on);
}

void MatUpgradeManager::SetPersentExpBar(eng::Slider* slider) {
    // The argument may be null, and the pop-up's own slider is read instead. The caption below
    // always belongs to the pop-up's own slider.
    eng::Slider* bar = slider ? slider : matPersentExpBar;
    const int percent = bar ? std::clamp(static_cast<int>(std::lround(bar->Value() * 100.f)), 0, 100) : 0;
    if (eng::Node* label = matPersentExpBar ? matPersentExpBar->GetNode()->Find("Label") : nullptr)
        SetNodeText(label, fmt::format("가격의 {}%", percent));
    if (percent > 0) {
        // Any share from 1 percent up allows confirming; whether the wallet covers it is not
        // checked until TryPowerUp.
        SetInteractable(yesBtn, true);
        // The currency cannot change while an amount is chosen.
        SetInteractable(goldToggle, false);
        SetInteractable(loyalToggle, false);
        SetInteractable(gemToggle, false);
        // Only the box that is open gets a cost, because TryPowerUp charges the number it finds in
        // that label.
        if (Shown(goldBox) && upgrade_goldPrice != 0)
            SetLabel(goldText, UIManager::GetThousandCommaText(upgrade::ShareCost(upgrade_goldPrice, percent)));
        if (Shown(loyalBox) && upgrade_loyalPrice != 0)
            SetLabel(loyalText, UIManager::GetThousandCommaText(upgrade::ShareCost(upgrade_loyalPrice, percent)));
        const int chance = static_cast<int>(targetPersent);
        // The open gem box is passed in, so the label already holds the raised chance and
        // TryPowerUp adds nothing for the gem. Without it, a band chance of 80 at 25 percent is
        // 200 tenths, shown as 20.0.
        SetLabel(matNowText, upgrade::ChanceText(upgrade::ShareChanceTenths(chance, percent, Shown(gemBox))));
    } else {
        SetInteractable(yesBtn, false);
        SetMatToggle();
        if (Shown(goldBox)) SetLabel(goldText, "0");
        if (Shown(loyalBox)) SetLabel(loyalText, "0");
        SetLabel(matNowText, "0");
    }
}

void MatUpgradeManager::YesBtnDown() {
    // The second argument names the wallet the label belongs to: 0 for gold, 1 for loyal gold. The
    // two have to match, or the cost of one would be taken from the other.
    if (Shown(goldBox)) TryPowerUp(goldText, 0);
    else if (Shown(loyalBox)) TryPowerUp(loyalText, 1);
}

void MatUpgradeManager::TryPowerUp(eng::Label* text, int currency) {
    GameManager* gm = GameManager::instance;
    BurnManager* bm = BurnManager::instance;
    if (!gm || !bm || !text || targetIdx < 0 || targetIdx >= kFillingCount) return;
    // The amount and the chance are read back from what the player saw. Text that
    // does not read as a price and a chance spends nothing.
    std::optional<int> amount = upgrade::ParseAmount(text->Text());
    std::optional<float> chance = matNowText ? upgrade::ParseChance(matNowText->Text()) : std::nullopt;
    // After a reset both labels read "0", so a press that gets through without a chosen share ends
    // here with nothing charged.
    if (!amount || !chance || *amount <= 0 || *chance <= 0) {
        NoticeShortage();
        return;
    }
    const int balance = currency == 0 ? gm->goldP() : gm->loyalP();
    if (balance < *amount) {
        NoticeShortage();
        return;
    }
    const bool gem = Shown(gemBox);
    // Checked together with the balance before anything is taken; charging the gold first could
    // leave a player who lacks gems with a paid attempt that never ran.
    if (gem && gm->gemP() < upgrade::kGemPrice) {
        NoticeShortage();
        return;
    }
    // The setters are given a negative change, not a new balance. From here on the cost is kept
    // whether the draw succeeds or fails.
    if (gem) gm->SetUserGem(-upgrade::kGemPrice);
    if (currency == 0) gm->SetUserGold(-*amount);
    else gm->SetUserLoyalGold(-*amount);

    // A full chance never fails, even on the pick's very last value.
    const int r = *chance >= 100.f ? 0 : GameManager::Choose({*chance, 100.f - *chance});
    // Index 1 stands for the second weight, the chance of failing: 20.0 gives weights 20 and 80.
    if (r == 1) {
        StartSequence(FailedAnim());
    } else {
        // A reference into the record, so the raise is part of what is saved on the following
        // lines and the result text sees the new value. The minimum keeps the level from passing
        // upLvMax.
        int& level = bm->burnData.matLvArr[targetIdx];
        level = std::min(level + 1, bm->upLvMax);
        SaveLoadManager::SaveBurnDataToJson(bm->burnData);
        if (!SaveLoadManager::HasKey(PrefKey::FirstMat)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstMat);
        if (target) target->BuyMatInit();
        RefreshFilling();
        // lv is the pop-up's own copy and does not follow the record, so it is moved on here for
        // ResetUI to show the new level and price the next step.
        ++lv;
        if (result_levelText)
            result_levelText->SetText(fmt::format("{} Lv.{}", bm->burnDataArr[targetIdx].name_ko, level));
        StartSequence(SuccessAnim());
    }
    // Clears the payment straight away while the result sequence goes on separately.
    ResetUI();
}

void MatUpgradeManager::RefreshFilling() {
    // Without the list manager only the target card is refreshed; the level is saved by then
    // either way.
    if (buyMatBtnMgr) buyMatBtnMgr->RefreshFilling(targetIdx);
}

void MatUpgradeManager::ResetUI() {
    // Restores the switches locked by a chosen share before ClearToggle turns them off.
    SetMatLv(lv);
    ClearToggle();
    BurnManager* bm = BurnManager::instance;
    // Guards the table lookup: at Start lv is still 0, and no price is worked out until a level
    // has been set.
    if (bm && targetIdx >= 0 && targetIdx < kFillingCount && lv >= 1) {
        const Burn& rec = bm->burnDataArr[targetIdx];
        upgrade_goldPrice = upgrade::GoldPrice(rec, lv);
        upgrade_loyalPrice = upgrade::LoyalPrice(rec, lv);
    }
    if (matPersentExpBar) {
        // The quiet setter skips the slider's handler, so everything that handler would have
        // updated is set directly here.
        matPersentExpBar->SetValueWithoutNotify(0);
        matPersentExpBar->SetInteractable(false);
        eng::Node* bar = matPersentExpBar->GetNode();
        Show(bar->Find("Fill Area"), false);
        Show(bar->Find("Handle Slide Area"), false);
        Show(bar->Find("Label"), false);
    }
    SetLabel(matNowText, "0");
    SetLabel(goldText, "0");
    SetLabel(loyalText, "0");
    SetInteractable(yesBtn, false);
}

// Switches already off are passed over, so they raise no change of their own.
void MatUpgradeManager::ClearToggle() {
    // Each switch that is on is turned off through its own change, so its box goes too.
    for (eng::Toggle* t : {goldToggle, loyalToggle, gemToggle})
        if (t && t->IsOn()) t->SetIsOn(false);
}

void MatUpgradeManager::NoBtnDown() {
    Show(upgradePopUp, false);
    Show(back, false);
    ResetUI();
    Sfx("UIButton");
}

// ---- the result ------------------------------------------------------------------------------------

eng::Task MatUpgradeManager::SuccessAnim() { return ResultAnim(result_sucGroup, true); }
eng::Task MatUpgradeManager::FailedAnim() { return ResultAnim(result_failGroup, false); }

eng::Task MatUpgradeManager::ResultAnim(eng::Node* group, bool success) {
    // A sequence started while a result is open ends here and leaves that result as it is.
    if (Shown(resultPopUp)) co_return;
    Show(resultPopUp, true);
    if (result_backBtn) result_backBtn->SetInteractable(false);
    if (group) {
        Show(group, true);
        // Starts at zero width so the group opens sideways to full size; OutBack makes it
        // overshoot a little before it settles.
        group->localScale = {0, 1, 1};
        eng::DoScaleX(group, 1, 0.3f).SetEase(eng::Ease::OutBack);
    }
    if (success) {
        co_await eng::WaitSeconds(0.2f);
        Show(result_sucEffect, true);
        co_await eng::WaitSeconds(0.2f);
    } else {
        co_await eng::WaitSeconds(0.4f);
    }
    if (result_tipText) {
        Show(result_tipText, true);
        eng::DoFade(result_tipText, 0.5f, 0.4f).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // The way out opens last, once the effect and the tip are in place.
    if (result_backBtn) result_backBtn->SetInteractable(true);
}

void MatUpgradeManager::CloseResultPopUp() {
    // A second press after closing does nothing, not even the sound.
    if (!Shown(resultPopUp)) return;
    if (Shown(result_sucGroup)) Show(result_sucEffect, false);
    for (eng::Node* group : {result_sucGroup, result_failGroup}) {
        if (!Shown(group)) continue;
        // The opening tween is stopped before the scale is reset, or it could go on writing the
        // width of a hidden group.
        eng::KillTweens(group);
        group->localScale = {0, 1, 1};
        Show(group, false);
    }
    if (result_tipText) {
        // Ends the endless blinking, which would otherwise go on changing the colour after the
        // reset on the next line.
        eng::KillTweens(result_tipText);
        result_tipText->color = eng::Color::White();
        Show(result_tipText, false);
    }
    Show(resultPopUp, false);
    if (result_backBtn) result_backBtn->SetInteractable(false);
    Sfx("UIButton");
}

}  // namespace bs
