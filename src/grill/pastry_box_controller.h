#pragma once
// One box of the stock bag: a filling's picture, name, stock count and a row of
// slots, one small doneness icon per pastry in stock (its slot count is the
// filling's stock capacity), and a lock cover while the filling is not owned or
// not offered today.

#include <vector>

#include "grill/doneness.h"
#include "platform/component.h"

namespace eng {
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class PastryManager;

namespace model {
class Stock;
}

class PastryBoxController : public eng::Component {
public:
    /// The fillings' names and pastry pictures (set by the stock bag that holds the box).
    PastryManager* pastryMgr = nullptr;
    eng::Image* profile = nullptr;   ///< "BurnProfile"
    eng::Label* nameText = nullptr;  ///< "NameBackGround/BurnNameText"
    eng::Label* numText = nullptr;   ///< "NumBackGround/BurnNumText"
    eng::Node* pastryGroup = nullptr;  ///< "BurnGroup": the slots
    eng::Node* locker = nullptr;     ///< "Locker"
    eng::Node* fullMark = nullptr;   ///< "FullMark": every slot is taken
    /// The stock whose queue the slots show (the bag hands it over).
    const model::Stock* stock = nullptr;
    /// Its filling index, given by the bag (until then its place among its siblings).
    int index = -1;

    /// Finds the parts by name.
    void PastryBoxInit();
    /// The box's look: greyed beyond the day's count choice, open when the filling
    /// is owned, else as laid out (locked).
    void CheckUnLockBox();
    /// Name label = filling `boxIdx`'s name.
    void SetPastryNameText(int boxIdx);
    void SetPastryNumText(int pastryNum);
    /// After an add: shows the next slot with the state's icon (two for a mini-pan
    /// double). After a removal: shows the queue again from its first entry.
    void SetPastryGroup(bool isActive, Doneness state);
    /// After removals (an add through this form does nothing).
    void SetPastryGroup(bool isActive);

    int SlotCount() const;
    /// The box's filling index (its place in the bag's list).
    int BoxIndex() const;
    /// Slot i's node (nullptr out of range).
    eng::Node* Slot(int i) const;
    /// Shown slots from the first up to the first hidden one.
    int ShownSlots() const;

    void Awake() override;
    void OnEnable() override;

private:
    void SetPastryIcon(Doneness state, eng::Node* slot);
    void RefillFromQueue();
    bool inited_ = false;
};

}  // namespace bs
