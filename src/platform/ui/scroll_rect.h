#pragma once
// A scroll view: the `content` node moves inside the `viewport` (which carries a
// RectMask so the content is clipped to it) when the player drags. Elastic
// movement lets the content be pulled past its ends and springs it back; inertia
// keeps it gliding after a flick. Scrollbars linked to it follow the content, and
// dragging them scrolls the content.
//
// Normalized position: (0, 0) shows the content's bottom-left, (1, 1) its
// top-right; a vertical list starts at y = 1 (top) and ends at y = 0 (bottom).
// The content is usually anchored to the viewport's top with its pivot at the top,
// and grows downwards (give it a ContentSizeFitter and a VerticalLayoutGroup).
//
// The mouse wheel and a touchpad's two-finger scroll move the view under the pointer
// by `wheelStep` a notch, gliding there within the content's ends (a view scrolling
// only sideways takes the plain wheel sideways too).
//
// Motion runs on real time, so lists scroll while the game's time is frozen, after
// the frame's layouts (UiSystem).

#include <memory>

#include "platform/component.h"
#include "platform/input/key_events.h"
#include "platform/input/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Scrollbar;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public MoveHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Node* content = nullptr;
    Node* viewport = nullptr;  ///< nullptr: this node
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        ///< seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< share of the speed kept after one second
    /// How far one notch of the wheel scrolls, reference units (about three lines of text).
    float wheelStep = 160;
    /// Fires with the normalized position whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    /// Links a scrollbar (nullptr unlinks). The parts (content, viewport, bars)
    /// must live as long as the scroll view; they normally are its children.
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbar(Scrollbar* bar);
    /// The linked bars (nullptr when none).
    Scrollbar* VerticalScrollbar() const { return vBar_; }
    Scrollbar* HorizontalScrollbar() const { return hBar_; }

    /// Where the view is over the content, both axes (see the top of this file);
    /// setting it moves the content at once and stops any glide on that axis.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

    /// Scrolls the least that brings `item` (a node inside the content) wholly into
    /// the view, within the content's ends (an item taller or wider than the view
    /// shows its top or left edge). Stops the glide; nothing for a node elsewhere.
    void Reveal(const Node* item);

    /// There is more content than the view shows on a scrolling axis.
    bool CanScroll();
    /// The arrow keys with the focus ring on the view itself (a long text): a step of
    /// most of the view's height (or width) that way; false at that end, so the ring
    /// moves on.
    bool OnMove(Node* focused, Vec2 direction) override;

    /// Reference units per second of the glide in progress.
    Vec2 Velocity() const { return velocity_; }
    /// Ends the glide in progress (a flick's or the wheel's).
    void StopMovement() {
        velocity_ = {};
        wheelLeft_ = {};
    }
    /// The player is dragging the content.
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& ev) override;
    void OnDrag(const PointerEvent& ev) override;
    void OnEndDrag(const PointerEvent& ev) override;
    /// The wheel: false when the view cannot scroll the way it turned.
    bool OnScroll(const ScrollEvent& ev) override;
    void OnEnable() override;
    void OnDisable() override;

    /// One step of gliding and springing back, then the scrollbars and the event
    /// (called by UiSystem every frame, after the layouts).
    void LateUpdate(float realDt);

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    Node* View() const { return viewport ? viewport : GetNode(); }
    bool Ready() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    /// How far the content may move on the axis, in the view's units, and stay within
    /// its ends: [low, high] (both 0 when it fits).
    void Room(int axis, float* low, float* high) const;
    /// Moves the content by `move` (the view's units).
    void MoveContent(Vec2 move);
    void SetContentPosition(Vec2 p);
    void SetAxis(int axis, float value);
    float AxisNormalized(int axis) const;
    void UpdateScrollbars();
    void LinkBar(Scrollbar*& slot, Scrollbar* bar, int axis);

    Bounds view_, content_;
    Vec2 velocity_;
    Vec2 wheelLeft_;  // what the wheel still has to move the content, the view's units
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
    Vec2 lastNormalized_{-1, -1};
    Vec2 lastBarSize_{-1, -1};
    Scrollbar* vBar_ = nullptr;
    Scrollbar* hBar_ = nullptr;
    bool updatingBars_ = false;
    // Lets a scrollbar that outlives us see that we are gone.
    std::shared_ptr<ScrollRect*> self_ = std::make_shared<ScrollRect*>(this);
};

}  // namespace eng
