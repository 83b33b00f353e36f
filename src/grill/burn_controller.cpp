/*
 * Bakes one pastry in a pan, from the timer's first step to its grade, price and place in the
 * stock. Enabling the node clears the previous pastry's values, and a per-frame sequence then
 * raises the progress by the heat of the pan that is the node's parent. Ending the bake stops that
 * sequence and hands the finished pastry to BurnManager, whose doneness rules and price tables are
 * used throughout.
 */
#include "grill/burn_controller.h"

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "grill/burn_manager.h"
#include "core/links/links.h"
#include "grill/pen_controller.h"
#include "grill/pen_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/ui/image.h"

namespace bs {

void BurnController::Awake() {
    burnMgr = BurnManager::instance;
    SetBurnInit();
    isEnd = false;
}

// Resets the values for a new pastry, so the filling number has to be set after the node is
// enabled; set earlier, it falls back to 0.
void BurnController::OnEnable() {
    persent = 0;
    typeNum = 0;
    burnType = Type::NONE;
    burnState = State::NONE;
    isEnd = false;
    price = 0;
}

// The filling's picture is taken from the first child, so the child order of this node matters.
void BurnController::SetBurnInit() {
    if (!burnMgr) burnMgr = BurnManager::instance;
    burn = GetNode();
    burnImage = burn ? burn->GetComponent<eng::Image>() : nullptr;
    materials = burn ? burn->GetChild(0) : nullptr;
    materialsImage = materials ? materials->GetComponent<eng::Image>() : nullptr;
    persent = 0;
    isEnd = false;
}

void BurnController::SetBurnActive(bool active) {
    if (burn) burn->SetActive(active);
}

void BurnController::SetMatActive(bool active) {
    if (materials) materials->SetActive(active);
}

void BurnController::SetMatSprite() {
    if (!materialsImage || !burnMgr) return;
    if (typeNum < 0 || typeNum >= kFillingCount) return;
    materialsImage->SetSprite(burnMgr->matIconArr[typeNum]);
}

// Returns true only when the index differs from the last one. An index out of range changes
// nothing and gives false.
bool BurnController::SetBurnPicture(int index) {
    if (index < 0 || index >= BurnPicture::Count) return false;
    bool changed = index != burnPicture;
    burnPicture = index;
    if (burnImage && burnMgr) burnImage->SetSprite(burnMgr->burnIconArr[index]);
    return changed;
}

// Looks at the direct parent only: a node placed between pastry and pan would leave the pastry
// without heat.
PenController* BurnController::Pan() const {
    eng::Node* n = GetNode();
    eng::Node* parent = n ? n->Parent() : nullptr;
    return parent ? parent->GetComponent<PenController>() : nullptr;
}

void BurnController::BurnTimerStep(float dt) {
    if (TimeStop()) return;
    if (isEnd) return;
    PenController* pan = Pan();
    PenManager* pens = PenManager::instance;
    if (!pan || !pens || !burnMgr) return;
    int heatClass = Doneness::HeatClass(pan->PanIndex());
    if (heatClass < 0) return;  // not one of the twelve pans: no heat
    float heat = pens->penValueArr[heatClass];
    bool tutorial = Links::Tutorial().IsRunning();
    // During the tutorial the bare heat is the rate, so neither skills nor hard mode alter its
    // pace.
    float rate = tutorial ? heat : Doneness::Rate(heat, Links::Skills().Power(3), HardMode());
    persent = burnMgr->doneness.Advance(persent, dt, heat, rate, tutorial);
    // The pan's picture moves with the progress in the same step: a touch between
    // two frames must never find the picture of the window before.
    if (pan->burnCtrl == this) pan->FollowDoneness();
}

eng::Task BurnController::BurnTimer() {
    for (;;) {
        // While time is stopped the loop idles on, even after the bake has ended, and finishes on
        // the first pass after time resumes.
        if (!TimeStop() && isEnd) co_return;
        BurnTimerStep(Time().deltaTime);
        co_await eng::NextFrame();
    }
}

void BurnController::StartBurnTimer() {
    // A second loop would advance the progress twice per frame.
    if (IsTimerRunning()) return;
    timerSeq_ = StartSequence(BurnTimer());
}

bool BurnController::IsTimerRunning() const { return timerSeq_ != 0 && IsSequenceRunning(timerSeq_); }

// The order matters: the state sets the price, and StockPastry receives this controller itself, so
// both must be final by then. isEnd comes first so that the timer stops even without a manager.
void BurnController::BurnEnd() {
    isEnd = true;
    if (!burnMgr) burnMgr = BurnManager::instance;
    if (!burnMgr) return;
    burnState = burnMgr->doneness.StateAt(persent, burnPicture, burnState);
    SetPrice(burnState);
    burnMgr->StockPastry(*this);
}

void BurnController::SetPrice(State state) {
    // With a filling number out of range the price keeps its value, which is 0 after OnEnable.
    if (!burnMgr || typeNum < 0 || typeNum >= kFillingCount) return;
    const Burn& rec = burnMgr->burnDataArr[typeNum];
    int level = burnMgr->burnData.matLvArr[typeNum];
    price = burnMgr->doneness.Price(state, rec.sell_price, rec.up_sell_price, level, Links::Treasures().Power(10),
                                    Links::Treasures().Power(11));
}

}  // namespace bs
