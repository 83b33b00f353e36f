/*
 * Builds stretched canvas nodes under the scene root, reads back their draw order, and fits the
 * reference area into pixels.
 */
#include "platform/render/canvas.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/scene.h"

namespace eng {

Node* Canvas::Create(Scene& scene, std::string name, int sortingOrder) {
    Node* n = scene.Root()->AddChild(std::move(name));
    n->Stretch();
    n->AddComponent<Canvas>(sortingOrder);
    return n;
}

int Canvas::OrderOf(const Node* rootChild) {
    const Canvas* c = rootChild->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
}

CanvasTransform CanvasTransform::Fit(int pixelWidth, int pixelHeight) {
    CanvasTransform t;
    // At least one pixel, so scale stays above zero and ToCanvas can divide by it.
    t.pixelWidth = std::max(pixelWidth, 1);
    t.pixelHeight = std::max(pixelHeight, 1);
    t.scale = std::min(t.pixelWidth / kReference.x, t.pixelHeight / kReference.y);
    // For 1000 x 1000 pixels, height limits scale to about 0.52, leaving 437.5 spare across:
    // offsetX is 218.
    t.offsetX = std::floor((t.pixelWidth - kReference.x * t.scale) * 0.5f);
    t.offsetY = std::floor((t.pixelHeight - kReference.y * t.scale) * 0.5f);
    return t;
}

}  // namespace eng
