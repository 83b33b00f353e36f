#pragma once
// Pointer events routed by the input system to the topmost shown target under the
// pointer. A node is a target when one of its components is a RaycastTarget that
// reports a hit; the event then goes to the first component implementing the
// matching handler on that node or, failing that, on its nearest ancestor (so a
// button's label passes its press on to the button). Hidden nodes get nothing.

#include "platform/math.h"

namespace eng {

class Node;

struct PointerEvent {
    Vec2 position;        ///< canvas (reference) units, y up
    Vec2 delta;           ///< movement since the previous event, canvas units
    Vec2 pressPosition;   ///< where the pointer went down
    int pointerId = 0;    ///< 0 for the mouse, finger ids for touches
    Node* pressTarget = nullptr;  ///< the node that received the down event, if any
    bool dragging = false;
};

/// Something that can be hit by the pointer (images, labels with raycast on).
class RaycastTarget {
public:
    virtual ~RaycastTarget() = default;
    /// True when the canvas-space point hits this target.
    virtual bool RaycastHit(Vec2 canvasPoint) const = 0;
    /// The same test, given the node's world matrix and size, which the router has
    /// at hand while it walks down the tree. By default it asks RaycastHit.
    virtual bool RaycastHitIn(Vec2 canvasPoint, const Affine& /*world*/, Vec2 /*size*/) const {
        return RaycastHit(canvasPoint);
    }
};

class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void OnPointerDown(const PointerEvent&) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void OnPointerUp(const PointerEvent&) = 0; };
class PointerEnterHandler { public: virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(const PointerEvent&) = 0; };
class PointerExitHandler { public: virtual ~PointerExitHandler() = default; virtual void OnPointerExit(const PointerEvent&) = 0; };
/// Down and up on the same target without a drag in between.
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void OnPointerClick(const PointerEvent&) = 0; };
class BeginDragHandler { public: virtual ~BeginDragHandler() = default; virtual void OnBeginDrag(const PointerEvent&) = 0; };
class DragHandler { public: virtual ~DragHandler() = default; virtual void OnDrag(const PointerEvent&) = 0; };
class EndDragHandler { public: virtual ~EndDragHandler() = default; virtual void OnEndDrag(const PointerEvent&) = 0; };

/// A mouse wheel or a touchpad's two-finger scroll over the target.
struct ScrollEvent {
    Vec2 position;  ///< where the pointer is, canvas units, y up
    /// In wheel notches: y > 0 rolled away from the player (towards the top of a
    /// list), x > 0 to the right. A touchpad gives fractions of a notch.
    Vec2 amount;
};
/// Offered the wheel from the target under the pointer up through its ancestors;
/// true when it was used here (a view that cannot scroll that way lets an outer one have it).
class ScrollHandler { public: virtual ~ScrollHandler() = default; virtual bool OnScroll(const ScrollEvent&) = 0; };

/// One bit per handler interface, so the router asks a component only for the
/// interfaces it implements (Component::HandlerBits).
template <class H>
inline constexpr unsigned kHandlerBit = 0;
template <> inline constexpr unsigned kHandlerBit<PointerDownHandler> = 1u << 0;
template <> inline constexpr unsigned kHandlerBit<PointerUpHandler> = 1u << 1;
template <> inline constexpr unsigned kHandlerBit<PointerEnterHandler> = 1u << 2;
template <> inline constexpr unsigned kHandlerBit<PointerExitHandler> = 1u << 3;
template <> inline constexpr unsigned kHandlerBit<PointerClickHandler> = 1u << 4;
template <> inline constexpr unsigned kHandlerBit<BeginDragHandler> = 1u << 5;
template <> inline constexpr unsigned kHandlerBit<DragHandler> = 1u << 6;
template <> inline constexpr unsigned kHandlerBit<EndDragHandler> = 1u << 7;
template <> inline constexpr unsigned kHandlerBit<ScrollHandler> = 1u << 10;
class KeyHandler;
class MoveHandler;
template <> inline constexpr unsigned kHandlerBit<KeyHandler> = 1u << 8;   // key_events.h
template <> inline constexpr unsigned kHandlerBit<MoveHandler> = 1u << 9;  // key_events.h

}  // namespace eng
