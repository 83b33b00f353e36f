#pragma once
// The stock bag: the main screen's bag button with its two labels (the filling
// last handled and its stock count) and the bag pop-up with one box per filling.

#include <string>
#include <vector>

#include "platform/component.h"

namespace eng {
class Button;
class Label;
class Node;
}  // namespace eng

namespace bs {

class BurnBoxController;

class StockBagController : public eng::Component {
public:
    static StockBagController* instance;

    /// Where the boxes are, under "PopUpCanvas/PopUpParent".
    static constexpr const char* kBoxListPath = "BagPopUp/Scroll/ScrollPanel/LayOutGroup";

    eng::Button* bag_Btn = nullptr;
    eng::Label* bag_NameText = nullptr;
    eng::Label* bag_NumText = nullptr;
    eng::Node* bag_PopUp = nullptr;
    /// The scroll handle of the bag's list.
    eng::Node* bag_Head = nullptr;
    /// The boxes in filling order, built at start.
    std::vector<BurnBoxController*> burnboxList;

    /// The bag button's count reads "0 개".
    void SetBagInit();
    void OpenBagBtnDown();
    void CloseBagBtnDown();
    /// Builds burnboxList from the bag's list and labels every box.
    void SetBurnBox();
    /// Resets the list's scroll handle: handle 42 x 59, scrollbar size 0 (the list itself goes
    /// back to the top whenever the bag closes: its content carries a ScrollReset).
    void SetHandleSize(eng::Node* handle);
    bool IsOpen() const;

    /// Filling k's name + " 붕어빵" and its stock count + " 개" on the bag button.
    void SetBagButtonLabels(int k);
    /// Only the count label: count + " 개".
    void SetBagCountLabel(int count);
    BurnBoxController* Box(int k) const;

    eng::Button* GetBag_Btn() const { return bag_Btn; }
    eng::Label* GetBag_NumText() const { return bag_NumText; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace bs
