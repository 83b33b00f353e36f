#pragma once
// Keeps a few always-shown buttons honest: while a tap on one would land on
// something above it (a pop-up's dimmer on a higher canvas), the button shows the
// disabled look, so nothing seems live that cannot be pressed. It looks again each
// frame, so the look follows whatever opens or closes over it.

#include <vector>

#include "platform/component.h"

namespace eng {

class Selectable;

class CoveredLook : public Component {
public:
    /// The widgets watched; each must live as long as this component.
    std::vector<Selectable*> watched;

    void Update() override;
};

}  // namespace eng
