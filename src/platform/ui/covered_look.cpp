/*
 * A cover changes the input system's list first and then rescans the shown widgets, so the rescan
 * already sees the new set of covers.
 */
#include "platform/ui/covered_look.h"

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/selectable.h"

namespace eng {

void Cover::OnEnable() {
    Scene* scene = GetScene();
    if (!scene) return;
    scene->GetSystem<InputSystem>().AddCover(GetNode());
    RefreshCoveredLooks(*scene);
}

void Cover::OnDisable() {
    Scene* scene = GetScene();
    if (!scene) return;
    // The node is still shown here: taken off the list first, it no longer counts.
    scene->GetSystem<InputSystem>().RemoveCover(GetNode());
    RefreshCoveredLooks(*scene);
}

void RefreshCoveredLooks(Scene& scene) {
    InputSystem& in = scene.GetSystem<InputSystem>();
    scene.ForEachShownNode([&](Node* n) {
        for (auto& c : n->Components()) {
            // The bit test spares components that take no presses the dynamic_cast.
            if (!(c->HandlerBits() & kHandlerBit<PointerDownHandler>)) continue;
            // Passes false as well as true, which restores widgets once their last cover goes.
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsActiveAndEnabled()) s->SetCovered(in.UnderCover(n));
        }
    });
}

}  // namespace eng
