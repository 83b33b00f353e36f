/*
 * Lights and dims the buff panel's icons in step with its slide. A tap passes through BtnDown to
 * the side controller, whose start and end events return through the listeners added in Awake and
 * drive the flags and icons. Lighting happens as the slide in begins, dimming only once the slide
 * out has ended, so icons don't go dark in view. Points are read from the skill manager at each
 * event, so no copy is kept here.
 */
#include "skills/buff_check_manager.h"

#include <cmath>
#include <numbers>

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/frame_time.h"
#include "platform/helpers/right_side_controller.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "skills/skill_manager.h"

namespace bs {

// ---- a lit icon's beat ----------------------------------------------------------------------

eng::Node* BuffIconAnimation::Inner() const { return GetNode()->GetChild(0); }

void BuffIconAnimation::OnEnable() { clock_ = 0; }

// Update stops wherever the beat happens to be, so the scale goes back to 1 here; otherwise a
// dimmed icon would stay partly swollen.
void BuffIconAnimation::OnDisable() {
    if (eng::Node* inner = Inner()) inner->localScale = {1, 1, 1};
}

void BuffIconAnimation::Update() {
    if (!Enabled()) return;
    // Wrapping at one period keeps the clock small, so float steps stay fine however long the
    // panel is open.
    clock_ = std::fmod(clock_ + Time().deltaTime, kPeriod);
    // The cosine gives 1 at clock 0, 1.08 at 0.6 s and 1 again at 1.2 s, so the wrap causes no
    // jump.
    const float s = 1.f + kSwell * 0.5f * (1.f - std::cos(2.f * std::numbers::pi_v<float> * clock_ / kPeriod));
    if (eng::Node* inner = Inner()) inner->localScale = {s, s, 1};
}

// ---- the panel ------------------------------------------------------------------------------

void BuffCheckManager::Awake() {
    if (!btn) btn = GetNode()->GetComponent<eng::Button>();
    if (eng::Node* layer = GetNode()->Find("BuffLayer"))
        for (int i = 0; i < kIcons; ++i) buffArr[static_cast<size_t>(i)] = layer->GetChild(i);
    if (!side) side = GetNode()->GetComponent<eng::RightSideController>();
    if (side) {
        // The tab's taps go to the slide, which tells the panel.
        side->openX = openX;
        // Both positions are copied once, so openX and closedX must be set before Awake; later
        // changes here don't reach the slide.
        side->closedX = closedX;
        side->slideSeconds = kSlideSeconds;
        side->onSlideStart.AddListener([this](bool opening) { SlideStarts(opening); });
        side->onSlideEnd.AddListener([this](bool open) { SlideEnded(open); });
    }
}

// Without a skill manager every skill counts as having 0 points, so no icon lights.
int BuffCheckManager::Points(int k) const { return skillMgr ? skillMgr->Skills().Points(k) : 0; }

bool BuffCheckManager::IconAnimating(int k) const {
    eng::Node* icon = buffArr[static_cast<size_t>(k)];
    auto* anim = icon ? icon->GetComponent<BuffIconAnimation>() : nullptr;
    return anim && anim->Enabled();
}

void BuffCheckManager::SetIcon(int k, bool lit) {
    eng::Node* icon = buffArr[static_cast<size_t>(k)];
    if (!icon) return;
    if (auto* anim = icon->GetComponent<BuffIconAnimation>()) anim->SetEnabled(lit);
    if (auto* glow = icon->GetComponent<eng::Image>()) glow->SetEnabled(lit);
    if (eng::Node* inner = icon->GetChild(0))
        inner->color = lit ? eng::Color::White() : GameManager::hexToColor(kDimColor);
}

void BuffCheckManager::BtnDown() {
    if (side) side->SideBtnDown();
}

void BuffCheckManager::SlideStarts(bool opening) {
    Sfx("UIButton");
    IsOpen = opening;
    IsAnim = true;
    if (!opening) return;
    for (int k = 0; k < kIcons; ++k)
        if (Points(k) >= 1 && !IconAnimating(k)) SetIcon(k, true);
}

void BuffCheckManager::SlideEnded(bool open) {
    IsAnim = false;
    if (open) return;
    for (int k = 0; k < kIcons; ++k)
        if (Points(k) >= 1 && IconAnimating(k)) SetIcon(k, false);
}

}  // namespace bs
