#include "grill/illusion_controller.h"

#include <functional>
#include <string>

#include "platform/node.h"
#include "platform/ui/image.h"

namespace bs {

void IllusionController::Awake() {
    mosaicMaterial = GetNode()->GetComponent<eng::Image>();
    // Each overlay flickers on its own rhythm, the same on every run.
    rng_.seed(static_cast<unsigned>(std::hash<std::string>{}(GetNode()->Path())) | 1u);
}

void IllusionController::ChangeMaterial(float num) {
    if (mosaicMaterial) mosaicMaterial->mosaic = num;
}

float IllusionController::Tiling() const { return mosaicMaterial ? mosaicMaterial->mosaic : 0; }

void IllusionController::Update() {
    std::uniform_real_distribution<float> tiling(0, kTilingMax);
    ChangeMaterial(tiling(rng_));
}

}  // namespace bs
