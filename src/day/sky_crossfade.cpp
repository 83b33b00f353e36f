/*
 * Swaps or fades a picture using two images: the object's own and a child laid over it. Both entry
 * points call Bind first, so they do not depend on Awake having run. A completed fade ends in
 * SetSprite, which hides the child again; the child being active is what counts as fading.
 */
#include "day/sky_crossfade.h"

#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace bs {

void SkyCrossfade::Awake() { Bind(); }

void SkyCrossfade::Bind() {
    if (image_) return;
    eng::Node* n = GetNode();
    image_ = n->GetComponent<eng::Image>();
    if (!image_) image_ = n->AddComponent<eng::Image>();
    if (target_.empty()) target_ = image_->Sprite();
    overlay_ = n->Find("Fade");
    if (!overlay_) {
        overlay_ = n->AddChild("Fade");
        overlay_->Stretch();
        overlay_->SetActive(false);
    }
    overlayImage_ = overlay_->GetComponent<eng::Image>();
    if (!overlayImage_) overlayImage_ = overlay_->AddComponent<eng::Image>();
    overlayImage_->raycastTarget = false;
}

void SkyCrossfade::SetSprite(const std::string& sprite) {
    Bind();
    eng::KillTweens(overlay_);
    overlay_->SetActive(false);
    image_->SetSprite(sprite);
    target_ = sprite;
}

void SkyCrossfade::CrossFade(const std::string& sprite, float seconds) {
    Bind();
    if (seconds <= 0) {
        SetSprite(sprite);
        return;
    }
    // A fade still running settles first, so the new one starts from a clean picture.
    if (Fading()) SetSprite(target_);
    // Set at the start of the fade, so Sprite() already answers the new picture and an interrupted
    // fade settles on it.
    target_ = sprite;
    overlayImage_->SetSprite(sprite);
    overlay_->color.a = 0;
    overlay_->SetActive(true);
    // The name is copied into the callback, as the caller's string may be gone by the time the
    // fade ends.
    eng::DoFade(overlay_, 1, seconds).SetEase(eng::Ease::Linear).OnComplete([this, sprite] { SetSprite(sprite); });
}

bool SkyCrossfade::Fading() const { return overlay_ && overlay_->ActiveSelf(); }

}  // namespace bs
