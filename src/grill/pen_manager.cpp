/*
 * Gathers the grill's pans and acts on them together, while each pan's own state stays in its
 * PenController. Awake builds the pan list that the lookups, clearing and picture changes walk;
 * Start finds the pause screen and applies the golden look when treasure 11 is owned. The pans in
 * turn reach the shared pictures and swipe flag through the single instance.
 */
#include "grill/pen_manager.h"

#include <algorithm>

#include "core/data_base_manager.h"
#include "core/links/links.h"
#include "core/pause_game.h"
#include "grill/filling_bag_controller.h"
#include "grill/pen_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

PenManager* PenManager::instance = nullptr;

void PenManager::Awake() {
    if (!instance) {
        instance = this;
        Links::Install<GrillPort>(*this);
    }
    penObjArr.clear();
    pens_.clear();
    if (eng::Scene* s = GetScene()) {
        std::vector<eng::Node*> parents = s->FindAllWithTag("PenParent");
        if (!parents.empty()) {
            eng::Node* parent = parents.front();
            for (int i = 0; i < parent->ChildCount(); ++i) {
                eng::Node* pan = parent->GetChild(i);
                // Both lists grow together, so one index fits both. Children without a controller
                // are skipped: in pan, ornament, pan, the last has index 1.
                if (PenController* pc = pan->GetComponent<PenController>()) {
                    penObjArr.push_back(pan);
                    pens_.push_back(pc);
                }
            }
        }
    }
    if (DataBaseManager::IsLoaded()) penValueArr = DataBaseManager::Values().BurnValue;
}

void PenManager::Start() {
    if (eng::Scene* s = GetScene()) pauseGame = s->Root()->GetComponentInChildren<PauseGame>();
    if (Links::Treasures().Owned(11)) SetGoldLook(true);
}

void PenManager::OnDestroy() {
    Links::Remove<GrillPort>(*this);
    // A second manager going away must not clear the first one's instance.
    if (instance == this) instance = nullptr;
}

void PenManager::CloseStockBag() {
    if (stockBag) stockBag->CloseBagBtnDown();
}

void PenManager::CloseFillingBag() {
    if (fillingBag) fillingBag->CloseMatBtnDown();
}

void PenManager::HideMosaics() {
    // Hides the overlays but leaves isIllusion set, so IllusionPen brings them back once
    // IsMosaicBlocked is false.
    for (PenController* pc : pens_)
        if (pc && pc->illusion && pc->illusion->ActiveSelf()) pc->illusion->SetActive(false);
}

bool PenManager::IsMosaicBlocked() const {
    if (stockBag && stockBag->IsOpen()) return true;
    if (fillingBag && fillingBag->IsOpen()) return true;
    if (pauseGame && pauseGame->popUp && pauseGame->popUp->ActiveInHierarchy()) return true;
    return Links::Lottery().IsOpen();
}

PenController* PenManager::Pan(int p) const {
    if (p < 0 || p >= static_cast<int>(pens_.size())) return nullptr;
    return pens_[p];
}

void PenManager::SetPenClear() {
    for (PenController* pc : pens_) {
        // Pans without dough are skipped, which lets a broken pan keep its broken picture.
        if (!pc || !pc->isDough) continue;
        pc->SetBurnClear();
        pc->SetPenClear();
    }
}

void PenManager::SetGoldLook(bool gold) {
    if (penBorder) penBorder->SetSprite(gold ? goldBorderSprite : borderSprite);
    // Changes just the open picture, 1 or 4; pans with dough or broken ones are left alone.
    for (PenController* pc : pens_)
        if (pc && !pc->isDough && !pc->isBroken && pc->penImage) pc->penImage->SetSprite(penSpriteArr[gold ? 4 : 1]);
}

void PenManager::TurnGolden() {
    if (penBorder) penBorder->SetSprite(goldBorderSprite);
    for (PenController* pc : pens_) {
        if (!pc || !pc->penImage) continue;
        // Unlike SetGoldLook, this converts pans in use too: broken to 5, open to 4, turned to 3.
        if (!pc->isTurn) pc->penImage->SetSprite(penSpriteArr[pc->isBroken ? 5 : 4]);
        else if (!pc->isBroken) pc->penImage->SetSprite(penSpriteArr[3]);
    }
}

}  // namespace bs
