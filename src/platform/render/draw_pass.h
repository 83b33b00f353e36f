#pragma once
// Walks a scene once per frame and has its drawables draw: canvases by sorting
// order, then every shown node in tree order. World matrices, sizes and group
// alphas are carried down the walk, so each node costs one local matrix. Keeps its
// buffers between frames (no allocation per frame once warmed up).

#include <vector>

#include "platform/math.h"

namespace eng {

class IRenderer;
class Node;
class Scene;

class DrawPass {
public:
    void Draw(Scene& scene, IRenderer& renderer);

private:
    void DrawNode(Node* n, const Affine& parentWorld, Vec2 parentSize, Vec2 parentPivot, float parentAlpha,
                  IRenderer& renderer);
    std::vector<Node*> canvases_;
    std::vector<Rect> clips_;
    bool inBackdrop_ = false;  // backdrops never nest: the outermost one counts  // the clip rectangles in force, intersected, innermost last
};

}  // namespace eng
