#pragma once
// The buff panel on the main screen's counter: which skills are in effect. It hides
// at the screen's right edge with only its tab showing; a tap on it slides it in and
// lights (and animates) the icon of every skill with points, another tap slides it
// out and dims them again. The panel is its own button; the slide itself, one at a
// time with its arrow, is the side button helper's (eng::RightSideController).

#include <array>

#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Node;
class RightSideController;
}  // namespace eng

namespace bs {

class SkillManager;

/// The gentle beat of a lit buff icon: its inner picture swells and settles. The
/// icon's "animation"; off while the icon is dim.
class BuffIconAnimation : public eng::Component {
public:
    static constexpr float kPeriod = 1.2f;   ///< seconds of one beat
    static constexpr float kSwell = 0.08f;   ///< how much larger at the top of a beat

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Node* Inner() const;
    float clock_ = 0;
};

class BuffCheckManager : public eng::Component {
public:
    static constexpr int kIcons = 5;
    static constexpr float kSlideSeconds = 0.5f;
    /// The dim tint of a skill's inner picture while the panel is out.
    static constexpr const char* kDimColor = "2A2A2A";

    /// The skills (set with the scene): the points the stall holds.
    SkillManager* skillMgr = nullptr;
    /// The panel's own button (the tab), taken at creation.
    eng::Button* btn = nullptr;
    /// The slide (on the panel's node, found at creation).
    eng::RightSideController* side = nullptr;
    /// The skill icons, the children of "BuffLayer" in skill order. Each has its
    /// animation, a picture (the glow behind it) and a first child with the skill's
    /// own picture.
    std::array<eng::Node*, kIcons> buffArr{};
    /// Where the panel is going (set as a slide starts), and whether it is sliding.
    bool IsOpen = false;
    bool IsAnim = false;
    /// The panel's x (anchored) when slid in and when out at the edge.
    float openX = 0;
    float closedX = 0;

    /// The tab's tap: slides in when out, out when in; ignored while sliding.
    void BtnDown();

    void Awake() override;

private:
    void SlideStarts(bool opening);
    void SlideEnded(bool open);
    int Points(int k) const;
    /// Lit: animation and glow on, inner picture white. Dim: all off, inner picture dark.
    void SetIcon(int k, bool lit);
    bool IconAnimating(int k) const;
};

}  // namespace bs
