#include "frontend/tutorial_screen.h"

#include <string>

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "frontend/association_guides.h"
#include "frontend/touch_effect.h"
#include "grill/stock_bag_controller.h"
#include "frontend/tutorial_manager.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/covered_look.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

constexpr float kW = eng::CanvasTransform::kReference.x, kH = eng::CanvasTransform::kReference.y;
/// The dimmer's colour, as Sprite/UI/dimmer.svg and the highlight pieces have it.
constexpr eng::Color kDim = eng::Color::FromBytes(0x1A, 0x0E, 0x06).WithAlpha(0.62f);

/// A rectangle of the reference screen, top-left corner and y down (as Place takes it).
struct Box {
    float x, y, w, h;
    float cx() const { return x + w * 0.5f; }
    float cy() const { return y + h * 0.5f; }
};

/// Where a node is drawn, or the fallback when the step that builds it did not run.
Box Measured(const eng::Node* n, Box fallback) {
    if (!n) return fallback;
    eng::Rect b = n->WorldBounds();
    return {b.x, kH - b.yMax(), b.w, b.h};
}

/// A square box of `side` centred on a point.
Box Square(float cx, float cy, float side) { return {cx - side * 0.5f, cy - side * 0.5f, side, side}; }

/// A highlight: the hole piece over `piece`, and plain rectangles in the dimmer's
/// colour over the rest of the screen.
void Highlight(eng::Node* group, const std::string& name, const std::string& sprite, Box piece) {
    eng::Node* back = ui::Stretched(group, name);
    ui::AddImage(ui::Place(back, "Hole", piece.x, piece.y, piece.w, piece.h), sprite);
    auto fill = [back](const char* part, float x, float y, float w, float h) {
        if (w <= 0 || h <= 0) return;
        eng::Node* r = ui::Place(back, part, x, y, w, h);
        r->color = kDim;
        ui::AddImage(r, "");
        r->AddComponent<eng::Cover>();
    };
    const float bottom = piece.y + piece.h, right = piece.x + piece.w;
    fill("Top", 0, 0, kW, piece.y);
    fill("Bottom", 0, bottom, kW, kH - bottom);
    fill("Left", 0, piece.y, piece.x, piece.h);
    fill("Right", right, piece.y, kW - right, piece.h);
    back->SetActive(false);
}

}  // namespace

void BuildTutorial(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    eng::Node* canvas = refs.tutorialCanvas;
    auto* tut = refs.managers->AddChild("TutorialManager")->AddComponent<TutorialManager>();
    tut->fillingCanvas = refs.fillingCanvas;
    tut->shell = refs.uiManager;
    tut->association = refs.association;
    tut->panMgr = refs.panManager;
    tut->guestMgr = refs.guestManager;
    tut->dayMgr = refs.dayManager;
    tut->btnGroup = refs.btnGroup;
    tut->fillingBagBtn = refs.fillingBagBtn;
    tut->stockBagBtn = refs.stockBagBtn;
    tut->guestHit = refs.guestSlot;
    tut->fillingClose = refs.fillingBagClose;
    tut->stockBag = refs.stockBag ? refs.stockBag->bag_PopUp : nullptr;
    tut->stockClose = refs.stockBagClose;
    tut->SetFocusRing(refs.focusRing);

    // The line steps' background: dims the stall and takes every touch.
    eng::Node* back = ui::Dimmer(canvas, "BackGround");
    back->AddComponent<eng::Button>()->transition = eng::Selectable::Transition::None;
    back->GetComponent<eng::Button>()->onClick.AddListener([tut] { tut->OnTouch(); });
    back->SetActive(false);
    tut->backGround = back;

    // The highlights, each with a hole over what its task touches.
    const Box fillingBtn = Measured(refs.fillingBagBtn, {180, 760, 120, 120});
    const Box bagBtn = Measured(refs.stockBagBtn, {40, 760, 120, 120});
    const Box grill = Measured(refs.grill, {63, 1074, 954, 846});
    const Box guest = Measured(refs.guestSlot, {70, 230, 572, 616});
    // The guest is touched above the counter in front of it: the hole takes its
    // upper part.
    const float guestSide = guest.w * 0.8f / 0.9f;
    const float guestY = guest.y + guest.h * 0.38f;
    eng::Node* group = ui::Stretched(canvas, "BackGroup");
    Highlight(group, "Back1", "Sprite/Tutorial/hole_circle.svg", Square(fillingBtn.cx(), fillingBtn.cy(), fillingBtn.w * 1.45f));
    Highlight(group, "Back2", "Sprite/Tutorial/hole_rect.svg",
              {grill.cx() - grill.w * 0.5f * 1000.f / 954.f, grill.cy() - grill.h * 0.5f * 900.f / 846.f,
               grill.w * 1000.f / 954.f, grill.h * 900.f / 846.f});
    Highlight(group, "Back3", "Sprite/Tutorial/hole_circle.svg", Square(bagBtn.cx(), bagBtn.cy(), bagBtn.w * 1.45f));
    Highlight(group, "Back4", "Sprite/Tutorial/hole_circle.svg", Square(guest.cx(), guestY, guestSide));
    tut->backGroup = group;

    // The pointing effects; the pans' one moves to the pan each task is about.
    eng::Node* effects = ui::Stretched(canvas, "TouchEffects");
    tut->touchEffectArr[0] = MakeTouchEffect(effects, "TouchEffect0", fillingBtn.cx(), fillingBtn.cy(), fillingBtn.w * 1.4f,
                                    {fillingBtn.w * 0.42f, -8}, 75);
    const eng::Vec2 pan4 = eng::Vec2{grill.x + grill.w * 0.125f, grill.y + grill.h * 0.5f};
    tut->touchEffectArr[1] = MakeTouchEffect(effects, "TouchEffect1", pan4.x, pan4.y, 200, {0, -36}, 20);
    tut->touchEffectArr[2] = MakeTouchEffect(effects, "TouchEffect2", bagBtn.cx(), bagBtn.cy(), bagBtn.w * 1.4f,
                                    {bagBtn.w * 0.3f, -bagBtn.h * 0.3f}, 40);
    tut->touchEffectArr[3] = MakeTouchEffect(effects, "TouchEffect3", guest.cx(), guestY, 300, {90, -90}, 40);

    // The guide's text box, with the association's cat and the check mark.
    constexpr float kBoxX = 40, kBoxW = 1000, kBoxH = 360, kLowY = 1440, kHighY = 300;
    eng::Node* box = ui::Place(canvas, "TextBox", kBoxX, kLowY, kBoxW, kBoxH);
    eng::Button* boxBtn = ui::AddButton(box, "Sprite/Tutorial/text_box.svg");
    boxBtn->transition = eng::Selectable::Transition::None;
    boxBtn->onClick.AddListener([tut] { tut->OnTouch(); });
    eng::Node* cat = ui::Place(box, "Guide", 20, -190, 200, 215);
    ui::AddImage(cat, "Sprite/Asso/Cat.svg")->preserveAspect = true;
    cat->GetComponent<eng::Image>()->raycastTarget = false;
    eng::Node* plate = ui::Place(box, "NamePlate", 230, -44, 260, 64);
    ui::AddImage(plate, "Sprite/UI/name_plate.svg")->raycastTarget = false;
    ui::AddLabel(plate, "붕어빵 협회", 32, ui::kCream)->bold = true;
    eng::Label* text = ui::AddLabel(ui::Place(box, "Text", 70, 92, 860, 210), "", 34, ui::kInk,
                                    eng::TextAnchor::UpperLeft);
    text->lineSpacing = 1.2f;
    eng::Node* mark = ui::Place(box, "CheckMark", 890, 272, 60, 60);
    ui::AddImage(mark, "Sprite/UI/check.svg")->raycastTarget = false;
    mark->SetActive(false);
    box->SetActive(false);
    tut->textBox = box;
    tut->strText = text;
    tut->checkMark = mark;
    tut->textBoxLow = box->LocalPosition();
    tut->textBoxHigh = tut->textBoxLow + eng::Vec2{0, kLowY - kHighY};

    // What the tutorial leaves for later: the association screen points once at the
    // filling-count selector and at the way to the shop.
    BuildAssociationGuides(refs);
}

}  // namespace bs
