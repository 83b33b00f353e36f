#include "upgrades/buy_filling_btn_manager.h"

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "grill/pastry_box_controller.h"
#include "grill/pastry_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/material_select_button.h"
#include "grill/select_filling_num_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "upgrades/buy_filling_btn.h"

namespace bs {

void BuyFillingBtnManager::Awake() { Links::Install<FillingsPort>(*this); }

void BuyFillingBtnManager::Start() { RefreshButtons(); }

void BuyFillingBtnManager::OnDestroy() {
    Links::Remove<FillingsPort>(*this);
}

void BuyFillingBtnManager::RefreshButtons() {
    for (BuyFillingBtn* b : buyFillingBtnArr)
        if (b) b->BuyFillingInit();
}

void BuyFillingBtnManager::RefreshFilling(int idx) {
    PastryManager* bm = pastryMgr;
    if (!bm || idx < 0 || idx >= kFillingCount) return;
    // The card after it may have become the next one to buy, so all of them.
    RefreshButtons();
    if (StockBagController* bag = bm->stockBag)
        if (PastryBoxController* box = bag->Box(idx)) box->CheckUnLockBox();
    if (FillingBagController* fb = bm->fillingBag)
        if (idx < static_cast<int>(fb->entries.size()) && fb->entries[idx])
            fb->entries[idx]->SetMaterialTextOut(bm->fillingTable[idx].name_ko);
    bm->RefreshOfferedFillings();
    // The association screen may be open with the selector shown: it counts the
    // fillings owned again, or a fifth filling would not offer the day's choice.
    if (SelectFillingNumController* sel = bm->Selector(); sel && sel->IsActiveAndEnabled()) {
        const int run = bm->Fillings().OwnedInARow();
        sel->Show(run, bm->Skills().HardCore());
    }
}

bool BuyFillingBtnManager::Own(int idx) {
    PastryManager* bm = pastryMgr;
    if (!bm || idx < 0 || idx >= kFillingCount) return false;
    if (!bm->Fillings().Buy(idx)) return false;
    SaveLoadManager::SaveFillingDataToJson(bm->FillingRecord());
    return true;
}

void BuyFillingBtnManager::CompletePurchase(int idx) {
    if (Own(idx)) RefreshFilling(idx);
}

void BuyFillingBtnManager::StartFreeFillingCountdown() {
    PastryManager* bm = pastryMgr;
    GameManager* gm = gameMgr;
    if (!bm || !gm) return;
    if (bm->Fillings().Owned(kFillingCount - 1)) return;
    // Not on a day that ends before the association screen was closed once since
    // the game started: the tutorial's day, which the tutorial opened itself.
    if (!Links::Tutorial().IsFirst()) return;

    int& freeCount = gm->playerData.freeCount;
    if (freeCount - 1 <= 0) {
        freeCount = kFreeEvery;
        const int idx = bm->Fillings().OwnedInARow();
        if (Own(idx)) {
            if (!SaveLoadManager::HasKey(PrefKey::FirstFilling)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstFilling);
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
