#include "grill/select_filling_num_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "core/links/links.h"
#include "platform/node.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

constexpr float kBonusTable[] = {-20, -10, 0, 5, 10, 15, 20, 25, 30, 35};  // steps 3..12

void SetShown(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace

std::optional<float> SelectFillingNumController::BonusFor(int s) {
    if (s < kStepMin || s > kStepMax) return std::nullopt;
    return kBonusTable[s - kStepMin];
}

std::string SelectFillingNumController::BonusLabel(float bonus) {
    // A negative value brings its own minus sign.
    return bonus < 0 ? fmt::format("순수익 골드 {}%", bonus) : fmt::format("순수익 골드 +{}%", bonus);
}

void SelectFillingNumController::FindParts() {
    if (found_) return;
    found_ = true;
    eng::Node* group = GetNode()->Find("MatSelectGroup");
    if (!group) return;
    if (eng::Node* n = group->Find("BonusText")) bonusText = n->GetComponent<eng::Label>();
    if (eng::Node* n = group->Find("Box/NumText")) fillingNumText = n->GetComponent<eng::Label>();
    modeObj = group->Find("Mode");
    if (modeObj) {
        fillingTextObj = modeObj->Find("MatNumText");
        hardTextObj = modeObj->Find("HardCoreText");
    }
}

void SelectFillingNumController::Awake() { FindParts(); }

void SelectFillingNumController::OnEnable() { ShowForOwned(); }

void SelectFillingNumController::ShowForOwned() {
    const int owned = pastryMgr ? pastryMgr->Fillings().OwnedInARow() : 0;
    Show(owned, pastryMgr && pastryMgr->Skills().HardCore());
}

void SelectFillingNumController::Show(int ownedRun, bool hardSkill) {
    FindParts();
    stepMax = std::clamp(ownedRun, 0, kStepMax);
    if (hardSkill) {
        // Hard mode for the day: the choice keeps its earlier state but is not offered.
        if (bonusText) SetShown(bonusText->GetNode(), false);
        SetShown(modeObj, true);
        SetShown(hardTextObj, true);
        SetShown(fillingTextObj, false);
    } else if (std::min(stepMax, kFillingsNeeded) == kFillingsNeeded) {
        IsSelectActive = true;
        if (bonusText) SetShown(bonusText->GetNode(), true);
        SetShown(modeObj, false);
    } else {
        IsSelectActive = false;
        if (bonusText) SetShown(bonusText->GetNode(), false);
        SetShown(modeObj, true);
        SetShown(fillingTextObj, true);
        SetShown(hardTextObj, false);
    }
    // A step left outside the choosable range (fillings owned earlier in the run
    // never go away, but a step from before the choice was offered can be below 3
    // or above what is owned) is brought back in, so the bonus always matches it.
    if (stepMax >= kStepMin) step = std::clamp(step, kStepMin, stepMax);
    Refresh();
}

void SelectFillingNumController::Refresh() {
    if (std::optional<float> b = BonusFor(step)) bonusPercent = *b;
    if (bonusText) bonusText->SetText(BonusLabel(bonusPercent));
    if (fillingNumText) fillingNumText->SetText(std::to_string(step));
    Links::Guests().SetSelectStep(step);
    // The row under the association screen is not shown again before the day opens.
    if (PastryManager* bm = pastryMgr) bm->RefreshOfferedFillings();
}

void SelectFillingNumController::LeftBtnDown() {
    if (step > kStepMin) --step;
    else if (step == kStepMin) step = std::max(stepMax, kStepMin);
    Refresh();
}

void SelectFillingNumController::RightBtnDown() {
    if (step < stepMax) ++step;
    else if (step == stepMax || step > stepMax) step = kStepMin;
    Refresh();
}

}  // namespace bs
