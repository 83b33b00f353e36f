#include "platform/helpers/ui_touch_listener.h"

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/selectable.h"

namespace eng {

void UITouchListener::Update() {
    Scene* scene = GetScene();
    InputSystem* input = scene ? scene->FindSystem<InputSystem>() : nullptr;
    if (!input) return;
    // Pointer 0 is the mouse; fingers are numbered from 1, the first one down first.
    int primary = input->IsPointerDown(0) ? 0 : input->IsPointerDown(1) ? 1 : -1;
    if (primary < 0) return;
    Node* rect = rectTransform ? rectTransform : GetNode();
    Vec2 p = Selectable::ToLocal(rect, input->PointerPosition(primary));
    OnTouch.Invoke(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace eng
