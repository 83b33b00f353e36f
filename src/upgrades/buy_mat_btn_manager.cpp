#include "upgrades/buy_mat_btn_manager.h"

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "grill/burn_box_controller.h"
#include "grill/burn_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/material_select_button.h"
#include "grill/select_mat_num_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "upgrades/buy_mat_btn.h"

namespace bs {

void BuyMatBtnManager::Awake() { Links::Install<FillingsPort>(*this); }

void BuyMatBtnManager::Start() { RefreshButtons(); }

void BuyMatBtnManager::OnDestroy() {
    Links::Remove<FillingsPort>(*this);
}

void BuyMatBtnManager::RefreshButtons() {
    for (BuyMatBtn* b : buyMatBtnArr)
        if (b) b->BuyMatInit();
}

void BuyMatBtnManager::RefreshFilling(int idx) {
    BurnManager* bm = BurnManager::instance;
    if (!bm || idx < 0 || idx >= kFillingCount) return;
    // The card after it may have become the next one to buy, so all of them.
    RefreshButtons();
    if (StockBagController* bag = bm->stockBag)
        if (BurnBoxController* box = bag->Box(idx)) box->CheckUnLockBox();
    if (FillingBagController* fb = bm->fillingBag)
        if (idx < static_cast<int>(fb->entries.size()) && fb->entries[idx])
            fb->entries[idx]->SetMaterialTextOut(bm->burnDataArr[idx].name_ko);
    bm->RefreshOfferedFillings();
    // The association screen may be open with the selector shown: it counts the
    // fillings owned again, or a fifth filling would not offer the day's choice.
    if (SelectMatNumController* sel = bm->Selector(); sel && sel->IsActiveAndEnabled()) {
        int run = 0;
        while (run < kFillingCount && bm->IsLockArr[run]) ++run;
        sel->Show(run, Links::Skills().Points(4) > 0);
    }
}

bool BuyMatBtnManager::Own(int idx) {
    BurnManager* bm = BurnManager::instance;
    if (!bm || idx < 0 || idx >= kFillingCount) return false;
    if (bm->IsLockArr[idx] && bm->burnData.matLvArr[idx] >= 1) return false;
    bm->IsLockArr[idx] = true;
    bm->burnData.matArr[idx] = true;
    bm->burnData.matLvArr[idx] += 1;
    if (bm->burnData.matLvArr[idx] < 1) bm->burnData.matLvArr[idx] = 1;
    SaveLoadManager::SaveBurnDataToJson(bm->burnData);
    return true;
}

void BuyMatBtnManager::CompletePurchase(int idx) {
    if (Own(idx)) RefreshFilling(idx);
}

void BuyMatBtnManager::StartFreeFillingCountdown() {
    BurnManager* bm = BurnManager::instance;
    GameManager* gm = GameManager::instance;
    if (!bm || !gm) return;
    if (bm->IsLockArr[kFillingCount - 1]) return;
    // Not on a day that ends before the association screen was closed once since
    // the game started: the tutorial's day, which the tutorial opened itself.
    if (!Links::Tutorial().IsFirst()) return;

    int& freeCount = gm->playerData.freeCount;
    if (freeCount - 1 <= 0) {
        freeCount = kFreeEvery;
        int idx = 0;
        while (idx < kFillingCount && bm->IsLockArr[idx]) ++idx;
        if (Own(idx)) {
            if (!SaveLoadManager::HasKey(PrefKey::FirstMat)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstMat);
            RefreshFilling(idx);
        }
    } else {
        freeCount -= 1;
        // The next card's "N일 뒤, 무료 획득" counts down with it.
        RefreshButtons();
    }
    SaveLoadManager::SavePlayerDataToJson(gm->playerData);
}

}  // namespace bs
