/*
 * Turns pointer callbacks into the button's events; only the click path checks Accepting() before
 * firing.
 */
#include "platform/ui/button.h"

namespace eng {

void Button::Click() {
    if (Accepting()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Pressed(const PointerEvent&) { onPointerDown.Invoke(); }

void Button::Released(const PointerEvent&) { onPointerUp.Invoke(); }

}  // namespace eng
