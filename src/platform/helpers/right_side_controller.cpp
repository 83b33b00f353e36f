/*
 * Slides a panel between closedX and openX at a button press. SideBtnDown sets IsAnim, which
 * blocks further presses until the delayed Finish flips IsTouch, updates the arrow and clears it.
 */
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
    if (IsAnim || !IsActiveAndEnabled()) return;
    IsAnim = true;
    // IsTouch flips only in Finish, so listeners get the state being moved to: true when opening.
    onSlideStart.Invoke(!IsTouch);
    DoAnchorPosX(GetNode(), IsTouch ? closedX : openX, slideSeconds).SetEase(Ease::Linear);
    Invoke("SideSlide", slideSeconds, [this] { Finish(); });
}

void RightSideController::Finish() {
    IsTouch = !IsTouch;
    if (arrow) arrow->localScale = IsTouch ? changeVec : defaultVec;
    IsAnim = false;
    onSlideEnd.Invoke(IsTouch);
}

}  // namespace eng
