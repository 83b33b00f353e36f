#pragma once
// One entry of the filling bag's list: the filling's picture, "Lv.L name", its
// cost and price per pastry; pressing it selects the filling for new pastries.
// Fillings not owned keep the locked look; fillings left out by the day's count
// choice are greyed with "???".

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/input/pointer_events.h"

namespace eng {
class Image;
class Label;
class Node;
class Outline;
}  // namespace eng

namespace bs {

class PastryManager;

class MaterialSelectButton : public eng::Component, public eng::PointerClickHandler {
public:
    /// The fillings owned and in hand (set by the filling bag's step).
    PastryManager* pastryMgr = nullptr;
    int myIdx = 0;                      ///< place in the list = filling index
    eng::Image* image = nullptr;        ///< background
    eng::Node* shadow = nullptr;        ///< "Shadow"
    eng::Image* fillingImage = nullptr;     ///< "MatImage"
    eng::Image* line = nullptr;         ///< "Line"
    eng::Label* materialText = nullptr; ///< "MatText"
    eng::Node* locker = nullptr;        ///< "Lock"
    eng::Label* buyText = nullptr;      ///< "MatPriceText"
    eng::Label* sellText = nullptr;     ///< "MatSellText"
    eng::Image* customOutLine = nullptr;///< the selection outline ("OutLine")
    bool isInit = false;

    /// Green outline on, or transparent.
    void SetOutLine(bool on);
    /// Refreshes the entry for the filling's current ownership, level and the day's choice.
    void SetMaterialTextOut(std::string_view name);
    /// The press: selects the filling when it may be chosen now.
    void FillingBtnDown();

    void OnPointerClick(const eng::PointerEvent& ev) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Init();
};

}  // namespace bs
