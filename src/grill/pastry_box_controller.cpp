/*
 * Shows one filling's stock as a row of slots filled from the front, with its name, count, full
 * mark and lock look. An addition reveals the next hidden slot, while a removal hides the row and
 * rebuilds it from the stock's queue. Both read the stock as it stands, so the stock has to be
 * changed before the box is told.
 */
#include "grill/pastry_box_controller.h"

#include <string>

#include "grill/pastry_manager.h"
#include "model/stock.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {
const eng::Color kLockedTint{0, 0, 0, 200.f / 255.f};
}

void PastryBoxController::Awake() { PastryBoxInit(); }

// The lock look is worked out again on each showing, since ownership or the day's choice may have
// changed while the box was hidden.
void PastryBoxController::OnEnable() { CheckUnLockBox(); }

void PastryBoxController::PastryBoxInit() {
    // CheckUnLockBox also calls this, so the parts are found whichever call comes first, and the
    // lookups run only once.
    if (inited_) return;
    inited_ = true;
    eng::Node* n = GetNode();
    if (eng::Node* p = n->Find("BurnProfile")) profile = p->GetComponent<eng::Image>();
    if (eng::Node* t = n->Find("NameBackGround/BurnNameText")) nameText = t->GetComponent<eng::Label>();
    if (eng::Node* t = n->Find("NumBackGround/BurnNumText")) numText = t->GetComponent<eng::Label>();
    pastryGroup = n->Find("BurnGroup");
    locker = n->Find("Locker");
    fullMark = n->Find("FullMark");
}

int PastryBoxController::BoxIndex() const {
    return index >= 0 ? index : GetNode()->SiblingIndex();
}

int PastryBoxController::SlotCount() const { return pastryGroup ? pastryGroup->ChildCount() : 0; }

eng::Node* PastryBoxController::Slot(int i) const { return pastryGroup ? pastryGroup->GetChild(i) : nullptr; }

int PastryBoxController::ShownSlots() const {
    // Counting stops at the first hidden slot, so the result is also the index of the next free
    // one. This holds only while the row has no gaps.
    int n = 0;
    while (n < SlotCount() && Slot(n)->ActiveSelf()) ++n;
    return n;
}

void PastryBoxController::CheckUnLockBox() {
    PastryBoxInit();
    PastryManager* bm = pastryMgr;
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
    else if (bm->Fillings().Owned(i)) look(true);
}

void PastryBoxController::SetPastryNameText(int boxIdx) {
    PastryManager* bm = pastryMgr;
    if (!nameText || !bm || boxIdx < 0 || boxIdx >= kFillingCount) return;
    nameText->SetText(bm->fillingTable[boxIdx].name_ko);
}

void PastryBoxController::SetPastryNumText(int pastryNum) {
    if (numText) numText->SetText(std::to_string(pastryNum));
    if (fullMark) fullMark->SetActive(pastryNum >= SlotCount());
}

void PastryBoxController::SetPastryIcon(Doneness state, eng::Node* slot) {
    PastryManager* bm = pastryMgr;
    // A state without a picture gives a negative number, and the slot then keeps its old icon.
    int picture = PictureOfState(state);
    if (!slot || !bm || picture < 0) return;
    if (eng::Image* img = slot->GetComponent<eng::Image>()) img->SetSprite(bm->pastryIconArr[picture]);
}

void PastryBoxController::SetPastryGroup(bool isActive, Doneness state) {
    if (!isActive) {
        RefillFromQueue();
        return;
    }
    int first = ShownSlots();
    eng::Node* slot = Slot(first);
    if (!slot) return;  // every slot shown: the pastry did not fit
    SetPastryIcon(state, slot);
    slot->SetActive(true);
    int queued = stock ? stock->Count(BoxIndex()) : 0;
    // With 3 slots shown and a double added, the queue holds 5: slot 3 is shown first, 4 is still
    // less than 5, so slot 4 is shown too. After a single the queue holds 4 and this is skipped.
    if (ShownSlots() < queued) {  // a mini-pan double
        if (eng::Node* next = Slot(first + 1)) {
            SetPastryIcon(state, next);
            next->SetActive(true);
        }
    }
}

void PastryBoxController::SetPastryGroup(bool isActive) {
    if (!isActive) RefillFromQueue();
}

void PastryBoxController::RefillFromQueue() {
    // Hiding everything first clears the slots past the new end of the queue, and leaves the row
    // empty when there is no stock or the index is out of range.
    for (int i = 0; i < SlotCount(); ++i) Slot(i)->SetActive(false);
    int k = BoxIndex();
    if (!stock || k < 0 || k >= kFillingCount) return;
    int i = 0;
    for (const model::Pastry& p : stock->Queue(k)) {
        eng::Node* slot = Slot(i++);
        // A queue longer than the row is cut at the last slot.
        if (!slot) break;
        SetPastryIcon(static_cast<Doneness>(p.doneness), slot);
        slot->SetActive(true);
    }
}

}  // namespace bs
