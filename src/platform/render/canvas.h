#pragma once
// Canvases: the scene root's children that hold screens. Each spans the whole
// 1080 x 1920 reference area; they are drawn (and hit by the pointer) in the order
// of their sorting order, lowest first, siblings with equal order in tree order.
// A root child without a Canvas counts as a canvas with sorting order 0.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}
    /// Higher draws later (on top) and is hit first.
    int sortingOrder = 0;

    /// Adds a root child named `name` stretched over the reference area with a Canvas.
    static Node* Create(Scene& scene, std::string name, int sortingOrder = 0);
    /// The sorting order of a root child (0 when it has no Canvas).
    static int OrderOf(const Node* rootChild);
};

/// Maps the reference canvas (x right, y up, 1080 x 1920 units) into a pixel area
/// (x right, y down): one uniform scale so the whole canvas fits, centred, the
/// margins left black. Pixel offsets are whole numbers so edges stay crisp.
struct CanvasTransform {
    static constexpr Vec2 kReference{1080, 1920};

    float scale = 1;     ///< pixels per reference unit
    float offsetX = 0;   ///< pixel x of the canvas's left edge
    float offsetY = 0;   ///< pixel y of the canvas's top edge
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    static CanvasTransform Fit(int pixelWidth, int pixelHeight);
    Vec2 ToPixels(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + (kReference.y - canvas.y) * scale};
    }
    Vec2 ToCanvas(Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, kReference.y - (pixel.y - offsetY) / scale};
    }
    /// The canvas area in pixels (x, y is the top-left corner here, y down).
    Rect Viewport() const { return {offsetX, offsetY, kReference.x * scale, kReference.y * scale}; }
};

/// A rectangle of whole output pixels (x, y its top-left corner, y down).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

}  // namespace eng
