/*
 * Gathers the grill's pans in order and offers operations over the whole set: emptying them,
 * switching them to the gold look and hiding mosaics. Awake registers the object as the grill port
 * and fills two parallel lists, which the later loops and Pan() depend on. What a pan holds is
 * read from its own model, while the pictures come from the shared sprite array.
 */
#include "grill/pan_manager.h"

#include <algorithm>

#include "core/data_base_manager.h"
#include "core/links/links.h"
#include "core/pause_game.h"
#include "grill/filling_bag_controller.h"
#include "grill/pan_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

void PanManager::Awake() {
    Links::Install<GrillPort>(*this);
    // Both lists are emptied first, so running this twice can't enter a pan twice. A child without
    // a PanController is skipped in both, which keeps position p the same pan in each list.
    panObjArr.clear();
    pans_.clear();
    if (eng::Scene* s = GetScene()) {
        std::vector<eng::Node*> parents = s->FindAllWithTag("PenParent");
        if (!parents.empty()) {
            eng::Node* parent = parents.front();
            for (int i = 0; i < parent->ChildCount(); ++i) {
                eng::Node* pan = parent->GetChild(i);
                if (PanController* pc = pan->GetComponent<PanController>()) {
                    panObjArr.push_back(pan);
                    pans_.push_back(pc);
                }
            }
        }
    }
    // With no table loaded the rates keep their initial value of 1 each.
    if (DataBaseManager::IsLoaded()) panValueArr = DataBaseManager::Values().PastryValue;
}

void PanManager::Start() {
    if (Links::Treasures().Owned(11)) {
        model_->MakeGolden();
        SetGoldLook(true);
    }
}

void PanManager::OnDestroy() {
    Links::Remove<GrillPort>(*this);
}

void PanManager::CloseStockBag() {
    if (stockBag) stockBag->CloseBagBtnDown();
}

void PanManager::CloseFillingBag() {
    if (fillingBag) fillingBag->CloseFillingBtnDown();
}

void PanManager::HideMosaics() {
    for (PanController* pc : pans_)
        if (pc && pc->illusion && pc->illusion->ActiveSelf()) pc->illusion->SetActive(false);
}

bool PanManager::IsMosaicBlocked() const {
    if (stockBag && stockBag->IsOpen()) return true;
    if (fillingBag && fillingBag->IsOpen()) return true;
    if (pauseGame && pauseGame->popUp && pauseGame->popUp->ActiveInHierarchy()) return true;
    return Links::Lottery().IsOpen();
}

PanController* PanManager::Pan(int p) const {
    if (p < 0 || p >= static_cast<int>(pans_.size())) return nullptr;
    return pans_[p];
}

void PanManager::SetPanClear() {
    for (PanController* pc : pans_) {
        // A broken pan has no pastry, so it is passed over and keeps its broken picture.
        if (!pc || !pc->Model().HasPastry()) continue;
        pc->SetPastryClear();
        pc->SetPanClear();
    }
}

// Pans that are broken or hold a pastry keep their picture here; TurnGolden repaints those as
// well.
void PanManager::SetGoldLook(bool gold) {
    if (panBorder) panBorder->SetSprite(gold ? goldBorderSprite : borderSprite);
    for (PanController* pc : pans_)
        if (pc && !pc->Model().HasPastry() && !pc->Model().Broken() && pc->panImage) pc->panImage->SetSprite(panSpriteArr[gold ? 4 : 1]);
}

void PanManager::TurnGolden() {
    model_->MakeGolden();
    if (panBorder) panBorder->SetSprite(goldBorderSprite);
    for (PanController* pc : pans_) {
        if (!pc || !pc->panImage) continue;
        // A broken pan has lost its pastry, so a turned pan is never a broken one.
        const model::Pan& pan = pc->Model();
        // Gold pictures sit three places after their plain ones: empty 1 becomes 4, broken 2
        // becomes 5, turned 0 becomes 3.
        if (!pan.Turned()) pc->panImage->SetSprite(panSpriteArr[pan.Broken() ? 5 : 4]);
        else pc->panImage->SetSprite(panSpriteArr[3]);
    }
}

}  // namespace bs
