/*
 * Turns a tap on one button of the filling row into the filling in hand. Awake takes the button's
 * index and parts from the node tree, and Start hooks up the tap. A tap then passes the index to
 * the pastry manager, has the bag button relabelled and moves the green outline. The filling in
 * hand lives in the pastry manager, so a button shown again rereads it there.
 */
#include "grill/quick_filling_button.h"

#include <vector>

#include "grill/pastry_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace bs {

void QuickFillingButton::Awake() {
    eng::Node* n = GetNode();
    // Reordering the row's nodes changes which filling each button selects.
    idx = n->SiblingIndex();
    fillingObj = n->GetChild(0);
    iconImage = fillingObj ? fillingObj->GetComponent<eng::Image>() : nullptr;
    fillingBtn = fillingObj ? fillingObj->GetComponent<eng::Button>() : nullptr;
    if (eng::Node* o = n->Find("OutLine")) customOutline = o->GetComponent<eng::Image>();
}

void QuickFillingButton::Start() {
    IsInit = true;
    SetOutline(idx == 0);
    RefreshIcon();
    // Added here rather than in OnEnable, so hiding and showing the row doesn't stack up
    // listeners.
    if (fillingBtn) fillingBtn->onClick.AddListener([this] { FillingBtnDown(); });
}

void QuickFillingButton::OnEnable() {
    if (!IsInit) return;
    PastryManager* bm = pastryMgr;
    if (bm && bm->Fillings().InHand() == idx) {
        bm->SetFillingNum(idx, false);
        if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(idx);
        SetOutline(true);
    } else {
        SetOutline(false);
    }
    RefreshIcon();
}

void QuickFillingButton::SetOutline(bool on) {
    // Hidden by zero alpha; the outline's node stays active.
    if (customOutline) customOutline->GetNode()->color = eng::Color::FromBytes(0, 255, 0, on ? 255 : 0);
}

void QuickFillingButton::RefreshIcon() {
    PastryManager* bm = pastryMgr;
    if (!fillingObj || !bm) return;
    fillingObj->SetActive(bm->IsOffered(idx));
}

void QuickFillingButton::FillingBtnDown() {
    // Not while the game is frozen (the quit pop-up is over the row).
    if (eng::Scene* s = GetScene(); s && s->TimeScale() != 1.f) return;
    PastryManager* bm = pastryMgr;
    if (!bm) return;
    bm->SetFillingNum(idx, false);
    if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(idx);
    // The row's buttons as the grill's step handed them to the pastry manager.
    for (QuickFillingButton* other : bm->QuickButtons())
        if (other != this) other->SetOutline(false);
    SetOutline(true);
}

}  // namespace bs
