/*
 * Turns pointer events and the interactable and covered flags into a press state and a look.
 * Handlers change the flags first, then call RefreshLook, which works the tint and scale out from
 * them afresh. The Pressed and Released hooks run last, so a derived widget finds state and look
 * settled.
 */
#include "platform/ui/selectable.h"

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/graphic.h"

namespace eng {

Vec2 Selectable::ToLocal(const Node* node, Vec2 canvasPoint) {
    return node ? node->WorldMatrix().Inverse().Apply(canvasPoint) : canvasPoint;
}

bool Selectable::Accepting() const { return interactable_ && IsActiveAndEnabled(); }

Graphic* Selectable::Target() {
    if (targetGraphic) return targetGraphic;
    if (Node* n = GetNode()) return n->GetComponent<Graphic>();
    return nullptr;
}

void Selectable::RefreshLook() {
    bool pressedLook = interactable_ && pressed_ && inside_;
    Node* n = GetNode();
    // Scale: restore before deciding, so turning the transition off never strands a shrunk node.
    if (scaled_ && n && !(transition == Transition::Scale && pressedLook)) {
        n->localScale = baseScale_;
        scaled_ = false;
    }
    if (transition == Transition::Scale && pressedLook && n && !scaled_) {
        // scaled_ keeps the shrink from being applied twice: a scale of 2 with pressedScale 0.95
        // shows 1.9, and a second refresh during the press would otherwise save 1.9 as the base
        // and show 1.805.
        baseScale_ = n->localScale;
        n->localScale = {baseScale_.x * pressedScale, baseScale_.y * pressedScale, baseScale_.z};
        scaled_ = true;
    }
    if (Graphic* g = Target()) {
        if (!interactable_ || covered_)
            g->stateTint = transition == Transition::None ? Color::White() : disabledColor;
        else if (transition == Transition::ColorTint && pressedLook)
            g->stateTint = pressedColor;
        else
            g->stateTint = normalColor;
    }
}

void Selectable::Unpress() {
    pressed_ = false;
    inside_ = false;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) Unpress();
    RefreshLook();
}

void Selectable::SetCovered(bool covered) {
    if (covered_ == covered) return;
    covered_ = covered;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEvent& ev) {
    if (!Accepting()) return;
    pressed_ = true;
    inside_ = true;
    RefreshLook();
    Pressed(ev);
}

void Selectable::OnPointerUp(const PointerEvent& ev) {
    // SetInteractable(false) and OnDisable have already let the press go, so a pointer-up that
    // follows them stops here and Released does not run.
    if (!pressed_) return;
    Unpress();
    RefreshLook();
    if (Accepting()) Released(ev);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    // Hovering without a press changes nothing; inside_ only has a meaning while pressed_ is set.
    if (!pressed_) return;
    inside_ = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    if (!pressed_) return;
    inside_ = false;
    RefreshLook();
}

void Selectable::OnEnable() {
    // Shown under a pop-up that is already up, it takes the covered look at once.
    Scene* scene = GetScene();
    InputSystem* in = scene ? scene->FindSystem<InputSystem>() : nullptr;
    // UnderCover is asked only when some cover is up; without an InputSystem the widget counts as
    // uncovered.
    covered_ = in && in->AnyCover() && in->UnderCover(GetNode());
    RefreshLook();
}

void Selectable::OnDisable() {
    Unpress();
    covered_ = false;
    RefreshLook();
}

}  // namespace eng
