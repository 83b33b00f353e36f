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

class SelectMatNumController;

class MatBagController : public eng::Component {
public:
    int idx = 0;                     ///< place in the row = filling index
    eng::Node* matObj = nullptr;     ///< the icon (first child), which is the button
    eng::Image* iconImage = nullptr;
    eng::Button* matBtn = nullptr;
    eng::Image* customOutline = nullptr;  ///< the selection outline ("OutLine")
    SelectMatNumController* selectMatNumCtrl = nullptr;
    bool IsInit = false;

    void MatBtnDown();
    void SetOutline(bool on);
    /// Shows the icon when the filling may be chosen now.
    void RefreshIcon();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace bs
