/*
 * Keeps one button of the filling row in step with the filling selected in BurnManager. Awake
 * finds the parts, Start attaches the tap, and OnEnable brings the outline and icon up to date
 * each time the row is shown again. A tap passes the choice to the manager and the bag button's
 * labels, then moves the outline.
 */
#include "grill/mat_bag_controller.h"

#include <vector>

#include "grill/burn_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace bs {

void MatBagController::Awake() {
    eng::Node* n = GetNode();
    // The place among the siblings is the filling index, so an extra node ahead of the buttons
    // would shift every choice.
    idx = n->SiblingIndex();
    matObj = n->GetChild(0);
    iconImage = matObj ? matObj->GetComponent<eng::Image>() : nullptr;
    matBtn = matObj ? matObj->GetComponent<eng::Button>() : nullptr;
    if (eng::Node* o = n->Find("OutLine")) customOutline = o->GetComponent<eng::Image>();
}

void MatBagController::Start() {
    IsInit = true;
    SetOutline(idx == 0);
    RefreshIcon();
    if (matBtn) matBtn->onClick.AddListener([this] { MatBtnDown(); });
}

// Before Start has run this returns early, leaving the first look to Start.
void MatBagController::OnEnable() {
    if (!IsInit) return;
    BurnManager* bm = BurnManager::instance;
    if (bm && bm->burntypeNum == idx) {
        bm->SetMatNum(idx, false);
        if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(idx);
        SetOutline(true);
    } else {
        SetOutline(false);
    }
    RefreshIcon();
}

void MatBagController::SetOutline(bool on) {
    if (customOutline) customOutline->GetNode()->color = eng::Color::FromBytes(0, 255, 0, on ? 255 : 0);
}

void MatBagController::RefreshIcon() {
    BurnManager* bm = BurnManager::instance;
    if (!matObj || !bm) return;
    matObj->SetActive(bm->IsOffered(idx));
}

void MatBagController::MatBtnDown() {
    // Not while the game is frozen (the quit pop-up is over the row).
    if (eng::Scene* s = GetScene(); s && s->TimeScale() != 1.f) return;
    BurnManager* bm = BurnManager::instance;
    if (!bm) return;
    bm->SetMatNum(idx, false);
    if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(idx);
    // Each button owns its outline, so the others are cleared here to keep a single one lit.
    std::vector<MatBagController*> row;
    if (eng::Node* parent = GetNode()->Parent()) parent->GetComponentsInChildren(row);
    for (MatBagController* other : row)
        if (other != this) other->SetOutline(false);
    SetOutline(true);
}

}  // namespace bs
