#include "platform/helpers/right_side_controller.h"

#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace eng {

void RightSideController::Awake() {
    Node* n = GetNode();
    if (!sideBtn) sideBtn = n->GetComponent<Button>();
    if (!arrow) arrow = n->Find("arrow");
    if (sideBtn) sideBtn->onClick.AddListener([this] { SideBtnDown(); });
    if (arrow) arrow->localScale = IsTouch ? changeVec : defaultVec;
}

void RightSideController::SideBtnDown() {
    if (IsAnim) return;
    IsAnim = true;
    Node* n = GetNode();
    Vec2 to = n->LocalPosition();
    to.x = IsTouch ? inX : outX;
    DoLocalMove(n, to, kSlideSeconds).SetEase(Ease::Linear);
    Invoke("SideSlideDone", kSlideSeconds, [this] {
        IsTouch = !IsTouch;
        if (arrow) arrow->localScale = IsTouch ? changeVec : defaultVec;
        IsAnim = false;
    });
}

}  // namespace eng
