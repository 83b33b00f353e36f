#pragma once
// Base of the widgets the player presses (Button, Toggle, Slider, Scrollbar,
// Dropdown, InputField): the interactable flag, the press state, and its look.
//
// The look goes to `targetGraphic` (by default the first Image or Label on the
// same node): pressedColor while pressed with the pointer over the widget,
// disabledColor while not interactable, through the graphic's stateTint, so the
// node's own colour stays the game's. With Transition::Scale the node shrinks to
// pressedScale while pressed instead.
//
// A widget that is not interactable (or whose component is disabled) ignores the
// pointer entirely, but its graphic still catches it, so nothing under it reacts.

#include "platform/component.h"
#include "platform/input/pointer_events.h"
#include "platform/math.h"

namespace eng {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale };

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
    /// The graphic that shows the state; must live as long as this widget.
    /// nullptr: the first Graphic on this node, looked up when needed.
    Graphic* targetGraphic = nullptr;

    bool Interactable() const { return interactable_; }
    /// Not interactable: presses are ignored and the disabled look is shown. A
    /// press in progress is let go (no click follows).
    void SetInteractable(bool interactable);
    /// Covered by something that takes the touch (a pop-up's dimmer): the widget
    /// shows the disabled look, as it cannot be pressed, while keeping its own
    /// interactable flag for when it is uncovered. Set by the covers
    /// (covered_look.h) and when the widget is shown; a hidden widget is uncovered.
    void SetCovered(bool covered);
    bool Covered() const { return covered_; }
    /// Pressed, and the pointer is still over the widget.
    bool IsPressed() const { return pressed_ && inside_; }

    void OnPointerDown(const PointerEvent& ev) override;
    void OnPointerUp(const PointerEvent& ev) override;
    void OnPointerEnter(const PointerEvent& ev) override;
    void OnPointerExit(const PointerEvent& ev) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The canvas point in `node`'s own space (pivot at the origin).
    static Vec2 ToLocal(const Node* node, Vec2 canvasPoint);

protected:
    /// Interactable, enabled and shown: input may change the widget now.
    bool Accepting() const;
    /// An accepted press began (the state and look are already updated).
    virtual void Pressed(const PointerEvent&) {}
    /// The pointer that made an accepted press went up, wherever it is.
    virtual void Released(const PointerEvent&) {}
    /// Re-applies the look for the current state.
    void RefreshLook();

private:
    Graphic* Target();
    void Unpress();

    bool interactable_ = true;
    bool covered_ = false;
    bool pressed_ = false;
    bool inside_ = false;
    bool scaled_ = false;
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace eng
