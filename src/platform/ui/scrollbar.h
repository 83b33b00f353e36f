#pragma once
// A scrollbar: `value` 0..1 places the handle along its parent (the sliding area),
// `size` 0..1 is the handle's share of that length (a scroll view sets it to the
// visible share of its content). The handle keeps its own size on top of that
// share, so a handle with a fixed size works with size 0. Dragging the handle moves
// it; pressing the track jumps the handle's centre to the pointer.
//
// For a vertical bar (BottomToTop) value 1 is the top, 0 the bottom, as a scroll
// view's vertical position.

#include <functional>

#include "platform/input/pointer_events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_types.h"

namespace eng {

class Scrollbar : public Selectable, public DragHandler {
public:
    SlideDirection direction = SlideDirection::BottomToTop;
    Node* handleRect = nullptr;
    /// > 1: the value moves in that many even steps (0 and 1 included).
    int numberOfSteps = 0;
    /// Fires with the new value whenever it changes, by the pointer or by SetValue.
    UiEvent<float> onValueChanged;

    /// The handle's place, 0..1 (rounded to the steps when there are steps).
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    /// SetValue without telling the listeners (a linked scroll view does not move either).
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The handle's share of the track, 0..1.
    float Size() const { return size_; }
    /// The handle's share of the track, clamped to 0..1.
    void SetSize(float size);
    /// Places the handle for the value and size.
    void UpdateVisuals();

    void OnDrag(const PointerEvent& ev) override;
    void OnEnable() override;

    /// Engine use: the scroll view linked to this bar hears every change made with
    /// notification here, before onValueChanged (which keeps only the game's own
    /// listeners).
    std::function<void(float)> scrollLink;

protected:
    void Pressed(const PointerEvent& ev) override;

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    Node* Track() const;
    float ValueAt(Vec2 canvas) const;

    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;
};

}  // namespace eng
