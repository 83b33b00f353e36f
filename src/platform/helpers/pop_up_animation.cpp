/*
 * Restarts the grow-in on each enable; the node's tweens are killed first so that an unfinished
 * one cannot fight the reset scale.
 */
#include "platform/helpers/pop_up_animation.h"

#include "platform/node.h"
#include "platform/tween/tweens.h"

namespace eng {

void PopUpAnimation::OnEnable() {
    Node* n = GetNode();
    KillTweens(n);
    if (!(n->localScale == Vec3{0, 0, 0})) n->localScale = {0, 0, 0};
    DoScale(n, vec, kSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void PopUpAnimation::OnDisable() {
    Node* n = GetNode();
    KillTweens(n);
    n->localScale = {0, 0, 0};
}

}  // namespace eng
