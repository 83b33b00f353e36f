/*
 * Cooks a pastry while it sits on a pan and settles its state and price when it comes off. The
 * progress is kept in the pan's model, not here, and the pan is found through the parent node, so
 * a pastry moved elsewhere reads progress 0. Each timer step advances that progress and then has
 * the pan update the picture; PastryEnd stops the timer, fixes the result and passes the pastry to
 * the stock.
 */
#include "grill/pastry_controller.h"

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "grill/pastry_manager.h"
#include "core/links/links.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/ui/image.h"

namespace bs {

void PastryController::Awake() {
    SetPastryInit();
    isEnd = false;
}

void PastryController::OnEnable() {
    // 0 is also a valid filling index, so fillingType NONE is what marks a pastry with no filling
    // yet. The pastryPicture value is not reset here.
    typeNum = 0;
    fillingType = Type::NONE;
    pastryState = State::NONE;
    isEnd = false;
    price = 0;
}

void PastryController::SetPastryInit() {
    pastry = GetNode();
    pastryImage = pastry ? pastry->GetComponent<eng::Image>() : nullptr;
    materials = pastry ? pastry->GetChild(0) : nullptr;
    materialsImage = materials ? materials->GetComponent<eng::Image>() : nullptr;
    isEnd = false;
}

void PastryController::SetPastryActive(bool active) {
    if (pastry) pastry->SetActive(active);
}

void PastryController::SetFillingActive(bool active) {
    if (materials) materials->SetActive(active);
}

void PastryController::SetFillingSprite() {
    if (!materialsImage || !pastryMgr) return;
    if (typeNum < 0 || typeNum >= kFillingCount) return;
    materialsImage->SetSprite(pastryMgr->fillingIconArr[typeNum]);
}

bool PastryController::SetPastryPicture(int index) {
    if (index < 0 || index >= PastryPicture::Count) return false;
    bool changed = index != pastryPicture;
    pastryPicture = index;
    // The sprite is set even when the index is the same; only the return value tells whether it
    // changed.
    if (pastryImage && pastryMgr) pastryImage->SetSprite(pastryMgr->pastryIconArr[index]);
    return changed;
}

PanController* PastryController::Pan() const {
    eng::Node* n = GetNode();
    eng::Node* parent = n ? n->Parent() : nullptr;
    return parent ? parent->GetComponent<PanController>() : nullptr;
}

float PastryController::Progress() const {
    const PanController* pan = Pan();
    return pan ? pan->Model().Progress() : 0.f;
}

void PastryController::PastryTimerStep(float dt) {
    if (pastryMgr && pastryMgr->Clock().Stopped()) return;
    if (isEnd) return;
    PanController* pan = Pan();
    // A pastry may still be a child of a pan that no longer counts it as its own; the last test
    // keeps it from heating that pan.
    if (!pan || !pan->panMgr || !pastryMgr || pan->pastryCtrl != this) return;
    const PanManager* pans = pan->panMgr;
    int heatClass = DonenessWindows::HeatClass(pan->PanIndex());
    if (heatClass < 0) return;  // not one of the twelve pans: no heat
    float heat = pans->panValueArr[heatClass];
    bool tutorial = Links::Tutorial().IsRunning();
    // In the tutorial the pan's plain heat is used, so neither skill 3 nor a hard day alters the
    // cooking speed.
    float rate = tutorial ? heat : DonenessWindows::Rate(heat, Links::Skills().Power(3, pastryMgr->Skills().Points(3)), pastryMgr->Clock().Hard());
    model::Pan& cooking = pan->Model();
    cooking.Cook(pastryMgr->doneness.Advance(cooking.Progress(), dt, heat, rate, tutorial));
    // The pan's picture moves with the progress in the same step: a touch between
    // two frames must never find the picture of the window before.
    pan->FollowDoneness();
}

eng::Task PastryController::PastryTimer() {
    for (;;) {
        // While the clock is stopped the loop keeps waiting even if isEnd is set, and finishes
        // once the clock runs again.
        if (!(pastryMgr && pastryMgr->Clock().Stopped()) && isEnd) co_return;
        PastryTimerStep(Time().deltaTime);
        co_await eng::NextFrame();
    }
}

void PastryController::StartPastryTimer() {
    // A second sequence would advance the progress twice per frame.
    if (IsTimerRunning()) return;
    timerSeq_ = StartSequence(PastryTimer());
}

bool PastryController::IsTimerRunning() const { return timerSeq_ != 0 && IsSequenceRunning(timerSeq_); }

void PastryController::PastryEnd() {
    isEnd = true;
    if (!pastryMgr) return;
    // Needs the pastry still on its pan, as Progress() would otherwise give 0. The price depends
    // on this state, and the stock is handed the pastry only after both are set.
    pastryState = pastryMgr->doneness.StateAt(Progress(), pastryPicture, pastryState);
    SetPrice(pastryState);
    pastryMgr->StockPastry(*this);
}

void PastryController::SetPrice(State state) {
    // An index out of range leaves the price as it was, which is 0 after OnEnable.
    if (!pastryMgr || typeNum < 0 || typeNum >= kFillingCount) return;
    const Filling& rec = pastryMgr->fillingTable[typeNum];
    int level = pastryMgr->Fillings().Level(typeNum);
    price = pastryMgr->doneness.Price(state, rec.sell_price, rec.up_sell_price, level, Links::Treasures().Power(10),
                                    Links::Treasures().Power(11));
}

}  // namespace bs
