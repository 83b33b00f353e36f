#pragma once
// Keeps a few always-shown buttons honest: while a tap on one would land on
// something above it (a pop-up's dimmer on a higher canvas), the button shows the
// disabled look, so nothing seems live that cannot be pressed. It looks again every
// few frames (a tenth of a second at 60 frames a second: a pop-up's own opening takes
// longer), so the look follows whatever opens or closes over it without a hit test
// of the whole screen in every frame.

#include <vector>

#include "platform/component.h"

namespace eng {

class Node;
class Selectable;

class CoveredLook : public Component {
public:
    /// The widgets watched; each must live as long as this component.
    std::vector<Selectable*> watched;
    /// Frames between two looks; the first frame looks at once.
    static constexpr int kEveryFrames = 6;

    void Update() override;

private:
    int frame_ = 0;
    std::vector<Node*> nodes_;  // kept between looks, as are their answers
    std::vector<bool> reached_;
};

}  // namespace eng
