// The guest at the stall on "GameScene": the guest slot between the sky and the
// counter, its speech bubble with the ordered fillings, the typed line and the
// patience bar, the touch area that serves it, and the pan-break bursts drawn over
// the grill. Positions are measured from the top-left corner of the 1080 x 1920
// reference, the way the art is drawn.
//
//   GuestCanvas/GuestArea/GuestManager   GuestManager + GuestUIManager
//   GuestCanvas/GuestArea/GuestFade      the leaving guest fading out
//   GuestCanvas/GuestArea/Guest          GuestController, its picture and idle animation
//       Speech/LikeText, Speech/GroupA/{MatIcon, NothingText, MatNumText}, Speech/SpeechText,
//       Speech/GroupB/{MatIcon, MatNumText}, Speech/OrderText, Speech/AddOrder,
//       Speech/TimerBar/Fill, Speech/TimerBar/Stripes (its last quarter)
//   GuestCanvas/GuestArea/HitBox         the touch that serves the guest
//   BurnCanvas/BrokenEffectArea/BrokenEffect0 .. 11

#include <fmt/format.h>

#include "guests/guest_screen.h"

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "grill/grill_screen.h"
#include "guests/guest_animator.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_ui_manager.h"
#include "guests/patience_stripes.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {

namespace {

// The guest stands left of centre so its bubble fits at its upper right.
constexpr float kGuestX = 70, kGuestY = 230, kGuestW = 572, kGuestH = 616;
// The bubble, measured on the canvas; its tail points down-left at the guest's face.
constexpr float kBubbleX = 590, kBubbleY = 150, kBubbleW = 470, kBubbleH = 390;

constexpr eng::Color kSoftInk = eng::Color::FromBytes(0xA0, 0x64, 0x3C);

eng::Image* Picture(eng::Node* n, std::string sprite) {
    eng::Image* img = ui::AddImage(n, std::move(sprite));
    img->raycastTarget = false;
    return img;
}

eng::Label* Outlined(eng::Label* label, float width) {
    label->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{width, width});
    return label;
}

/// One ordered filling: its icon (or a word for "any filling") and the count.
eng::Node* Group(eng::Node* speech, const char* name, bool withNothing, eng::Image*& icon, eng::Label*& count,
                 eng::Node** nothing) {
    eng::Node* g = ui::Place(speech, name, 30, 68, 170, 84);
    icon = Picture(ui::Place(g, "MatIcon", 0, 0, 84, 84), "");
    icon->preserveAspect = true;
    if (withNothing) {
        eng::Node* n = ui::Place(g, "NothingText", -20, 0, 110, 84);
        eng::Label* l = ui::AddLabel(n, "아무거나", 30, ui::kInk);
        l->bold = true;
        l->wordWrap = false;
        n->SetActive(false);
        *nothing = n;
    }
    count = Outlined(ui::AddLabel(ui::Place(g, "MatNumText", 88, 0, 86, 84), "", 40, eng::Color::White(),
                                  eng::TextAnchor::MiddleLeft),
                     3);
    count->bold = true;
    count->wordWrap = false;
    return g;
}

void BuildSpeech(eng::Node* guestNode, GuestUIManager& ui) {
    eng::Node* speech = ui::Place(guestNode, "Speech", kBubbleX - kGuestX, kBubbleY - kGuestY, kBubbleW, kBubbleH);
    Picture(speech, "Sprite/UI/speech_bubble.svg");

    ui.likeText = ui::AddLabel(ui::Place(speech, "LikeText", 34, 32, 260, 36), "", 28, kSoftInk,
                               eng::TextAnchor::MiddleLeft);

    eng::Node* addOrder = ui::Place(speech, "AddOrder", 318, 28, 126, 42);
    Picture(addOrder, "Sprite/UI/num_plate.svg");
    eng::Label* more = ui::AddLabel(ui::Stretched(addOrder, "Text"), "추가 주문", 24, ui::kCream);
    more->bold = true;
    more->wordWrap = false;
    addOrder->SetActive(false);

    ui.groupA = Group(speech, "GroupA", true, ui.groupA_fillingIcon, ui.groupA_fillingNumText, &ui.groupA_nothingTextObj);
    ui.groupAPairX = ui.groupA->anchoredPosition.x;
    ui.groupASingleX = ui.groupAPairX + 115;
    eng::Node* andOr = ui::Place(speech, "SpeechText", 200, 68, 60, 84);
    ui.speechText = Outlined(ui::AddLabel(andOr, "", 30, eng::Color::FromBytes(0xE8, 0x6A, 0x1A)), 2);
    ui.speechText->bold = true;
    ui.speechText->wordWrap = false;
    andOr->SetActive(false);
    ui.groupB = Group(speech, "GroupB", false, ui.groupB_fillingIcon, ui.groupB_fillingNumText, nullptr);
    ui.groupB->anchoredPosition.x += 230;
    ui.groupB->SetActive(false);

    // Three lines of the longest speech fit; the font stays readable in the default window.
    eng::Node* order = ui::Place(speech, "OrderText", 28, 158, 414, 138);
    ui.orderText = ui::AddLabel(order, "", 32, ui::kInk);

    eng::Node* bar = ui::Place(speech, "TimerBar", 165, 316, 285, 30);
    Picture(bar, "Sprite/UI/patience_bg.svg");
    eng::Image* fill = Picture(ui::Stretched(bar, "Fill"), "Sprite/UI/patience_fill.svg");
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* stripes = bar->AddComponent<PatienceStripes>();
    stripes->fill = fill;
    stripes->stripes = Picture(ui::Stretched(bar, "Stripes"), "Sprite/Cue/patience_stripes.svg");
    stripes->stripes->type = eng::Image::Type::Filled;
    stripes->stripes->fillMethod = eng::Image::FillMethod::Horizontal;
    stripes->stripes->GetNode()->SetActive(false);
    eng::Node* edge = bar->AddChild("Edge");
    edge->anchorMin = {0, 0.5f};
    edge->anchorMax = {0, 0.5f};
    edge->sizeDelta = {6, 26};
    edge->color = eng::Color::FromBytes(0x2B, 0x1A, 0x0C);  // the outline's dark
    ui::AddImage(edge, "")->raycastTarget = false;
    edge->SetActive(false);
    stripes->edge = edge;

    speech->SetActive(false);
}

void BuildBrokenEffects(GameSceneRefs& refs, GuestUIManager& ui) {
    eng::Node* area = ui::Stretched(refs.pastryCanvas, "BrokenEffectArea");
    for (int p = 0; p < static_cast<int>(ui.brokenEffectArr.size()); ++p) {
        PanPlace at = PanCenter(p);
        eng::Node* fx = ui::Place(area, fmt::format("BrokenEffect{}", p), at.x - 140, at.y - 140, 280, 280);
        Picture(fx, "Sprite/Main/pan_break.svg");
        fx->SetActive(false);
        ui.brokenEffectArr[static_cast<size_t>(p)] = fx;
    }
}

}  // namespace

void BuildGuests(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    eng::Node* area = ui::Stretched(refs.guestCanvas, "GuestArea");

    eng::Node* managerNode = area->AddChild("GuestManager");
    auto* ui = managerNode->AddComponent<GuestUIManager>();
    ui->shell = refs.uiManager;
    auto* guests = managerNode->AddComponent<GuestManager>(refs.stall);
    guests->guestUIMgr = ui;
    guests->clock = &refs.stall->clock;
    guests->pastryMgr = refs.pastryManager;
    guests->panMgr = ui->panMgr = refs.panManager;
    refs.guestManager = guests;

    // The leaving guest's afterimage, under the next guest fading in.
    eng::Node* fade = ui::Place(area, "GuestFade", kGuestX, kGuestY, kGuestW, kGuestH);
    Picture(fade, "");
    fade->SetActive(false);

    eng::Node* guestNode = ui::Place(area, "Guest", kGuestX, kGuestY, kGuestW, kGuestH);
    Picture(guestNode, ui->guestIdle_spriteArr[0]);
    guestNode->color = eng::Color::White().WithAlpha(0);
    guestNode->AddComponent<GuestAnimator>();
    auto* guestCtrl = guestNode->AddComponent<GuestController>(refs.stall);
    guestCtrl->guestUIMgr = ui;
    guestCtrl->guestMgr = guests;
    guestCtrl->stockBag = refs.stockBag;
    guestCtrl->fillingBag = refs.fillingBag;
    guestCtrl->leaveFadeObj = fade;
    guests->guestCtrl = guestCtrl;
    BuildSpeech(guestNode, *ui);
    guestNode->SetActive(false);

    // The touch area over the guest; the counter in front of it keeps its own touches.
    eng::Node* hit = ui::Place(area, "HitBox", kGuestX, kGuestY, kGuestW, kGuestH);
    hit->color = eng::Color::White().WithAlpha(0);
    ui::AddImage(hit, "");
    guestCtrl->guestBtn = hit->AddComponent<eng::Button>();
    guestCtrl->guestBtn->transition = eng::Selectable::Transition::None;
    // Space serves the guest, as a touch on it does.
    hit->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{eng::Key::Space});
    hit->SetActive(false);
    refs.guestSlot = hit;

    BuildBrokenEffects(refs, *ui);
}
}  // namespace bs
