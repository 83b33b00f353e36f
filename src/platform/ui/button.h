#pragma once
// A push button. A click is a press and a release over the button with no drag in
// between (a drag taken by a scroll view lets the button go); it fires onClick.
// onPointerDown and onPointerUp fire at the press and at its release (wherever the
// pointer is then), for handlers that act on the touch itself. None of them fire
// while the button is not interactable.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    /// What a tap does: fires onClick when interactable, enabled and shown.
    void Click();

    void OnPointerClick(const PointerEvent& ev) override;

protected:
    void Pressed(const PointerEvent& ev) override;
    void Released(const PointerEvent& ev) override;
};

}  // namespace eng
