/*
 * Takes one upgrade attempt from choosing a currency to closing its result. The setters fill the
 * pop-up with a filling, a currency switch shows its box and frees the slider, and the slider
 * writes a cost and a chance into labels. Confirming reads those labels back, charges the wallet,
 * draws the outcome, saves a raised level and plays the result. The boxes' visibility is the state
 * the handlers share: a currency counts as chosen while its box is shown. The filling's index has
 * to be set before its level, since setting the level also writes that filling's prices.
 */
#include "upgrades/filling_upgrade_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "upgrades/buy_filling_btn.h"
#include "upgrades/buy_filling_btn_manager.h"
#include "upgrades/upgrade_rules.h"

namespace bs {


namespace {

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
// The cast picks the Selectable overload, which also does the fading. Without it the call would
// resolve to this same overload and recurse without end.
void SetInteractable(eng::Toggle* t, bool on) { SetInteractable(static_cast<eng::Selectable*>(t), on); }
void SetInteractable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// Also answers an amount or chance that cannot be read or is zero, not only a balance that is too
// small.
void NoticeShortage(UIManager* ui) {
    if (ui) ui->ShowNotice(ui->notice_No);
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void FillingUpgradeManager::Start() {
    // The pop-up opens with no currency chosen, as after every attempt.
    ResetUI();
    Show(resultPopUp, false);
}


bool FillingUpgradeManager::IsOpen() const { return Shown(upgradePopUp); }

// Rounds instead of truncating, so 0.456 gives 46 and a value a hair under a whole step does not
// lose a percent. SetPercentExpBar works its share out the same way; the two have to agree.
int FillingUpgradeManager::SharePercent() const {
    if (!fillingPercentExpBar) return 0;
    return std::clamp(static_cast<int>(std::lround(fillingPercentExpBar->Value() * 100.f)), 0, 100);
}

// ---- opening ----------------------------------------------------------------------------------

void FillingUpgradeManager::OpenUpgradePopUp() {
    // Only makes the pop-up visible. Picture, name, index and level come from the setters, and
    // nothing here checks that they have run.
    Show(upgradePopUp, true);
    Show(back, true);
    Sfx("UIButton");
}

void FillingUpgradeManager::SetFillingSprite(const std::string& sprite) {
    if (!fillingImage) return;
    // The sprite goes in first because the native size is taken from the picture being shown.
    fillingImage->SetSprite(sprite);
    fillingImage->SetNativeSize(1.5f);
}

void FillingUpgradeManager::SetFillingName(std::string_view name) { SetLabel(fillingNameText, name); }

void FillingUpgradeManager::SetFillingLv(int level) {
    // Stored before the calls below, because SetFillingToggle and SetPowerText read lv and not the
    // parameter. At level 5 the labels read "Lv. 5" and "Lv. 6"; at the highest level the second
    // one is empty.
    lv = level;
    SetLabel(fillingNowLvText, fmt::format("Lv. {}", level));
    SetLabel(fillingAfterLvText, level >= upgrade::kMaxLevel ? std::string() : fmt::format("Lv. {}", level + 1));
    SetFillingToggle();
    targetPercent = static_cast<float>(upgrade::BandOf(level).chance);
    SetPowerText();
}

void FillingUpgradeManager::SetPowerText() {
    PastryManager* bm = pastryMgr;
    if (!bm || targetIdx < 0 || targetIdx >= kFillingCount) return;
    const Filling& rec = bm->fillingTable[targetIdx];
    // The figures follow the recorded level, with at least 1 so that a filling not owned yet still
    // shows the prices of level 1. Whether there is a next level to show is decided by lv.
    const int level = std::max(1, bm->Fillings().Level(targetIdx));
    auto text = [&rec](int L) {
        return fmt::format("제작 가격 : {}\n판매 가격 : {}", rec.FillingPriceAt(L), rec.SellPriceAt(L));
    };
    SetLabel(p1Text, text(level));
    SetLabel(p2Text, lv >= upgrade::kMaxLevel ? std::string() : text(level + 1));
}

void FillingUpgradeManager::SetFillingToggle() {
    // Sets what the band allows and leaves the on or off state alone; turning switches off is
    // ClearToggle's work.
    const upgrade::Band band = upgrade::BandOf(lv);
    SetInteractable(goldToggle, band.gold);
    SetInteractable(gemToggle, band.gem);
    SetInteractable(royalToggle, band.royal);
}

// ---- the screen's handlers ------------------------------------------------------------------------

void FillingUpgradeManager::SetToggleCheck(eng::Toggle* toggle) {
    if (!toggle) return;
    IsCheck = toggle->IsOn();
    // The switch is recognised by its place among its siblings, so reordering the nodes in the
    // screen would make a switch open another currency's box.
    const int position = toggle->GetNode()->SiblingIndex();
    if (position == 0) {
        Show(goldBox, IsCheck);
    } else if (position == 1) {
        Show(royalBox, IsCheck);
    } else if (position == 2) {
        Show(gemBox, IsCheck);
        Show(fillingAddTextObj, IsCheck);
        // The gem is an extra and pays no share of the price, so it neither frees nor locks the
        // slider.
        return;
    } else {
        return;
    }
    // Relies on the box having been updated above. With gold switched off and royal gold still on,
    // royalBox keeps the slider usable; with both off all three terms are false and it locks.
    SetPercentBarObj(IsCheck || Shown(goldBox) || Shown(royalBox));
}

void FillingUpgradeManager::SetPercentBarObj(bool on) {
    if (!fillingPercentExpBar) return;
    fillingPercentExpBar->SetInteractable(on);
    eng::Node* bar = fillingPercentExpBar->GetNode();
    for (const char* part : {"Fill Area", "Handle Slide Area", "Label"}) Show(bar->Find(part), on);
}

void FillingUpgradeManager::SetPercentExpBar(eng::Slider* slider) {
    eng::Slider* bar = slider ? slider : fillingPercentExpBar;
    // With no slider at all the share counts as 0, which takes the branch that locks the confirm
    // button.
    const int percent = bar ? std::clamp(static_cast<int>(std::lround(bar->Value() * 100.f)), 0, 100) : 0;
    if (eng::Node* label = fillingPercentExpBar ? fillingPercentExpBar->GetNode()->Find("Label") : nullptr)
        SetNodeText(label, fmt::format("가격의 {}%", percent));
    if (percent > 0) {
        SetInteractable(yesBtn, true);
        // The currency cannot change while an amount is chosen.
        SetInteractable(goldToggle, false);
        // The switches stay locked until the slider is back at 0, where SetFillingToggle gives
        // back the ones the band takes.
        SetInteractable(royalToggle, false);
        SetInteractable(gemToggle, false);
        // A price of 0 leaves the label as it stands. After a reset that is "0", which TryPowerUp
        // refuses.
        if (Shown(goldBox) && upgrade_goldPrice != 0)
            SetLabel(goldText, UIManager::GetThousandCommaText(upgrade::ShareCost(upgrade_goldPrice, percent)));
        if (Shown(royalBox) && upgrade_royalPrice != 0)
            SetLabel(royalText, UIManager::GetThousandCommaText(upgrade::ShareCost(upgrade_royalPrice, percent)));
        // The chance is handled in tenths of a percent to keep one decimal: a band chance of 90 at
        // a 50 percent share is 450 tenths, shown as 45.0.
        const int chance = static_cast<int>(targetPercent);
        SetLabel(fillingNowText, upgrade::ChanceText(upgrade::ShareChanceTenths(chance, percent, Shown(gemBox))));
    } else {
        SetInteractable(yesBtn, false);
        SetFillingToggle();
        if (Shown(goldBox)) SetLabel(goldText, "0");
        if (Shown(royalBox)) SetLabel(royalText, "0");
        SetLabel(fillingNowText, "0");
    }
}

void FillingUpgradeManager::YesBtnDown() {
    // Gold wins if both boxes are shown, so an attempt is charged in one currency only. With
    // neither shown the press does nothing.
    if (Shown(goldBox)) TryPowerUp(goldText, 0);
    else if (Shown(royalBox)) TryPowerUp(royalText, 1);
}

void FillingUpgradeManager::TryPowerUp(eng::Label* text, int currency) {
    model::Wallet* w = wallet;
    PastryManager* bm = pastryMgr;
    if (!w || !bm || !text || targetIdx < 0 || targetIdx >= kFillingCount) return;
    // The amount and the chance are read back from what the player saw. Text that
    // does not read as a price and a chance spends nothing.
    std::optional<int> amount = upgrade::ParseAmount(text->Text());
    std::optional<float> chance = fillingNowText ? upgrade::ParseChance(fillingNowText->Text()) : std::nullopt;
    if (!amount || !chance || *amount <= 0 || *chance <= 0) {
        NoticeShortage(shell);
        return;
    }
    // Every check comes before the first charge, so a refused attempt takes nothing, and as it
    // returns before ResetUI the player's choice stays on the screen.
    const int balance = w->Get(currency == 0 ? model::Currency::Gold : model::Currency::RoyalGold);
    if (balance < *amount) {
        NoticeShortage(shell);
        return;
    }
    // Read now because ResetUI at the end hides the box. The gem price is flat: it does not shrink
    // with the share paid.
    const bool gem = Shown(gemBox);
    if (gem && !w->Has(model::Currency::Gem, upgrade::kGemPrice)) {
        NoticeShortage(shell);
        return;
    }
    if (gem) w->Add(model::Currency::Gem, -upgrade::kGemPrice);
    w->Add(currency == 0 ? model::Currency::Gold : model::Currency::RoyalGold, -*amount);

    // A full chance never fails, even on the pick's very last value.
    const int r = *chance >= 100.f ? 0 : GameManager::Choose({*chance, 100.f - *chance});
    // Choose returns the index of the weight it picked: a chance of 45 gives weights 45 and 55,
    // and index 1 is the failure. The payment is already taken by then.
    if (r == 1) {
        StartSequence(FailedAnim());
    } else {
        bm->Fillings().RaiseLevel(targetIdx, bm->upLvMax);
        // Read back after the raise, which is given upLvMax as its limit, so the result line names
        // the level really recorded.
        const int level = bm->Fillings().Level(targetIdx);
        SaveLoadManager::SaveFillingDataToJson(bm->FillingRecord());
        if (!SaveLoadManager::HasKey(PrefKey::FirstFilling)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstFilling);
        if (target) target->BuyFillingInit();
        RefreshFilling();
        // Has to happen before ResetUI, which takes the level labels, the band and the next prices
        // from lv.
        ++lv;
        if (result_levelText)
            result_levelText->SetText(fmt::format("{} Lv.{}", bm->fillingTable[targetIdx].name_ko, level));
        StartSequence(SuccessAnim());
    }
    // Runs after success and failure alike, so another attempt needs a new currency and a new
    // share. It does not touch the result pop-up.
    ResetUI();
}

void FillingUpgradeManager::RefreshFilling() {
    if (buyFillingBtnMgr) buyFillingBtnMgr->RefreshFilling(targetIdx);
}

void FillingUpgradeManager::ResetUI() {
    // Comes first because it also unlocks the switches that a chosen share had locked.
    SetFillingLv(lv);
    ClearToggle();
    PastryManager* bm = pastryMgr;
    // Before a filling has been chosen lv is 0, and the prices keep their last values.
    if (bm && targetIdx >= 0 && targetIdx < kFillingCount && lv >= 1) {
        const Filling& rec = bm->fillingTable[targetIdx];
        upgrade_goldPrice = upgrade::GoldPrice(rec, lv);
        upgrade_royalPrice = upgrade::RoyalPrice(rec, lv);
    }
    if (fillingPercentExpBar) {
        // Set without notifying, so the slider's handler does not run; that is why the labels and
        // the confirm button are reset by hand below.
        fillingPercentExpBar->SetValueWithoutNotify(0);
        fillingPercentExpBar->SetInteractable(false);
        eng::Node* bar = fillingPercentExpBar->GetNode();
        Show(bar->Find("Fill Area"), false);
        Show(bar->Find("Handle Slide Area"), false);
        Show(bar->Find("Label"), false);
    }
    SetLabel(fillingNowText, "0");
    SetLabel(goldText, "0");
    SetLabel(royalText, "0");
    SetInteractable(yesBtn, false);
}

void FillingUpgradeManager::ClearToggle() {
    // Each switch that is on is turned off through its own change, so its box goes too.
    for (eng::Toggle* t : {goldToggle, royalToggle, gemToggle})
        if (t && t->IsOn()) t->SetIsOn(false);
}

void FillingUpgradeManager::NoBtnDown() {
    Show(upgradePopUp, false);
    Show(back, false);
    // Clears the choice on closing, so a half-made payment is not there when the pop-up opens
    // again.
    ResetUI();
    Sfx("UIButton");
}

// ---- the result ------------------------------------------------------------------------------------

eng::Task FillingUpgradeManager::SuccessAnim() { return ResultAnim(result_sucGroup, true); }
eng::Task FillingUpgradeManager::FailedAnim() { return ResultAnim(result_failGroup, false); }

eng::Task FillingUpgradeManager::ResultAnim(eng::Node* group, bool success) {
    // One result at a time: while the pop-up is shown a second sequence ends at once, before it
    // changes anything.
    if (Shown(resultPopUp)) co_return;
    Show(resultPopUp, true);
    // Locked until the last step, so a press cannot close the result while the sequence is still
    // switching its parts on.
    if (result_backBtn) result_backBtn->SetInteractable(false);
    if (group) {
        Show(group, true);
        group->localScale = {0, 1, 1};
        eng::DoScaleX(group, 1, 0.3f).SetEase(eng::Ease::OutBack);
    }
    if (success) {
        // The waits add up to the 0.4 seconds of a failure; success splits them to bring the
        // effect in halfway.
        co_await eng::WaitSeconds(0.2f);
        Show(result_sucEffect, true);
        co_await eng::WaitSeconds(0.2f);
    } else {
        co_await eng::WaitSeconds(0.4f);
    }
    if (result_tipText) {
        Show(result_tipText, true);
        // Loops without end, so it runs until CloseResultPopUp kills it.
        eng::DoFade(result_tipText, 0.5f, 0.4f).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (result_backBtn) result_backBtn->SetInteractable(true);
}

void FillingUpgradeManager::CloseResultPopUp() {
    if (!Shown(resultPopUp)) return;
    // Asked before the loop below hides the group, or the effect would be left switched on for the
    // next success.
    if (Shown(result_sucGroup)) Show(result_sucEffect, false);
    for (eng::Node* group : {result_sucGroup, result_failGroup}) {
        if (!Shown(group)) continue;
        eng::KillTweens(group);
        group->localScale = {0, 1, 1};
        Show(group, false);
    }
    if (result_tipText) {
        eng::KillTweens(result_tipText);
        // The fade can be stopped at any point, so the colour is put back to full white for the
        // next result.
        result_tipText->color = eng::Color::White();
        Show(result_tipText, false);
    }
    // Hiding this node is what lets ResultAnim run again.
    Show(resultPopUp, false);
    if (result_backBtn) result_backBtn->SetInteractable(false);
    Sfx("UIButton");
}

}  // namespace bs
