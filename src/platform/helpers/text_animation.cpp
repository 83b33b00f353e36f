/*
 * Showing the node starts one coroutine that moves and fades it through tweens and ends by hiding
 * it. Hiding restores the pose that Awake recorded, so Awake has to run before the first Rest.
 */
#include "platform/helpers/text_animation.h"

#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace eng {

Node* TextAnimation::Faded() const { return text ? text->GetNode() : GetNode(); }

void TextAnimation::Awake() {
    if (!text) text = GetNode()->GetComponent<Label>();
    vecPos = GetNode()->anchoredPosition;
    restColor_ = Faded()->color.WithAlpha(1);
}

void TextAnimation::Play() {
    Node* n = GetNode();
    if (!n->ActiveSelf()) {
        n->SetActive(true);  // OnEnable floats it
        return;
    }
    if (!IsActiveAndEnabled()) return;  // an ancestor is hidden: it shows when they do
    // The old coroutine must stop first, or its pending SetActive(false) would hide the label
    // partway through the new run.
    StopAllSequences();
    Rest();
    StartSequence(Float());
}

void TextAnimation::OnEnable() {
    Rest();
    StartSequence(Float());
}

void TextAnimation::OnDisable() { Rest(); }

void TextAnimation::Rest() {
    Node* n = GetNode();
    KillTweens(n);
    KillTweens(Faded());
    n->anchoredPosition = vecPos;
    Faded()->color = restColor_;
}

Task TextAnimation::Float() {
    Node* n = GetNode();
    DoAnchorPosY(n, vecPos.y + kRise, kRiseSeconds).SetEase(Ease::Linear);
    // The rise is not awaited, so this wait covers it too: 0.5 + 0.5 = 1 s before the fade.
    co_await WaitSeconds(kRiseSeconds + kStaySeconds);
    DoFade(Faded(), 0, kFadeSeconds).SetEase(Ease::Linear);
    co_await WaitSeconds(kFadeSeconds);
    n->SetActive(false);
}

}  // namespace eng
