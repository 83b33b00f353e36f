/*
 * Shows an outline and a glyph on a pan to match the look of the pastry cooking there, and plays a
 * sound when its best look first appears. BuildDonenessCue lays out the nodes, Awake finds the pan
 * through the parent, and OnEnable starts Watch, which calls Follow once per frame. Follow works
 * out the wanted cue and touches the pictures only when it differs from shown_, while chimed_
 * holds the sound to one per pastry.
 */
#include "grill/doneness_cue.h"

#include "core/comfort.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_controller.h"
#include "grill/doneness.h"
#include "grill/pan_controller.h"
#include "platform/node.h"
#include "platform/task.h"
#include "platform/ui/image.h"

namespace bs {

namespace {
constexpr int kBestCues[2] = {2, 3};  // good and golden: the best window
}

const std::array<std::string, DonenessCue::kCueCount>& DonenessCue::OutlineSprites() {
    static const std::array<std::string, kCueCount> s{
        "Sprite/Cue/outline_under_a.svg", "Sprite/Cue/outline_under_b.svg", "Sprite/Cue/outline_good.svg",
        "Sprite/Cue/outline_perfect.svg", "Sprite/Cue/outline_burnt_b.svg", "Sprite/Cue/outline_burnt_a.svg"};
    return s;
}

const std::array<std::string, DonenessCue::kCueCount>& DonenessCue::GlyphSprites() {
    static const std::array<std::string, kCueCount> s{
        "Sprite/Cue/glyph_0_under_a.svg", "Sprite/Cue/glyph_1_under_b.svg", "Sprite/Cue/glyph_2_good.svg",
        "Sprite/Cue/glyph_3_perfect.svg", "Sprite/Cue/glyph_4_burnt_b.svg", "Sprite/Cue/glyph_5_burnt_a.svg"};
    return s;
}

int DonenessCue::CueOfPicture(int picture) {
    switch (picture) {
        case PastryPicture::UnderA: return 0;
        case PastryPicture::UnderB: return 1;
        case PastryPicture::Good: return 2;
        case PastryPicture::Perfect: return 3;
        case PastryPicture::BurntB: return 4;
        case PastryPicture::BurntA: return 5;
        default: return -1;
    }
}

void DonenessCue::Awake() {
    // BuildDonenessCue hangs this node directly under the pan, so the controller is looked for on
    // the parent. Without one, Follow treats the pan as not cooking.
    if (eng::Node* n = GetNode(); n && n->Parent()) pan_ = n->Parent()->GetComponent<PanController>();
}

void DonenessCue::OnEnable() { StartSequence(Watch()); }

eng::Task DonenessCue::Watch() {
    for (;;) {
        Follow();
        co_await eng::NextFrame();
    }
}

void DonenessCue::Follow() {
    const PastryController* b = pan_ ? pan_->pastryCtrl : nullptr;
    const bool cooking = pan_ && pan_->Model().Cooking() && b && !b->isEnd;
    const int cue = cooking ? CueOfPicture(b->pastryPicture) : -1;
    // A new pastry starts unturned: its best window has not come yet.
    if (!pan_ || !pan_->Model().Turned()) chimed_ = false;
    // At -1 both pictures are hidden and keep their last sprite; the next cue shows them and
    // replaces it.
    if (cue != shown_) {
        shown_ = cue;
        for (eng::Image* img : {outline, glyph}) {
            if (!img) continue;
            Show(img->GetNode(), cue >= 0);
        }
        if (cue >= 0) {
            if (outline) outline->SetSprite(OutlineSprites()[static_cast<size_t>(cue)]);
            if (glyph) glyph->SetSprite(GlyphSprites()[static_cast<size_t>(cue)]);
        }
    }
    if (!chimed_ && (cue == kBestCues[0] || cue == kBestCues[1])) {
        // Set before the setting is read, so switching the chime on while a pastry is already in
        // its best window stays silent for that pastry. Going from good to golden (cue 2 to 3)
        // does not sound again either.
        chimed_ = true;
        if (comfort::ReadyChime()) Sfx("Ready");
    }
}

DonenessCue* BuildDonenessCue(eng::Node* pan) {
    eng::Node* root = ui::Stretched(pan, "Cue");
    auto* cue = root->AddComponent<DonenessCue>();
    eng::Node* outline = ui::Stretched(root, "Outline");
    cue->outline = ui::AddImage(outline, DonenessCue::OutlineSprites()[0]);
    // The pattern lies over the pan, so it must not catch presses meant for what is below.
    cue->outline->raycastTarget = false;
    // Starts hidden to agree with shown_ = -1: Follow acts on changes only and would leave a
    // visible picture on an empty pan.
    outline->SetActive(false);
    // The pan's top-right corner, clear of the pastry's head.
    eng::Node* glyph = ui::Pinned(root, "Glyph", 72, 72, {1, 1}, -44, -44);
    cue->glyph = ui::AddImage(glyph, DonenessCue::GlyphSprites()[0]);
    cue->glyph->raycastTarget = false;
    glyph->SetActive(false);
    return cue;
}

}  // namespace bs
