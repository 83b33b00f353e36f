#pragma once
// The stock bag: the main screen's bag button with its two labels (the filling
// last handled and its stock count) and the bag pop-up with one box per filling.
// It shows the stall's stock; whoever changes the stock tells it which filling moved.

#include <string>
#include <vector>

#include "grill/doneness.h"
#include "platform/component.h"

namespace eng {
class Button;
class Label;
class Node;
}  // namespace eng

namespace bs {

class UIManager;
class PastryManager;
class PanManager;

namespace model {
class Stock;
}

class PastryBoxController;

class StockBagController : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the bag's pop-up background.
    UIManager* shell = nullptr;
    /// The fillings' names and the filling in hand (set by the grill's step).
    PastryManager* pastryMgr = nullptr;
    /// The pans whose mosaics opening the bag hides (set by the grill's step).
    PanManager* panMgr = nullptr;
    /// Where the boxes are, under "PopUpCanvas/PopUpParent".
    static constexpr const char* kBoxListPath = "BagPopUp/Scroll/ScrollPanel/LayOutGroup";

    eng::Button* bag_Btn = nullptr;
    eng::Label* bag_NameText = nullptr;
    eng::Label* bag_NumText = nullptr;
    eng::Node* bag_PopUp = nullptr;
    /// The scroll handle of the bag's list.
    eng::Node* bag_Head = nullptr;
    /// The boxes in filling order, built at start.
    std::vector<PastryBoxController*> burnboxList;
    /// What the bag shows: the stall's stock (handed over by the grill's step).
    const model::Stock* stock = nullptr;

    /// The bag button's count reads "0 개".
    void SetBagInit();
    void OpenBagBtnDown();
    void CloseBagBtnDown();
    /// Builds burnboxList from the bag's list and labels every box.
    void SetPastryBox();
    /// Resets the list's scroll handle: handle 42 x 59, scrollbar size 0 (the list itself goes
    /// back to the top whenever the bag closes: its content carries a ScrollReset).
    void SetHandleSize(eng::Node* handle);
    bool IsOpen() const;

    /// Filling k's name + " 붕어빵" and its stock count + " 개" on the bag button.
    void SetBagButtonLabels(int k);
    /// Only the count label: count + " 개".
    void SetBagCountLabel(int count);
    PastryBoxController* Box(int k) const;

    /// A pastry of filling k in state `state` has just been stocked (once, or twice
    /// when doubled): its box and count, and the bag button names filling k.
    void ShowStocked(int k, Doneness state);
    /// Pastries of filling k have just been sold: its box and count; the bag button
    /// names filling k while some are left, else only its count reads 0.
    void ShowTaken(int k);
    /// The unsold pastries were thrown away: every box empty, the bag's count 0.
    void ShowEmptied();

    eng::Button* GetBag_Btn() const { return bag_Btn; }
    eng::Label* GetBag_NumText() const { return bag_NumText; }

    void Start() override;
};

}  // namespace bs
