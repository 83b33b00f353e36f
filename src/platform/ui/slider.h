#pragma once
// A value between minValue and maxValue chosen by pressing or dragging along the
// slider. The fill (`fillRect`) grows with the value: a Filled Image is filled,
// anything else is stretched by its anchors. The handle (`handleRect`) is anchored
// at the value's place inside its parent (the slide area), which is also the area
// the pointer is measured in. Pressing on the handle keeps the grab point, so the
// value does not jump.
//
// With a `stepSize` the value moves in steps from minValue, and a press gives the
// slider the keyboard focus: Left and Right (Home and End) then move it one step
// (to an end) until a press elsewhere or Escape takes the focus away.

#include "platform/input/pointer_events.h"
#include "platform/input/text_input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_types.h"

namespace eng {

class Slider : public Selectable, public DragHandler, public TextInputTarget {
public:
    ~Slider() override;

    SlideDirection direction = SlideDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;   ///< values are rounded to whole numbers
    /// > 0: values snap to minValue + n x stepSize, and the arrow keys move by it.
    float stepSize = 0;
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;
    /// Fires with the new value whenever it changes, by the pointer or by SetValue.
    UiEvent<float> onValueChanged;

    /// The value, clamped to the range (and rounded with wholeNumbers).
    float Value() const { return Clean(value_); }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    /// Moves the fill and the handle to the value (done by every change; call it
    /// after changing the range or the parts by hand).
    void UpdateVisuals();

    /// The slider holds the keyboard focus (pressed, with a step size).
    bool HasKeyFocus() const { return keyFocus_; }
    /// Takes the keyboard focus without a press (the focus ring's Enter), so the
    /// value stays as it is: true when it has a step size and accepts input.
    bool TakeKeyFocus();

    void OnDrag(const PointerEvent& ev) override;
    void OnEnable() override;
    void OnDisable() override;

    // TextInputTarget: only the arrow keys mean something to a slider.
    void OnTextInput(std::string_view) override {}
    void OnTextComposition(std::string_view) override {}
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override { keyFocus_ = false; }
    bool WantsText() const override { return false; }

protected:
    void Pressed(const PointerEvent& ev) override;

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    /// The slide area: the handle's parent, else the fill's parent, else the slider.
    Node* Area() const;
    /// The pointer's position along the slide area, 0..1 in the value's direction.
    float PointerToNormalized(Vec2 canvas) const;

    void ReleaseKeyFocus();

    float value_ = 0;
    float grabOffset_ = 0;  // along the axis, slide-area units
    bool keyFocus_ = false;
};

}  // namespace eng
