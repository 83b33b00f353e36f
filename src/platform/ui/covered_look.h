#pragma once
// Keeps the buttons honest under a pop-up: a node with a Cover (a dimmer) takes every
// touch on what lies under it, so while it is shown, each widget under it shows the
// disabled look (Selectable::SetCovered) and nothing seems live that cannot be pressed.
//
// The looks follow events, not frames: a cover shown or hidden looks at every shown
// widget again, and a widget shown while a cover stands looks at itself
// (Selectable::OnEnable); a hidden widget is never covered.

#include "platform/component.h"

namespace eng {

class Scene;

class Cover : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets the covered look of every shown widget from the covers shown now.
void RefreshCoveredLooks(Scene& scene);

}  // namespace eng
