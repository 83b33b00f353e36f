/*
 * Keeps one stock box's look in step with the filling's lock state and its queue of baked
 * pastries. The child nodes are looked up once, and enabling the box then chooses the locked or
 * the open look. Icons are either appended one pastry at a time or redrawn from the whole queue.
 * Both ways fill the slots from the front without gaps, which the search for the next free slot
 * relies on.
 */
#include "grill/burn_box_controller.h"

#include <string>

#include "grill/burn_manager.h"
#include "model/stock.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {
const eng::Color kLockedTint{0, 0, 0, 200.f / 255.f};
}

void BurnBoxController::Awake() { BurnBoxInit(); }

void BurnBoxController::OnEnable() { CheckUnLockBox(); }

// Runs its lookups once, whether Awake or CheckUnLockBox gets here first. A child missing at that
// moment is not searched for again, and its pointer is checked before each use.
void BurnBoxController::BurnBoxInit() {
    if (inited_) return;
    inited_ = true;
    eng::Node* n = GetNode();
    if (eng::Node* p = n->Find("BurnProfile")) profile = p->GetComponent<eng::Image>();
    if (eng::Node* t = n->Find("NameBackGround/BurnNameText")) nameText = t->GetComponent<eng::Label>();
    if (eng::Node* t = n->Find("NumBackGround/BurnNumText")) numText = t->GetComponent<eng::Label>();
    burnGroup = n->Find("BurnGroup");
    locker = n->Find("Locker");
}

// An index of 0 or more wins; otherwise the fourth box in the list, sibling 3, stands for filling
// 3.
int BurnBoxController::BoxIndex() const {
    return index >= 0 ? index : GetNode()->SiblingIndex();
}

int BurnBoxController::SlotCount() const { return burnGroup ? burnGroup->ChildCount() : 0; }

eng::Node* BurnBoxController::Slot(int i) const { return burnGroup ? burnGroup->GetChild(i) : nullptr; }

// Counts active slots up to the first hidden one, so the result is also the index of the next free
// slot: with slots 0 to 4 shown it gives 5.
int BurnBoxController::ShownSlots() const {
    int n = 0;
    while (n < SlotCount() && Slot(n)->ActiveSelf()) ++n;
    return n;
}

void BurnBoxController::CheckUnLockBox() {
    BurnBoxInit();
    BurnManager* bm = BurnManager::instance;
    if (!bm) return;
    int i = BoxIndex();
    if (i < 0 || i >= kFillingCount) return;
    auto look = [&](bool open) {
        GetNode()->color = open ? eng::Color::White() : kLockedTint;
        if (profile) profile->GetNode()->SetActive(open);
        if (nameText) nameText->GetNode()->SetActive(open);
        if (numText) numText->GetNode()->SetActive(open);
        if (locker) locker->SetActive(!open);
    };
    // Greyed only while the count choice limits today's fillings: in hard mode every
    // owned filling is made, so its stock must stay visible.
    if (bm->IsCountChoiceInForce() && !bm->IsOffered(i)) look(false);
    else if (bm->IsLockArr[i]) look(true);
}

void BurnBoxController::SetBurnNameText(int boxIdx) {
    BurnManager* bm = BurnManager::instance;
    if (!nameText || !bm || boxIdx < 0 || boxIdx >= kFillingCount) return;
    nameText->SetText(bm->burnDataArr[boxIdx].name_ko);
}

void BurnBoxController::SetBurnNumText(int burnNum) {
    if (numText) numText->SetText(std::to_string(burnNum));
}

void BurnBoxController::SetBurnIcon(BurnState state, eng::Node* slot) {
    BurnManager* bm = BurnManager::instance;
    int picture = PictureOfState(state);
    if (!slot || !bm || picture < 0) return;
    if (eng::Image* img = slot->GetComponent<eng::Image>()) img->SetSprite(bm->burnIconArr[picture]);
}

// Expects the new pastry to be in the stock queue already, since the queue length decides whether
// a second icon is due. Removal redraws everything, because each icon shows its own pastry's
// doneness and the rest may move up.
void BurnBoxController::SetBurnGroup(bool isActive, BurnState state) {
    if (!isActive) {
        RefillFromQueue();
        return;
    }
    int first = ShownSlots();
    eng::Node* slot = Slot(first);
    if (!slot) return;  // every slot shown: the pastry did not fit
    SetBurnIcon(state, slot);
    slot->SetActive(true);
    int queued = stock ? stock->Count(BoxIndex()) : 0;
    // With 5 icons shown and 7 pastries queued, slot 5 is filled above, 6 is still less than 7,
    // and slot 6 gets the same picture. At most two icons are added per call.
    if (ShownSlots() < queued) {  // a mini-pan double
        if (eng::Node* next = Slot(first + 1)) {
            SetBurnIcon(state, next);
            next->SetActive(true);
        }
    }
}

void BurnBoxController::SetBurnGroup(bool isActive) {
    if (!isActive) RefillFromQueue();
}

// Hides every icon first, so a box without stock ends up empty. Pastries beyond the last slot are
// not drawn.
void BurnBoxController::RefillFromQueue() {
    for (int i = 0; i < SlotCount(); ++i) Slot(i)->SetActive(false);
    int k = BoxIndex();
    if (!stock || k < 0 || k >= kFillingCount) return;
    int i = 0;
    for (const model::Pastry& p : stock->Queue(k)) {
        eng::Node* slot = Slot(i++);
        if (!slot) break;
        SetBurnIcon(static_cast<BurnState>(p.doneness), slot);
        slot->SetActive(true);
    }
}

}  // namespace bs
