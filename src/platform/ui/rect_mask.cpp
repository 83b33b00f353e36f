/*
 * Clips to the node's world bounds, or a default Rect without a node.
 */
#include "platform/ui/rect_mask.h"

#include "platform/node.h"

namespace eng {

Rect RectMask::ClipRect() const { return GetNode() ? GetNode()->WorldBounds() : Rect{}; }

}  // namespace eng
