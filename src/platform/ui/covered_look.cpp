#include "platform/ui/covered_look.h"

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/ui/selectable.h"

namespace eng {

void CoveredLook::Update() {
    Scene* scene = GetScene();
    if (!scene || frame_++ % kEveryFrames != 0) return;
    InputSystem& in = scene->GetSystem<InputSystem>();
    for (Selectable* s : watched) {
        Node* n = s ? s->GetNode() : nullptr;
        if (!n) continue;
        // A hidden button needs no look; one shown is covered when a tap misses it.
        s->SetCovered(n->ActiveInHierarchy() && !in.Reaches(n));
    }
}

}  // namespace eng
