#pragma once
// The filling bag: the main screen's button that opens it (one opening per frame,
// however often it is pressed), the pop-up listing every filling with its level,
// cost and price, and the lock a guest can put on it for 20 seconds.

#include <vector>

#include "platform/component.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace bs {

class UIManager;
class PastryManager;
class PanManager;

class MaterialSelectButton;

class FillingBagController : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the bag's pop-up background.
    UIManager* shell = nullptr;
    /// The fillings owned and in hand (set by the grill's step).
    PastryManager* pastryMgr = nullptr;
    /// The pans whose mosaics opening the bag hides (set by the grill's step).
    PanManager* panMgr = nullptr;

    /// Where the entries are, under "PopUpCanvas/PopUpParent".
    static constexpr const char* kEntryListPath = "MatPopUp/Scroll/ScrollPanel/LayOutGroup";

    /// The main screen's button that opens the bag.
    eng::Button* filling_Btn = nullptr;
    eng::Node* filling_PopUp = nullptr;
    /// An opening is under way (it shows the bag on the next frame).
    bool isDelayOpen = false;
    /// A guest has locked the bag.
    bool isClosedFilling = false;
    float closeTime = 0;
    float closeTimeMax = 20;
    /// The list entries in filling order.
    std::vector<MaterialSelectButton*> entries;

    void OpenFillingBtnDown();
    void CloseFillingBtnDown();
    /// The lock: counts 20 s of game time (the game clock pause does not stop it),
    /// then lets the bag open again and tints the button white.
    eng::Task DontOpenFillingBag();
    /// What a guest does to lock the bag: the flag, the grey button, the count.
    void LockFillingBag();
    bool IsOpen() const;

    eng::Button* GetFilling_Btn() const { return filling_Btn; }

    void Awake() override;

private:
    eng::Task OpenNextFrame();
    void TintButton(bool white);
    int lockSeq_ = 0;
};

}  // namespace bs
