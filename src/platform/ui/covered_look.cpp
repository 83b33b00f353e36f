#include "platform/ui/covered_look.h"

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/ui/selectable.h"

namespace eng {

void CoveredLook::Update() {
    Scene* scene = GetScene();
    if (!scene || frame_++ % kEveryFrames != 0) return;
    nodes_.clear();
    for (Selectable* s : watched) nodes_.push_back(s ? s->GetNode() : nullptr);
    // All of them in one look at the tree: they sit side by side under the same layers.
    scene->GetSystem<InputSystem>().ReachEach(nodes_, reached_);
    for (size_t i = 0; i < watched.size(); ++i) {
        Node* n = nodes_[i];
        if (!n) continue;
        // A hidden button needs no look; one shown is covered when a tap misses it.
        watched[i]->SetCovered(n->ActiveInHierarchy() && !reached_[i]);
    }
}

}  // namespace eng
