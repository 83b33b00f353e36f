#pragma once
// Outline effect of a label or an image: the text (or picture) is drawn again in
// `effectColor`, shifted by `effectDistance` in eight directions (four diagonals
// when eightDirections is off), underneath. A node may carry several; each is
// switched with SetEnabled and recoloured freely.

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Outline : public Component {
public:
    Outline() = default;
    Outline(Color color, Vec2 distance) : effectColor(color), effectDistance(distance) {}

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{3, 3};   ///< reference units along x and y
    bool eightDirections = true;
};

}  // namespace eng
