#pragma once
// The mosaic over a pan: while shown, its picture is drawn as a block mosaic
// whose block count jumps to a new random value every frame, so the pan beneath
// flickers out of recognition. The flicker draws from its own random stream: how
// often the overlay is drawn must not change the game's random outcomes.

#include <random>

#include "platform/component.h"

namespace eng {
class Image;
}

namespace bs {

class IllusionController : public eng::Component {
public:
    static constexpr float kTilingMax = 50;

    /// The overlay's picture, whose mosaic parameter is the material's "_Tiling".
    eng::Image* mosaicMaterial = nullptr;

    /// Sets "_Tiling" (the picture's mosaic block count).
    void ChangeMaterial(float num);
    float Tiling() const;

    void Awake() override;
    void Update() override;

private:
    std::minstd_rand rng_{0x5eed};
};

}  // namespace bs
