#pragma once
// The patience bar also changes shape, not only colour, as a guest's patience runs
// out: in its last quarter diagonal stripes cover the filled part. The filled part is
// outlined in dark and its end carries a dark edge, so it stands apart from the empty
// part of the bar without its colours (in greyscale).
//
//   Speech/TimerBar          this component
//   Speech/TimerBar/Fill     the bar (filled image, 0 .. 1 as patience runs out)
//   Speech/TimerBar/Stripes  the stripes, filled as far as the bar
//   Speech/TimerBar/Edge     the dark edge at the end of the filled part

#include "platform/component.h"

namespace eng {
class Image;
class Node;
}

namespace bs {

class PatienceStripes : public eng::Component {
public:
    /// The share of patience used up from which the stripes show.
    static constexpr float kFrom = 0.75f;

    eng::Image* fill = nullptr;
    eng::Image* stripes = nullptr;
    eng::Node* edge = nullptr;

    void Update() override;
};

}  // namespace bs
