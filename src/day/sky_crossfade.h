#pragma once
// One object of the sky behind the stall, able to change its picture at once or
// to crossfade into a new one: the new picture is laid over the old in a child
// image that fades in, then becomes the object's own picture.

#include <string>

#include "platform/component.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace bs {

class SkyCrossfade : public eng::Component {
public:
    /// Shows `sprite` now, ending any crossfade.
    void SetSprite(const std::string& sprite);
    /// Fades `sprite` in over the current picture in `seconds` (at once for 0 or less).
    void CrossFade(const std::string& sprite, float seconds);
    /// The picture the object shows, or is fading into.
    const std::string& Sprite() const { return target_; }
    bool Fading() const;

    void Awake() override;

private:
    void Bind();
    eng::Image* image_ = nullptr;
    eng::Node* overlay_ = nullptr;
    eng::Image* overlayImage_ = nullptr;
    std::string target_;
};

}  // namespace bs
