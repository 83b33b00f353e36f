#pragma once
// One quick button of the filling row on the main screen: tapping it selects its
// filling for new pastries and shows it on the bag button. Its icon is shown only
// for a filling that may be chosen, so a filling that is not owned (or not offered
// today) cannot be tapped.

#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Node;
}  // namespace eng

namespace bs {

class PastryManager;

class SelectFillingNumController;

class QuickFillingButton : public eng::Component {
public:
    /// The fillings owned and in hand (set by the grill's step).
    PastryManager* pastryMgr = nullptr;
    int idx = 0;                     ///< place in the row = filling index
    eng::Node* fillingObj = nullptr;     ///< the icon (first child), which is the button
    eng::Image* iconImage = nullptr;
    eng::Button* fillingBtn = nullptr;
    eng::Image* customOutline = nullptr;  ///< the selection outline ("OutLine")
    SelectFillingNumController* selectFillingNumCtrl = nullptr;
    bool IsInit = false;

    void FillingBtnDown();
    void SetOutline(bool on);
    /// Shows the icon when the filling may be chosen now.
    void RefreshIcon();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace bs
