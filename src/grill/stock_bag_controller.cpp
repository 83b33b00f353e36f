/*
 * Keeps the bag button's labels and the pop-up's boxes in step with the stock, which it only
 * reads. Start collects the boxes from the scene. After that the Show methods redraw whatever a
 * change in stock touched, finding a filling's box by its index. The open and close handlers
 * switch the pop-up and its background together.
 */
#include "grill/stock_bag_controller.h"

#include <string>

#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/pastry_box_controller.h"
#include "grill/pastry_manager.h"
#include "core/links/links.h"
#include "grill/pan_manager.h"
#include "model/stock.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"

namespace bs {

void StockBagController::Start() {
    if (burnboxList.empty()) SetPastryBox();
    // The counter names the filling in hand from the start (the tutorial's first
    // lines come before any filling is chosen).
    if (pastryMgr) SetBagButtonLabels(pastryMgr->Fillings().InHand());
}

bool StockBagController::IsOpen() const { return bag_PopUp && bag_PopUp->ActiveSelf(); }

// Gives null for an index with no box, so callers test the result and can still update the bag
// button.
PastryBoxController* StockBagController::Box(int k) const {
    if (k < 0 || k >= static_cast<int>(burnboxList.size())) return nullptr;
    return burnboxList[static_cast<size_t>(k)];
}

void StockBagController::SetBagInit() { SetBagCountLabel(0); }

void StockBagController::SetPastryBox() {
    burnboxList.clear();
    eng::Scene* s = GetScene();
    eng::Node* list = s ? s->Find(std::string("PopUpCanvas/PopUpParent/") + kBoxListPath) : nullptr;
    if (!list) return;
    PastryManager* bm = pastryMgr;
    for (int i = 0; i < list->ChildCount(); ++i) {
        auto* box = list->GetChild(i)->GetComponent<PastryBoxController>();
        // Children without a box component are skipped and take no index: for box, spacer, box the
        // indices are 0 and 1.
        if (!box) continue;
        burnboxList.push_back(box);
        box->stock = stock;
        box->pastryMgr = pastryMgr;
        box->index = static_cast<int>(burnboxList.size()) - 1;
        box->PastryBoxInit();
        if (bm) box->SetPastryNameText(static_cast<int>(burnboxList.size()) - 1);
        box->SetPastryNumText(0);
    }
}

void StockBagController::SetBagButtonLabels(int k) {
    PastryManager* bm = pastryMgr;
    // An index out of range leaves both labels as they were.
    if (!bm || k < 0 || k >= kFillingCount) return;
    if (bag_NameText) bag_NameText->SetText(bm->fillingTable[k].name_ko + " 붕어빵");
    SetBagCountLabel(stock ? stock->Count(k) : 0);
}

// The count is read from the stock, not passed in, so the stock must be changed before this call.
// The same holds for ShowTaken: with 3 in stock and 2 sold, it must already find 1.
void StockBagController::ShowStocked(int k, Doneness state) {
    PastryBoxController* box = Box(k);
    if (box) box->SetPastryNumText(stock ? stock->Count(k) : 0);
    SetBagButtonLabels(k);
    if (box) box->SetPastryGroup(true, state);
}

void StockBagController::ShowTaken(int k) {
    const int count = stock ? stock->Count(k) : 0;
    PastryBoxController* box = Box(k);
    if (box) box->SetPastryNumText(count);
    // Sold out, the button keeps the name it had and only its count drops to 0.
    if (count > 0) SetBagButtonLabels(k);
    else SetBagCountLabel(0);
    if (box) box->SetPastryGroup(false);
}

// Writes zeros without reading the stock, so it works before or after the stock itself is cleared.
void StockBagController::ShowEmptied() {
    for (PastryBoxController* box : burnboxList) {
        if (!box) continue;
        box->SetPastryNumText(0);
        box->SetPastryGroup(false);
    }
    SetBagCountLabel(0);
}

void StockBagController::SetBagCountLabel(int count) {
    if (bag_NumText) bag_NumText->SetText(std::to_string(count) + " 개");
}

void StockBagController::SetHandleSize(eng::Node* handle) {
    if (!handle) return;
    if (eng::Scrollbar* bar = handle->GetComponentInParent<eng::Scrollbar>()) {
        bar->SetSize(0);
        bar->UpdateVisuals();
    }
    // Set after the scrollbar has updated its visuals, so this size is the one that stands on
    // return.
    handle->SetSize({42, 59});
}

void StockBagController::OpenBagBtnDown() {
    if (bag_PopUp) bag_PopUp->SetActive(true);
    if (shell) shell->SetBackGround(true);
    SetHandleSize(bag_Head);
    Sfx("OpenBag");
    if (panMgr) panMgr->HideMosaics();
    Links::Tutorial().Hook(17);
}

void StockBagController::CloseBagBtnDown() {
    if (bag_PopUp) bag_PopUp->SetActive(false);
    if (shell) shell->SetBackGround(false);
    Sfx("UIButton");
}

}  // namespace bs
